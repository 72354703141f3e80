#include "game/catalogue/EquipmentPassport.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

ordered_json VecToJson(const Vector3& v) {
  ordered_json j;
  j["x"] = v.x;
  j["y"] = v.y;
  j["z"] = v.z;
  return j;
}

bool ReadVec(const json& j, Vector3& out, std::string* error, const char* name) {
  if (!j.is_object()) {
    SetError(error, fmt::format("{} must be an object with x, y and z", name));
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    const char* axis = i == 0 ? "x" : i == 1 ? "y" : "z";
    auto it = j.find(axis);
    if (it == j.end()) continue;
    if (!it->is_number()) {
      SetError(error, fmt::format("{}.{} must be a number", name, axis));
      return false;
    }
    out[i] = it->get<float>();
  }
  return true;
}

// Members of the data form are read one by one so that a wrong kind names the member at fault.
struct Reader {
  const json& object;
  std::string* error;
  bool ok = true;

  const json* Find(const char* name) const {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
  }
  bool Fail(std::string message) {
    if (ok) SetError(error, std::move(message));
    ok = false;
    return false;
  }
  void Int(const char* name, std::int32_t& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (!j->is_number_integer()) {
      Fail(fmt::format("{} must be an integer", name));
      return;
    }
    out = j->get<std::int32_t>();
  }
  void Float(const char* name, float& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (!j->is_number()) {
      Fail(fmt::format("{} must be a number", name));
      return;
    }
    out = j->get<float>();
  }
  void Bool(const char* name, bool& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (!j->is_boolean()) {
      Fail(fmt::format("{} must be true or false", name));
      return;
    }
    out = j->get<bool>();
  }
  void String(const char* name, std::string& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (!j->is_string()) {
      Fail(fmt::format("{} must be a string", name));
      return;
    }
    out = j->get<std::string>();
  }
  template <typename E>
  void Enum(const char* name, E& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (j->is_string()) {
      if (!TryParse(j->get<std::string>(), out))
        Fail(fmt::format("{} '{}' is no {} name", name, j->get<std::string>(), EnumTypeName(E{})));
      return;
    }
    if (j->is_number_integer() && IsMember<E>(j->get<std::int32_t>())) {
      out = static_cast<E>(j->get<std::int32_t>());
      return;
    }
    Fail(fmt::format("{} must be a {} name or value", name, EnumTypeName(E{})));
  }
  void Unknown(std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end() && ok; ++it) {
      bool found = false;
      for (auto k : known) found = found || k == it.key();
      if (!found) Fail(fmt::format("unknown member '{}'", it.key()));
    }
  }
};

// Offer flags are written as a list of names so that a record reads like its badges.
bool ReadOffer(const json& j, SpecialOffer& out, std::string* error) {
  if (j.is_number_integer()) {
    out = static_cast<SpecialOffer>(j.get<std::int32_t>());
    return true;
  }
  SpecialOffer flags = SpecialOffer::none;
  auto add = [&](const json& name) {
    SpecialOffer flag;
    if (!name.is_string() || !TryParse(name.get<std::string>(), flag)) {
      SetError(error, fmt::format("special_offer '{}' is no SpecialOffer name", name.dump()));
      return false;
    }
    flags = flags | flag;
    return true;
  };
  if (j.is_string()) {
    if (!add(j)) return false;
  } else if (j.is_array()) {
    for (const auto& name : j)
      if (!add(name)) return false;
  } else {
    SetError(error, "special_offer must be a name, a list of names or a number");
    return false;
  }
  out = flags;
  return true;
}

ordered_json OfferToJson(SpecialOffer flags) {
  ordered_json names = ordered_json::array();
  for (const auto& m : AllMembers<SpecialOffer>())
    if (HasFlag(flags, m.value)) names.push_back(m.name);
  return names;
}

}  // namespace

ordered_json EqPassSerializable::ToJson() const {
  ordered_json j;
  j["id"] = id;
  j["healthAmount"] = healthAmount;
  j["maxHealth"] = maxHealth;
  j["order"] = order;
  j["num"] = num;
  j["playerName"] = playerName;
  j["prefabName"] = prefabName;
  j["amount"] = amount;
  j["parentStr"] = parentStr;
  j["capacity"] = capacity;
  j["state"] = static_cast<std::int32_t>(state);
  j["playerRating"] = playerRating;
  j["isActive"] = isActive;
  j["isDead"] = isDead;
  j["isLocked"] = isLocked;
  j["pos"] = VecToJson(pos);
  j["rot"] = VecToJson(rot);
  return j;
}

