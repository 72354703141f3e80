/*
 * Starts the platform and carries the player's profile between the preference store and memory.
 * Init goes to the provider, which sets the locale and then reports the device type and the stored
 * profile text through static events. PlatformSDKs receives them, builds the live PlayerInfo and
 * announces it. Later changes arrive as PlayerInfo::OnDataChanged and are written back by
 * AndroidSDK::SavePlayerInfo. Init has to come after Awake, which creates the provider, and
 * OnEnable, which subscribes to the events.
 */
#include "game/shell/platform/PlatformSDKs.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/bootstrap/DataExtensions.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/profile/KeptAside.h"

#include <climits>

// The list includes Android, the value of currentPlatform, so it applies to this build; the list
// in noAds does not.
const std::vector<CurrentPlatform>& PlatformSDKs::noInApps() {
  static const std::vector<CurrentPlatform> list = {CurrentPlatform::Android, CurrentPlatform::Amazon,
                                                    CurrentPlatform::RuStore, CurrentPlatform::CrazyGame,
                                                    CurrentPlatform::GameDistribution};
  return list;
}

const std::vector<CurrentPlatform>& PlatformSDKs::noAds() {
  static const std::vector<CurrentPlatform> list = {CurrentPlatform::Amazon};
  return list;
}

// The version is part of the key: with another GameManager::Version a different record is read and
// written, and a profile under the former key is not looked up here.
std::string PlatformSDKs::PlayerDataKey() { return "PLAYER_DATA_" + std::string(GameManager::Version); }

void PlatformSDKs::Awake() {
  if (!s_instance) {
    s_instance = this;
  } else {
    Destroy(gameObject());
  }
  DontDestroyOnLoad(gameObject());
  // Android and iOS both use the preference-store provider.
  provider = gameObject()->AddComponent<AndroidSDK>();
}

void PlatformSDKs::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

// The handlers capture this, so they may live only as long as the component is enabled; OnDisable
// drops them all through subs_.
void PlatformSDKs::OnEnable() {
  subs_ += IPlatformSDK::onCurrentDeviceType.Subscribe([this](DeviceType t) { OnCurrentDeviceType(t); });
  subs_ += IPlatformSDK::onPlayersDataReceived.Subscribe([this](const std::string& s) { OnPlayersDataRecieved(s); });
  subs_ += IPlatformSDK::OnPlatformInited.Subscribe([this] { OnPlatformInited(); });
  subs_ += PlayerInfo::OnDataChanged.Subscribe([this] { SavePlayerInfo(); });
  subs_ += GameManager::onPause.Subscribe([this](bool p) { OnPause(p); });
}

void PlatformSDKs::OnDisable() { subs_.Reset(); }

void PlatformSDKs::Init() {
  if (provider) provider->Init();
}
void PlatformSDKs::SavePlayerInfo() {
  if (provider) provider->SavePlayerInfo();
}
void PlatformSDKs::OnPause(bool paused) {
  if (provider) provider->onPause(paused);
}
void PlatformSDKs::SetScoreToLeaderboard(int value) {
  if (provider) provider->SetScoreToLeaderboard(value);
}
void PlatformSDKs::RateGameButton() {
  if (provider) provider->RateGameButton();
}
void PlatformSDKs::OnCurrentDeviceType(DeviceType type) {
  deviceType_ = type;
  OnDeviceType.Invoke();
}
void PlatformSDKs::OnPlatformInited() { isInited = true; }

