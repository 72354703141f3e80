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
#include "game/shell/profile/EquipmentEnums.h"

class GameObject;

/// The per-item state of one owned or placed item: what the save keeps of it. The member order is
/// the order of the saved JSON object.
struct EqPassSerializable {
  /// The item's identity (a lower-case GUID with hyphens); empty in catalogue records.
  std::string id;
  /// Current health of a fish or a rival; the `Person` item holds the diver's health.
  std::int32_t healthAmount = 0;
  std::int32_t maxHealth = 0;
  /// Place among the children of its container.
  std::int32_t order = 0;
  std::int32_t num = 0;
  /// Shown name of a rival diver.
  std::string playerName;
  /// Name of a level object that this item takes as its real object.
  std::string prefabName;
  /// Stack size; the stack operations count 0 as 1.
  std::int32_t amount = 0;
  /// `id` of the container that holds the item; empty for a root.
  std::string parentStr;
  /// How many items a container holds.
  std::int32_t capacity = 0;
  EquipmentState state = EquipmentState::None;
  /// Tournament rating of a rival diver.
  float playerRating = 0.0f;
  bool isActive = false;
  bool isDead = false;
  /// The item may not be moved.
  bool isLocked = false;
  /// Saved position of an item lying loose in the level; (0, 0, 0) means none.
  Vector3 pos;
  /// Saved rotation as Euler angles in degrees.
  Vector3 rot;

  /// An independent copy of every member.
  EqPassSerializable Clone() const { return *this; }

  /// The saved form: members in declaration order, the state as its number, vectors as {x, y, z}.
  nlohmann::ordered_json ToJson() const;
  /// Reads the saved form; a missing member keeps its default. The state may be a number or a
  /// name. False (with the reason in `error`) when a present member has the wrong kind.
  static bool FromJson(const nlohmann::json& json, EqPassSerializable& out, std::string* error = nullptr);

  bool operator==(const EqPassSerializable&) const = default;
};

/// A value handed to `EquipmentPassport::SetIntAttribute`: nothing, an integer, a float or a text.
using AttributeValue = std::variant<std::monostate, std::int32_t, float, std::string>;

/// The catalogue record of every item, fish, rival diver, container, offer and lake, and, as a
/// clone, a runtime item. Pictures and templates are named by resource path until the engine hands
/// out their handles.
class EquipmentPassport {
 public:
  EquipmentCategory equipmentCategory = EquipmentCategory::None;
  /// The kind: the key of every lookup by type and of the save rows.
  EquipmentType equipmentType = EquipmentType::None;
  /// Icon in the shop, inventory, catch and result screens ("icon" in the data).
  std::string iconPath;
  /// Icon on the diver's figure in the person view ("iconPerson").
  std::string iconPersonPath;
  /// Second figure icon ("iconPersonAdditional").
  std::string iconPersonAdditionalPath;
  std::int32_t num = 0;
  /// Buy price of gear and lakes, sale value of a fish.
  std::int32_t goldPrice = 0;
  std::int32_t gemsPrice = 0;
  /// List price of a shop product in dollars.
  float priceUSD = 0.0f;
  SpecialOffer special_offer = SpecialOffer::none;
  /// Template of the item's real object ("prefab"); empty for items without one.
  std::string prefabPath;
  /// Runtime only: the item's real object in the scene.
  Ref<GameObject> gO;
  /// Runtime only: the item's node in the item tree.
  Ref<GameObject> virtualGO;
  /// Effect template of a speargun's harpoon ("effect").
  std::string effectPath;
  /// Whether a purchase may be added to an existing stack of the same type.
  bool canCombine = true;
  /// Keys of the named numeric parameters. Clones share this very list with their record.
  std::shared_ptr<std::vector<EquipmentParams>> equipmentParams;
  /// Values of those parameters, index for index; shared like the keys.
  std::shared_ptr<std::vector<float>> equipmentParamFloats;
  bool isEnemy = false;
  /// The shops leave the record out of their lists.
  bool hideInShop = false;
  /// The per-item state; in a catalogue record, the defaults each clone starts from.
  EqPassSerializable eqSer;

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
  /// names or numbers. False, with the reason in `error`, for a malformed record (unknown name,
  /// wrong kind, parameter lists of different lengths or an unknown member).
  static bool FromJson(const nlohmann::json& json, EquipmentPassport& out, std::string* error = nullptr);
  /// Reads one catalogue file: an array of records, appended to `out` in array order. On a bad
  /// record nothing is appended and `error` names the record's position and the reason.
  static bool ListFromJson(const nlohmann::json& json, std::vector<EquipmentPassport>& out,
                           std::string* error = nullptr);
};

/// A runtime item or a catalogue record as the item system holds it: the tree node, the registry,
/// the save rows and the catalogue all point at the same record.
using PassportPtr = std::shared_ptr<EquipmentPassport>;
