#pragma once
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

// A headless engine with a screen of a given size and helpers to press and drag the pointer.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1920, 1080); }
  void TearDown() override { Screen::SetSize(1280, 720); }

  // Runs a frame so canvases take the screen's size and layout settles.
  void Settle() { te.Step(); }
  EventSystem& events() { return *EventSystem::current(); }
  void Click(Vector2 at, int pointer = -1) {
    events().ProcessPointer(pointer, at, EventSystem::PointerAction::Down);
    events().ProcessPointer(pointer, at, EventSystem::PointerAction::Up);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 5, int pointer = -1) {
    events().ProcessPointer(pointer, from, EventSystem::PointerAction::Down);
    for (int i = 1; i <= steps; ++i) {
      events().ProcessPointer(pointer, Vector2::Lerp(from, to, static_cast<float>(i) / steps),
                              EventSystem::PointerAction::Move);
      te.Step();
    }
    events().ProcessPointer(pointer, to, EventSystem::PointerAction::Up);
  }
  // The pixel rectangle an element covers on the screen.
  static Rect ScreenRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }

  TestEngine te;
};
