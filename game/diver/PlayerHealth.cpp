/*
 * Runs the diver's air clock and health: air falls under water, rises at the surface, and running
 * out starts a drowning sequence. The handlers subscribed in OnEnable set flags and counters,
 * which Update reads each frame to move the deadline, draw the gauge and raise the warnings.
 * onStart has to run first, since Update does nothing until isInit is set. Depletion stops the
 * clock and raises OxygenDepleted; CompleteOxygenDeathSequence or CancelOxygenDeathSequence then
 * closes the sequence. Bites go through GetHit, and a deadly one raises PlayerKilled instead.
 */
#include "game/diver/PlayerHealth.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/Shooting.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"

namespace {
PlayerParams* Params() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->playersParams.get() : nullptr;
}
float Now() { return Time::time(); }
}  // namespace

void PlayerHealth::OnEnable() {
  subs_ += ChangePlayerView::isUpperWater.Subscribe([this](bool upper) { IsUpperWater(upper); });
  subs_ += PlayerParams::UpdateParams.Subscribe([this] { UpdateParams(); });
  subs_ += DiverWorldEvents::onHunting.Subscribe([this](bool hunting) { OnHunting(hunting); });
  subs_ += DiverWorldEvents::OxygenIncreaser.Subscribe([this] { isHitOxygenIncreaser = true; });
  subs_ += DiverWorldEvents::ShowLevel.Subscribe([this](bool show) {
    isBossFight = show;
    // Game time runs on while isBossFight keeps Update from working, so the deadline starts afresh
    // on hide as well as on show; otherwise the tank could be empty on the first frame after the
    // fight.
    UpTimeWater = Now() + timeToWater;
  });
  subs_ += GameManager::onPause.Subscribe([this](bool paused) { OnPause(paused); });
  subs_ += DiverWorldEvents::onHelpStateChanged.Subscribe([this](HelpState s) { OnHelpStateChanged(s); });
  subs_ += DiverWorldEvents::isBossFightCallback.Subscribe([this](bool fight) { isBossFight = fight; });
}

// The handlers hold a bare this, so they must not outlive the enabled component.
void PlayerHealth::OnDisable() { subs_.Reset(); }

// Building the list anew also clears `shown`, so each reset tank can warn again once less than 5 s
// of air are left.
void PlayerHealth::BuildDeathScreens() { deathScreen = {DeathScreen{death2, 5.0f, false}}; }

// The order matters: UpdateParams supplies the tank size that ResetUpTimeWater fills, and isInit
// comes after both so that Update never counts down an unset tank.
void PlayerHealth::onStart() {
  BuildDeathScreens();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->player)
    if (auto* go = dynamic_cast<GameObject*>(gm->player.get())) animator = go->GetComponent<Animator>();
  if (bubblePref) {
    Transform* spine = animator ? animator->GetBoneTransform(HumanBodyBones::Spine) : nullptr;
    if (GameObject* b = Instantiate(bubblePref, spine)) bubble = b->GetComponentInChildren<ParticleSystem>();
  }
  UpdateParams();
  ResetUpTimeWater();
  SetMaxHealth();
  isInit = true;
  isHunting = true;
}

// A change of parameters also fills the tank: at time 100 with 60 s of oxygen the deadline becomes
// 160, however little was left. Without parameters the earlier tank size is used.
void PlayerHealth::UpdateParams() {
  if (PlayerParams* p = Params()) timeToWater = p->Get(EquipmentParams::oxygen);
  UpTimeWater = Now() + timeToWater;
}

void PlayerHealth::SetOxygenFill(float fill) {
  if (progressOxygen) progressOxygen->SetFillAmount(timeToWater > 0 ? fill : 0);
}

void PlayerHealth::ResetUpTimeWater() {
  StopTimer = false;
  isDead = false;
  isOxygenDeathEffectsStarted = false;
  isOxygenDeathSequenceActive = false;
  // The saved air is set to a full tank too, so a reset made during a pause is not undone by the
  // resume.
  saveTimer = timeToWater;
  UpTimeWater = Now() + timeToWater;
  SetOxygenFill(timeToWater > 0 ? (UpTimeWater - Now()) / timeToWater : 0);
  BuildDeathScreens();
  PlayerRevive();
}

void PlayerHealth::ShowHealth() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  PlayerParams* p = Params();
  if (!es || !es->person) return;
  const int health = es->person->eqSer.healthAmount;
  const float max = p ? p->Get(EquipmentParams::health) : 0.0f;
  if (progressHealth) progressHealth->SetValue(max > 0 ? static_cast<float>(health) / max : 0.0f);
  if (healthValueTxt) healthValueTxt->SetText(fmt::format("{}", health));
}

