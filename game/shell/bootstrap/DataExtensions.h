#pragma once
#include <optional>
#include <string>

namespace CodeBase::Data {
/// The compact JSON text of a saved record (the profile's own writer).
template <class T>
std::string ToJson(const T& record) {
  return record.ToJson();
}
/// The record read back from such a text, or nothing when the text is not one.
template <class T>
std::optional<T> ToDeserialized(const std::string& text) {
  return T::FromJson(text);
}
}  // namespace CodeBase::Data
