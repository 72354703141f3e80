#include "app/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace {
// Everything the handler needs is prepared beforehand: inside it only async-signal-safe calls run
// (open, write, close, backtrace_symbols_fd, raise), never the allocator, stdio or the game's code.
char g_file[4096];
char g_header[4352];
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void Put(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (bad memory access)";
    case SIGBUS: return "SIGBUS (bad memory access)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "a fatal signal";
  }
}

void OnFatalSignal(int signal) {
  const int fd = open(g_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    Put(fd, g_header);
    Put(fd, "Signal: ");
    Put(fd, SignalName(signal));
    Put(fd, "\nBacktrace:\n");
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
  }
  Put(STDERR_FILENO, "lakediver: crashed with ");
  Put(STDERR_FILENO, SignalName(signal));
  Put(STDERR_FILENO, "; report written to ");
  Put(STDERR_FILENO, g_file);
  Put(STDERR_FILENO, "\n");
  // SA_RESETHAND has put the default action back: the signal now ends the process (and dumps core
  // where the player allows it), and the parent sees the real cause.
  raise(signal);
}
}  // namespace

void InstallCrashReport(const std::filesystem::path& file) {
  const std::string path = file.string();
  if (path.size() >= sizeof g_file) return;
  std::memcpy(g_file, path.c_str(), path.size() + 1);
  std::string header = "Lake Diver " + std::string(Application::version()) + " crashed.\n";
  if (const std::filesystem::path log = Debug::logFilePath(); !log.empty()) header += "Log of the run: " + log.string() + "\n";
  std::strncpy(g_header, header.c_str(), sizeof g_header - 1);
  // The first backtrace loads the unwinder, which allocates: done here, not in the handler.
  void* warm[1];
  backtrace(warm, 1);
  // A stack overflow leaves no stack to run the handler on; it gets its own.
  static char altStack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = altStack;
  stack.ss_size = sizeof altStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int s : kSignals) sigaction(s, &action, nullptr);
}
