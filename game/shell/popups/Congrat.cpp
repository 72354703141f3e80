/*
 * Shows a congratulation card that slides and fades in, shakes its contents, and then waits for a
 * button or closes by itself. Open fills one of two layouts, sets up the buttons and starts the
 * Showing routine. Close may come from that routine or from a click; it sends the card off and
 * raises OnPopupClosed, on which the popup queue goes on.
 */
#include "game/shell/popups/Congrat.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/popups/PopupMotion.h"

namespace {

// Empty text counts as blank, since all_of is true for an empty range.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Localized(const char* key) {
  LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(key) : std::string();
}

void SetText(Text* t, const std::string& value) {
  if (t) t->SetText(value);
}

void SetActive(GameObject* g, bool active) {
  if (g) g->SetActive(active);
}

Transform* Of(const Component* c) { return c ? c->transform() : nullptr; }

}  // namespace

void Congrat::onStart() {
  Tweens::Init();
  if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
}

void Congrat::Open(const PopUpInfo& info) {
  if (!canvasGroup) {
    // Nothing could be shown, and nothing would ever report it closed: let the queue go on.
    Debug::LogWarning("Congrat has no canvas group: the congratulation is skipped");
    OnPopupClosed.Invoke(this);
    return;
  }
  canvasGroup->gameObject()->SetActive(true);
  canvasGroup->SetAlpha(0);
  canvasGroup->SetInteractable(true);
  canvasGroup->SetBlocksRaycasts(true);

  // Without an image, an experience text such as "+50" selects the milestone layout. The same text
  // with an image gives the fish layout with its experience panel, and with neither the fish
  // layout appears without that panel.
  const bool milestone = !info.Image() && !IsBlank(info.Experience());
  SetActive(fishRoot, !milestone);
  SetActive(milestoneRoot, milestone);
  if (milestone) {
    SetText(milestoneTitle, IsBlank(info.Title()) ? Localized("MILESTONE_TITLE_DEFAULT") : info.Title());
    SetText(milestoneProgress, IsBlank(info.Body()) ? Localized("MILESTONE_PROGRESS_DEFAULT") : info.Body());
    SetText(milestoneReward, IsBlank(info.Experience()) ? Localized("MILESTONE_REWARD_DEFAULT") : info.Experience());
    SetActive(expPanel, false);
  } else {
    SetText(fishTitle, info.Title());
    SetText(weight, info.Body());
    if (fishPicture && info.Image()) fishPicture->SetSprite(info.Image());
    const bool withExperience = !IsBlank(info.Experience());
    SetActive(expPanel, withExperience);
    if (withExperience) {
      SetText(expText, info.Experience());
      for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->SetEnabled(info.StarsCount() >= static_cast<int>(i));
      }
    }
  }
  SetUpButtons(info, milestone);

  // Read after SetUpButtons, which decides what is active: a button whose action is inactive does
  // not keep the card open.
  const bool staysForButton = (primaryButton && primaryButton->gameObject()->activeSelf()) ||
                              (secondaryButton && secondaryButton->gameObject()->activeSelf());
  // The earlier card's timer must not close this one.
  StopRoutine(showing_);
  showing_ = StartRoutine(Showing(staysForButton));
}

void Congrat::SetUpButtons(const PopUpInfo& info, bool milestone) {
  if (!primaryButton && !secondaryButton) return;
  // Both are hidden first, so a button of the previous card does not linger when fewer are
  // requested now. Actions go by position, and those after the second are ignored.
  SetActive(primaryButton ? primaryButton->gameObject() : nullptr, false);
  SetActive(secondaryButton ? secondaryButton->gameObject() : nullptr, false);
  const auto& requested = info.ButtonsActions();
  if (requested.empty()) return;
  if (primaryButton) WireButton(primaryButton, requested[0], milestone ? "claim" : "close");
  if (requested.size() > 1 && secondaryButton) WireButton(secondaryButton, requested[1], milestone ? "next" : "close");
}

void Congrat::WireButton(Button* button, const ButtonAction& action, const char* defaultKey) {
  button->gameObject()->SetActive(action.isActive());
  // The same button serves card after card; without this, the callbacks of earlier cards would run
  // again.
  button->onClick.RemoveAllListeners();
  // The callback is copied because the click comes long after Open has returned. It runs before
  // Close, and so before OnPopupClosed is raised.
  button->onClick.AddListener([this, callback = action.Action()] {
    if (callback) callback();
    Close();
  });
  if (Text* label = button->GetComponentInChildren<Text>(true)) {
    label->SetText(action.Name().empty() ? Localized(defaultKey) : action.Name());
  }
}

Routine Congrat::Showing(bool staysForButton) {
  if (rect) {
    // The card before may still be leaving; its end must not hide this one.
    Tweens::Kill(rect);
    Tweens::Kill(canvasGroup);
    rect->SetLocalPosition(Vector3(-slideDistance, 0, 0));
    PopupMotion::Slide(rect, Vector2(-rect->rect().width / 2, 0), fadeTime, true);
  }
  PopupMotion::Fade(canvasGroup, 1, fadeTime, true);
  co_await RealSeconds(0.5);
  PopupMotion::Shake({Of(fishPicture), Of(fishTitle), Of(weight)}, shakeStrength, true);
  // With a button showing, the routine ends here and the click handler closes the card; otherwise
  // it closes holdTime after the shake.
  if (staysForButton) co_return;
  co_await RealSeconds(holdTime);
  Close();
}

void Congrat::Close() {
  if (!canvasGroup || !rect) return;
  // A click during the opening wait ends the routine, so no late shake disturbs the leaving card.
  StopRoutine(showing_);
  rect->SetLocalPosition(Vector3(-rect->rect().width / 2, 0, 0));
  PopupMotion::Slide(rect, Vector2(slideDistance, 0), fadeTime, true);
  // The fade's end handler holds only the group, not this component.
  CanvasGroup* group = canvasGroup;
  PopupMotion::Fade(group, 0, fadeTime, true).OnComplete([group] { group->gameObject()->SetActive(false); });
  // Raised while the card is still fading out, so the next Open can overlap it; Showing therefore
  // stops the running tweens first.
  OnPopupClosed.Invoke(this);
}
