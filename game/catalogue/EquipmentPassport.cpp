/*
 * Converts catalogue records and per-item state to and from JSON, and gives access to a record's
 * numeric parameters, importable members and text keys. The field lists in the header drive nearly
 * all of it: each function defines a macro, expands the list with it, and the kind in each row
 * picks the matching reader, writer or assigner. Reading runs from text to document to list to
 * record, then to the nested state, and the first fault travels back up as the failure. Parameters
 * sit in two parallel lists held by shared pointers, so a change to an existing list reaches every
 * record holding it.
 */
#include "game/catalogue/EquipmentPassport.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/GameObject.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Callers may pass null when they only need the success flag; the message is then dropped.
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

// Members of the data form are read one by one so that a wrong kind names the member at fault;
// the first fault is the one reported.
struct Reader {
  // Held by reference, so the JSON object must outlive the reader.
  const json& object;
  std::string error;
  bool ok = true;

  // A member that is present but null counts as absent, so "num": null keeps the default just as
  // leaving it out does.
  const json* Find(const char* name) const {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
  }
  // Once ok is false the typed readers below return without touching their target. A caller can
  // therefore run a whole field list and test ok once at the end.
  void Fail(std::string message) {
    if (ok) error = std::move(message);
    ok = false;
  }
  // The readers from here on are named after the kinds in the field lists, because the macros use
  // the kind to choose the method. A new kind that is to be read through this struct needs a
  // method here.
  void Int(const char* name, std::int32_t& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (const auto n = json_read::Integer<std::int32_t>(*j)) out = *n;
    else Fail(fmt::format("{} must be a 32-bit integer", name));
  }
  void Float(const char* name, float& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (const auto f = json_read::Float(*j)) out = *f;
    else Fail(fmt::format("{} must be a number", name));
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
  // A text must be a member's name and a number must be a member's value, so an integer that
  // belongs to no member is refused instead of being cast.
  template <typename E>
  void Enum(const char* name, E& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (j->is_string()) {
      if (!TryParse(j->get<std::string>(), out))
        Fail(fmt::format("{} '{}' is no {} name", name, j->get<std::string>(), EnumTypeName(E{})));
      return;
    }
    if (const auto n = json_read::Integer<std::int32_t>(*j); n && IsMember<E>(*n)) {
      out = static_cast<E>(*n);
      return;
    }
    Fail(fmt::format("{} must be a {} name or value", name, EnumTypeName(E{})));
  }
  // An axis that is left out keeps what the target already holds: {"y": 2} read into a vector of
  // zeros gives (0, 2, 0). Other names inside the object are ignored.
  void Vec(const char* name, Vector3& out) {
    const json* j = Find(name);
    if (!j || !ok) return;
    if (!j->is_object()) {
      Fail(fmt::format("{} must be an object with x, y and z", name));
      return;
    }
    for (int i = 0; i < 3; ++i) {
      const char* axis = i == 0 ? "x" : i == 1 ? "y" : "z";
      auto it = j->find(axis);
      if (it == j->end()) continue;
      const auto f = json_read::Float(*it);
      if (!f) {
        Fail(fmt::format("{}.{} must be a number", name, axis));
        return;
      }
      out[i] = *f;
    }
  }
  // Stops at the first name that is not in the list, since Fail clears the ok flag that the loop
  // tests.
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
  // A number is taken as the whole flag set and is not compared with the names, because a
  // combination of flags need not equal any single member.
  if (j.is_number()) {
    const auto n = json_read::Integer<std::int32_t>(j);
    if (!n) SetError(error, "special_offer must be a 32-bit integer");
    else out = static_cast<SpecialOffer>(*n);
    return n.has_value();
  }
  // Flags gather in a local and reach the target only at the end, so a bad name halfway through a
  // list leaves the target as it was. An empty list gives none.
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

// Produces the list form that ReadOffer accepts.
ordered_json OfferToJson(SpecialOffer flags) {
  ordered_json names = ordered_json::array();
  for (const auto& m : AllMembers<SpecialOffer>())
    if (HasFlag(flags, m.value)) names.push_back(m.name);
  return names;
}

}  // namespace

namespace {
// Serves the per-item state, where an enumeration is saved as its number; the catalogue form goes
// through RecordMemberJson and writes the category and type by name.
template <class T>
ordered_json MemberJson(const T& value) {
  if constexpr (std::is_same_v<T, Vector3>) return VecToJson(value);
  else if constexpr (std::is_enum_v<T>) return static_cast<std::int32_t>(value);
  else return value;
}
}  // namespace

ordered_json EqPassSerializable::ToJson() const {
  ordered_json j;
// The member's own identifier becomes the JSON key here and in FromJson. Renaming a member in the
// field list therefore changes the saved form, and a value stored under the old key would no
// longer be found.
#define LD_WRITE(kind, type, name, init) j[#name] = MemberJson(name);
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_WRITE)
#undef LD_WRITE
  return j;
}

