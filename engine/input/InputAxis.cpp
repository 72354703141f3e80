/*
 * Builds the starting table of named axes and buttons. Three helpers each fill in the settings of
 * one sort of entry, and the table supplies names and keys; fields a helper leaves alone keep the
 * defaults of InputAxis.
 */
#include "engine/input/InputAxis.h"

namespace {
InputAxis KeyAxis(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
  InputAxis a;
  a.name = std::move(name);
  a.negativeButton = neg;
  a.positiveButton = pos;
  a.altNegativeButton = altNeg;
  a.altPositiveButton = altPos;
  // With gravity and sensitivity both 3, a held key takes a third of a second to glide from 0 to
  // 1, and as long to fall back.
  a.gravity = 3;
  a.dead = 0.001f;
  a.sensitivity = 3;
  a.snap = true;
  return a;
}
// Buttons reach full value at once and drop at once.
InputAxis Button(std::string name, KeyCode pos, KeyCode altPos = KeyCode::None) {
  InputAxis a;
  a.name = std::move(name);
  a.positiveButton = pos;
  a.altPositiveButton = altPos;
  // At 1000 units per second the full range takes one millisecond, less than an ordinary frame.
  a.gravity = 1000;
  a.dead = 0.001f;
  a.sensitivity = 1000;
  return a;
}
InputAxis Mouse(std::string name, int axis) {
  InputAxis a;
  a.name = std::move(name);
  a.kind = InputAxis::Kind::MouseMovement;
  // A pointer move of 20 pixels reads as 2, so mouse axes are not confined to -1..1.
  a.sensitivity = 0.1f;
  a.mouseAxis = axis;
  return a;
}
}  // namespace

std::vector<InputAxis> DefaultInputAxes() {
  return {
      KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
      KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
      Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
      Button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
      Button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
      Button("Jump", KeyCode::Space),
      Button("Down", KeyCode::C),
      Mouse("Mouse X", 0),
      Mouse("Mouse Y", 1),
      Mouse("Mouse ScrollWheel", 2),
      Button("Submit", KeyCode::Return, KeyCode::KeypadEnter),
      Button("Cancel", KeyCode::Escape),
  };
}
