#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"

/// The engine's input service: collects the device events of the time between two frames and,
/// at the very start of the next frame, turns them into that frame's state. Down and up flags
/// hold for exactly one frame. One per engine; Input reads it.
class InputSystem final : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  /// Runs before every other system's OnInput, so the UI reads this frame's pointer.
  int order() const override { return -1000; }
  void OnInput() override;

  /// Adds a device event; it takes effect at the start of the next frame.
  void Queue(InputEvent event);
  /// Replays a script from now on: each entry is applied at the start of its frame (entries for
  /// frames already gone are applied at the next one).
  void Play(InputScript script);
  bool playingScript() const { return scriptNext_ < script_.entries().size(); }

  /// Adds an axis or button entry next to the default ones.
  void DefineAxis(InputAxis axis);
  const std::vector<InputAxis>& axes() const { return axes_; }

  bool GetKey(KeyCode key) const { return Flag(held_, key); }
  bool GetKeyDown(KeyCode key) const { return Flag(down_, key); }
  bool GetKeyUp(KeyCode key) const { return Flag(up_, key); }
  bool anyKey() const { return anyHeld_; }
  bool anyKeyDown() const { return anyDown_; }

  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return {0, scroll_}; }
  const std::string& inputString() const { return text_; }
  const std::vector<Touch>& touches() const { return touches_; }

  /// Smoothed (raw = false) or raw value of a named axis plus its virtual axes.
  float GetAxis(std::string_view name, bool raw);
  enum class ButtonQuery { Held, Down, Up };
  bool GetButton(std::string_view name, ButtonQuery query);
  /// Lets every key go and puts every axis back to 0, without up flags.
  void ResetInputAxes();

 private:
  struct AxisState {
    float value = 0;
  };
  struct FingerMemory {
    Vector2 position;
    double endedAt = -1;
    int tapCount = 0;
  };
  static bool Flag(const std::array<bool, kKeyCodeCount>& a, KeyCode k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCodeCount && a[static_cast<std::size_t>(i)];
  }
  void Apply(const InputEvent& e, std::vector<InputEvent>& deferred);
  void SetKey(KeyCode key, bool down);
  void ApplyTouch(const InputEvent& e, std::vector<InputEvent>& deferred);
  void UpdateAxes(float dt);
  float RawKeyValue(const InputAxis& a) const;
  float MouseValue(const InputAxis& a) const;
  bool Known(std::string_view name, bool asButton);
  VirtualAxis& ScriptAxis(const std::string& name);
  VirtualButton& ScriptButton(const std::string& name);

  std::vector<InputEvent> queue_;
  std::array<bool, kKeyCodeCount> held_{}, down_{}, up_{};
  bool anyHeld_ = false, anyDown_ = false;

  Vector2 mouse_;
  bool mouseKnown_ = false;
  Vector2 mouseDelta_, pendingMouseDelta_;
  float scroll_ = 0;
  std::string text_;

  std::vector<Touch> touches_;
  std::vector<double> touchChangedAt_;
  std::map<int, FingerMemory> fingers_;

  std::vector<InputAxis> axes_;
  std::vector<AxisState> axisStates_;
  std::set<std::string, std::less<>> reported_;

  // Axes and buttons held by scripts and tests; they join the virtual layer like a stick would.
  std::map<std::string, std::unique_ptr<VirtualAxis>, std::less<>> scriptAxes_;
  std::map<std::string, std::unique_ptr<VirtualButton>, std::less<>> scriptButtons_;

  InputScript script_;
  std::size_t scriptNext_ = 0;
};
