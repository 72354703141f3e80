#include "engine/platform/PrefsText.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/JsonText.h"

using nlohmann::json;

namespace {

constexpr const char* kSections[] = {"ints", "floats", "strings"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// A cursor over the text that finds where members begin and end without judging what is inside them.
struct Scanner {
  std::string_view text;
  std::size_t pos = 0;

  void SkipSpace() {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
  }
  bool Take(char c) {
    SkipSpace();
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  bool AtEnd() {
    SkipSpace();
    return pos >= text.size();
  }
  // A string token, quotes included; its contents are not checked here.
  std::optional<std::string_view> String() {
    SkipSpace();
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    const std::size_t start = pos++;
    while (pos < text.size()) {
      const char c = text[pos++];
      if (c == '\\') {
        ++pos;
      } else if (c == '"') {
        return text.substr(start, pos - start);
      }
    }
    return std::nullopt;
  }
  // One value of any kind: a string, a bracketed structure matched without recursion, or a bare word
  // (a number, a literal, or a word that is none, such as NaN).
  std::optional<std::string_view> Value() {
    SkipSpace();
    if (pos >= text.size()) return std::nullopt;
    const std::size_t start = pos;
    const char first = text[pos];
    if (first == '"') return String();
    if (first == '{' || first == '[') {
      std::string open;
      while (pos < text.size()) {
        const char c = text[pos];
        if (c == '"') {
          if (!String()) return std::nullopt;
          continue;
        }
        ++pos;
        if (c == '{' || c == '[') {
          open.push_back(c);
        } else if (c == '}' || c == ']') {
          if (open.empty() || open.back() != (c == '}' ? '{' : '[')) return std::nullopt;
          open.pop_back();
          if (open.empty()) return text.substr(start, pos - start);
        }
      }
      return std::nullopt;
    }
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != ',' && text[pos] != '}' && text[pos] != ']' &&
           text[pos] != ':')
      ++pos;
    if (pos == start) return std::nullopt;
    return text.substr(start, pos - start);
  }
};

struct Member {
  std::string_view key;
  std::string_view value;
};

// Walks the members of an object whose opening brace is next. False when the object's shape breaks;
// the members before the break have been handed on.
template <class OnMember>
bool Members(Scanner& s, OnMember&& onMember) {
  if (!s.Take('{')) return false;
  if (s.Take('}')) return true;
  for (;;) {
    const auto key = s.String();
    if (!key || !s.Take(':')) return false;
    const auto value = s.Value();
    if (!value) return false;
    onMember(Member{*key, *value});
    if (s.Take(',')) continue;
    return s.Take('}');
  }
}

bool FitsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= std::numeric_limits<int>::max();
}

bool FitsSection(std::string_view section, const json& value) {
  if (section == "ints") return FitsInt(value);
  if (section == "floats") return value.is_number() && std::isfinite(value.get<double>());
  return value.is_string();
}

// The key decoded; none when its text is no valid JSON string (a lone surrogate, a bad byte).
std::optional<std::string> Key(std::string_view raw) {
  json key = json::parse(raw, nullptr, false);
  if (!key.is_string()) return std::nullopt;
  return key.get<std::string>();
}

void AppendMember(std::string& out, const Member& m) {
  if (!out.empty()) out += ", ";
  out.append(m.key).append(": ").append(m.value);
}

}  // namespace

PrefsReadResult ReadPrefsText(std::string_view text) {
  PrefsReadResult result;
  result.data = json::object();
  for (const char* section : kSections) result.data[section] = json::object();

  // Bad members, already written as "key": value, per section and at the top.
  std::string badTop;
  std::string badIn[3];

  Scanner s{text};
  // A byte-order mark, as some editors put before the text, is no damage.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") s.pos = 3;
  bool shapeOk = Members(s, [&](const Member& top) {
    const std::optional<std::string> topKey = Key(top.key);
    int section = -1;
    for (int i = 0; i < 3; ++i)
      if (topKey == kSections[i]) section = i;
    if (section >= 0 && top.value.front() == '{') {
      Scanner inner{top.value};
      const bool sectionOk = Members(inner, [&](const Member& m) {
        const std::optional<std::string> key = Key(m.key);
        const json value = ParseJsonWithDepthLimit(m.value, 0);
        if (key && !value.is_discarded() && FitsSection(kSections[section], value)) {
          result.data[kSections[section]][*key] = value;
        } else {
          AppendMember(badIn[section], m);
          result.badEntries.push_back(std::string(kSections[section]) + "/" + std::string(m.key));
        }
      });
      // The outer scan matched the braces, so only a broken member inside can fail here.
      if (!sectionOk) {
        AppendMember(badTop, top);
        result.badEntries.push_back(std::string(top.key));
      }
      return;
    }
    const json value = ParseJsonWithDepthLimit(top.value, kPrefsMaxDepth);
    if (topKey && section < 0 && !value.is_discarded()) {
      result.data[*topKey] = value;
    } else {
      AppendMember(badTop, top);
      result.badEntries.push_back(std::string(top.key));
    }
  });
  if (shapeOk && !s.AtEnd()) shapeOk = false;

  if (!shapeOk) {
    result.damagedShape = true;
    result.aside = std::string(text);
    return result;
  }
  std::string aside;
  for (int i = 0; i < 3; ++i) {
    if (badIn[i].empty()) continue;
    if (!aside.empty()) aside += ",\n  ";
    aside += "\"" + std::string(kSections[i]) + "\": {" + badIn[i] + "}";
  }
  if (!badTop.empty()) {
    if (!aside.empty()) aside += ",\n  ";
    aside += badTop;
  }
  if (!aside.empty()) result.aside = "{\n  " + aside + "\n}\n";
  return result;
}

namespace {

void Indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

}  // namespace

std::string WritePrefsText(const json& data) {
  std::size_t size = 64;
  if (const auto it = data.find("strings"); it != data.end() && it->is_object())
    for (const auto& [key, value] : it->items())
      size += key.size() + (value.is_string() ? value.get_ref<const std::string&>().size() : 0) + 16;
  std::string out;
  out.reserve(size + size / 8);
  out += "{";
  bool firstTop = true;
  for (const auto& [name, members] : data.items()) {
    out += firstTop ? "\n" : ",\n";
    firstTop = false;
    Indent(out, 1);
    AppendJsonString(out, name);
    out += ": ";
    const bool section = name == "ints" || name == "floats" || name == "strings";
    if (!section || !members.is_object()) {
      out += DumpJson(members);
      continue;
    }
    if (members.empty()) {
      out += "{}";
      continue;
    }
    out += "{";
    bool first = true;
    for (const auto& [key, value] : members.items()) {
      out += first ? "\n" : ",\n";
      first = false;
      Indent(out, 2);
      AppendJsonString(out, key);
      out += ": ";
      if (value.is_string()) {
        AppendJsonString(out, value.get_ref<const std::string&>());
      } else {
        out += value.dump();
      }
    }
    out += "\n";
    Indent(out, 1);
    out += "}";
  }
  out += firstTop ? "}\n" : "\n}\n";
  return out;
}
