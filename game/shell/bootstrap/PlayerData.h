/*
 * Holds profile values behind setters that raise one shared event after a change. Single values go
 * through Change, which stays silent when nothing differs, while ToJson and FromJson carry the
 * whole profile as text.
 */
#pragma once
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace PlatformSDK {
/// An older profile model kept for the save tools; the live profile is PlayerInfo.
class PlayerData {
 public:
  // The event is static and carries no argument, so listeners hear changes of any instance and are
  // not told which one or which field.
  static inline Event<> OnDataChanged;

  const std::string& PlayerName() const { return _playerName; }
  void SetPlayerName(const std::string& v) { Change(_playerName, v); }
  int Gold() const { return _gold; }
  void SetGold(int v) { Change(_gold, v); }
  int Crystals() const { return _crystals; }
  void SetCrystals(int v) { Change(_crystals, v); }
  int Gems() const { return _gems; }
  void SetGems(int v) { Change(_gems, v); }
  int Experience() const { return _experience; }
  void SetExperience(int v) { Change(_experience, v); }
  int VictoryCnt() const { return _victoryCnt; }
  void SetVictoryCnt(int v) { Change(_victoryCnt, v); }
  const std::map<std::string, int>& Data1() const { return _data1; }
  void SetData1(std::map<std::string, int> v) {
    // The whole map is replaced without a comparison, so the event fires even for equal contents.
    _data1 = std::move(v);
    OnDataChanged.Invoke();
  }
  /// Adds or replaces one entry; a value already held changes nothing.
  void UpdateData1(const std::string& key, int value);

  std::string ToJson() const;
  static PlayerData FromJson(const std::string& text);

 private:
  template <class T>
  void Change(T& field, const T& value) {
    // Setting gold to 50 when it is already 50 raises no event; the field is written before
    // listeners run, so they read the new value.
    if (field == value) return;
    field = value;
    OnDataChanged.Invoke();
  }
  std::string _playerName;
  int _gold = 0, _crystals = 0, _gems = 0, _experience = 0, _victoryCnt = 0;
  std::map<std::string, int> _data1;
};
}  // namespace PlatformSDK