bool EqPassSerializable::FromJson(const json& j, EqPassSerializable& out, std::string* error) {
  if (!j.is_object()) {
    SetError(error, "eqSer must be an object");
    return false;
  }
  EqPassSerializable s;
  Reader r{j, error};
  r.String("id", s.id);
  r.Int("healthAmount", s.healthAmount);
  r.Int("maxHealth", s.maxHealth);
  r.Int("order", s.order);
  r.Int("num", s.num);
  r.String("playerName", s.playerName);
  r.String("prefabName", s.prefabName);
  r.Int("amount", s.amount);
  r.String("parentStr", s.parentStr);
  r.Int("capacity", s.capacity);
  r.Enum("state", s.state);
  r.Float("playerRating", s.playerRating);
  r.Bool("isActive", s.isActive);
  r.Bool("isDead", s.isDead);
  r.Bool("isLocked", s.isLocked);
  if (!r.ok) return false;
  if (const json* p = r.Find("pos"); p && !ReadVec(*p, s.pos, error, "pos")) return false;
  if (const json* p = r.Find("rot"); p && !ReadVec(*p, s.rot, error, "rot")) return false;
  out = std::move(s);
  return true;
}

EquipmentPassport EquipmentPassport::Clone() const {
  EquipmentPassport copy = *this;
  copy.eqSer = eqSer.Clone();
  return copy;
}

std::map<EquipmentParams, float> EquipmentPassport::floatParams() const {
  std::map<EquipmentParams, float> result;
  if (!equipmentParams || !equipmentParamFloats) return result;
  const std::size_t n = std::min(equipmentParams->size(), equipmentParamFloats->size());
  for (std::size_t i = 0; i < n; ++i) result.emplace((*equipmentParams)[i], (*equipmentParamFloats)[i]);
  return result;
}

std::optional<float> EquipmentPassport::GetParam(EquipmentParams key) const {
  if (!equipmentParams || !equipmentParamFloats) return std::nullopt;
  const std::size_t n = std::min(equipmentParams->size(), equipmentParamFloats->size());
  for (std::size_t i = 0; i < n; ++i)
    if ((*equipmentParams)[i] == key) return (*equipmentParamFloats)[i];
  return std::nullopt;
}

float EquipmentPassport::GetParamOr(EquipmentParams key, float fallback) const {
  return GetParam(key).value_or(fallback);
}

bool EquipmentPassport::HasParam(EquipmentParams key) const { return GetParam(key).has_value(); }

void EquipmentPassport::SetParam(EquipmentParams key, float value) {
  if (!equipmentParams) equipmentParams = std::make_shared<std::vector<EquipmentParams>>();
  if (!equipmentParamFloats) equipmentParamFloats = std::make_shared<std::vector<float>>();
  for (std::size_t i = 0; i < equipmentParams->size(); ++i) {
    if ((*equipmentParams)[i] != key) continue;
    // A key list longer than the value list gets the missing values padded, so the key keeps
    // the position it already has.
    if (i >= equipmentParamFloats->size()) equipmentParamFloats->resize(i + 1, 0.0f);
    (*equipmentParamFloats)[i] = value;
    return;
  }
  equipmentParams->push_back(key);
  equipmentParamFloats->push_back(value);
}

void EquipmentPassport::SetDictionaryFloat(std::string_view key, std::string_view value) {
  if (key.empty()) return;
  EquipmentParams param;
  if (!TryParse(key.substr(1), param)) return;
  float parsed = 0.0f;
  const char* first = value.data();
  const char* last = value.data() + value.size();
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, parsed);
  if (ec != std::errc{} || end != last || first == last) return;
  SetParam(param, parsed);
}

