/*
 * Turns the catalogue's enumerations into text and back through one constant table per
 * enumeration. The header's lists are expanded again here, this time into value and name pairs, so
 * the tables cannot drift from the enum declarations. One macro then stamps out the lookup
 * functions over each table. The tables and the literals they point to live as long as the
 * program, so returned spans and names stay valid.
 */
#include "game/shell/profile/EquipmentEnums.h"

#include <array>

namespace {

template <typename E, std::size_t N>
std::string_view NameOf(const std::array<EnumMember<E>, N>& table, E value) {
  for (const auto& m : table)
    if (m.value == value) return m.name;
  return {};
}

template <typename E, std::size_t N>
bool ParseIn(const std::array<EnumMember<E>, N>& table, std::string_view name, E& out) {
  for (const auto& m : table) {
    if (m.name == name) {
      out = m.value;
      return true;
    }
  }
  return false;
}

#define LD_VALUE_ENTRY(Enum, name, value) EnumMember<Enum>{Enum::name, #name},

#define LD_CATEGORY_ENTRY(name, value) LD_VALUE_ENTRY(EquipmentCategory, name, value)
#define LD_PARAMS_ENTRY(name, value) LD_VALUE_ENTRY(EquipmentParams, name, value)
#define LD_STATE_ENTRY(name, value) LD_VALUE_ENTRY(EquipmentState, name, value)
#define LD_OFFER_ENTRY(name, value) LD_VALUE_ENTRY(SpecialOffer, name, value)
#define LD_PARAM_TYPE_ENTRY(name, value) LD_VALUE_ENTRY(ParamType, name, value)
#define LD_TYPE_ENTRY(name) EnumMember<EquipmentType>{EquipmentType::name, #name},
// Takes any arguments, so it can count the name-and-value lists as well as the name-only one.
// EquipmentState's three entries expand to 0 +1 +1 +1, an array of 3.
#define LD_COUNT_ONE(...) +1

constexpr std::array<EnumMember<EquipmentCategory>, 0 LD_EQUIPMENT_CATEGORY_LIST(LD_COUNT_ONE)> kCategories{
    {LD_EQUIPMENT_CATEGORY_LIST(LD_CATEGORY_ENTRY)}};
constexpr std::array<EnumMember<EquipmentParams>, 0 LD_EQUIPMENT_PARAMS_LIST(LD_COUNT_ONE)> kParams{
    {LD_EQUIPMENT_PARAMS_LIST(LD_PARAMS_ENTRY)}};
constexpr std::array<EnumMember<EquipmentState>, 0 LD_EQUIPMENT_STATE_LIST(LD_COUNT_ONE)> kStates{
    {LD_EQUIPMENT_STATE_LIST(LD_STATE_ENTRY)}};
constexpr std::array<EnumMember<SpecialOffer>, 0 LD_SPECIAL_OFFER_LIST(LD_COUNT_ONE)> kOffers{
    {LD_SPECIAL_OFFER_LIST(LD_OFFER_ENTRY)}};
constexpr std::array<EnumMember<ParamType>, 0 LD_PARAM_TYPE_LIST(LD_COUNT_ONE)> kParamTypes{
    {LD_PARAM_TYPE_LIST(LD_PARAM_TYPE_ENTRY)}};
constexpr std::array<EnumMember<EquipmentType>, 0 LD_EQUIPMENT_TYPE_LIST(LD_COUNT_ONE)> kTypes{
    {LD_EQUIPMENT_TYPE_LIST(LD_TYPE_ENTRY)}};

// Adding or dropping an entry in these lists stops the build here until the count is changed too.
static_assert(kCategories.size() == 19);
static_assert(kParams.size() == 20);
static_assert(kTypes.size() == 197);

}  // namespace

// ToString tries the value as an index first. SpecialOffer::cool is 4, but table[4] holds crown,
// so the comparison fails and the search finds cool at position 1. A negative value becomes a huge
// unsigned index, fails the range check and goes to the search as well.
#define LD_ENUM_FUNCTIONS(Enum, table)                                                          \
  std::span<const EnumMember<Enum>> EnumMembers(Enum) { return table; }                        \
  std::string_view ToString(Enum value) {                                                       \
    /* Sequential enumerations are indexed directly; the flags fall back to a search. */       \
    const auto raw = static_cast<std::size_t>(value);                                           \
    if (raw < table.size() && table[raw].value == value) return table[raw].name;                \
    return NameOf(table, value);                                                                \
  }                                                                                             \
  bool TryParse(std::string_view name, Enum& out) { return ParseIn(table, name, out); }         \
  std::string_view EnumTypeName(Enum) { return #Enum; }

LD_ENUM_FUNCTIONS(EquipmentCategory, kCategories)
LD_ENUM_FUNCTIONS(EquipmentParams, kParams)
LD_ENUM_FUNCTIONS(EquipmentState, kStates)
LD_ENUM_FUNCTIONS(SpecialOffer, kOffers)
LD_ENUM_FUNCTIONS(ParamType, kParamTypes)
LD_ENUM_FUNCTIONS(EquipmentType, kTypes)

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  // Bytes outside A to Z stay as they are, so multi-byte UTF-8 characters pass through intact.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
