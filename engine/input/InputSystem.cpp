/*
 * Turns queued device events and script entries into the input state that game code reads for one
 * frame. OnInput gathers the due script entries and the queue, clears the one-frame flags, passes
 * the events through Apply, then latches virtual buttons and smooths the key axes, so a press
 * already counts in the frame that applies it. axes_ and axisStates_ share indexes, as do touches_
 * and touchChangedAt_, so each pair must grow and shrink together. GetAxis and GetButton combine
 * this state with the virtual slots of the same name.
 */
#include "engine/input/InputSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {
// A second touch this close in time and place counts as one more tap of the same finger.
constexpr double kMultiTapSeconds = 0.5;
// Both limits are inclusive: a touch that ended at 1.0 s at (100, 100) and a Began at 1.5 s at
// (130, 140), exactly 50 pixels away, still count as a double tap.
constexpr float kMultiTapPixels = 50;
}  // namespace

// The header declares axes_ before axisStates_, so the size read here is that of the filled list.
InputSystem::InputSystem() : axes_(DefaultInputAxes()), axisStates_(axes_.size()) {}
InputSystem::~InputSystem() = default;

void InputSystem::Queue(InputEvent event) { queue_.push_back(std::move(event)); }

// Replaces a script still in progress; the index must restart with it, since it points into the
// entries of script_.
void InputSystem::Play(InputScript script) {
  script_ = std::move(script);
  scriptNext_ = 0;
}

void InputSystem::DefineAxis(InputAxis axis) {
  axes_.push_back(std::move(axis));
  axisStates_.emplace_back();
}

void InputSystem::OnInput() {
  // This runs before the frame counter moves on, so the frame being prepared is the next one.
  const std::int64_t frame = Time::frameCount() + 1;
  // Events are moved to a local list first because touches put off during Apply go back into
  // queue_ for the next frame. Script entries come before device events.
  std::vector<InputEvent> events;
  while (scriptNext_ < script_.entries().size() && script_.entries()[scriptNext_].frame <= frame) {
    events.push_back(script_.entries()[scriptNext_++].event);
  }
  for (auto& e : queue_) events.push_back(std::move(e));
  queue_.clear();

  // held_ is left alone: it changes on press, release or reset, while these flags start each frame
  // empty.
  down_.fill(false);
  up_.fill(false);
  anyDown_ = false;
  text_.clear();
  scroll_ = 0;
  mouseDelta_ = pendingMouseDelta_;
  pendingMouseDelta_ = {};

  // Touches that ended last frame are gone; the rest stand still until an event says otherwise.
  for (std::size_t i = 0; i < touches_.size();) {
    if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
      // The next touch slides into slot i, so i does not advance after an erase.
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      touchChangedAt_.erase(touchChangedAt_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].deltaPosition = {};
    ++i;
  }

  std::vector<InputEvent> deferred;
  for (const auto& e : events) Apply(e, deferred);
  // A finger that began or ended this frame keeps that phase for the whole frame; what it did
  // next is shown on the following frame.
  for (auto& e : deferred) queue_.push_back(std::move(e));

  const double now = Time::RealtimeAsDouble();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (touches_[i].phase != TouchPhase::Stationary) {
      touches_[i].deltaTime = static_cast<float>(now - touchChangedAt_[i]);
      touchChangedAt_[i] = now;
    }
  }

  // Taken after all events, so a key pressed and released within one frame sets anyDown_ but not
  // anyHeld_.
  anyHeld_ = std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
  VirtualInput::LatchButtons();
  UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::SetKey(KeyCode key, bool down) {
  const int i = static_cast<int>(key);
  // Code 0 is KeyCode::None, which is refused here and so never becomes held.
  if (i <= 0 || i >= kKeyCodeCount) return;
  auto idx = static_cast<std::size_t>(i);
  if (down) {
    // Auto-repeat and doubled events are not new presses.
    if (held_[idx]) return;
    held_[idx] = true;
    down_[idx] = true;
    anyDown_ = true;
    if (key == KeyCode::Backspace) text_ += '\b';
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) text_ += '\n';
  } else {
    if (!held_[idx]) return;
    held_[idx] = false;
    // down_ is not cleared: a press and release in the same frame leave both flags set and held_
    // false.
    up_[idx] = true;
  }
}

