#pragma once
#include <filesystem>

/// On a fatal signal (a bad memory access, an abort, a bad instruction or division), writes a short
/// report with the backtrace to `file` and lets the signal end the process as it would have.
/// The handler only writes that file: it saves nothing, so a profile half-changed by the crash
/// stays as last saved.
void InstallCrashReport(const std::filesystem::path& file);
