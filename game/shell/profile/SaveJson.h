#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

/// JSON with members in insertion order and floats kept as 32-bit floats, so the saved profile
/// writes its fields in declaration order and "0.1" stays "0.1".
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

/// How saved records read and write their fields: by name, a missing or ill-typed member keeps
/// the field's default, so a record of an older build loads into a newer one.
namespace save_json {

template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {
  using Element = T;
};

template <class T>
void ReadValue(const SaveJson& v, T& field);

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

template <class T>
void ReadValue(const SaveJson& v, T& field) {
  if (v.is_null()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (v.is_boolean()) field = v.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (v.is_number_integer()) field = static_cast<T>(v.get<std::int64_t>());
  } else if constexpr (std::is_integral_v<T>) {
    if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) field = static_cast<T>(n);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (v.is_number()) field = static_cast<T>(v.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.is_string()) field = v.get<std::string>();
  } else if constexpr (IsOptionalVector<T>::value) {
    if (!v.is_array()) return;
    field.emplace();
    for (const auto& e : v) {
      typename IsOptionalVector<T>::Element item{};
      ReadValue(e, item);
      field->push_back(std::move(item));
    }
  } else {
    if (v.is_object()) field = T::FromJson(v);
  }
}

template <class T>
void Read(const SaveJson& obj, const char* name, T& field) {
  auto it = obj.find(name);
  if (it != obj.end()) ReadValue(*it, field);
}

}  // namespace save_json
