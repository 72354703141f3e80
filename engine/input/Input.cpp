/*
 * Joins both sides of input to the current engine's InputSystem: queries read its state, and
 * device reports are packed into InputEvent values and queued on it. Nothing about keys, pointer
 * or axes is stored here, so a report does not change a query's answer until the InputSystem has
 * taken it from its queue. Both sides look the system up anew on each call and do without it when
 * no engine is current.
 */
#include "engine/input/Input.h"

#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace {
// Null when no engine is current, so callers test the result before using it. Looking it up per
// call avoids holding a pointer to an engine that has since been replaced.
InputSystem* System() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<InputSystem>() : nullptr;
}
void Send(InputEvent e) {
  if (InputSystem* s = System()) s->Queue(std::move(e));
}
}  // namespace

bool Input::GetKey(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
  InputSystem* s = System();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  InputSystem* s = System();
  return s && s->anyKeyDown();
}
// Mouse buttons are read as keys, so they share the key state. The range test runs first, so
// MouseButtonKey is only asked about 0 to 6; button 7 reads as not held.
bool Input::GetMouseButton(int button) { return button >= 0 && button <= 6 && GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button <= 6 && GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button <= 6 && GetKeyUp(MouseButtonKey(button)); }
Vector3 Input::mousePosition() {
  InputSystem* s = System();
  return s ? s->mousePosition() : Vector3::zero;
}
Vector2 Input::mouseScrollDelta() {
  InputSystem* s = System();
  return s ? s->mouseScrollDelta() : Vector2::zero;
}
std::string Input::inputString() {
  InputSystem* s = System();
  return s ? s->inputString() : std::string();
}
int Input::touchCount() {
  InputSystem* s = System();
  if (!s) return 0;
  const int n = static_cast<int>(s->touches().size());
  // With multi-touch off, three fingers count as 1 and no fingers still count as 0.
  return s_multiTouchEnabled ? n : (n > 0 ? 1 : 0);
}
Touch Input::GetTouch(int index) {
  InputSystem* s = System();
  // Bounded by touchCount() rather than the list's size, so with multi-touch off index 1 gives a
  // default Touch even while a second finger is down.
  if (!s || index < 0 || index >= touchCount()) return {};
  return s->touches()[static_cast<std::size_t>(index)];
}
float Input::GetAxis(std::string_view name) {
  InputSystem* s = System();
  return s ? s->GetAxis(name, false) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
  InputSystem* s = System();
  return s ? s->GetAxis(name, true) : 0.0f;
}
bool Input::GetButton(std::string_view name) {
  InputSystem* s = System();
  // Held, Down and Up share one lookup in the InputSystem; only the query value differs.
  return s && s->GetButton(name, InputSystem::ButtonQuery::Held);
}
bool Input::GetButtonDown(std::string_view name) {
  InputSystem* s = System();
  return s && s->GetButton(name, InputSystem::ButtonQuery::Down);
}
bool Input::GetButtonUp(std::string_view name) {
  InputSystem* s = System();
  return s && s->GetButton(name, InputSystem::ButtonQuery::Up);
}
void Input::ResetInputAxes() {
  if (InputSystem* s = System()) s->ResetInputAxes();
}

void InputDriver::KeyEvent(KeyCode key, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = key;
  e.down = down;
  Send(std::move(e));
}
void InputDriver::MouseMove(float x, float y) {
  InputEvent e;
  e.type = InputEvent::Type::MouseMove;
  e.x = x;
  e.y = y;
  Send(std::move(e));
}
// Uses the same x and y fields as MouseMove, so the type alone tells an offset from a position.
void InputDriver::MouseDelta(float dx, float dy) {
  InputEvent e;
  e.type = InputEvent::Type::MouseDelta;
  e.x = dx;
  e.y = dy;
  Send(std::move(e));
}
// The index travels in id and key stays None; the type tells it apart from a finger id.
void InputDriver::MouseButton(int button, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::MouseButton;
  e.id = button;
  e.down = down;
  Send(std::move(e));
}
void InputDriver::Scroll(float dy) {
  InputEvent e;
  e.type = InputEvent::Type::Scroll;
  e.y = dy;
  Send(std::move(e));
}
// Copies the characters, because the event waits in the queue and the caller's view may be gone by
// then.
void InputDriver::Text(std::string_view utf8) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = std::string(utf8);
  Send(std::move(e));
}
void InputDriver::TouchEvent(int fingerId, TouchPhase phase, float x, float y) {
  InputEvent e;
  e.type = InputEvent::Type::Touch;
  e.id = fingerId;
  e.phase = phase;
  e.x = x;
  e.y = y;
  Send(std::move(e));
}
void InputDriver::Focus(bool focused) {
  InputEvent e;
  e.type = InputEvent::Type::Focus;
  e.down = focused;
  Send(std::move(e));
}
