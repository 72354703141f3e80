#pragma once
#include <charconv>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

/// Parses JSON whose nesting stays within maxDepth (as json_read::NestingDepth counts it). Anything
/// deeper, or text that does not parse,
/// gives a discarded value (is_discarded()) instead of a tree that the writer and the destructor
/// would have to walk without end.
nlohmann::json ParseJsonWithDepthLimit(std::string_view text, std::size_t maxDepth);
nlohmann::ordered_json ParseOrderedJsonWithDepthLimit(std::string_view text, std::size_t maxDepth);

/// Appends text as a JSON string, quotes included, as the JSON library writes it with its replacing
/// error handler and no ASCII escaping: a byte that is no valid UTF-8 (and the valid start of a sequence
/// it cuts short) becomes U+FFFD. One pass over the text, copying the runs that need no escape.
void AppendJsonString(std::string& out, std::string_view text);

/// Writes one long text that changes a little at a time (the owned items inside the profile) as a JSON
/// string, byte for byte what AppendJsonString writes, escaping again only the stretch that differs
/// from the text of the last call.
class JsonStringCache {
 public:
  void Append(std::string& out, std::string_view text);

 private:
  struct Mark {
    std::size_t source;   // where a piece starts in the text
    std::size_t escaped;  // where its escaped form starts
  };
  void Update(std::string_view text);
  /// Escapes text[from, to) onto `escaped`, which will stand at `at` in the whole, in pieces.
  static void EscapePieces(std::string_view text, std::size_t from, std::size_t to, std::size_t at,
                           std::string& escaped, std::vector<Mark>& marks);

  std::string source_;
  std::string escaped_;
  std::vector<Mark> marks_;
};

/// The value as compact JSON text, byte for byte what the library's dump(-1, ' ', false, replace) gives,
/// in a fraction of its time for long strings, and walked without recursion, so any depth is safe.
template <class Json>
std::string DumpJson(const Json& value);

namespace json_text_detail {
template <class Json>
void AppendScalar(std::string& out, const Json& v) {
  using nlohmann::detail::value_t;
  switch (v.type()) {
    case value_t::string:
      AppendJsonString(out, v.template get_ref<const typename Json::string_t&>());
      break;
    case value_t::boolean:
      out += v.template get<bool>() ? "true" : "false";
      break;
    case value_t::number_integer:
    case value_t::number_unsigned: {
      char digits[24];
      const auto r =
          v.is_number_unsigned()
              ? std::to_chars(digits, digits + sizeof digits, v.template get<typename Json::number_unsigned_t>())
              : std::to_chars(digits, digits + sizeof digits, v.template get<typename Json::number_integer_t>());
      out.append(digits, r.ptr);
      break;
    }
    // Floats keep the library's own shortest form; they are few and short.
    case value_t::number_float:
      out += v.dump();
      break;
    default:
      out += "null";
      break;
  }
}
}  // namespace json_text_detail

template <class Json>
std::string DumpJson(const Json& root) {
  std::string out;
  struct Frame {
    const Json* container;
    typename Json::const_iterator next;
  };
  std::vector<Frame> stack;
  const auto open = [&](const Json& v) {
    if (v.is_object() || v.is_array()) {
      out += v.is_object() ? '{' : '[';
      stack.push_back(Frame{&v, v.begin()});
    } else {
      json_text_detail::AppendScalar(out, v);
    }
  };
  open(root);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.container->end()) {
      out += top.container->is_object() ? '}' : ']';
      stack.pop_back();
      continue;
    }
    if (top.next != top.container->begin()) out += ',';
    const auto it = top.next++;
    if (top.container->is_object()) {
      AppendJsonString(out, it.key());
      out += ':';
    }
    open(*it);  // may grow the stack: top is not used after this
  }
  return out;
}
