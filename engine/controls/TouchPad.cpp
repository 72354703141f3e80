#include "engine/controls/TouchPad.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"

namespace {
// Clears the pads' movement right after the input system reads the devices and before the UI
// hands out this frame's drags, so a drag counts in exactly the frame it arrived in.
class TouchPadSystem final : public EngineSystem {
 public:
  int order() const override { return -999; }
  void Add(TouchPad* p) {
    if (std::find(pads_.begin(), pads_.end(), p) == pads_.end()) pads_.push_back(p);
  }
  void Remove(TouchPad* p) { std::erase(pads_, p); }
  void OnInput() override {
    for (TouchPad* p : pads_) p->ClearFrame();
  }

 private:
  std::vector<TouchPad*> pads_;
};
}  // namespace

void TouchPad::OnEnable() {
  horizontal_ = std::make_unique<VirtualAxis>(horizontalAxisName);
  vertical_ = std::make_unique<VirtualAxis>(verticalAxisName);
  if (Engine* e = Engine::current()) e->GetSystem<TouchPadSystem>().Add(this);
}

void TouchPad::OnDisable() {
  if (Engine* e = Engine::current())
    if (auto* s = e->FindSystem<TouchPadSystem>()) s->Remove(this);
  pointerId_ = kNoPointer;
  delta_ = {};
  horizontal_.reset();
  vertical_.reset();
}

void TouchPad::Press(Vector2 screen, int pointerId) {
  if (pressed() || !isActiveAndEnabled()) return;
  pointerId_ = pointerId;
  last_ = screen;
}

void TouchPad::Move(Vector2 screen, int pointerId) {
  if (!pressed() || pointerId != pointerId_) return;
  delta_ += (screen - last_) * sensitivity;
  last_ = screen;
  Feed();
}

void TouchPad::Release(int pointerId) {
  if (!pressed() || pointerId != pointerId_) return;
  pointerId_ = kNoPointer;
}

void TouchPad::ClearFrame() {
  delta_ = {};
  Feed();
}

void TouchPad::Feed() {
  if (horizontal_) horizontal_->Update(delta_.x);
  if (vertical_) vertical_->Update(delta_.y);
}
