#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/drivers/sdl/WindowState.h"

struct SDL_Window;

/// The desktop window with its GL context, and the pump that turns the window's events into
/// the engine's input, screen size and quit request.
class SdlWindow {
 public:
  struct Settings {
    std::string title = "Lake Diver";
    /// The desktop's name for the program (its launcher's file name), by which the desktop finds the
    /// launcher's icon for the window; empty leaves SDL's choice.
    std::string appId;
    /// The window's size (not full screen) in desktop coordinates; a shown window is made to fit
    /// the display it opens on.
    int width = 1280;
    int height = 720;
    /// The top-left corner to open at; centred on the first display when not given or off every display.
    std::optional<int> x;
    std::optional<int> y;
    bool resizable = true;
    bool fullscreen = false;
    /// Hidden windows still render (the render check, benchmarks).
    bool hidden = false;
    /// Samples per pixel asked of the display; dropped when it cannot give them.
    int antiAliasing = 0;
  };

  /// Opens the window with a GL 3.3 core context, else a GLES 3.0 one; null (with an error line)
  /// when neither can be made.
  static std::unique_ptr<SdlWindow> Open(const Settings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// The picture the desktop shows for the window: RGBA rows from the top, `size` pixels square.
  void SetIcon(const std::vector<std::uint8_t>& rgba, int size);
  /// Where the window is and how big (out of full screen), and whether it is full screen, to be
  /// remembered for the next run.
  WindowState state() const;

  /// Whether the context is GLES rather than desktop GL.
  bool isGles() const { return gles_; }
  /// Reads every pending event: keys, pointer, text, touches, focus, size, quit. F11 and
  /// Alt+Enter switch full screen. Also applies the cursor's lock and visibility.
  void PumpEvents();
  /// Shows the frame; with a vSyncCount above 0 it waits for the display's refresh.
  void SwapBuffers(int vSyncCount);
  /// Sleeps off what is left of the frame when Application::targetFrameRate is set.
  void Pace();
  void SetFullScreen(bool on);
  /// Drawable size in pixels.
  int width() const;
  int height() const;

 private:
  SdlWindow() = default;
  void UpdateScreenSize();
  /// Notes the window's place while it is not full screen, the one worth remembering.
  void NoteWindowedPlace();
  SDL_Window* window_ = nullptr;
  WindowState windowed_;
  void* context_ = nullptr;
  bool gles_ = false;
  int vsync_ = -1;
  std::uint64_t frameStart_ = 0;
};
