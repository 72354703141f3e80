#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/profile/PlayerInfo.h"

/// The platform the game is built for; other values only switch features.
enum class CurrentPlatform : std::int32_t { Android, Yandex, CrazyGame, GamePush, VK, GameDistribution, OK, RuStore, Amazon, iOS };

enum class DeviceType : std::int32_t { Mobile, Desktop };

/// What a platform provider offers; it answers through the static events.
class IPlatformSDK {
 public:
  virtual ~IPlatformSDK() = default;
  virtual void Init() = 0;
  virtual void SetScoreToLeaderboard(int value) = 0;
  virtual void SavePlayerInfo() = 0;
  virtual void RateGameButton() = 0;
  virtual void onPause(bool isPaused) = 0;

  static inline Event<DeviceType> onCurrentDeviceType;
  static inline Event<const std::string&> onPlayersDataReceived;
  static inline Event<> OnPlatformInited;
};

/// The platform layer: owns the live profile, forwards start-up, saving and pause to the provider.
class PlatformSDKs : public Component {
 public:
  static PlatformSDKs* Instance() { return s_instance.get(); }

  /// The build's platform.
  static constexpr CurrentPlatform currentPlatform = CurrentPlatform::Android;
  /// Platforms on which the currency-store buttons are hidden.
  static const std::vector<CurrentPlatform>& noInApps();
  /// Platforms without advertisements.
  static const std::vector<CurrentPlatform>& noAds();

  static inline Event<> OnDeviceType;
  static inline Event<> OnDataRecieved;
  static inline Event<> isFirstStart;
  static inline bool isInited = false;

  IPlatformSDK* provider = nullptr;
  bool isPlayerDataRecieved = false;

  DeviceType deviceType() const { return deviceType_; }
  /// The live profile; null until the first load.
  PlayerInfo* playerInfo() const { return playerInfo_.get(); }

  void Init();
  void SavePlayerInfo();
  void OnPause(bool paused);
  void SetScoreToLeaderboard(int value);
  void RateGameButton();
  void OnCurrentDeviceType(DeviceType type);
  /// The profile loader: builds the live profile from the stored text.
  void OnPlayersDataRecieved(const std::string& text);
  void OnPlatformInited();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The preference key of the saved profile.
  static std::string PlayerDataKey();

 private:
  static inline Ref<PlatformSDKs> s_instance;
  DeviceType deviceType_ = DeviceType::Mobile;
  std::unique_ptr<PlayerInfo> playerInfo_;
  SubscriptionSet subs_;
};

/// The provider of this build: the profile lives in the key-value preference store.
class AndroidSDK : public Component, public IPlatformSDK {
 public:
  /// What the host is: a desktop with keyboard and mouse, or a touch device (set by the app).
  static inline DeviceType hostDeviceType = DeviceType::Desktop;

  bool isPlayerDataRecieved = false;

  void Init() override;
  void SetScoreToLeaderboard(int) override {}
  void SavePlayerInfo() override;
  void RateGameButton() override {}
  void onPause(bool) override {}

  void GetLanguage();
  void GetPlatformDevice(const std::string& text);
  void GetPlayerInfo();
  bool wantsFrameCalls() const override { return false; }
};
