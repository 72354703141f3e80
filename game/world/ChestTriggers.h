#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

struct Prefab;
class TextMesh;

/// The floating amount a taken chest leaves behind; pays the chest's gold once.
class ChestDestroy : public Component {
 public:
  /// The 3D text that shows the amount.
  Ref<TextMesh> _amountText;
  /// The gold has been paid.
  bool isAddGold = false;

  void onStart(int goldCnt);
  bool wantsFrameCalls() const override { return false; }
};

/// A gold chest in the lake: the diver swimming into it takes its gold once.
class ChestTriggers : public Component {
 public:
  /// The template of the floating amount; its root carries a `ChestDestroy`.
  const Prefab* pref = nullptr;
  int goldCnt = 0;
  /// Already taken.
  bool isPickUp = false;

  void OnTriggerEnter(Collider* other) override;
  bool wantsFrameCalls() const override { return false; }
};