// Unlike a catalogue record, the state is not checked for unknown members; extra names are
// ignored.
Result<EqPassSerializable> EqPassSerializable::FromJson(const json& j) {
  if (!j.is_object()) return Failure{"eqSer must be an object"};
  EqPassSerializable s;
  Reader r{j, {}};
// A row such as (Int, std::int32_t, amount, 0) expands to r.Int("amount", s.amount).
#define LD_READ(kind, type, name, init) r.kind(#name, s.name);
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_READ)
#undef LD_READ
  if (!r.ok) return Failure{std::move(r.error)};
  return s;
}

EquipmentPassport EquipmentPassport::Clone() const {
  EquipmentPassport copy = *this;
  copy.eqSer = eqSer.Clone();
  return copy;
}

std::map<EquipmentParams, float> EquipmentPassport::floatParams() const {
  std::map<EquipmentParams, float> result;
  if (!equipmentParams || !equipmentParamFloats) return result;
  // The lists can differ in length, for instance when set directly, so only positions that exist
  // in both are paired.
  const std::size_t n = std::min(equipmentParams->size(), equipmentParamFloats->size());
  // emplace does not overwrite, which is what lets the first of two equal keys win, in line with
  // GetParam.
  for (std::size_t i = 0; i < n; ++i) result.emplace((*equipmentParams)[i], (*equipmentParamFloats)[i]);
  return result;
}

// A key beyond the end of the value list counts as missing: with three keys and two values, the
// third key yields none, and HasParam is false for it, until SetParam gives it a value.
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
  // A list created here belongs to this record alone. A clone taken while the pointer was still
  // null keeps its null, so sharing begins with clones made afterwards.
  if (!equipmentParams) equipmentParams = std::make_shared<std::vector<EquipmentParams>>();
  if (!equipmentParamFloats) equipmentParamFloats = std::make_shared<std::vector<float>>();
  for (std::size_t i = 0; i < equipmentParams->size(); ++i) {
    if ((*equipmentParams)[i] != key) continue;
    // A key list longer than the value list gets the missing values padded, so the key keeps
    // the position it already has.
    if (i >= equipmentParamFloats->size()) equipmentParamFloats->resize(i + 1, 0.0f);
    (*equipmentParamFloats)[i] = value;
    // Returning at the first match leaves later duplicates of the key untouched; the lookups never
    // reach those either.
    return;
  }
  equipmentParams->push_back(key);
  equipmentParamFloats->push_back(value);
}

void EquipmentPassport::SetDictionaryFloat(std::string_view key, std::string_view value) {
  // The check also protects the substr below, which throws when its start lies past the end of the
  // text. A key of one character passes it and is looked up as an empty name.
  if (key.empty()) return;
  EquipmentParams param;
  if (!TryParse(key.substr(1), param)) return;
  float parsed = 0.0f;
  const char* first = value.data();
  const char* last = value.data() + value.size();
  // std::from_chars does not accept a leading plus sign, so "+1.5" is read from the 1 onwards.
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, parsed);
  // The number must use up the whole text: "1.5" is stored, while "1.5x", " 1.5" and an empty text
  // change nothing.
  if (ec != std::errc{} || end != last || first == last) return;
  SetParam(param, parsed);
}

