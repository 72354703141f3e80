/*
 * Turns a text script into input events sorted by frame. Load reads the file and hands its text to
 * Parse, which cuts it into lines, skips blank and comment lines and passes the others to
 * ParseLine. That splits a line into words, checks them by verb and appends one event, or two for
 * a key tap. A refused line adds nothing and is logged with its source and line number, and
 * parsing goes on with the next.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"

namespace {
// The words are views into the line, so they are valid only as long as the text behind it.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of the line leave start equal to i, which would otherwise add an empty
    // word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Accepts a word only when the whole of it is a number that fits T: "12x" stops before the end and
// is refused, as are an empty word, a leading '+' and an overflowing value.
template <class T>
std::optional<T> Number(std::string_view s) {
  T v{};
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// Nothing for any other word, so a misspelling is reported instead of passing as a release.
std::optional<bool> DownUp(std::string_view s) {
  if (s == "down") return true;
  if (s == "up") return false;
  return std::nullopt;
}

std::optional<TouchPhase> Phase(std::string_view s) {
  if (s == "began") return TouchPhase::Began;
  if (s == "moved") return TouchPhase::Moved;
  if (s == "stationary") return TouchPhase::Stationary;
  if (s == "ended") return TouchPhase::Ended;
  if (s == "canceled") return TouchPhase::Canceled;
  return std::nullopt;
}

// Names between the verb and the last word, joined back with single spaces ("Mouse X").
std::string JoinName(const std::vector<std::string_view>& w, std::size_t from, std::size_t to) {
  std::string name;
  for (std::size_t i = from; i < to; ++i) {
    if (!name.empty()) name += ' ';
    name += w[i];
  }
  return name;
}

// Returns the reason the line is refused, or an empty string when out holds the events.
std::string ParseLine(std::string_view line, std::vector<InputScript::Entry>& out) {
  const auto w = Split(line);
  if (w.size() < 2) return "expected <frame> <event>";
  const auto frame = Number<std::int64_t>(w[0]);
  if (!frame || *frame < 0) return fmt::format("bad frame number '{}'", w[0]);
  const std::string_view verb = w[1];
  InputEvent e;
  // Counts every word, the frame and verb included, so a key line needs exactly 4.
  auto need = [&](std::size_t n) { return w.size() == n; };

  if (verb == "key") {
    if (!need(4)) return "expected key down|up|tap <KeyCode>";
    const auto key = ParseKeyCode(w[3]);
    if (!key) return fmt::format("unknown key '{}'", w[3]);
    e.type = InputEvent::Type::Key;
    e.key = *key;
    if (w[2] == "tap") {
      // The release goes one frame later, and adding 1 to the largest frame number would overflow.
      if (*frame == std::numeric_limits<std::int64_t>::max()) return "a tap needs a frame after its own";
      e.down = true;
      // A tap at frame 5 becomes a press at 5 and a release at 6. It returns early, since the
      // shared push at the end would add a third event.
      out.push_back({*frame, e});
      e.down = false;
      out.push_back({*frame + 1, e});
      return {};
    }
    const auto d = DownUp(w[2]);
    if (!d) return fmt::format("expected down, up or tap, got '{}'", w[2]);
    e.down = *d;
  } else if (verb == "mouse" || verb == "mousedelta") {
    if (!need(4)) return fmt::format("expected {} <x> <y>", verb);
    const auto x = Number<float>(w[2]), y = Number<float>(w[3]);
    if (!x || !y) return "bad coordinates";
    e.type = verb == "mouse" ? InputEvent::Type::MouseMove : InputEvent::Type::MouseDelta;
    e.x = *x;
    e.y = *y;
  } else if (verb == "mousebutton") {
    if (!need(4)) return "expected mousebutton <0..6> down|up";
    const auto b = Number<int>(w[2]);
    const auto d = DownUp(w[3]);
    if (!b || *b < 0 || *b > 6) return fmt::format("bad mouse button '{}'", w[2]);
    if (!d) return fmt::format("expected down or up, got '{}'", w[3]);
    e.type = InputEvent::Type::MouseButton;
    e.id = *b;
    e.down = *d;
  } else if (verb == "scroll") {
    if (!need(3)) return "expected scroll <notches>";
    const auto d = Number<float>(w[2]);
    if (!d) return "bad scroll amount";
    e.type = InputEvent::Type::Scroll;
    e.y = *d;
  } else if (verb == "text") {
    // Takes the rest of the raw line instead of the split words, so spaces within and after the
    // text survive. The first "text" found is the verb, because the frame before it has already
    // passed as a number and holds no letters.
    const std::size_t at = line.find("text");
    std::string_view rest = line.substr(at + 4);
    // Drops just the one separator; with two spaces after the verb, the second belongs to the
    // typed text.
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty()) return "expected text <characters>";
    e.type = InputEvent::Type::Text;
    e.text = std::string(rest);
  } else if (verb == "touch") {
    if (!need(6)) return "expected touch <finger> <phase> <x> <y>";
    const auto id = Number<int>(w[2]);
    const auto p = Phase(w[3]);
    const auto x = Number<float>(w[4]), y = Number<float>(w[5]);
    if (!id || *id < 0) return fmt::format("bad finger id '{}'", w[2]);
    if (!p) return fmt::format("unknown touch phase '{}'", w[3]);
    if (!x || !y) return "bad coordinates";
    e.type = InputEvent::Type::Touch;
    e.id = *id;
    e.phase = *p;
    e.x = *x;
    e.y = *y;
  } else if (verb == "axis") {
    if (w.size() < 4) return "expected axis <name> <value>";
    const auto v = Number<float>(w.back());
    if (!v) return fmt::format("bad axis value '{}'", w.back());
    e.type = InputEvent::Type::Axis;
    // The value is the last word and all between it and the verb is the name: "10 axis Mouse X
    // 0.5" gives "Mouse X" and 0.5.
    e.text = JoinName(w, 2, w.size() - 1);
    e.x = *v;
  } else if (verb == "button") {
    if (w.size() < 4) return "expected button <name> down|up";
    const auto d = DownUp(w.back());
    if (!d) return fmt::format("expected down or up, got '{}'", w.back());
    e.type = InputEvent::Type::Button;
    e.text = JoinName(w, 2, w.size() - 1);
    e.down = *d;
  } else if (verb == "focus") {
    if (!need(3) || (w[2] != "on" && w[2] != "off")) return "expected focus on|off";
    e.type = InputEvent::Type::Focus;
    e.down = w[2] == "on";
  } else {
    return fmt::format("unknown event '{}'", verb);
  }
  // Reached only after every check for the verb has passed, so a refused line leaves out
  // untouched.
  out.push_back({*frame, std::move(e)});
  return {};
}
}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
  InputScript script;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // On a last line without a newline, end is the text's size, so this steps past it and ends the
    // loop even when the line is skipped.
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    // A '#' starts a comment only as the first character after any blanks; later in a line it is
    // part of the event, such as typed text.
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::string reason = ParseLine(line, script.entries_);
    if (!reason.empty()) Debug::LogError(fmt::format("{} line {}: {}", source, lineNumber, reason));
    if (end == text.size()) break;
  }
  // Lines may come in any frame order, and a tap's release can precede events of an earlier frame:
  // a tap at 5 and then another event at 5 are stored as 5, 6, 5. The sort is stable, so events of
  // one frame keep the script's order.
  std::stable_sort(script.entries_.begin(), script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

// A file that cannot be opened gives an empty script after one error. The path serves as the
// source name in the errors Parse logs.
InputScript InputScript::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError(fmt::format("Input script not found: {}", path.string()));
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}
