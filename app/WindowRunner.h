#pragma once
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"

class Engine;
class GlOffscreenContext;
class GlRenderer;
class SdlWindow;

/// A run of the game in a desktop window: the SDL window and its events, the GL renderer behind
/// the engine's render system, and sound through OpenAL. The window opens where and as it was
/// left (size, place, full screen), unless --fullscreen or --windowed say otherwise.
class WindowRunner {
 public:
  /// Opens the window, the renderer and the sound device for the current engine; null (with an
  /// error line) when no window can be made.
  static std::unique_ptr<WindowRunner> Open(const AppOptions& options);
  ~WindowRunner();
  /// Runs frames until the player quits or --frames are done, writing --screenshot after the
  /// last one. Returns the process exit code.
  int Run(Engine& engine, const AppOptions& options);

 private:
  WindowRunner() = default;
  std::unique_ptr<SdlWindow> window_;
  GlRenderer* renderer_ = nullptr;
  /// The window's size, place and full screen, remembered in the data folder.
  std::filesystem::path stateFile_;
};

/// Rendering for a headless run that asks for a screenshot: an offscreen GL context of the
/// screen's size behind the render system.
class OffscreenRenderer {
 public:
  /// Null (with an error line) when no offscreen context can be made here.
  static std::unique_ptr<OffscreenRenderer> Open();
  ~OffscreenRenderer();
  /// Writes the last rendered frame.
  bool Save(const std::filesystem::path& file);

 private:
  OffscreenRenderer() = default;
  std::unique_ptr<GlOffscreenContext> context_;
  GlRenderer* renderer_ = nullptr;
};
