#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The catalogue's enumerations. Their integer values and spellings are part of the save format, the
// shipped data and the analytics keys, so they never change; misspellings such as `shootingLenght`
// stay as they are. Each name table is generated from the one list that also declares the values.

#define LD_EQUIPMENT_CATEGORY_LIST(X) \
  X(None, 0)                          \
  X(WetSuits, 1)                      \
  X(Spearguns, 2)                     \
  X(Fishes, 3)                        \
  X(NPC, 4)                           \
  X(Person, 5)                        \
  X(Containers, 6)                    \
  X(Fins, 7)                          \
  X(Masks, 8)                         \
  X(Aqualungs, 9)                     \
  X(Loot, 10)                         \
  X(InApps, 11)                       \
  X(Offers, 12)                       \
  X(Gems, 13)                         \
  X(Locations, 14)                    \
  X(Equipment, 15)                    \
  X(Arrows, 16)                       \
  X(Golds, 17)                        \
  X(Pearls, 18)

#define LD_EQUIPMENT_PARAMS_LIST(X) \
  X(oxygen, 0)                      \
  X(shootingLenght, 1)              \
  X(speed, 2)                       \
  X(stealth, 3)                     \
  X(shootingRadius, 4)              \
  X(reloadingTime, 5)               \
  X(health, 6)                      \
  X(income, 7)                      \
  X(damage, 8)                      \
  X(nearAlertDist, 9)               \
  X(fishSpeed, 10)                  \
  X(minLevel, 11)                   \
  X(locationId, 12)                 \
  X(experience, 13)                 \
  X(fishWeight, 14)                 \
  X(goldPrice, 15)                  \
  X(pearlPrice, 16)                 \
  X(radiusId, 17)                   \
  X(predatorType, 18)               \
  X(runSpeed, 19)

#define LD_EQUIPMENT_STATE_LIST(X) \
  X(None, 0)                       \
  X(PutOn, 1)                      \
  X(PutOff, 2)

#define LD_SPECIAL_OFFER_LIST(X) \
  X(none, 0)                     \
  X(cool, 4)                     \
  X(popular, 8)                  \
  X(bestValue, 16)               \
  X(crown, 32)                   \
  X(limited, 64)                 \
  X(new_offer, 128)              \
  X(best_offer, 256)

#define LD_PARAM_TYPE_LIST(X) \
  X(startVal, 0)              \
  X(nextVal, 1)               \
  X(goldPrice, 2)             \
  X(pearlPrice, 3)            \
  X(minLevel, 4)