namespace {

// The members an import may set by name, with the kinds each accepts.
template <typename Record>
bool AssignField(Record& record, std::string_view name, const AttributeValue& val, bool& applied);

// A float loses its fraction towards zero, so 2.9 stores 2 and -2.9 stores -2. On a false return
// the field is unchanged, which the callers below rely on.
bool AssignInt(std::int32_t& field, const AttributeValue& val) {
  if (auto* i = std::get_if<std::int32_t>(&val)) field = *i;
  else if (auto* f = std::get_if<float>(&val)) {
    // Only a float an integer can hold converts; any other is no value for the member.
    const float t = std::trunc(*f);
    // The upper bound is exclusive because 2147483647 has no exact float form and the nearest
    // float is already one too large. Writing the range as a negated test also turns away NaN, for
    // which both comparisons are false. Casting such values would be undefined behaviour.
    if (!(t >= -2147483648.0f && t < 2147483648.0f)) return false;
    field = static_cast<std::int32_t>(t);
  } else return false;
  return true;
}
// Integers above 16777216 in magnitude may be rounded, since a float holds 24 significant bits.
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

// The runtime objects, the parameter lists and the state record exist but take no plain value.
bool AssignNone(const AttributeValue&) { return false; }
// One entry for each kind used in either field list; LD_TRY pastes the kind onto this prefix, so a
// new kind without an entry here does not compile.
#define LD_ASSIGN_String AssignString
#define LD_ASSIGN_Int AssignInt
#define LD_ASSIGN_Float AssignFloat
#define LD_ASSIGN_Bool AssignBool
#define LD_ASSIGN_Enum AssignEnum
#define LD_ASSIGN_Offer AssignEnum
#define LD_ASSIGN_Vec(field, val) AssignNone(val)
#define LD_ASSIGN_Runtime(field, val) AssignNone(val)
#define LD_ASSIGN_ParamKeys(field, val) AssignNone(val)
#define LD_ASSIGN_ParamValues(field, val) AssignNone(val)
#define LD_ASSIGN_State(field, val) AssignNone(val)

// Returns true as soon as the name is known, whether or not the value fitted; applied carries that
// second answer. Names are those of the data form, so the icon path is reached as "icon" and not
// as "iconPath".
template <>
bool AssignField(EquipmentPassport& p, std::string_view name, const AttributeValue& val, bool& applied) {
#define LD_TRY(kind, type, member, dataName, init) \
  if (name == dataName) {                          \
    applied = LD_ASSIGN_##kind(p.member, val);     \
    return true;                                   \
  }
  LD_EQUIPMENT_PASSPORT_FIELDS(LD_TRY)
#undef LD_TRY
  return false;
}

// The state has no separate data names, so the member identifiers themselves are compared.
template <>
bool AssignField(EqPassSerializable& s, std::string_view name, const AttributeValue& val, bool& applied) {
#define LD_TRY(kind, type, member, init)       \
  if (name == #member) {                       \
    applied = LD_ASSIGN_##kind(s.member, val); \
    return true;                               \
  }
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_TRY)
#undef LD_TRY
  return false;
}

}  // namespace

void EquipmentPassport::SetIntAttribute(std::string_view _name, const AttributeValue& val) {
  bool applied = false;
  // The record is searched before its state, so a name found in both, such as "num", sets the
  // record's member and never the state's. A known name with an unsuitable value also ends the
  // search here, without a log line.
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

namespace {
// These overloads choose the data form by member type. A plain function is preferred to the
// template further down when both match equally well, so a type needing special treatment only
// needs its own overload.
ordered_json RecordMemberJson(const SpecialOffer& flags) { return OfferToJson(flags); }
// Runtime members are never written; this only lets the field list name them in one statement.
[[maybe_unused]] ordered_json RecordMemberJson(const Ref<GameObject>&) { return nullptr; }
ordered_json RecordMemberJson(const std::shared_ptr<std::vector<EquipmentParams>>& keys) {
  ordered_json names = ordered_json::array();
  if (keys)
    for (auto k : *keys) names.push_back(ToString(k));
  return names;
}
// A missing list is written as an empty array, like the keys above. Reading the record back then
// gives two empty lists in place of null pointers, and lookups treat both the same.
ordered_json RecordMemberJson(const std::shared_ptr<std::vector<float>>& values) {
  return values ? ordered_json(*values) : ordered_json::array();
}
ordered_json RecordMemberJson(const EqPassSerializable& s) { return s.ToJson(); }
ordered_json RecordMemberJson(EquipmentCategory v) { return ToString(v); }
ordered_json RecordMemberJson(EquipmentType v) { return ToString(v); }
template <class T>
ordered_json RecordMemberJson(const T& v) {
  return v;
}

// The parameter lists are read together: keys by name or number, values as numbers, one each.
bool ReadParams(const json* keys, const json* values, EquipmentPassport& p, std::string& error) {
  if (!keys && !values) return true;
  if (!keys || !values || !keys->is_array() || !values->is_array()) {
    error = "equipmentParams and equipmentParamFloats must both be lists";
    return false;
  }
  if (keys->size() != values->size()) {
    error = fmt::format("{} parameter keys but {} values", keys->size(), values->size());
    return false;
  }
  auto k = std::make_shared<std::vector<EquipmentParams>>();
  auto v = std::make_shared<std::vector<float>>();
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& key = (*keys)[i];
    EquipmentParams param;
    const bool named = key.is_string() && TryParse(key.get<std::string>(), param);
    const auto number = json_read::Integer<std::int32_t>(key);
    const bool numbered = number && IsMember<EquipmentParams>(*number);
    if (numbered) param = static_cast<EquipmentParams>(*number);
    if (!named && !numbered) {
      error = fmt::format("parameter {} is no EquipmentParams name", key.dump());
      return false;
    }
    const auto value = json_read::Float((*values)[i]);
    if (!value) {
      error = fmt::format("the value of {} must be a number", ToString(param));
      return false;
    }
    k->push_back(param);
    v->push_back(*value);
  }
  p.equipmentParams = std::move(k);
  p.equipmentParamFloats = std::move(v);
  return true;
}
}  // namespace