void InputSystem::Apply(const InputEvent& e, std::vector<InputEvent>& deferred) {
  switch (e.type) {
    case InputEvent::Type::Key:
      SetKey(e.key, e.down);
      break;
    case InputEvent::Type::MouseButton:
      if (e.id >= 0 && e.id <= 6) SetKey(MouseButtonKey(e.id), e.down);
      break;
    case InputEvent::Type::MouseMove: {
      const Vector2 p{e.x, e.y};
      // The first known position gives no motion, as there is nothing to measure from. Later moves
      // in a frame add up: x going 10, 15, 25 gives a delta of 15.
      if (mouseKnown_) mouseDelta_ += p - mouse_;
      mouse_ = p;
      mouseKnown_ = true;
      break;
    }
    case InputEvent::Type::MouseDelta:
      mouseDelta_ += Vector2{e.x, e.y};
      break;
    case InputEvent::Type::Scroll:
      scroll_ += e.y;
      break;
    case InputEvent::Type::Text:
      text_ += e.text;
      break;
    case InputEvent::Type::Touch:
      ApplyTouch(e, deferred);
      break;
    case InputEvent::Type::Axis:
      // The value is stored in the virtual axis, not in per-frame state, so it holds until another
      // event sets it.
      ScriptAxis(e.text).Update(e.x);
      break;
    case InputEvent::Type::Button:
      if (e.down) {
        ScriptButton(e.text).Pressed();
      } else {
        ScriptButton(e.text).Released();
      }
      break;
    case InputEvent::Type::Focus:
      // Keys released while the window was away never send their release: let them all go now.
      if (!e.down) {
        // SetKey ignores keys that are not held, so up flags appear just for those that were down.
        for (int k = 1; k < kKeyCodeCount; ++k) SetKey(static_cast<KeyCode>(k), false);
      }
      break;
  }
}

void InputSystem::ApplyTouch(const InputEvent& e, std::vector<InputEvent>& deferred) {
  const Vector2 p{e.x, e.y};
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  if (it != touches_.end() && it->phase != TouchPhase::Stationary && it->phase != TouchPhase::Moved) {
    // For Began, Moved and Ended arriving together, this frame shows Began; the other two are
    // applied on the next frame, which shows Ended with the whole movement in deltaPosition.
    deferred.push_back(e);
    return;
  }
  const double now = Time::RealtimeAsDouble();
  if (e.phase == TouchPhase::Began) {
    if (it != touches_.end()) {
      // A second Began without an end: the old touch is lost, as the device would cancel it.
      it->phase = TouchPhase::Canceled;
      deferred.push_back(e);
      return;
    }
    Touch t;
    t.fingerId = e.id;
    t.position = p;
    t.phase = TouchPhase::Began;
    // A finger seen for the first time gets a fresh record with endedAt -1, which the test below
    // reads as no earlier tap.
    FingerMemory& m = fingers_[e.id];
    const bool again = m.endedAt >= 0 && now - m.endedAt <= kMultiTapSeconds &&
                       Vector2::Distance(m.position, p) <= kMultiTapPixels;
    t.tapCount = again ? m.tapCount + 1 : 1;
    m.tapCount = t.tapCount;
    touches_.push_back(t);
    touchChangedAt_.push_back(now);
    return;
  }
  if (it == touches_.end()) return;  // movement or end of a finger we never saw go down
  // Must run before position is overwritten; several moves in one frame accumulate.
  it->deltaPosition += p - it->position;
  it->position = p;
  if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
    // A Stationary event still updates the position but does not undo a Moved from earlier in the
    // frame.
    if (e.phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
    return;
  }
  it->phase = e.phase;
  // Remembered past the touch's removal, so the next Began of this finger can be compared with
  // where and when it lifted.
  FingerMemory& m = fingers_[e.id];
  m.position = p;
  m.endedAt = now;
}

// Gives -1, 0 or 1; opposite keys held together cancel to 0.
float InputSystem::RawKeyValue(const InputAxis& a) const {
  float v = 0;
  if (GetKey(a.positiveButton) || GetKey(a.altPositiveButton)) v += 1;
  if (GetKey(a.negativeButton) || GetKey(a.altNegativeButton)) v -= 1;
  return a.invert ? -v : v;
}

