#include "app/WindowRunner.h"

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

std::unique_ptr<WindowRunner> WindowRunner::Open(const AppOptions& /*options*/) {
  SdlWindow::Settings settings;
  settings.width = Screen::width();
  settings.height = Screen::height();
  settings.fullscreen = Screen::fullScreen();
  settings.antiAliasing = QualitySettings::antiAliasing();
  std::unique_ptr<WindowRunner> r(new WindowRunner());
  r->window_ = SdlWindow::Open(settings);
  if (!r->window_) return nullptr;
  auto renderer = std::make_unique<GlRenderer>(r->window_->isGles());
  Debug::Log("Renderer: " + GlRenderer::DescribeContext());
  r->renderer_ = renderer.get();
  RenderSystem::Get()->SetBackend(std::move(renderer));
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
  // The renderer's GL objects go while the window's context still exists.
  if (RenderSystem* rs = RenderSystem::Get()) rs->SetBackend(nullptr);
}

int WindowRunner::Run(Engine& engine, const AppOptions& o) {
  long frame = 0;
  int code = 0;
  while (!Application::isQuitting() && (o.frames < 0 || frame < o.frames)) {
    window_->PumpEvents();
    engine.Step();
    ++frame;
    const bool last = Application::isQuitting() || (o.frames >= 0 && frame >= o.frames);
    // The picture is read before the swap hands the back buffer to the display.
    if (last && !o.screenshot.empty() && !renderer_->SaveScreenshot(o.screenshot)) code = 1;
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
  if (!renderer->ok()) {
    Debug::LogError("Offscreen GL: the renderer cannot start on " + GlRenderer::DescribeContext());
    return nullptr;
  }
  r->renderer_ = renderer.get();
  RenderSystem::Get()->SetBackend(std::move(renderer));
  return r;
}

OffscreenRenderer::~OffscreenRenderer() {
  if (renderer_)
    if (RenderSystem* rs = RenderSystem::Get()) rs->SetBackend(nullptr);
}

bool OffscreenRenderer::Save(const std::filesystem::path& file) { return renderer_ && renderer_->SaveScreenshot(file); }
