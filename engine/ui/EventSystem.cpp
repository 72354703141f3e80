/*
 * Turns pointer, wheel and text input into calls on the handlers of scene objects. OnInput reads
 * the devices and feeds the Process methods, which can also be called by hand. A pointer event is
 * hit-tested first, then updates hover, and only then is handled as a press, a move or a release.
 * What happens between a press and its release is remembered per pointer id in pointers_, while
 * the selection is shared by all pointers and decides who receives text.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

EventSystem* EventSystem::current() {
  Engine* e = Engine::current();
  return e ? &e->GetSystem<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
  std::vector<RaycastResult> hits;
  UiSystem* ui = UiSystem::Get();
  if (!ui) return hits;
  ui->Walk([&](const UiVisit& v) {
    // A graphic skipped here does not stop the search, so the pointer reaches whatever lies
    // beneath it.
    if (!v.graphic->raycastTarget() || !v.state.blocksRaycasts) return;
    if (v.state.clipped && !v.state.clip.Contains(p)) return;
    Vector3 corners[4];
    v.rect->GetLocalCorners(corners);
    Vector2 quad[4];
    // The corners are projected one by one, so a rotated or skewed rectangle is tested by its real
    // outline, not by a bounding box.
    for (int i = 0; i < 4; ++i) quad[i] = v.canvas->WorldToScreen(v.matrix.MultiplyPoint3x4(corners[i]));
    if (!RectTransformUtility::QuadContains(quad, p)) return;
    hits.push_back({v.graphic->gameObject(), v.graphic, p, v.canvas->effectiveSortingOrder()});
  });
  // Callers take front() as the topmost hit, so the order of the walk is turned round.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

bool EventSystem::IsPointerOverGameObjectAt(Vector2 p) { return !RaycastAll(p).empty(); }

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  // The new selection is stored before any handler runs, so OnDeselect already sees it. If that
  // handler selects something else, the check below keeps the overtaken object from being told it
  // is selected.
  selected_ = go;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (go && selected_.get() == go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Compares the target and all its ancestors with the objects hovered so far. Moving between two
// buttons of one panel exits the first and enters the second, while the panel hears nothing. A
// null target gives an empty chain, so everything still hovered is left.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
  std::vector<GameObject*> chain;
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
  // Leave what is no longer under the pointer, deepest first, then enter what newly is.
  auto old = data.hovered;
  // This loop runs over a copy, because handlers receive the data and could change its list. An
  // object destroyed meanwhile yields null and is skipped.
  for (auto& r : old) {
    GameObject* g = r.get();
    if (!g || std::find(chain.begin(), chain.end(), g) != chain.end()) continue;
    ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  std::vector<Ref<GameObject>> now;
  for (GameObject* g : chain) {
    const bool was = std::any_of(old.begin(), old.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
    if (!was) ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    now.emplace_back(g);
  }
  // Stored after the calls, so enter and exit handlers still see the previous hover state in the
  // data.
  data.hovered = std::move(now);
  data.pointerEnter = target;
}

void EventSystem::ProcessMove(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!data.pressed || !drag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100,
    // which is not below 100, so the drag starts.
    if (data.useDragThreshold && (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
    // OnBeginDrag runs while dragging is still false; the first OnDrag follows in the same call.
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag that starts over a button takes the press away from it: no click follows.
  if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
    // The handler is told before the fields are cleared, so it can still read its own press from
    // the data.
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again, because the handlers above may have destroyed the object or cleared the field.
  if (GameObject* d = data.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessPointer(int pointerId, Vector2 pos, PointerAction action, PointerEventData::InputButton button) {
  // Must be asked before the lookup below, which creates a missing entry. A pointer seen for the
  // first time has no earlier position, so its delta is zero.
  const bool known = pointers_.count(pointerId) > 0;
  PointerEventData& data = pointers_[pointerId];
  data.pointerId = pointerId;
  data.delta = known ? pos - data.position : Vector2::zero;
  data.position = pos;
  data.button = button;
  data.used = false;
  const auto hits = RaycastAll(pos);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  HandleEnterExit(data, over);

  if (action == PointerAction::Down) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    // Restored on each press before any handler runs, so a handler that turns the threshold off
    // does so for this press only.
    data.useDragThreshold = true;
    data.pressPosition = pos;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing outside the selected object clears the selection. This comes before the down
    // handlers, so an object that selects itself in OnPointerDown is not deselected again.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Without a down handler the click handler's object counts as pressed, so it can still receive
    // OnPointerUp.
    if (!pressed) pressed = click;
    const float now = Time::unscaledTime();
    data.clickCount = (data.pointerPress.get() == pressed && now - data.clickTime < 0.3f) ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerClick = click;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* d = data.pointerDrag.get())
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    return;
  }

  // A release passes through here too, so a last jump beyond the threshold still begins the drag
  // and delivers its final position before the drag ends.
  ProcessMove(data);
  if (action != PointerAction::Up || !data.pressed) return;

  if (GameObject* press = data.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The click needs the same handler under press and release. The null test matters, since two
  // empty spots would otherwise compare equal.
  if (GameObject* click = data.pointerClick.get(); click && click == clickHere && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (GameObject* d = data.pointerDrag.get(); d && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // The press state is cleared only after up, click and end of drag were sent, as their handlers
  // read it.
  data.pressed = false;
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  data.pointerDrag = nullptr;
  if (pointerId >= 0) {
    // A lifted finger is no longer anywhere.
    HandleEnterExit(data, nullptr);
    // This ends the life of the entry that data refers to, so nothing may use data afterwards. The
    // mouse entry stays, which keeps its hover and last position.
    pointers_.erase(pointerId);
  }
}

void EventSystem::ProcessScroll(Vector2 pos, Vector2 scrollDelta) {
  PointerEventData& data = pointers_[-1];
  data.position = pos;
  data.scrollDelta = scrollDelta;
  const auto hits = RaycastAll(pos);
  GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
  // The wheel goes to the nearest handler at or above the hit, so a scrolling area also gets it
  // over its children. The delta is reset afterwards and is seen only during this call.
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
  data.scrollDelta = Vector2::zero;
}

void EventSystem::ProcessText(std::string_view utf8) {
  GameObject* go = selected_.get();
  if (!go) return;
  if (InputField* field = go->GetComponent<InputField>(); field && field->isFocused()) field->ProcessText(utf8);
}

void EventSystem::OnInput() {
  if (!readsDevices) return;
  const int touches = Input::touchCount();
  for (int i = 0; i < touches; ++i) {
    const Touch t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: ProcessPointer(t.fingerId, t.position, PointerAction::Down); break;
      case TouchPhase::Moved: ProcessPointer(t.fingerId, t.position, PointerAction::Move); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: ProcessPointer(t.fingerId, t.position, PointerAction::Up); break;
      case TouchPhase::Stationary: break;
    }
  }
  // The mouse is read only in frames without touches.
  if (touches == 0) {
    const Vector3 m = Input::mousePosition();
    const Vector2 pos(m.x, m.y);
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // Both edges can fall in one frame; sending down first keeps such a quick click whole.
    if (down) ProcessPointer(-1, pos, PointerAction::Down);
    if (up) ProcessPointer(-1, pos, PointerAction::Up);
    // A resting mouse sends nothing, so pointers fed by hand are not disturbed.
    if (!down && !up && mouseSeen_ && (pos.x != lastMouse_.x || pos.y != lastMouse_.y))
      ProcessPointer(-1, pos, PointerAction::Move);
    // The first reading only records the position. Without this flag a mouse first seen at (300,
    // 200) would appear to have moved there from the origin.
    mouseSeen_ = true;
    lastMouse_ = pos;
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) ProcessScroll(pos, wheel);
  }
  const std::string typed = Input::inputString();
  // Text comes last, so a selection changed by this frame's press already applies to it.
  if (!typed.empty()) ProcessText(typed);
}
