#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
std::string Reference(const ordered_json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }
}  // namespace

TEST(JsonText, WritesWhatTheLibraryWritesForEveryKindOfValue) {
  const ordered_json values[] = {
      nullptr,
      true,
      0,
      -9223372036854775807LL - 1,
      18446744073709551615ULL,
      0.1,
      1e20,
      -0.0,
      3.0,
      1.5e-300,
      std::numeric_limits<double>::quiet_NaN(),
      "",
      "plain",
      ordered_json::object(),
      ordered_json::array(),
      ordered_json::parse(R"({"z":1,"a":[1,[2,{}],[]],"m":{"k":"v","e":{}},"Gold":777,"f":0.35})"),
      ordered_json{{"PlayersData", R"({"objects":[{"id":"a\"b","pos":{"x":0.5}}]})"}},
  };
  for (const ordered_json& v : values) {
    SCOPED_TRACE(Reference(v));
    EXPECT_EQ(DumpJson(v), Reference(v));
    EXPECT_EQ(DumpJson(json(v)), json(v).dump(-1, ' ', false, json::error_handler_t::replace));
  }
}

TEST(JsonText, EscapesAndMendsStringsAsTheLibraryDoes) {
  // Random bytes drawn mostly from the ranges where UTF-8 goes wrong: controls, quotes, lead bytes of
  // every length, continuation bytes and the bytes that are never valid.
  const unsigned char pool[] = {0x00, 0x01, 0x08, 0x09, 0x0a, 0x0c, 0x0d, 0x1f, 0x20, '"',  '\\',
                                'a',  0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2,
                                0xdf, 0xe0, 0xe1, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf4, 0xf5, 0xff};
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 12)(random), '\0');
    for (char& c : text)
      c = static_cast<char>(pool[std::uniform_int_distribution<std::size_t>(0, sizeof pool - 1)(random)]);
    std::string written;
    AppendJsonString(written, text);
    std::string hex;
    for (unsigned char c : text) hex += fmt::format("{:02x} ", c);
    ASSERT_EQ(written, Reference(text)) << hex;
  }
}

TEST(JsonText, AnyDepthIsWrittenAndMeasuredWithoutRecursion) {
  const std::size_t depth = 200000;
  json deep = json::array();
  for (std::size_t i = 1; i < depth; ++i) deep = json::array({std::move(deep)});
  const std::string text = DumpJson(deep);
  EXPECT_EQ(text, std::string(depth, '[') + std::string(depth, ']'));
  EXPECT_EQ(json_read::NestingDepth(text), depth);
  EXPECT_EQ(json_read::NestingDepth(R"({"a":"[[[{{{","b":[1,{"c":"\"]"}]})"), 3u);
  EXPECT_TRUE(ParseJsonWithDepthLimit(text, depth - 1).is_discarded());
  EXPECT_FALSE(ParseJsonWithDepthLimit("[[1]]", 2).is_discarded());
}

TEST(JsonText, ACachedLongTextIsWrittenAsIfEscapedAfreshAfterEveryEdit) {
  // Long texts of JSON-like runs with UTF-8 of every length and broken bytes, edited the ways a list of
  // rows is: a stretch replaced, rows added or taken at either end or in the middle, the text emptied.
  // Edits land anywhere, also inside a multi-byte character, so a reused stretch next to a change is
  // caught when it escaped differently.
  const std::string atoms[] = {"{\"id\":\"", "\",", "x", "0.125", "\\", "\n", "\x01", "\xD0\x96", "\xE2\x82\xAC",
                               "\xF0\x9F\x90\x9F", "\xE2\x82", "\xF0\x9F", "\xFF", "\xC0\xAF", "\xED\xA0\x80",
                               std::string(300, 'a')};
  std::mt19937 random(11);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
  auto piece = [&](std::size_t atomsCount) {
    std::string s;
    for (std::size_t i = 0; i < atomsCount; ++i) s += atoms[pick(std::size(atoms) - 1)];
    return s;
  };
  JsonStringCache cache;
  std::string text;
  for (int round = 0; round < 400; ++round) {
    const std::size_t at = pick(text.size());
    const std::size_t cut = std::min(text.size() - at, pick(round % 7 == 0 ? text.size() : 40));
    switch (round % 5) {
      case 0:  // a stretch replaced by one of another length
      case 1:
        text.replace(at, cut, piece(pick(6)));
        break;
      case 2:  // rows added
        text.insert(round % 2 ? text.size() : at, piece(20 + pick(200)));
        break;
      case 3:  // rows taken
        text.erase(at, cut);
        break;
      default:  // one byte changed, or the whole text replaced now and then
        if (round % 50 == 4) {
          text = round % 100 == 4 ? std::string() : piece(400);
        } else if (!text.empty()) {
          text[std::min(at, text.size() - 1)] = atoms[pick(std::size(atoms) - 1)][0];
        }
    }
    std::string cached = "prefix:";
    cache.Append(cached, text);
    std::string fresh = "prefix:";
    AppendJsonString(fresh, text);
    ASSERT_EQ(cached, fresh) << "round " << round << ", " << text.size() << " bytes";
  }
  // Every byte in turn made the continuation of a character cut short just before it, then put back:
  // whichever stretch is escaped again, the bytes before it must be read together with it.
  text.clear();
  while (text.size() < 5000) text += "ab\xD0" "c\xE2\x82" "\"" "\xF0\x9F\x90";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char was = text[i];
    for (const char now : {'\x96', was}) {
      text[i] = now;
      std::string cached, fresh;
      cache.Append(cached, text);
      AppendJsonString(fresh, text);
      ASSERT_EQ(cached, fresh) << "byte " << i;
    }
  }
}
