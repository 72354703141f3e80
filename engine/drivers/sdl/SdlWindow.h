#pragma once
#include <memory>
#include <cstdint>
#include <string>

struct SDL_Window;

/// The desktop window with its GL context, and the pump that turns the window's events into
/// the engine's input, screen size and quit request.
class SdlWindow {
 public:
  struct Settings {
    std::string title = "lakediver";
    int width = 1280;
    int height = 720;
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
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  int vsync_ = -1;
  std::uint64_t frameStart_ = 0;
};
