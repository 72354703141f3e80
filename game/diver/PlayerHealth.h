#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"
#include "game/shell/audio/SoundsTitles.h"

class Animator;
class Image;
class ParticleSystem;
class Slider;
class Text;
struct Prefab;

/// The diver's air and health. The air is a deadline in game time: the dive ends by drowning when
/// the clock reaches it under water, and surfacing moves it later, a limited number of times per
/// dive cycle. Health lives in the diver's person item.
class PlayerHealth : public Component {
 public:
  /// One low-air warning: its overlay, the seconds of air below which it shows, and whether it has.
  struct DeathScreen {
    Ref<Image> image;
    float threshold = 0;
    bool shown = false;
  };

  static inline Event<> AirSupply;
  /// The drowning sequence has ended.
  static inline Event<> PlayerDeath;
  /// Every full tank.
  static inline Event<> PlayerRevive;
  /// A bite brought the health to 0 or below.
  static inline Event<> PlayerKilled;
  static inline Event<> OxygenDepleted;
  static inline Event<> OxygenDeathEffectsStarted;
  static inline const std::vector<SoundsTitles> sounds{SoundsTitles::getHit1, SoundsTitles::getHit2, SoundsTitles::getHit3,
                                                       SoundsTitles::getHit4};

  // Display, set in the scene.
  Ref<Text> oxygenValueTxt;
  Ref<Text> healthValueTxt;
  Ref<Image> progressOxygen;
  Ref<Slider> progressHealth;
  Ref<Image> death2;
  const Prefab* bubblePref = nullptr;

  // State.
  /// The game time at which the air runs out.
  float UpTimeWater = 0;
  /// The tank in seconds.
  float timeToWater = 0;
  /// Remaining air kept over a pause.
  float saveTimer = 0;
  Ref<Animator> animator;
  Ref<ParticleSystem> bubble;
  std::vector<DeathScreen> deathScreen;
  bool isPlayerInWater = true;
  bool isBossFight = false;
  bool isInit = false;
  bool isHunting = false;
  bool StopTimer = false;
  bool isDead = false;
  bool isAirSupply = false;
  bool isHitOxygenIncreaser = false;
  HelpState helpState = HelpState::None;
  int oxygenRefillCount = 0;
  int lastRefillCycle = -1;
  bool canRefillThisSurface = true;
  bool isOxygenDeathEffectsStarted = false;
  bool isOxygenDeathSequenceActive = false;
  int maxOxygenRefillCount = 5;
  float oxygenDeathEffectsLeadTime = 2.5f;
  std::string cachedOxygen;

  void onStart();
  /// A full tank; raises `PlayerRevive`.
  void ResetUpTimeWater();
  void SetMaxHealth();
  void GetHit(float damage);
  /// The drowning sequence ended: counts the death and raises `PlayerDeath`, once per depletion.
  void CompleteOxygenDeathSequence();
  void CancelOxygenDeathSequence();
  void PauseTimer();
  void ResumeTimer();
  float RemainingOxygenSeconds() const;
  float OxygenDeathEffectsLeadTime() const { return oxygenDeathEffectsLeadTime; }
  float OxygenDeathEffectsProgress() const;

  // Handlers of the events heard.
  void IsUpperWater(bool upper);
  void UpdateParams();
  void OnHunting(bool hunting);
  void OnPause(bool paused);
  void OnHelpStateChanged(HelpState state);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildDeathScreens();
  void ShowDamageScreen(const Ref<Image>& image, const std::string& message);
  Routine DamageScreen(Ref<Image> image, std::string message);
  void SetOxygenFill(float fill);
  void ShowHealth();
  bool DiveInProgress() const;

  /// The pause that `saveTimer` belongs to; a repeated or unmatched pause event changes nothing.
  bool pauseHeld_ = false;
  SubscriptionSet subs_;
};
