/*
 * Gives a run its picture: WindowRunner opens a window with a GL renderer and the speakers and
 * drives the frames, while OffscreenRenderer draws without a window for a headless screenshot.
 * RunGame opens at most one of them, before the scene is built. Both Open functions return null on
 * failure, and both hand their renderer to RenderSystem, keeping a plain pointer for screenshots.
 * The destructors therefore detach that backend while the GL context is still there. The window's
 * state is read from window.json on opening and written back on destruction.
 */
#include "app/WindowRunner.h"

#include <fstream>
#include <iterator>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/drivers/gl/GlOffscreenContext.h"
#include "engine/drivers/gl/GlRenderer.h"
#include "engine/drivers/openal/OpenALAudioDevice.h"
#include "engine/drivers/sdl/SdlWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Texture2D.h"

namespace {
/// The game's icon from the assets, as RGBA rows from the top; empty when it cannot be read.
std::vector<std::uint8_t> LoadIcon(int& size) {
  std::ifstream in(Application::assetsRoot() / "GameIcon.png", std::ios::binary);
  // A file that fails to open yields no bytes, so a missing icon takes the same path as an
  // unreadable one.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto picture = bytes.empty() ? nullptr : Texture2D::Decode(bytes, "GameIcon");
  // The caller gets a single side length, so a picture that isn't square is refused.
  if (!picture || picture->width() != picture->height()) return {};
  size = picture->width();
  const std::size_t row = static_cast<std::size_t>(size) * 4;
  std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(size));
  // Textures keep their rows from the bottom; the desktop wants them from the top.
  for (int y = 0; y < size; ++y) {
    // For a 64-pixel icon a row is 256 bytes: y = 0 copies from offset 63 * 256 = 16128 to 0, and
    // y = 63 from 0 to 16128.
    const auto from = picture->pixels().begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size - 1 - y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row), rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return rgba;
}
}  // namespace

std::unique_ptr<WindowRunner> WindowRunner::Open(const AppOptions& options) {
  std::unique_ptr<WindowRunner> r(new WindowRunner());
  r->stateFile_ = Application::persistentDataPath() / "window.json";
  const std::optional<WindowState> saved = LoadWindowState(r->stateFile_);
  SdlWindow::Settings settings;
  settings.appId = LD_APP_ID;
  settings.width = saved ? saved->width : Screen::width();
  settings.height = saved ? saved->height : Screen::height();
  if (saved && saved->hasPosition) {
    settings.x = saved->x;
    settings.y = saved->y;
  }
  // The command line comes first, then the saved state, then the Screen default. With --windowed
  // the value is false even if the last run ended in full screen.
  settings.fullscreen = options.fullscreen.value_or(saved ? saved->fullscreen : Screen::fullScreen());
  settings.antiAliasing = QualitySettings::antiAliasing();
  r->window_ = SdlWindow::Open(settings);
  if (!r->window_) return nullptr;
  int iconSize = 0;
  const std::vector<std::uint8_t> icon = LoadIcon(iconSize);
  if (icon.empty()) {
    Debug::LogWarning("Window: the game's icon GameIcon.png cannot be read");
  } else {
    r->window_->SetIcon(icon, iconSize);
  }
  auto renderer = std::make_unique<GlRenderer>(r->window_->isGles());
  Debug::Log("Renderer: " + GlRenderer::DescribeContext());
  // Taken before the move below, which leaves `renderer` empty. RenderSystem owns the object from
  // then on, so this pointer is good only while that backend stays set.
  r->renderer_ = renderer.get();
  RenderSystem::Get()->SetBackend(std::move(renderer));
  // Sound is optional: without a device the window still opens, whereas a missing window or
  // context makes Open fail.
  if (AudioSystem* audio = AudioSystem::Get()) {
    std::shared_ptr<AudioDevice> device = OpenALAudioDevice::Open(OpenALAudioDevice::Mode::Speakers);
    if (device) {
      audio->SetDevice(std::move(device));
    } else {
      Debug::LogWarning("Sound: no output device, the game runs silent");
    }
  }
  return r;
}

WindowRunner::~WindowRunner() {
  // window_ is null when Open gave up early, and then the saved state is left untouched.
  if (window_) SaveWindowState(stateFile_, window_->state());
  // The renderer's GL objects go while the window's context still exists.
  if (RenderSystem* rs = RenderSystem::Get()) rs->SetBackend(nullptr);
}

// Returns 0, or 1 when the screenshot could not be written; RunGame flushes the player's progress
// before it passes that code on.
int WindowRunner::Run(Engine& engine, const AppOptions& o) {
  long frame = 0;
  int code = 0;
  while (!Application::isQuitting() && (o.frames < 0 || frame < o.frames)) {
    window_->PumpEvents();
    engine.Step();
    ++frame;
    // Asked again after Step, which may itself have quit the game. With --frames 10 the tenth pass
    // raises `frame` to 10, so the picture is taken there and the loop ends.
    const bool last = Application::isQuitting() || (o.frames >= 0 && frame >= o.frames);
    // The picture is read before the swap hands the back buffer to the display.
    if (last && !o.screenshot.empty() && !renderer_->SaveScreenshot(o.screenshot)) code = 1;
    // Read on each frame, so a changed vsync setting applies from the next swap.
    window_->SwapBuffers(QualitySettings::vSyncCount());
    window_->Pace();
  }
  return code;
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Open() {
  std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
  r->context_ = GlOffscreenContext::Create();
  if (!r->context_) return nullptr;
  auto renderer = std::make_unique<GlRenderer>(r->context_->isGles(), Screen::width(), Screen::height());
  // On this return the local renderer is destroyed before `r`, being declared later, so its
  // context outlives it.
  if (!renderer->ok()) {
    Debug::LogError("Offscreen GL: the renderer cannot start on " + GlRenderer::DescribeContext());
    return nullptr;
  }
  r->renderer_ = renderer.get();
  RenderSystem::Get()->SetBackend(std::move(renderer));
  return r;
}

OffscreenRenderer::~OffscreenRenderer() {
  // Set only once the backend has been handed over; after a failed Open the current backend is
  // left alone.
  if (renderer_)
    if (RenderSystem* rs = RenderSystem::Get()) rs->SetBackend(nullptr);
}

// False also when there is no renderer; RunGame calls it after the last frame and turns false into
// exit code 1.
bool OffscreenRenderer::Save(const std::filesystem::path& file) { return renderer_ && renderer_->SaveScreenshot(file); }