ordered_json EquipmentPassport::ToJson() const {
  ordered_json j;
// The runtime test does not remove the statement from compilation, because this is not a template;
// it only keeps the line from running.
#define LD_WRITE(kind, type, member, name, init) \
  if constexpr (std::string_view(#kind) != "Runtime") j[name] = RecordMemberJson(member);
  LD_EQUIPMENT_PASSPORT_FIELDS(LD_WRITE)
#undef LD_WRITE
  return j;
}

Result<EquipmentPassport> EquipmentPassport::FromJson(const json& j) {
  if (!j.is_object()) return Failure{"a record must be an object"};
  EquipmentPassport p;
  Reader r{j, {}};
  // The names of runtime members are part of this list too, so they pass the check, but nothing
  // below reads them.
  r.Unknown({
#define LD_NAME(kind, type, member, name, init) name,
      LD_EQUIPMENT_PASSPORT_FIELDS(LD_NAME)
#undef LD_NAME
  });
  std::string error;
  // The plain members first, then the members whose form takes more than one check.
#define LD_READ_Enum(member, name) r.Enum(name, p.member);
#define LD_READ_String(member, name) r.String(name, p.member);
#define LD_READ_Int(member, name) r.Int(name, p.member);
#define LD_READ_Float(member, name) r.Float(name, p.member);
#define LD_READ_Bool(member, name) r.Bool(name, p.member);
// These kinds expand to nothing. The offer, the parameter lists and the state are read after the
// plain members, and runtime members keep their empty defaults.
#define LD_READ_Offer(member, name)
#define LD_READ_Runtime(member, name)
#define LD_READ_ParamKeys(member, name)
#define LD_READ_ParamValues(member, name)
#define LD_READ_State(member, name)
#define LD_READ(kind, type, member, name, init) LD_READ_##kind(member, name)
  LD_EQUIPMENT_PASSPORT_FIELDS(LD_READ)
#undef LD_READ
  if (!r.ok) return Failure{std::move(r.error)};
  // Find reports an absent or null offer as null, which skips ReadOffer and leaves the default of
  // none.
  if (const json* offer = r.Find("special_offer"); offer && !ReadOffer(*offer, p.special_offer, &error))
    return Failure{std::move(error)};
  if (!ReadParams(r.Find("equipmentParams"), r.Find("equipmentParamFloats"), p, error)) return Failure{std::move(error)};
  if (const json* s = r.Find("eqSer")) {
    auto state = EqPassSerializable::FromJson(*s);
    if (!state) return Failure{state.error()};
    p.eqSer = std::move(*state);
  }
  return p;
}

Result<std::vector<EquipmentPassport>> EquipmentPassport::ListFromJson(const json& j) {
  if (!j.is_array()) return Failure{"a catalogue file must be a list of records"};
  std::vector<EquipmentPassport> records;
  records.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    auto record = FromJson(j[i]);
    // Positions count from zero, so a fault in the first entry is reported as "record 0", followed
    // by the reason from FromJson.
    if (!record) return Failure{fmt::format("record {}: {}", i, record.error())};
    records.push_back(std::move(*record));
  }
  return records;
}

Result<std::vector<EquipmentPassport>> EquipmentPassport::ListFromText(std::string_view text) {
  // A record nests four levels at most; a deeper text is damage and must not reach the recursive
  // parts of the JSON library.
  if (json_read::NestingDepth(text) > 16) return Failure{"nested too deeply"};
  // With exceptions switched off, a syntax error comes back as a discarded value, which has to be
  // tested before the document is used.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return Failure{"not valid JSON"};
  return ListFromJson(document);
}
