/*
 * Wraps named axis and button changes in events and queues them on the current engine's
 * InputSystem; without a current engine these calls do nothing.
 */
#include "engine/input/InputTest.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace {
void Send(InputEvent e) {
  if (Engine* engine = Engine::current()) engine->GetSystem<InputSystem>().Queue(std::move(e));
}
}  // namespace

// Steps the engine itself, so the caller must not be inside a frame. With heldFrames 0, press and
// release are both queued before the single step.
void InputTest::TapKey(KeyCode key, int heldFrames) {
  Engine* engine = Engine::current();
  if (!engine) return;
  PressKey(key);
  for (int i = 0; i < heldFrames; ++i) engine->Step();
  ReleaseKey(key);
  engine->Step();
}

void InputTest::SetAxis(std::string_view name, float value) {
  InputEvent e;
  e.type = InputEvent::Type::Axis;
  e.text = std::string(name);
  e.x = value;
  Send(std::move(e));
}

void InputTest::PressButton(std::string_view name) {
  InputEvent e;
  e.type = InputEvent::Type::Button;
  e.text = std::string(name);
  e.down = true;
  Send(std::move(e));
}

void InputTest::ReleaseButton(std::string_view name) {
  InputEvent e;
  e.type = InputEvent::Type::Button;
  e.text = std::string(name);
  Send(std::move(e));
}

void InputTest::PlayScript(std::string_view text) {
  // Frame numbers in the text are absolute, not counted from this call.
  if (Engine* engine = Engine::current()) engine->GetSystem<InputSystem>().Play(InputScript::Parse(text));
}
