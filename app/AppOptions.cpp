/*
 * Turns the command line into one AppOptions record and holds the text that describes it.
 * ParseAppOptions walks the arguments from left to right, and an option that takes a value uses up
 * the argument after it. When an option is repeated, the later one wins. The first bad argument
 * ends the parse with nullopt and a message in `error`. Besides the returned record, --debug also
 * sets a static flag, which GameScene::Build reads.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {
// Accepts the text only when the whole of it is a number in T's range: "12" passes, while "12x"
// stops at the x, so p != end. Empty text, a leading space and a leading plus fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

// Kept by hand beside the parser's chain of comparisons, so a new option needs an entry in both.
std::string AppUsage() {
  return "usage: lakediver [options]\n"
         "  --headless          no window, sound or GPU\n"
         "  --frames N          run N frames, save and exit\n"
         "  --data-dir DIR      where the saved profile and settings live\n"
         "  --lang CODE         language (en, ru, de, ...), instead of the system's\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --fixed-dt S        virtual clock with S seconds per frame\n"
         "  --touch             on-screen touch controls\n"
         "  --input-script FILE play recorded input from a file\n"
         "  --screenshot FILE   write the last frame as a PNG\n"
         "  --fullscreen        start in full screen (F11 or Alt+Enter switch while playing)\n"
         "  --windowed          start in a window\n"
         "  --verbose           show every log line on the console, not only warnings and errors\n"
         "  --debug             developer tools: input log, performance and equipment panels (they can\n"
         "                      wipe the saved data; the profile is kept aside first)\n"
         "  --version           print the game's version and exit\n"
         "  -h, --help          print this list and exit\n"
         "The game's settings, saved profile and log (lakediver.log) live in the data folder:\n"
         "$XDG_DATA_HOME/lakediver, else ~/.local/share/lakediver, unless --data-dir says otherwise.\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the shared index `i` onto the value, so the loop's own ++i then steps past it: with
    // "--frames 10 --touch", i goes 0, 1, 2. The value is taken as it stands, even when it starts
    // with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "missing value after " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--debug") {
      o.debug = true;
      // Static, so it outlasts `o`; the parser never sets it back to false.
      AppOptions::placeDebugTools = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--windowed") {
      // An explicit false differs from an unset optional: it overrides a remembered full-screen
      // state.
      o.fullscreen = false;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // 0 is accepted, but -1 is refused: endless running is asked for by leaving the option out.
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Being unsigned, it makes the parse refuse "-1".
      unsigned s = 0;
      if (!ParseNumber(v, s)) {
        error = "--seed needs a whole number, got '" + v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--fixed-dt") {
      if (!value(v)) return std::nullopt;
      // Written as !(x > 0) so that NaN, which from_chars can read, is refused too. 1 itself is
      // allowed.
      if (!ParseNumber(v, o.fixedDt) || !(o.fixedDt > 0) || o.fixedDt > 1) {
        error = "--fixed-dt needs seconds per frame between 0 and 1, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty value would quietly fall back to the default folder and write over its player.
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, got an empty path";
        return std::nullopt;
      }
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return std::nullopt;
      // RunGame takes an empty path as no script at all, so the run would start without the input
      // asked for.
      if (o.inputScript.empty()) {
        error = "--input-script needs a file, got an empty path";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}