void PlayerHealth::SetMaxHealth() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  PlayerParams* p = Params();
  if (es && es->person) es->person->eqSer.healthAmount = static_cast<int>(p ? p->Get(EquipmentParams::health) : 0.0f);
  ShowHealth();
  // The stored health is cut to a whole number, so 99 of a maximum of 99.5 would draw just short
  // of full; the bar is set to full directly.
  if (progressHealth) progressHealth->SetValue(1);
  isHitOxygenIncreaser = false;
}

void PlayerHealth::GetHit(float damage) {
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (!es || !es->person) return;
  // The fraction is dropped: 7.9 takes 7 points, and anything below 1 takes none but still shows
  // the overlay.
  es->person->eqSer.healthAmount -= static_cast<int>(std::trunc(damage));
  ShowHealth();
  const Ref<Image> overlay = deathScreen.empty() ? death2 : deathScreen.front().image;
  ShowDamageScreen(overlay, DiverTexts::kBitten);
  if (es->person->eqSer.healthAmount <= 0) {
    // Leaving the water state moves Update to its surface branch, so a diver killed by a bite does
    // not drown as well.
    isPlayerInWater = false;
    isBossFight = false;
    PlayerKilled();
  }
}

void PlayerHealth::CompleteOxygenDeathSequence() {
  if (!isOxygenDeathSequenceActive) return;
  // Cleared before the count and the event, so a listener that calls back in here cannot count the
  // same death twice. StopTimer and isDead stay set, which keeps the clock still until a reset.
  isOxygenDeathSequenceActive = false;
  isOxygenDeathEffectsStarted = false;
  int deaths = 0;
  if (PlayerInfo* profile = DiverShell::Profile()) {
    deaths = profile->DeathCount() + 1;
    profile->SetDeathCount(deaths);
  }
  DiverShell::LogEvent(DiverTexts::kDeath, DiverTexts::kCount, deaths);
  PlayerDeath();
}

// Lets the clock run again without counting a death, raising an event or giving back air.
void PlayerHealth::CancelOxygenDeathSequence() {
  isOxygenDeathEffectsStarted = false;
  isOxygenDeathSequenceActive = false;
  StopTimer = false;
  isDead = false;
}

void PlayerHealth::PauseTimer() { saveTimer = UpTimeWater - Now(); }

// The deadline moves by the length of the pause: with the deadline at 130, a pause at 100 saves 30
// s and a resume at 145 gives 175.
void PlayerHealth::ResumeTimer() { UpTimeWater = Now() + saveTimer; }

float PlayerHealth::RemainingOxygenSeconds() const { return std::max(0.0f, UpTimeWater - Now()); }

// Runs from 0 at the lead time to 1 at the deadline: with a lead of 2.5 s, 1 s of air left gives
// 0.6. The floor of 0.01 prevents a division by zero.
float PlayerHealth::OxygenDeathEffectsProgress() const {
  return 1.0f - Mathf::Clamp01(RemainingOxygenSeconds() / std::max(oxygenDeathEffectsLeadTime, 0.01f));
}

void PlayerHealth::OnPause(bool paused) {
  // The pause event also comes when a view closes that was never open, or twice in a row; only a
  // real change keeps or gives back the air, so a stale save never refills or drains the tank.
  if (paused == pauseHeld_) return;
  pauseHeld_ = paused;
  if (paused)
    PauseTimer();
  else
    ResumeTimer();
}

void PlayerHealth::OnHunting(bool hunting) {
  isHunting = hunting;
  if (!hunting) return;
  oxygenRefillCount = 0;
  if (PlayerInfo* profile = DiverShell::Profile()) lastRefillCycle = profile->CurrentLevelCycle();
  canRefillThisSurface = true;
}

// The four aiming states freeze the clock, and ShowFishingPond restarts it with a full tank. Other
// states leave the timer as it is.
void PlayerHealth::OnHelpStateChanged(HelpState state) {
  helpState = state;
  if (state == HelpState::WaitFireButton || state == HelpState::FirePressed || state == HelpState::LookToFish ||
      state == HelpState::ShowLookToFishHelp)
    StopTimer = true;
  if (state == HelpState::ShowFishingPond) {
    DiverShell::LogEvent(DiverTexts::kHealthTimerStart, "", {}, true);
    ResetUpTimeWater();
  }
}

bool PlayerHealth::DiveInProgress() const {
  GameManager* gm = GameManager::Instance();
  return gm && gm->onHunting;
}

