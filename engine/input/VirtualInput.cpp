/*
 * Keeps process-wide lists of weak references to the slots owned by virtual axes and buttons, so
 * input code can find them by name. Creating an owner registers its slot, and destroying it lets
 * the slot expire. Axis values and held states are visible at once, while button presses and
 * releases wait as pending flags until LatchButtons publishes them for one frame.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace {
// Process-wide: the slots belong to their owners (usually components, which die with their
// engine), so a weak list cannot outlive anything it points at.
std::vector<std::weak_ptr<VirtualAxis::Slot>>& AxisSlots() {
  static std::vector<std::weak_ptr<VirtualAxis::Slot>> slots;
  return slots;
}
std::vector<std::weak_ptr<VirtualButton::Slot>>& ButtonSlots() {
  static std::vector<std::weak_ptr<VirtualButton::Slot>> slots;
  return slots;
}
// Drops expired entries, so the lists do not grow without limit as owners come and go.
template <class T>
void Prune(std::vector<std::weak_ptr<T>>& v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& w) { return w.expired(); }), v.end());
}
// Returns strong references, which keep the slots alive while the caller reads them. Names match
// by exact case.
template <class T>
std::vector<std::shared_ptr<T>> Named(std::vector<std::weak_ptr<T>>& v, std::string_view name) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& w : v)
    if (auto s = w.lock(); s && s->name == name) out.push_back(std::move(s));
  return out;
}
// The latch runs in the input system's frame start; make sure there is one to run it.
void EnsureInputSystem() {
  if (Engine* e = Engine::current()) e->GetSystem<InputSystem>();
}
}  // namespace

VirtualAxis::VirtualAxis(std::string name) : slot_(std::make_shared<Slot>()) {
  slot_->name = std::move(name);
  Prune(AxisSlots());
  AxisSlots().push_back(slot_);
}
VirtualAxis::~VirtualAxis() = default;
const std::string& VirtualAxis::name() const {
  // A moved-from object has no slot, and the function returns a reference, so it needs an empty
  // string that outlives the call.
  static const std::string none;
  return slot_ ? slot_->name : none;
}
float VirtualAxis::GetValue() const { return slot_ ? slot_->value : 0.0f; }
void VirtualAxis::Update(float value) {
  if (slot_) slot_->value = value;
}

VirtualButton::VirtualButton(std::string name) : slot_(std::make_shared<Slot>()) {
  slot_->name = std::move(name);
  Prune(ButtonSlots());
  ButtonSlots().push_back(slot_);
}
VirtualButton::~VirtualButton() = default;
const std::string& VirtualButton::name() const {
  static const std::string none;
  return slot_ ? slot_->name : none;
}
void VirtualButton::Pressed() {
  // A repeated press while held raises no second down flag.
  if (!slot_ || slot_->held) return;
  EnsureInputSystem();
  slot_->held = true;
  slot_->pendingDown = true;
}
void VirtualButton::Released() {
  if (!slot_ || !slot_->held) return;
  EnsureInputSystem();
  slot_->held = false;
  // pendingDown stays set, so a press and release between two latches show down and up in the same
  // frame with held false.
  slot_->pendingUp = true;
}
bool VirtualButton::GetButton() const { return slot_ && slot_->held; }
bool VirtualButton::GetButtonDown() const { return slot_ && slot_->down; }
bool VirtualButton::GetButtonUp() const { return slot_ && slot_->up; }

namespace VirtualInput {
std::vector<std::shared_ptr<VirtualAxis::Slot>> Axes(std::string_view name) { return Named(AxisSlots(), name); }
std::vector<std::shared_ptr<VirtualButton::Slot>> Buttons(std::string_view name) {
  return Named(ButtonSlots(), name);
}
bool HasAxis(std::string_view name) { return !Axes(name).empty(); }
bool HasButton(std::string_view name) { return !Buttons(name).empty(); }
void LatchButtons() {
  Prune(ButtonSlots());
  for (const auto& w : ButtonSlots()) {
    if (auto s = w.lock()) {
      // Reading and clearing in one step limits the flag to one frame: the next latch finds false
      // unless a new press came in.
      s->down = std::exchange(s->pendingDown, false);
      s->up = std::exchange(s->pendingUp, false);
    }
  }
}
}  // namespace VirtualInput