namespace {

// The members an import may set by name, with the kinds each accepts.
template <typename Record>
bool AssignField(Record& record, std::string_view name, const AttributeValue& val, bool& applied);

bool AssignInt(std::int32_t& field, const AttributeValue& val) {
  if (auto* i = std::get_if<std::int32_t>(&val)) field = *i;
  else if (auto* f = std::get_if<float>(&val)) field = static_cast<std::int32_t>(std::trunc(*f));
  else return false;
  return true;
}
bool AssignFloat(float& field, const AttributeValue& val) {
  if (auto* i = std::get_if<std::int32_t>(&val)) field = static_cast<float>(*i);
  else if (auto* f = std::get_if<float>(&val)) field = *f;
  else return false;
  return true;
}
bool AssignString(std::string& field, const AttributeValue& val) {
  auto* s = std::get_if<std::string>(&val);
  if (!s) return false;
  field = *s;
  return true;
}
bool AssignBool(bool& field, const AttributeValue& val) {
  std::int32_t i = 0;
  if (!AssignInt(i, val)) return false;
  field = i != 0;
  return true;
}
template <typename E>
bool AssignEnum(E& field, const AttributeValue& val) {
  std::int32_t i = 0;
  if (!AssignInt(i, val)) return false;
  field = static_cast<E>(i);
  return true;
}

template <>
bool AssignField(EquipmentPassport& p, std::string_view name, const AttributeValue& val, bool& applied) {
  if (name == "equipmentCategory") applied = AssignEnum(p.equipmentCategory, val);
  else if (name == "equipmentType") applied = AssignEnum(p.equipmentType, val);
  else if (name == "icon") applied = AssignString(p.iconPath, val);
  else if (name == "iconPerson") applied = AssignString(p.iconPersonPath, val);
  else if (name == "iconPersonAdditional") applied = AssignString(p.iconPersonAdditionalPath, val);
  else if (name == "num") applied = AssignInt(p.num, val);
  else if (name == "goldPrice") applied = AssignInt(p.goldPrice, val);
  else if (name == "gemsPrice") applied = AssignInt(p.gemsPrice, val);
  else if (name == "priceUSD") applied = AssignFloat(p.priceUSD, val);
  else if (name == "special_offer") applied = AssignEnum(p.special_offer, val);
  else if (name == "prefab") applied = AssignString(p.prefabPath, val);
  else if (name == "effect") applied = AssignString(p.effectPath, val);
  else if (name == "canCombine") applied = AssignBool(p.canCombine, val);
  else if (name == "isEnemy") applied = AssignBool(p.isEnemy, val);
  else if (name == "hideInShop") applied = AssignBool(p.hideInShop, val);
  // The runtime objects, the parameter lists and the state record exist but take no plain value.
  else return name == "gO" || name == "virtualGO" || name == "equipmentParams" ||
              name == "equipmentParamFloats" || name == "eqSer";
  return true;
}

template <>
bool AssignField(EqPassSerializable& s, std::string_view name, const AttributeValue& val, bool& applied) {
  if (name == "id") applied = AssignString(s.id, val);
  else if (name == "healthAmount") applied = AssignInt(s.healthAmount, val);
  else if (name == "maxHealth") applied = AssignInt(s.maxHealth, val);
  else if (name == "order") applied = AssignInt(s.order, val);
  else if (name == "num") applied = AssignInt(s.num, val);
  else if (name == "playerName") applied = AssignString(s.playerName, val);
  else if (name == "prefabName") applied = AssignString(s.prefabName, val);
  else if (name == "amount") applied = AssignInt(s.amount, val);
  else if (name == "parentStr") applied = AssignString(s.parentStr, val);
  else if (name == "capacity") applied = AssignInt(s.capacity, val);
  else if (name == "state") applied = AssignEnum(s.state, val);
  else if (name == "playerRating") applied = AssignFloat(s.playerRating, val);
  else if (name == "isActive") applied = AssignBool(s.isActive, val);
  else if (name == "isDead") applied = AssignBool(s.isDead, val);
  else if (name == "isLocked") applied = AssignBool(s.isLocked, val);
  else return name == "pos" || name == "rot";
  return true;
}

}  // namespace

void EquipmentPassport::SetIntAttribute(std::string_view _name, const AttributeValue& val) {
  bool applied = false;
  if (AssignField(*this, _name, val, applied)) return;
  if (AssignField(eqSer, _name, val, applied)) return;
  Debug::Log(fmt::format("Can't find field {} for {}", _name, ToString(equipmentType)));
}

std::string EquipmentPassport::TitleKey() const { return ToLowerAscii(ToString(equipmentType)); }

std::string EquipmentPassport::DescriptionKey() const {
  return fmt::format("{}_desc", ToString(equipmentType));
}

std::string EquipmentPassport::GetTitle() const {
  const LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(TitleKey()) : std::string();
}

std::string EquipmentPassport::GetDescription() const {
  const LocalizationManager* lm = LocalizationManager::Instance();
  return lm ? lm->GetLocalizedValue(DescriptionKey()) : std::string();
}

