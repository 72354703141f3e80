#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "game/shell/profile/EquipmentEnums.h"

class GameObject;

/// The members of the per-item state, in the order of its saved JSON object: (kind, type, name,
/// default). Kinds: String, Int, Enum, Float, Bool, Vec.
///   id            the item's identity (a lower-case GUID with hyphens); empty in catalogue records
///   healthAmount  current health of a fish or a rival; the `Person` item holds the diver's health
///   order         place among the children of its container
///   playerName    shown name of a rival diver
///   prefabName    name of a level object that this item takes as its real object
///   amount        stack size; the stack operations count 0 as 1
///   parentStr     `id` of the container that holds the item; empty for a root
///   capacity      how many items a container holds
///   playerRating  tournament rating of a rival diver
///   isLocked      the item may not be moved
///   pos, rot      saved position (and Euler angles in degrees) of an item lying loose in the level;
///                 a position of (0, 0, 0) means none
#define LD_EQ_PASS_SERIALIZABLE_FIELDS(X)         \
  X(String, std::string, id, )                    \
  X(Int, std::int32_t, healthAmount, 0)           \
  X(Int, std::int32_t, maxHealth, 0)              \
  X(Int, std::int32_t, order, 0)                  \
  X(Int, std::int32_t, num, 0)                    \
  X(String, std::string, playerName, )            \
  X(String, std::string, prefabName, )            \
  X(Int, std::int32_t, amount, 0)                 \
  X(String, std::string, parentStr, )             \
  X(Int, std::int32_t, capacity, 0)               \
  X(Enum, EquipmentState, state, EquipmentState::None) \
  X(Float, float, playerRating, 0.0f)             \
  X(Bool, bool, isActive, false)                  \
  X(Bool, bool, isDead, false)                    \
  X(Bool, bool, isLocked, false)                  \
  X(Vec, Vector3, pos, )                          \
  X(Vec, Vector3, rot, )

/// The per-item state of one owned or placed item: what the save keeps of it.
struct EqPassSerializable {
#define LD_MEMBER(kind, type, name, init) type name{init};
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_MEMBER)
#undef LD_MEMBER

  /// An independent copy of every member.
  EqPassSerializable Clone() const { return *this; }

  /// The saved form: members in declaration order, the state as its number, vectors as {x, y, z}.
  nlohmann::ordered_json ToJson() const;
  /// Reads the saved form; a missing member keeps its default. The state may be a number or a
  /// name. Fails, naming the member, when a present member has the wrong kind or is out of range.
  static Result<EqPassSerializable> FromJson(const nlohmann::json& json);

  bool operator==(const EqPassSerializable&) const = default;
};

/// A value handed to `EquipmentPassport::SetIntAttribute`: nothing, an integer, a float or a text.
using AttributeValue = std::variant<std::monostate, std::int32_t, float, std::string>;

/// The members of a catalogue record, in the order of its data form: (kind, type, member, name in
/// the data, default). Kinds: Enum, String, Int, Float, Bool, Offer (badge flags), Runtime (not in
/// the data), ParamKeys and ParamValues (the parallel parameter lists), State (the clone defaults).
///   equipmentType     the kind: the key of every lookup by type and of the save rows
///   icon              icon in the shop, inventory, catch and result screens
///   iconPerson        icon on the diver's figure in the person view; iconPersonAdditional the second
///   goldPrice         buy price of gear and lakes, sale value of a fish
///   priceUSD          list price of a shop product in dollars
///   prefab            template of the item's real object; empty for items without one
///   gO, virtualGO     runtime only: the item's real object in the scene and its node in the item tree
///   effect            effect template of a speargun's harpoon
///   canCombine        whether a purchase may be added to an existing stack of the same type
///   equipmentParams   keys of the named numeric parameters, equipmentParamFloats their values index
///                     for index; clones share both lists with their record
///   hideInShop        the shops leave the record out of their lists
///   eqSer             the per-item state; in a catalogue record, the defaults each clone starts from
#define LD_EQUIPMENT_PASSPORT_FIELDS(X)                                                            \
  X(Enum, EquipmentCategory, equipmentCategory, "equipmentCategory", EquipmentCategory::None)      \
  X(Enum, EquipmentType, equipmentType, "equipmentType", EquipmentType::None)                      \
  X(String, std::string, iconPath, "icon", )                                                       \
  X(String, std::string, iconPersonPath, "iconPerson", )                                           \
  X(String, std::string, iconPersonAdditionalPath, "iconPersonAdditional", )                       \
  X(Int, std::int32_t, num, "num", 0)                                                              \
  X(Int, std::int32_t, goldPrice, "goldPrice", 0)                                                  \
  X(Int, std::int32_t, gemsPrice, "gemsPrice", 0)                                                  \
  X(Float, float, priceUSD, "priceUSD", 0.0f)                                                      \
  X(Offer, SpecialOffer, special_offer, "special_offer", SpecialOffer::none)                       \
  X(String, std::string, prefabPath, "prefab", )                                                   \
  X(Runtime, Ref<GameObject>, gO, "gO", )                                                          \
  X(Runtime, Ref<GameObject>, virtualGO, "virtualGO", )                                            \
  X(String, std::string, effectPath, "effect", )                                                   \
  X(Bool, bool, canCombine, "canCombine", true)                                                    \
  X(ParamKeys, std::shared_ptr<std::vector<EquipmentParams>>, equipmentParams, "equipmentParams", ) \
  X(ParamValues, std::shared_ptr<std::vector<float>>, equipmentParamFloats, "equipmentParamFloats", ) \
  X(Bool, bool, isEnemy, "isEnemy", false)                                                         \
  X(Bool, bool, hideInShop, "hideInShop", false)                                                   \
  X(State, EqPassSerializable, eqSer, "eqSer", )

