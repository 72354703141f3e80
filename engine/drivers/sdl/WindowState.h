#pragma once
#include <filesystem>
#include <optional>
#include <vector>

/// Where the desktop window was and how big, remembered between runs.
struct WindowState {
  /// Top-left corner in desktop coordinates; meaningful only when hasPosition.
  int x = 0;
  int y = 0;
  bool hasPosition = false;
  /// Size of the window (not full screen) in desktop coordinates.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;

  bool operator==(const WindowState&) const = default;
};

/// A display's usable area (the desktop less its panels), in desktop coordinates.
struct DisplayArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The remembered state; nothing when there is none yet, or (with a warning) when the file is
/// damaged or holds a size no window can have.
std::optional<WindowState> LoadWindowState(const std::filesystem::path& file);
/// Writes the state through a temporary file, so a crash mid-write keeps the old one. False (with a
/// warning) when the file cannot be written.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state);

/// Where the window opens: the remembered place when its title bar is on one of the displays, else
/// centred on the first; and never larger than the display it opens on, keeping its proportions.
WindowState FitWindow(const WindowState& wanted, const std::vector<DisplayArea>& displays);
