#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpBase.h"

/// The congratulation card: a caught fish with its weight, or a lake milestone with its reward.
/// It runs on real time, so it comes and goes while the game is paused. Without buttons it leaves
/// by itself; with a button shown it stays until one is pressed.
class Congrat : public PopUpBase {
 public:
  float fadeTime = 1;
  float holdTime = 5;
  float slideDistance = 500;
  float shakeStrength = 0.2f;

  CanvasGroup* canvasGroup = nullptr;
  RectTransform* rect = nullptr;

  GameObject* fishRoot = nullptr;
  Text* fishTitle = nullptr;
  Text* weight = nullptr;
  Image* fishPicture = nullptr;
  GameObject* expPanel = nullptr;
  Text* expText = nullptr;
  std::vector<Image*> stars;

  GameObject* milestoneRoot = nullptr;
  Text* milestoneTitle = nullptr;
  Text* milestoneProgress = nullptr;
  Text* milestoneReward = nullptr;

  Button* primaryButton = nullptr;
  Button* secondaryButton = nullptr;

  PopupType GetPopupType() const override { return PopupType::Congratulation; }
  void onStart() override;
  void Open(const PopUpInfo& info) override;
  void Close() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void SetUpButtons(const PopUpInfo& info, bool milestone);
  void WireButton(Button* button, const ButtonAction& action, const char* defaultKey);
  Routine Showing(bool staysForButton);
  RoutineHandle showing_;
};
