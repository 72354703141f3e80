#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/world/rivals/Mans.h"

class GameObject;
class Image;
class Text;
class Transform;
struct Prefab;

/// One result row: picture, name, catch and score of a contestant.
class ResultItemUI : public Component {
 public:
  Ref<Image> img;
  Ref<Text> fisherName, fishCnt, experience;
  void Init(const SpriteRef& fishersPic, const std::string& fishersName, const std::string& fishsStats, float exp,
            float fishMass);
  bool wantsFrameCalls() const override { return false; }
};

/// The results panel of a contest: the player's place and catch, a row per contestant and the
/// total catch. It counts the win or the loss; closing it ends the contest.
class ResultView : public Component {
 public:
  Ref<Text> playersPlace, playersFishCnt, playersFishWeight, totalCatch;
  Ref<Transform> container;
  Ref<GameObject> content;
  const Prefab* resultItemPref = nullptr;
  std::vector<Ref<ResultItemUI>> resultItems;
  float totalCatchSum = 0;
  /// The player's place, from 1.
  static inline Event<int> TournamentFinished;

  void Init(const std::vector<Mans>& fishers);
  void Clear();
  void FillTable(const std::vector<Mans>& fishers);
  void Hide();

  bool wantsFrameCalls() const override { return false; }
};
