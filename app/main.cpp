/*
 * Turns the command line into options, answers help and version requests itself, and hands
 * anything else to RunGame, whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "lakediver: %s\n%s", error.c_str(), AppUsage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(AppUsage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    // The length is passed explicitly, so the version text need not end in a null.
    std::printf("Lake Diver %.*s\n", static_cast<int>(Application::version().size()), Application::version().data());
    return 0;
  }
  return RunGame(*options);
}