// 197 kinds, 0 to 196, in declaration order: the position is the value.
#define LD_EQUIPMENT_TYPE_LIST(X)                                                                   \
  X(None) X(Aqualung1) X(Fins1) X(Mask3) X(NakedBody) X(WetSuit1) X(BackPack) X(Person) X(Pocket)   \
  X(Scene) X(Hand) X(Amur) X(Arapaima) X(AtlanticCod) X(Barracuda) X(Carp) X(Cobia) X(Coralgrouper) \
  X(Fangtooth) X(GoldRedeye) X(Lionfish) X(Pike) X(RedRockfish) X(Shark) X(Stingray) X(Tuna)         \
  X(Whitegrunt) X(Box) X(Speargun1) X(Speargun2) X(Aqualung2) X(Aqualung3) X(Fins2) X(Mask1)         \
  X(Mask2) X(WetSuit2) X(WetSuit3) X(FishStore) X(EquipStore) X(Energy) X(Location) X(noads)         \
  X(gas500) X(gas2000) X(Offer1) X(NPCdiver) X(Gems1) X(Gems2) X(Gems3) X(Gems4) X(Gems5) X(Gems6)   \
  X(Gold1) X(Gold2) X(Gold3) X(Gold4) X(Gold5) X(Gold6) X(ThingsContainer) X(Location1)              \
  X(Location2) X(Location3) X(Location4) X(Location5) X(Location6) X(Location7) X(Location8)         \
  X(Location9) X(Location10) X(Location11) X(Location12) X(NPCdiver2) X(NPCdiver3) X(NPCdiver4)      \
  X(NPCdiver5) X(NPCdiver6) X(NPCdiver7) X(NPCdiver8) X(NPCdiver9) X(Arrow1) X(Arrow2) X(Arrow3)     \
  X(Arrow4) X(Arrow5) X(Arrow6) X(Arrow7) X(Arrow8) X(Fins3) X(Fins4) X(Fins5) X(Fins6) X(Mask4)     \
  X(Mask5) X(Mask6) X(Speargun3) X(Speargun4) X(Speargun5) X(Speargun6) X(WetSuit4) X(WetSuit5)      \
  X(WetSuit6) X(Silver1) X(Silver2) X(Silver3) X(Speargun7) X(Speargun8) X(SkipRewarded)             \
  X(OfferDiamond1k) X(OfferGold120k) X(OfferGold20k) X(Pearl1) X(Pearl2) X(Pearl3)                   \
  X(Coralgrouper2) X(Pike2) X(Amur2) X(Whitegrunt2) X(RedRockfish2) X(Barracuda2) X(Stingray2)       \
  X(Shark2) X(Mask7) X(Mask8) X(Mask9) X(Mask10) X(Mask11) X(Mask12) X(Mask13) X(Mask14) X(Mask15)   \
  X(WetSuit7) X(WetSuit8) X(WetSuit9) X(WetSuit10) X(WetSuit11) X(WetSuit12) X(WetSuit13)            \
  X(WetSuit14) X(WetSuit15) X(WetSuit16) X(Aqualung4) X(Aqualung5) X(Aqualung6) X(Aqualung7)         \
  X(Aqualung8) X(Aqualung9) X(Aqualung10) X(Aqualung11) X(Aqualung12) X(Aqualung13) X(Aqualung14)   \
  X(Mask16) X(Barracuda3) X(Coralgrouper3) X(Carp1) X(Coralgrouper4) X(GoldRedeye1) X(Coralgrouper5) \
  X(GoldRedeye3) X(Lionfish1) X(Shark3) X(Amur1) X(Amur3) X(Arapaima1) X(Arapaima2) X(AtlanticCod1)  \
  X(Barracuda1) X(Barracuda4) X(Carp2) X(Octopus) X(Fangtooth2) X(Fangtooth3) X(Fangtooth4)          \
  X(Fangtooth5) X(Fangtooth6) X(GoldRedeye2) X(Lionfish2) X(Pike1) X(RedRockfish1) X(RedRockfish3)   \
  X(Shark1) X(Shark4) X(Stingray1) X(Stingray3) X(Stingray4) X(Tuna1) X(Tuna2) X(Whitegrunt1)        \
  X(Whitegrunt3) X(Opthalmosaurus) X(Liopleurodon) X(Gulper) X(Cuttlefish) X(GiantSquid) X(Cobia1)   \
  X(Pike3) X(Cobia2)

#define LD_ENUM_MEMBER_VALUE(name, value) name = value,
#define LD_ENUM_MEMBER(name) name,

enum class EquipmentCategory : std::int32_t { LD_EQUIPMENT_CATEGORY_LIST(LD_ENUM_MEMBER_VALUE) };
enum class EquipmentParams : std::int32_t { LD_EQUIPMENT_PARAMS_LIST(LD_ENUM_MEMBER_VALUE) };
enum class EquipmentState : std::int32_t { LD_EQUIPMENT_STATE_LIST(LD_ENUM_MEMBER_VALUE) };
/// Badge flags of a shop product; a record may carry several.
enum class SpecialOffer : std::int32_t { LD_SPECIAL_OFFER_LIST(LD_ENUM_MEMBER_VALUE) };
/// The columns of one upgrade level in "paramsData".
enum class ParamType : std::int32_t { LD_PARAM_TYPE_LIST(LD_ENUM_MEMBER_VALUE) };
enum class EquipmentType : std::int32_t { LD_EQUIPMENT_TYPE_LIST(LD_ENUM_MEMBER) };