/// The catalogue record of every item, fish, rival diver, container, offer and lake, and, as a
/// clone, a runtime item. Pictures and templates are named by resource path until the engine hands
/// out their handles.
class EquipmentPassport {
 public:
#define LD_MEMBER(kind, type, member, name, init) type member{init};
  LD_EQUIPMENT_PASSPORT_FIELDS(LD_MEMBER)
#undef LD_MEMBER

  /// A new record with every member copied and an independent `eqSer`; the parameter lists, the
  /// pictures, the templates and the runtime objects are shared with this record.
  EquipmentPassport Clone() const;

  /// A new dictionary at every call, pairing the two parameter lists position by position as far
  /// as both reach. A key listed twice keeps its first value, the one `SetParam` also replaces.
  std::map<EquipmentParams, float> floatParams() const;

  /// The first value of the parameter, or none.
  std::optional<float> GetParam(EquipmentParams key) const;
  /// The first value of the parameter, or `fallback`.
  float GetParamOr(EquipmentParams key, float fallback) const;
  bool HasParam(EquipmentParams key) const;
  /// Replaces the first value of the key, or appends key and value (creating the lists if needed).
  /// Writes through to every clone, which shares the lists.
  void SetParam(EquipmentParams key, float value);

  /// Import form of `SetParam`: the key without its first character must be an exact parameter
  /// name and `value` must read as a decimal number; otherwise nothing happens.
  void SetDictionaryFloat(std::string_view key, std::string_view value);

  /// Import operation: sets the member named `_name` of this record, or else of `eqSer`, to `val`
  /// when the kinds fit (numbers into numeric members, texts into texts); an unknown name writes
  /// "Can't find field {0} for {1}".
  void SetIntAttribute(std::string_view _name, const AttributeValue& val);

  /// Localisation key of the title: the type's name in lower case ("speargun2").
  std::string TitleKey() const;
  /// Localisation key of the description: the type's name followed by "_desc" ("Speargun2_desc").
  std::string DescriptionKey() const;
  /// The title in the current language ("" before the texts are loaded).
  std::string GetTitle() const;
  /// The description in the current language ("" before the texts are loaded).
  std::string GetDescription() const;

  /// The record's data form: members in declaration order, enumerations by name, the runtime
  /// objects left out.
  nlohmann::ordered_json ToJson() const;
  /// Reads the data form; missing members keep the constructor's defaults and enumerations may be
  /// names or numbers. Fails, with the reason, for a malformed record (unknown name, wrong kind,
  /// out of range, parameter lists of different lengths or an unknown member).
  static Result<EquipmentPassport> FromJson(const nlohmann::json& json);
  /// Reads one catalogue file: an array of records in array order. A bad record fails the whole
  /// file, the reason naming the record's position.
  static Result<std::vector<EquipmentPassport>> ListFromJson(const nlohmann::json& json);
  /// Reads one catalogue file's text: JSON nested no deeper than a record needs, then
  /// `ListFromJson`.
  static Result<std::vector<EquipmentPassport>> ListFromText(std::string_view text);
};

/// A runtime item or a catalogue record as the item system holds it: the tree node, the registry,
/// the save rows and the catalogue all point at the same record.
using PassportPtr = std::shared_ptr<EquipmentPassport>;
