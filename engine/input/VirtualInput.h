#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An axis value fed by something other than a device (an on-screen stick, a test, a script).
/// While it lives its value adds to the named axis Input::GetAxis reads; several may share a name.
/// Its value is taken as is: no smoothing, no dead zone.
class VirtualAxis {
 public:
  explicit VirtualAxis(std::string name);
  VirtualAxis(VirtualAxis&&) noexcept = default;
  VirtualAxis& operator=(VirtualAxis&&) noexcept = default;
  ~VirtualAxis();

  const std::string& name() const;
  float GetValue() const;
  void Update(float value);

  struct Slot {
    std::string name;
    float value = 0;
  };

 private:
  std::shared_ptr<Slot> slot_;
};

/// A button held by something other than a device. While it lives it adds to the named button
/// Input::GetButton reads. Like device buttons, its down and up flags appear on the first frame
/// after the press or release and last exactly one frame.
class VirtualButton {
 public:
  explicit VirtualButton(std::string name);
  VirtualButton(VirtualButton&&) noexcept = default;
  VirtualButton& operator=(VirtualButton&&) noexcept = default;
  ~VirtualButton();

  const std::string& name() const;
  void Pressed();
  void Released();
  bool GetButton() const;
  bool GetButtonDown() const;
  bool GetButtonUp() const;

  struct Slot {
    std::string name;
    bool held = false;
    bool pendingDown = false, pendingUp = false;
    bool down = false, up = false;
  };

 private:
  std::shared_ptr<Slot> slot_;
};

/// Every live virtual axis and button, for the input system.
namespace VirtualInput {
std::vector<std::shared_ptr<VirtualAxis::Slot>> Axes(std::string_view name);
std::vector<std::shared_ptr<VirtualButton::Slot>> Buttons(std::string_view name);
bool HasAxis(std::string_view name);
bool HasButton(std::string_view name);
/// Moves the pending presses and releases of every button into this frame's flags.
void LatchButtons();
}  // namespace VirtualInput
