#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

/// JSON with members in insertion order and floats kept as 32-bit floats, so the saved profile
/// writes its fields in declaration order and "0.1" stays "0.1".
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

/// The saved text as it is read: numbers as doubles, so that a number no float can hold is one bad
/// field rather than a text that cannot be read at all.
using SaveReadJson = nlohmann::ordered_json;

/// How saved records read and write their fields: by name, and every read says whether the value
/// was good. A member of the wrong kind or out of range keeps the field's default, the rest of the
/// record still loads, and the caller learns which field was bad so that the original text can be
/// kept aside.
namespace save_json {

template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {
  using Element = T;
};

template <class T>
SaveJson WriteValue(const T& field) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(field);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return field;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(field);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<float>(field);
  } else if constexpr (IsOptionalVector<T>::value) {
    SaveJson arr = SaveJson::array();
    if (field)
      for (const auto& e : *field) arr.push_back(WriteValue(e));
    return arr;
  } else {
    return field.ToJson();
  }
}

/// Reads `v` into `field`. False when the value is not of the field's kind or range (the field
/// then keeps what it had); a list keeps its good elements, a nested record its good members.
template <class T>
bool ReadValue(const SaveReadJson& v, T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return false;
    field = v.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    // Enumerations are saved as their numbers; a number of a newer build's member is kept as it is.
    const auto n = json_read::Integer<std::underlying_type_t<T>>(v);
    if (!n) return false;
    field = static_cast<T>(*n);
  } else if constexpr (std::is_integral_v<T>) {
    const auto n = json_read::Integer<T>(v);
    if (!n) return false;
    field = *n;
  } else if constexpr (std::is_floating_point_v<T>) {
    const auto f = json_read::Float(v);
    if (!f) return false;
    field = static_cast<T>(*f);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) return false;
    field = v.get<std::string>();
  } else if constexpr (IsOptionalVector<T>::value) {
    if (!v.is_array()) return false;
    field.emplace();
    bool good = true;
    for (const auto& e : v) {
      typename IsOptionalVector<T>::Element item{};
      good = ReadValue(e, item) && good;
      field->push_back(std::move(item));
    }
    return good;
  } else {
    if (!v.is_object()) return false;
    return T::FromJson(v, field);
  }
  return true;
}

/// Reads the member `name` of a nested record; an absent or null member keeps the default and
/// counts as good, as records of older builds lack newer members.
template <class T>
bool Read(const SaveReadJson& obj, const char* name, T& field) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return true;
  return ReadValue(*it, field);
}

}  // namespace save_json
