#pragma once
#include <functional>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Engine.h"

/// Once per frame, after layout, collects the enabled cameras, renderers, terrains, particles,
/// lines, lights, fog and the UI draw list into a RenderFrame and hands it to the backend.
/// Without a backend (headless runs) nothing is collected.
class RenderSystem : public EngineSystem {
 public:
  /// The current engine's render system (made on first use); null without an engine.
  static RenderSystem* Get();

  void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
  RenderBackend* backend() const { return backend_.get(); }
  /// Where the UI's draw list comes from; unset, the UI system's list of this frame.
  void SetUiSource(std::function<const UiDrawList*()> source) { uiSource_ = std::move(source); }

  /// Builds the frame description as the next OnRender would.
  void Collect(RenderFrame& frame);
  /// The frame last handed to the backend.
  const RenderFrame& lastFrame() const { return frame_; }

  void OnRender() override;
  int order() const override { return 100; }

 private:
  std::unique_ptr<RenderBackend> backend_;
  std::function<const UiDrawList*()> uiSource_;
  RenderFrame frame_;
};