// A mouseAxis other than 0 or 1 reads the scroll wheel. No frame time is applied, because the
// motion is already the amount for this frame.
float InputSystem::MouseValue(const InputAxis& a) const {
  const float d = a.mouseAxis == 0 ? mouseDelta_.x : (a.mouseAxis == 1 ? mouseDelta_.y : scroll_);
  return (a.invert ? -d : d) * a.sensitivity;
}

void InputSystem::UpdateAxes(float dt) {
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    const InputAxis& a = axes_[i];
    if (a.kind != InputAxis::Kind::KeyOrMouseButton) continue;
    float& v = axisStates_[i].value;
    const float target = RawKeyValue(a);
    if (target != 0) {
      // With snap, a value of 0.6 and a target of -1 restarts from 0 instead of first sliding back
      // through 0.6.
      if (a.snap && v != 0 && (v > 0) != (target > 0)) v = 0;
      v = Mathf::MoveTowards(v, target, a.sensitivity * dt);
    } else {
      v = Mathf::MoveTowards(v, 0, a.gravity * dt);
    }
  }
}

// An entry in axes_ satisfies both kinds of query; asButton just picks which virtual list to
// search.
bool InputSystem::Known(std::string_view name, bool asButton) {
  for (const auto& a : axes_)
    if (a.name == name) return true;
  if (asButton ? VirtualInput::HasButton(name) : VirtualInput::HasAxis(name)) return true;
  // insert succeeds once per kind and name, so a query repeated each frame logs a single error.
  // The prefix keeps a button and an axis of the same name apart.
  if (reported_.insert(std::string(asButton ? "button:" : "axis:").append(name)).second) {
    Debug::LogError(fmt::format("Input {} {} is not setup.", asButton ? "Button" : "Axis", name));
  }
  return false;
}

float InputSystem::GetAxis(std::string_view name, bool raw) {
  if (!Known(name, false)) return 0;
  float device = 0;
  bool keyAxis = false;
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    const InputAxis& a = axes_[i];
    if (a.name != name) continue;
    float v;
    if (a.kind == InputAxis::Kind::MouseMovement) {
      v = MouseValue(a);
    } else {
      keyAxis = true;
      v = raw ? RawKeyValue(a) : axisStates_[i].value;
      if (!raw && std::fabs(v) < a.dead) v = 0;
    }
    // Among entries sharing a name the largest magnitude wins, not the sum: 0.4 and -0.7 give
    // -0.7. On a tie the earlier entry stays.
    if (std::fabs(v) > std::fabs(device)) device = v;
  }
  float total = device;
  for (const auto& s : VirtualInput::Axes(name)) total += s->value;
  // One key entry under the name is enough to clamp the total, so 1 from a key plus 0.5 from a
  // virtual stick gives 1. Names with mouse or virtual sources alone stay unbounded.
  return keyAxis ? Mathf::Clamp(total, -1.0f, 1.0f) : total;
}

// Negative keys of an entry do not count as the button.
bool InputSystem::GetButton(std::string_view name, ButtonQuery query) {
  if (!Known(name, true)) return false;
  const auto& flags = query == ButtonQuery::Held ? held_ : (query == ButtonQuery::Down ? down_ : up_);
  for (const auto& a : axes_) {
    if (a.name == name && (Flag(flags, a.positiveButton) || Flag(flags, a.altPositiveButton))) return true;
  }
  for (const auto& s : VirtualInput::Buttons(name)) {
    if (query == ButtonQuery::Held ? s->held : (query == ButtonQuery::Down ? s->down : s->up)) return true;
  }
  return false;
}

void InputSystem::ResetInputAxes() {
  // With held_ cleared, a later release event is ignored by SetKey and raises no up flag. Virtual
  // axes and buttons keep their state.
  held_.fill(false);
  anyHeld_ = false;
  for (auto& s : axisStates_) s.value = 0;
}

// Created on first use and kept in the map, because the slot expires with its owner and the name
// would then be unknown to GetAxis.
VirtualAxis& InputSystem::ScriptAxis(const std::string& name) {
  auto& slot = scriptAxes_[name];
  if (!slot) slot = std::make_unique<VirtualAxis>(name);
  return *slot;
}

VirtualButton& InputSystem::ScriptButton(const std::string& name) {
  auto& slot = scriptButtons_[name];
  if (!slot) slot = std::make_unique<VirtualButton>(name);
  return *slot;
}