void PlatformSDKs::OnPlayersDataRecieved(const std::string& text) {
  auto info = std::make_unique<PlayerInfo>();
  std::optional<PlayerInfoSave> parsed;
  // Shorter text, such as "" when nothing is stored or a bare "{}", counts as no profile: a new
  // one starts without an error or a kept copy.
  if (text.size() >= 5) {
    std::vector<std::string> badFields;
    // There are three outcomes: no result when the text is unreadable as a whole, a result with
    // badFields when only some fields failed, and a result with an empty list when all is well.
    auto read = PlayerInfoSave::FromJson(text, &badFields);
    const std::string badKey = PlayerDataKey() + ".bad";
    if (!read) {
      // A damaged record must not stop the game: it is kept aside for a later look, and play
      // goes on with a fresh one.
      KeepAside(badKey, text);
      PlayerPrefs::Save();
      Debug::LogError("The saved profile could not be read; it was kept under \"" + badKey +
                      "\" and a new profile was started.");
    } else {
      parsed = std::move(*read);
      if (!badFields.empty()) {
        // Only the bad fields start over; the original text keeps what they held.
        KeepAside(badKey, text);
        PlayerPrefs::Save();
        std::string names;
        for (const auto& f : badFields) names += (names.empty() ? "" : ", ") + f;
        Debug::LogError("The saved profile had bad fields (" + names + "); they took their defaults and the text was kept under \"" + badKey + "\".");
      }
    }
  }
  if (!parsed) {
    info->playerInfoSave = PlayerInfoSave{};
    info->playerInfoSave.Gold = 1;
    // These lists start present but empty, rather than unset.
    info->playerInfoSave.LevelsData.emplace();
    info->playerInfoSave.EquipmentPassSerrs.emplace();
    info->playerInfoSave.PickUpList.emplace();
    playerInfo_ = std::move(info);
  } else {
    info->playerInfoSave = std::move(*parsed);
    // The new profile becomes the live one before its setters run, so code that asks playerInfo()
    // in response to them gets this profile and not the previous one.
    playerInfo_ = std::move(info);
    PlayerInfo& p = *playerInfo_;
    p.SetLevelsData(p.LevelsData());
    p.SetEquipmentPassSerrs(p.EquipmentPassSerrs());
    p.SetPickUpList(p.PickUpList());
    if (p.playerInfoSave.TutorialStepsCount) p.SetTutorialStepsCount(*p.playerInfoSave.TutorialStepsCount);
    OrderedDict<EquipmentParams, int> levels;
    if (p.playerInfoSave.PlayersUpgrades)
      for (const auto& e : *p.playerInfoSave.PlayersUpgrades) levels[e.paramKey] = e.paramValue;
    p.SetParamLevel(levels);
  }

  PlayerInfo& p = *playerInfo_;
  p.isInit = true;
  // Every load adds one point, so 41 becomes 42. The comparison comes before the addition because
  // signed overflow is undefined.
  p.SetExperience(p.Experience() < INT_MAX ? p.Experience() + 1 : INT_MAX);  // a counter stops at its maximum
  if (!p.isNotFirstStart()) {
    p.SetGold(20);
    p.SetGems(0);
    p.SetPearls(2);
    p.playerInfoSave.SFX = true;
    p.SubmitOnDataChangedEvent();
    p.playerInfoSave.isCameraDiscoverShown = false;
    p.SubmitOnDataChangedEvent();
    p.playerInfoSave.islandStep = IslandSteps::AppearOnIsland;
    p.SubmitOnDataChangedEvent();
    // Set after the other starting values, so a record stored before this point would go through
    // the first start again.
    p.playerInfoSave.isNotFirstStart = true;
    p.SubmitOnDataChangedEvent();
    isFirstStart.Invoke();
  }
  // The flag is set before OnDataRecieved, so its listeners can rely on it. Listeners of
  // isFirstStart run earlier and, on the first load, still see it false.
  isPlayerDataRecieved = true;
  OnDataRecieved.Invoke();
  PlayerInfo::OnMoneyChanged.Invoke();
}

// The language goes first, so the texts are loaded before listeners react to the device type or
// the profile.
void AndroidSDK::Init() {
  GetLanguage();
  GetPlatformDevice(hostDeviceType == DeviceType::Desktop ? "desktop" : "mobile");
  GetPlayerInfo();
}

void AndroidSDK::GetLanguage() {
  const SystemLanguage lang = Application::systemLanguage();
  Debug::Log("Language recieved " + std::string(ToString(lang)));
  if (auto* lm = LocalizationManager::Instance()) lm->SetLocale(lang);
}

void AndroidSDK::GetPlatformDevice(const std::string& text) {
  Debug::Log("GetPlatformDevice recieved " + text);
  // Any text other than exactly "desktop" counts as mobile.
  IPlatformSDK::onCurrentDeviceType.Invoke(text == "desktop" ? DeviceType::Desktop : DeviceType::Mobile);
}

void AndroidSDK::GetPlayerInfo() {
  const std::string text = PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey(), "");
  IPlatformSDK::onPlayersDataReceived.Invoke(text);
  // Set only after the event was raised, so SavePlayerInfo ignores requests made while the first
  // profile is being built, and the stored record is not overwritten by a half-filled one.
  isPlayerDataRecieved = true;
}

void AndroidSDK::SavePlayerInfo() {
  // This is the provider's own flag, separate from the member of the same name in PlatformSDKs.
  if (!isPlayerDataRecieved) return;
  auto* sdk = PlatformSDKs::Instance();
  if (!sdk || !sdk->playerInfo()) return;
  PlayerPrefs::SetString(PlatformSDKs::PlayerDataKey(), CodeBase::Data::ToJson(sdk->playerInfo()->playerInfoSave));
  PlayerPrefs::Save();
}
