#pragma once
#include <cstdint>
#include <string_view>

// The full-screen views by type. The names are analytics keys ("SHOW_VIEW_Shop"), so the name table
// comes from the same list as the values.
#define LD_EQUIP_VIEW_TYPES_LIST(X) \
  X(None, 0)                        \
  X(Shop, 1)                        \
  X(GamePlay, 2)                    \
  X(Menu, 3)                        \
  X(Preloader, 4)                   \
  X(Settings, 5)                    \
  X(Results, 6)                     \
  X(FishInfo, 7)                    \
  X(Lakes, 8)                       \
  X(SimplePopup, 9)                 \
  X(FishingPond, 10)                \
  X(Lobby, 11)                      \
  X(Quest, 12)                      \
  X(HelpScreen, 13)                 \
  X(LuckySpin, 14)                  \
  X(Offer, 15)                      \
  X(Victory, 16)                    \
  X(Upgrade, 17)                    \
  X(InAppShop, 18)                  \
  X(SplashOxygenRanOut, 19)         \
  X(SplashGoHunting, 20)            \
  X(SplashYouWereKilled, 21)        \
  X(OfferView, 22)                  \
  X(FadeScreen, 23)                 \
  X(LeaderBoard, 24)

enum class EquipViewTypes : std::int32_t {
#define LD_EQUIP_VIEW_TYPES_ENUM(name, value) name = value,
  LD_EQUIP_VIEW_TYPES_LIST(LD_EQUIP_VIEW_TYPES_ENUM)
#undef LD_EQUIP_VIEW_TYPES_ENUM
};

/// The value's name as the code spells it, or "" for a value outside the list.
constexpr std::string_view EquipViewTypesName(EquipViewTypes type) {
  switch (type) {
#define LD_EQUIP_VIEW_TYPES_CASE(name, value) \
  case EquipViewTypes::name:                  \
    return #name;
    LD_EQUIP_VIEW_TYPES_LIST(LD_EQUIP_VIEW_TYPES_CASE)
#undef LD_EQUIP_VIEW_TYPES_CASE
  }
  return {};
}
