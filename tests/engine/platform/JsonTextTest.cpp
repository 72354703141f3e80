#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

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
  EXPECT_EQ(JsonNestingDepth(text), depth);
  EXPECT_EQ(JsonNestingDepth(R"({"a":"[[[{{{","b":[1,{"c":"\"]"}]})"), 3u);
  EXPECT_TRUE(ParseJsonWithDepthLimit(text, depth - 1).is_discarded());
  EXPECT_FALSE(ParseJsonWithDepthLimit("[[1]]", 2).is_discarded());
}
