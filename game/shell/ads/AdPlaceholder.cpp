/*
 * Covers the game with a dark panel while AdMediation shows an advertisement, and counts the
 * seconds down. Create builds the canvas and links the close button to the service; OnEnable
 * subscribes to the service's notices, which show and hide the panel. LateUpdate then refreshes
 * the number and checks that the service is still showing.
 */
#include "game/shell/ads/AdPlaceholder.h"

#include <cmath>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {
const Color kScreen{0.02f, 0.03f, 0.05f, 0.97f};
const Color kClose{0.75f, 0.2f, 0.2f, 1};

// The localized text when the language has the key, else the English one; an advertisement
// must never show an empty title.
std::string TextFor(const char* key, const char* english) {
  // A missing manager or a missing key gives the English text here; a key with an empty
  // translation is caught after the lookup.
  auto* lm = LocalizationManager::Instance();
  if (!lm || !lm->localizedData().contains(key)) return english;
  std::string text = lm->GetLocalizedValue(key);
  return text.empty() ? english : text;
}
}  // namespace

AdPlaceholder* AdPlaceholder::Create() {
  BuildScope scope;
  UiNode canvas = UiBuilder::Canvas("AdPlaceholder", kSortingOrder);
  auto* placeholder = canvas.Add<AdPlaceholder>();

  UiNode screen = UiBuilder::Panel(canvas, "Screen");
  // The panel takes every touch, so nothing of the game below can be pressed meanwhile.
  screen.Stretch().Image("", kScreen).RaycastTarget(true);
  UiNode heading = UiBuilder::Label(screen, "Title", "", 72);
  heading.Pos(0, 120).Size(1200, 120);
  UiNode seconds = UiBuilder::Label(screen, "Countdown", "", 140);
  seconds.Pos(0, -80).Size(400, 180);
  UiNode close = UiBuilder::Button(screen, "Close", "", 40);
  close.Anchor({1, 1}).Pivot({1, 1}).Pos(-40, -40).Size(240, 100).Color(kClose);
  // Only this child is switched off. The component sits on the canvas above it, so hiding the
  // panel does not end its subscriptions.
  screen.Active(false);

  placeholder->panel = screen.gameObject();
  placeholder->title = heading.text();
  placeholder->countdown = seconds.text();
  placeholder->closeButton = close.button();
  // A click only asks the service to close; the panel goes when the hidden notice arrives or
  // LateUpdate sees that the show has ended.
  close.button()->onClick.AddListener([placeholder] {
    if (placeholder->mediation_) placeholder->mediation_->CloseShowing();
  });
  return placeholder;
}

void AdPlaceholder::OnEnable() {
  mediation_ = &Engine::current()->GetSystem<AdMediation>();
  auto show = [this](const std::string&, const AdInfo&) { Show(); };
  auto hide = [this](const std::string&, const AdInfo&) { Hide(); };
  subs_ += mediation_->OnInterstitialDisplayed.Subscribe(show);
  subs_ += mediation_->OnRewardedDisplayed.Subscribe(show);
  subs_ += mediation_->OnInterstitialHidden.Subscribe(hide);
  subs_ += mediation_->OnRewardedHidden.Subscribe(hide);
  // An advertisement may have started before the subscriptions existed, so the panel is matched to
  // the service's present state.
  if (mediation_->isShowing()) {
    Show();
  } else {
    Hide();
  }
}

void AdPlaceholder::OnDisable() {
  subs_.Reset();
  Hide();
}

void AdPlaceholder::LateUpdate() {
  if (!isShown()) return;
  // An advertisement that ended without its notice (a failed show, a service reset) must not
  // leave the screen covered.
  if (!mediation_ || !mediation_->isShowing()) {
    Hide();
    return;
  }
  UpdateCountdown();
}

void AdPlaceholder::Show() {
  if (!panel) return;
  panel->SetActive(true);
  if (title) title->SetText(TextFor(kTitleKey, "Advertisement"));
  if (closeButton)
    if (auto* label = closeButton->GetComponentInChildren<Text>()) label->SetText(TextFor(kCloseKey, "Close"));
  UpdateCountdown();
}

void AdPlaceholder::Hide() {
  if (panel) panel->SetActive(false);
}

void AdPlaceholder::UpdateCountdown() {
  if (!countdown || !mediation_) return;
  // Rounded up, 4.2 seconds left reads 5, and 0 appears only once no time is left.
  const int seconds = static_cast<int>(std::ceil(mediation_->showingSecondsLeft()));
  const std::string text = std::to_string(seconds);
  // This runs every frame while the panel is shown, so the label is set only when the whole number
  // changes.
  if (countdown->text() != text) countdown->SetText(text);
}
