#pragma once
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

/// How deep the arrays and objects of a JSON text nest (0 for a scalar), read without building
/// anything and without recursion, so that any length of text is safe to ask about. Brackets inside
/// strings do not count; the text need not be valid JSON.
std::size_t JsonNestingDepth(std::string_view text);

/// Parses JSON whose nesting stays within maxDepth. Anything deeper, or text that does not parse,
/// gives a discarded value (is_discarded()) instead of a tree that the writer and the destructor
/// would have to walk without end.
nlohmann::json ParseJsonWithDepthLimit(std::string_view text, std::size_t maxDepth);
nlohmann::ordered_json ParseOrderedJsonWithDepthLimit(std::string_view text, std::size_t maxDepth);
