#pragma once
#include <cstdint>
#include <string_view>

#define LD_POPUP_TYPE_LIST(X) \
  X(Simple, 0)                \
  X(Congratulation, 1)        \
  X(RateGame, 2)              \
  X(TopPopup, 3)              \
  X(ParentalGate, 4)          \
  X(LoadingPopup, 5)          \
  X(TeasingPopup, 6)          \
  X(MiddleTip, 7)             \
  X(Dialog, 8)                \
  X(Confirm, 9)

/// Which popup view shows a request.
enum class PopupType : std::int32_t {
#define LD_POPUP_TYPE_ENUM(name, value) name = value,
  LD_POPUP_TYPE_LIST(LD_POPUP_TYPE_ENUM)
#undef LD_POPUP_TYPE_ENUM
};

/// The value's name as the code spells it, or "" for a value outside the list.
constexpr std::string_view PopupTypeName(PopupType type) {
  switch (type) {
#define LD_POPUP_TYPE_CASE(name, value) \
  case PopupType::name:                 \
    return #name;
    LD_POPUP_TYPE_LIST(LD_POPUP_TYPE_CASE)
#undef LD_POPUP_TYPE_CASE
  }
  return {};
}

/// The currency icon of a Simple popup.
enum class CurrencyType : std::int32_t { None = 0, Gold = 1, Gems = 2, Pearl = 3, Rewarded = 4, Ticket = 5 };