static_assert(static_cast<int>(EquipmentType::Cobia2) == 196);
static_assert(static_cast<int>(EquipmentType::Speargun4) == 95);
static_assert(static_cast<int>(EquipmentType::SkipRewarded) == 106);

constexpr SpecialOffer operator|(SpecialOffer a, SpecialOffer b) {
  return static_cast<SpecialOffer>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SpecialOffer operator&(SpecialOffer a, SpecialOffer b) {
  return static_cast<SpecialOffer>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// True when every flag of `flag` is set in `flags` (and `flag` is not `none`).
constexpr bool HasFlag(SpecialOffer flags, SpecialOffer flag) {
  return flag != SpecialOffer::none && (flags & flag) == flag;
}

/// One member of an enumeration: its value and its name as the code spells it.
template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

/// Every member of the enumeration in declaration order.
std::span<const EnumMember<EquipmentCategory>> EnumMembers(EquipmentCategory);
std::span<const EnumMember<EquipmentParams>> EnumMembers(EquipmentParams);
std::span<const EnumMember<EquipmentState>> EnumMembers(EquipmentState);
std::span<const EnumMember<SpecialOffer>> EnumMembers(SpecialOffer);
std::span<const EnumMember<ParamType>> EnumMembers(ParamType);
std::span<const EnumMember<EquipmentType>> EnumMembers(EquipmentType);

/// The members of E, in declaration order: `for (auto [value, name] : AllMembers<EquipmentParams>())`.
template <typename E>
std::span<const EnumMember<E>> AllMembers() {
  return EnumMembers(E{});
}

/// The member's name; empty for a value that is no member (a combination of offer flags included).
std::string_view ToString(EquipmentCategory value);
std::string_view ToString(EquipmentParams value);
std::string_view ToString(EquipmentState value);
std::string_view ToString(SpecialOffer value);
std::string_view ToString(ParamType value);
std::string_view ToString(EquipmentType value);

/// Reads a member name, matched exactly and case-sensitively; `out` is left alone on failure.
bool TryParse(std::string_view name, EquipmentCategory& out);
bool TryParse(std::string_view name, EquipmentParams& out);
bool TryParse(std::string_view name, EquipmentState& out);
bool TryParse(std::string_view name, SpecialOffer& out);
bool TryParse(std::string_view name, ParamType& out);
bool TryParse(std::string_view name, EquipmentType& out);

/// The enumeration's own type name, as log lines name it ("ParamType", "EquipmentParams").
std::string_view EnumTypeName(EquipmentCategory);
std::string_view EnumTypeName(EquipmentParams);
std::string_view EnumTypeName(EquipmentState);
std::string_view EnumTypeName(SpecialOffer);
std::string_view EnumTypeName(ParamType);
std::string_view EnumTypeName(EquipmentType);

/// True when the integer is the value of a member.
template <typename E>
bool IsMember(std::int32_t raw) {
  for (const auto& m : AllMembers<E>())
    if (static_cast<std::int32_t>(m.value) == raw) return true;
  return false;
}

/// Reads a member name or the decimal number of a member (data tables accept both).
template <typename E>
bool TryParseNameOrNumber(std::string_view text, E& out) {
  if (TryParse(text, out)) return true;
  if (text.empty() || text.size() > 11) return false;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  long long n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  if (text[0] == '-') n = -n;
  if (n < INT32_MIN || n > INT32_MAX || !IsMember<E>(static_cast<std::int32_t>(n))) return false;
  out = static_cast<E>(n);
  return true;
}

/// ASCII lower case, independent of the device's locale (text keys are built with it).
std::string ToLowerAscii(std::string_view text);