ordered_json EquipmentPassport::ToJson() const {
  ordered_json j;
  j["equipmentCategory"] = ToString(equipmentCategory);
  j["equipmentType"] = ToString(equipmentType);
  j["icon"] = iconPath;
  j["iconPerson"] = iconPersonPath;
  j["iconPersonAdditional"] = iconPersonAdditionalPath;
  j["num"] = num;
  j["goldPrice"] = goldPrice;
  j["gemsPrice"] = gemsPrice;
  j["priceUSD"] = priceUSD;
  j["special_offer"] = OfferToJson(special_offer);
  j["prefab"] = prefabPath;
  j["effect"] = effectPath;
  j["canCombine"] = canCombine;
  ordered_json keys = ordered_json::array();
  if (equipmentParams)
    for (auto k : *equipmentParams) keys.push_back(ToString(k));
  j["equipmentParams"] = keys;
  j["equipmentParamFloats"] = equipmentParamFloats ? ordered_json(*equipmentParamFloats) : ordered_json::array();
  j["isEnemy"] = isEnemy;
  j["hideInShop"] = hideInShop;
  j["eqSer"] = eqSer.ToJson();
  return j;
}

bool EquipmentPassport::FromJson(const json& j, EquipmentPassport& out, std::string* error) {
  if (!j.is_object()) {
    SetError(error, "a record must be an object");
    return false;
  }
  EquipmentPassport p;
  Reader r{j, error};
  r.Unknown({"equipmentCategory", "equipmentType", "icon", "iconPerson", "iconPersonAdditional", "num",
             "goldPrice", "gemsPrice", "priceUSD", "special_offer", "prefab", "effect", "canCombine",
             "equipmentParams", "equipmentParamFloats", "isEnemy", "hideInShop", "eqSer"});
  r.Enum("equipmentCategory", p.equipmentCategory);
  r.Enum("equipmentType", p.equipmentType);
  r.String("icon", p.iconPath);
  r.String("iconPerson", p.iconPersonPath);
  r.String("iconPersonAdditional", p.iconPersonAdditionalPath);
  r.Int("num", p.num);
  r.Int("goldPrice", p.goldPrice);
  r.Int("gemsPrice", p.gemsPrice);
  r.Float("priceUSD", p.priceUSD);
  r.String("prefab", p.prefabPath);
  r.String("effect", p.effectPath);
  r.Bool("canCombine", p.canCombine);
  r.Bool("isEnemy", p.isEnemy);
  r.Bool("hideInShop", p.hideInShop);
  if (!r.ok) return false;
  if (const json* offer = r.Find("special_offer"); offer && !ReadOffer(*offer, p.special_offer, error))
    return false;

  const json* keys = r.Find("equipmentParams");
  const json* values = r.Find("equipmentParamFloats");
  if (keys || values) {
    if (!keys || !values || !keys->is_array() || !values->is_array()) {
      SetError(error, "equipmentParams and equipmentParamFloats must both be lists");
      return false;
    }
    if (keys->size() != values->size()) {
      SetError(error, fmt::format("{} parameter keys but {} values", keys->size(), values->size()));
      return false;
    }
    auto k = std::make_shared<std::vector<EquipmentParams>>();
    auto v = std::make_shared<std::vector<float>>();
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const json& key = (*keys)[i];
      EquipmentParams param;
      const bool named = key.is_string() && TryParse(key.get<std::string>(), param);
      const bool numbered = key.is_number_integer() && IsMember<EquipmentParams>(key.get<std::int32_t>());
      if (numbered) param = static_cast<EquipmentParams>(key.get<std::int32_t>());
      if (!named && !numbered) {
        SetError(error, fmt::format("parameter {} is no EquipmentParams name", key.dump()));
        return false;
      }
      if (!(*values)[i].is_number()) {
        SetError(error, fmt::format("the value of {} must be a number", ToString(param)));
        return false;
      }
      k->push_back(param);
      v->push_back((*values)[i].get<float>());
    }
    p.equipmentParams = std::move(k);
    p.equipmentParamFloats = std::move(v);
  }

  if (const json* s = r.Find("eqSer"); s && !EqPassSerializable::FromJson(*s, p.eqSer, error)) return false;
  out = std::move(p);
  return true;
}

bool EquipmentPassport::ListFromJson(const json& j, std::vector<EquipmentPassport>& out, std::string* error) {
  if (!j.is_array()) {
    SetError(error, "a catalogue file must be a list of records");
    return false;
  }
  std::vector<EquipmentPassport> records;
  records.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string reason;
    EquipmentPassport record;
    if (!FromJson(j[i], record, &reason)) {
      SetError(error, fmt::format("record {}: {}", i, reason));
      return false;
    }
    records.push_back(std::move(record));
  }
  out.insert(out.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  return true;
}
