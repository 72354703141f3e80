#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/EventInterfaces.h"

/// Turns pointers into UI events: hit tests across every canvas (highest sorting order first, then later
/// siblings over earlier ones) and sends down, up, click, drag, enter, exit and scroll to the handlers.
/// Devices feed it through ProcessPointer; several pointers may be down at once.
class EventSystem : public EngineSystem {
 public:
  enum class PointerAction { Down, Move, Up };

  /// The current engine's event system, or nullptr when no engine runs.
  static EventSystem* current();

  /// One pointer event at a screen position (pixels, bottom-left origin). The mouse is pointer -1.
  void ProcessPointer(int pointerId, Vector2 screenPosition, PointerAction action,
                      PointerEventData::InputButton button = PointerEventData::InputButton::Left);
  /// A wheel turn over a position; positive y is away from the user.
  void ProcessScroll(Vector2 screenPosition, Vector2 scrollDelta);
  /// Typed text for the focused input field; "\b" erases, "\n" ends the edit.
  void ProcessText(std::string_view utf8);

  /// Every graphic under the point that takes the pointer, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  /// Whether the pointer is over a UI element (the mouse when no id is given).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  /// Whether any UI element takes the pointer at this position.
  bool IsPointerOverGameObjectAt(Vector2 screenPosition);

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  /// Moves the selection, telling the old selection it lost it and the new one it has it.
  void SetSelectedGameObject(GameObject* go);

  /// Pixels a pressed pointer moves before a drag starts.
  int pixelDragThreshold = 10;
  /// Whether the frame's mouse, touches, wheel and typed text are read from Input (on by default).
  bool readsDevices = true;

  /// Reads the devices at the start of the frame, after the input service has.
  void OnInput() override;
  int order() const override { return -500; }

  /// The state of a pointer seen so far, or nullptr.
  const PointerEventData* pointer(int pointerId) const;

 private:
  void HandleEnterExit(PointerEventData& data, GameObject* target);
  void ProcessMove(PointerEventData& data);
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool mouseSeen_ = false;
  Vector2 lastMouse_;
};