// During a dive each surfacing uses up one refill, however full the tank is. With the default
// limit of 5 the sixth gives a tip and no air, until a new level cycle or hunt restarts the count.
// Outside a dive refills are not counted.
void PlayerHealth::IsUpperWater(bool upper) {
  if (!upper) {
    isPlayerInWater = true;
    return;
  }
  if (DiveInProgress()) {
    if (AdsManager* ads = AdsManager::instance(); ads && ads->isInterstitialReady()) ads->ShowInterstitial(false);
    if (PlayerInfo* profile = DiverShell::Profile(); profile && lastRefillCycle != profile->CurrentLevelCycle()) {
      oxygenRefillCount = 0;
      lastRefillCycle = profile->CurrentLevelCycle();
    }
    if (oxygenRefillCount < maxOxygenRefillCount) {
      canRefillThisSurface = true;
      ++oxygenRefillCount;
    } else {
      canRefillThisSurface = false;
      DiverShell::MiddleTip(DiverTexts::kCantTopUp);
    }
  } else {
    canRefillThisSurface = true;
  }
  isPlayerInWater = false;
}

void PlayerHealth::Update() {
  if (!isInit || !isHunting || StopTimer || DiverShell::IsPaused() || isBossFight) return;
  const float now = Now();
  const float dt = Time::deltaTime();
  if (isPlayerInWater) {
    if (!isOxygenDeathEffectsStarted && UpTimeWater - now <= oxygenDeathEffectsLeadTime) {
      isOxygenDeathEffectsStarted = true;
      OxygenDeathEffectsStarted();
    }
    if (now >= UpTimeWater) {
      if (isOxygenDeathSequenceActive) return;
      // Reached with a negative lead time, where the check above would wait past the deadline; the
      // effects still have to start before OxygenDepleted.
      if (!isOxygenDeathEffectsStarted) {
        isOxygenDeathEffectsStarted = true;
        OxygenDeathEffectsStarted();
      }
      // All state is settled before OxygenDepleted goes out, because a listener may call
      // CompleteOxygenDeathSequence at once and that needs the active flag. StopTimer keeps later
      // frames from getting here again.
      StopTimer = true;
      isDead = true;
      UpTimeWater = now;
      isPlayerInWater = false;
      isOxygenDeathSequenceActive = true;
      if (GameManager* gm = GameManager::Instance(); gm && gm->Shooting) gm->Shooting->StopFollowTarget();
      SetOxygenFill(0);
      cachedOxygen = std::to_string(0);
      if (oxygenValueTxt) oxygenValueTxt->SetText(cachedOxygen);
      OxygenDepleted();
      return;
    }
    if (Time::frameCount() % 100 == 1 && bubble) bubble->Emit(3);
    const float remaining = UpTimeWater - now;
    for (auto& warning : deathScreen) {
      if (!warning.shown && warning.threshold > remaining) {
        warning.shown = true;
        ShowDamageScreen(warning.image, DiverTexts::kRunningOutOfAir);
      }
    }
  } else {
    if (!DiveInProgress()) {
      // The clock itself advances by dt, so the net gain is 9 s of air per second here and 1 s per
      // second in the dive branch below. With no refill left the deadline stands still and the air
      // keeps falling at the surface.
      UpTimeWater = std::min(UpTimeWater + 10 * dt, now + timeToWater);
    } else if (canRefillThisSurface) {
      // A refill never takes air away: a diver surfacing with more than the 10 s the surface tops
      // up to keeps what he had.
      UpTimeWater = std::max(UpTimeWater, std::min(UpTimeWater + 2 * dt, now + 10));
    }
    // Raised at the first surfacing with less than 70 percent of a tank, for example under 42 s of
    // 60; the flag then holds it back.
    if (!isAirSupply && UpTimeWater < now + 0.7f * timeToWater) {
      isAirSupply = true;
      AirSupply();
    }
  }
  SetOxygenFill(timeToWater > 0 ? (UpTimeWater - now) / timeToWater : 0);
  const std::string text = fmt::format("{}", static_cast<int>(std::nearbyint(UpTimeWater - now)));
  if (text != cachedOxygen) {
    cachedOxygen = text;
    if (oxygenValueTxt) oxygenValueTxt->SetText(text);
  }
}

void PlayerHealth::ShowDamageScreen(const Ref<Image>& image, const std::string& message) {
  StartRoutine(DamageScreen(image, message));
}

namespace {
// Since t is clamped, the last pass writes exactly `to` before the routine ends. `seconds` must be
// above 0 because it divides.
Routine FadeAlpha(Ref<Image> image, float from, float to, float seconds) {
  const float start = Time::time();
  for (;;) {
    const float t = Mathf::Clamp01((Time::time() - start) / seconds);
    if (image) {
      Color c = image->color();
      c.a = from + (to - from) * t;
      image->SetColor(c);
    }
    if (t >= 1) co_return;
    co_await NextFrame();
  }
}
}  // namespace

// The image and message are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
Routine PlayerHealth::DamageScreen(Ref<Image> image, std::string message) {
  co_await FadeAlpha(image, 0, 1, 0.5f);
  if (message.find_first_not_of(" \t\r\n") != std::string::npos) DiverShell::MiddleTip(message);
  DiverShell::PlaySound(sounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sounds.size())))]);
  co_await Seconds(1);
  co_await FadeAlpha(image, 1, 0, 0.5f);
}
