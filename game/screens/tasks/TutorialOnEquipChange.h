#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class Tutorial;
struct TutorialData;

/// Turns kills, purchases, sales, lake visits, harpoon upgrades and tournament places into task
/// progress: each match adds one to the task's counter in the profile, and a counter that reaches
/// the task's count completes it.
class TutorialOnEquipChange : public Component {
 public:
  Tutorial* _tutorial = nullptr;
  PassportPtr person;
  bool isInit = false;
  /// The kill rule advanced a category task: (matches so far - 1, its count).
  static inline Event<int, int> GetFishCount;

  void OnStart(Tutorial* tutorial);

  // Handlers of the game's events.
  void GetFish(const PassportPtr& person, const PassportPtr& fish, int experience);
  void BuyItem(const PassportPtr& item);
  void UpgradeSpeargun(int goldPrice, int pearlPrice);
  void SellFish(const PassportPtr& item);
  void OpenLocation(const PassportPtr& lake);
  void TournamentStart();
  void TournamentFinished(int place);
  void AirSupply();
  void SetStatus(const std::string& step);

  /// Phrase rule: the task named exactly `tutorialStep`.
  void CallBackInvoke(const std::string& tutorialStep, const PassportPtr& pass = nullptr, int delayed = 0);
  /// Item rule: the first task naming the item's type, else its category, whose phrase holds the
  /// word. Returns the task it advanced, or none.
  const TutorialData* CallBackByPass(const PassportPtr& pass, const std::string& stepName,
                                     const TutorialData* alreadyAdvanced = nullptr);
  /// Kill rule, category part: the first unfinished task of the item's category with the word.
  const TutorialData* CallBackFishesCat(const PassportPtr& pass, const std::string& stepName);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
  /// Adds one to the task's counter and saves; the new count.
  int CounterStep(const TutorialData& task);
  void CompletionTest(const TutorialData& task, int n);
};
