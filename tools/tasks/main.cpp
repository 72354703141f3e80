// The task list tool: writes the shipped "tasks" object stream from its readable source, and prints
// any object stream as JSON so that a stream from another writer can be inspected.
//   tasklist write SOURCE.json OUT   the source is {"TutorialTask": [{name, cnt, rewarded, equipmentType, equipmentCategory}]}
//   tasklist dump FILE               every record of the stream, references kept as {"$ref": id}
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/screens/tasks/ObjectStream.h"
#include "game/screens/tasks/TaskListStream.h"

namespace {

using nlohmann::ordered_json;

// Fails only when the file cannot be opened. An empty file succeeds and leaves out empty, so
// judging the content is up to the parser.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// References come out as ids and are not followed, so objects that point at each other cannot
// cause endless recursion here.
ordered_json ValueJson(const ObjectStream::Value& v) {
  using namespace ObjectStream;
  return std::visit(
      [](const auto& x) -> ordered_json {
        using T = std::decay_t<decltype(x)>;
        // Types without a plain JSON form are picked out first. The last branch relies on implicit
        // conversion, so a new alternative that JSON cannot hold fails to compile until it gets
        // its own branch.
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, ObjectRef>) return ordered_json{{"$ref", x.id}};
        else if constexpr (std::is_same_v<T, Char>) return ordered_json{{"$char", x.utf8}};
        else return x;
      },
      v);
}

// Only binaryType is always present; a zero or empty field is left out, so a missing key stands
// for that value.
ordered_json TypeJson(const ObjectStream::MemberType& t) {
  ordered_json j{{"binaryType", t.binaryType}};
  if (t.primitiveType) j["primitiveType"] = t.primitiveType;
  if (!t.className.empty()) j["class"] = t.className;
  if (t.libraryId) j["library"] = t.libraryId;
  return j;
}

// Errors go to stderr and return 1 before anything is printed, so stdout receives JSON only after
// the stream was read.
int Dump(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(path, bytes)) {
    std::cerr << "tasklist: cannot read " << path << "\n";
    return 1;
  }
  const ObjectStream::ReadResult r = ObjectStream::Read(bytes);
  if (!r.stream) {
    std::cerr << "tasklist: " << path << ": " << r.error << "\n";
    return 1;
  }
  ordered_json out{{"root", r.stream->rootId}};
  ordered_json libs = ordered_json::object();
  // JSON object keys must be strings, hence the conversion: id 3 becomes the key "3".
  for (const auto& [id, name] : r.stream->libraries) libs[std::to_string(id)] = name;
  out["libraries"] = libs;
  ordered_json objects = ordered_json::array();
  for (const auto& [id, obj] : r.stream->objects) {
    ordered_json o{{"id", id}};
    switch (obj.kind) {
      case ObjectStream::Kind::String:
        o["string"] = obj.text;
        break;
      case ObjectStream::Kind::Class: {
        o["class"] = obj.layout->name;
        if (obj.layout->libraryId) o["library"] = obj.layout->libraryId;
        ordered_json members = ordered_json::object();
        // Names and values are matched by position, so values must hold at least one entry per
        // member name. The ordered JSON type keeps the members in layout order.
        for (std::size_t i = 0; i < obj.layout->memberNames.size(); ++i)
          members[obj.layout->memberNames[i]] = ValueJson(obj.values[i]);
        o["members"] = members;
        break;
      }
      case ObjectStream::Kind::Array: {
        o["array"] = TypeJson(obj.elementType);
        o["lengths"] = obj.lengths;
        ordered_json items = ordered_json::array();
        // The items stay one flat list whatever lengths holds; no nesting is rebuilt from it.
        for (const auto& v : obj.values) items.push_back(ValueJson(v));
        o["items"] = items;
        break;
      }
    }
    objects.push_back(o);
  }
  out["objects"] = objects;
  // Reading the stream as a task list is an extra. If that fails, the "TutorialTask" key is left
  // out and the dump still succeeds, which keeps streams with other content printable.
  const TaskListStream::ReadResult tasks = TaskListStream::FromStream(*r.stream);
  if (tasks.error.empty()) {
    ordered_json list = ordered_json::array();
    for (const auto& t : tasks.list.TutorialTask)
      list.push_back({{"name", t.name}, {"cnt", t.cnt}, {"rewarded", t.rewarded}, {"equipmentType", t.equipmentType},
                      {"equipmentCategory", t.equipmentCategory}});
    out["TutorialTask"] = list;
  }
  // With the default handler, dump throws on invalid UTF-8; replace puts U+FFFD in its place, so
  // damaged text can still be inspected. Valid non-ASCII text is printed unescaped.
  std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}

// Parses, checks, serializes and reads back in memory before the target is opened, since opening
// truncates it. A failure in any of those steps leaves an existing target as it was.
int Write(const std::string& source, const std::string& target) {
  std::ifstream in(source);
  if (!in) {
    std::cerr << "tasklist: cannot read " << source << "\n";
    return 1;
  }
  TutorialDataList list;
  try {
    const auto j = nlohmann::json::parse(in);
    // A missing name, cnt or rewarded throws, while the two equipment fields may be absent and
    // become empty strings. One bad entry rejects the whole source, because the catch is outside
    // the loop.
    for (const auto& t : j.at("TutorialTask"))
      list.TutorialTask.emplace_back(t.at("name").get<std::string>(), t.at("cnt").get<std::int32_t>(),
                                     t.at("rewarded").get<std::int32_t>(), t.value("equipmentType", std::string()),
                                     t.value("equipmentCategory", std::string()));
  } catch (const std::exception& e) {
    std::cerr << "tasklist: " << source << ": " << e.what() << "\n";
    return 1;
  }
  if (list.TutorialTask.empty()) {
    std::cerr << "tasklist: " << source << " holds no task\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes = TaskListStream::Write(list);
  // What we ship must read back as written.
  if (TaskListStream::Read(bytes).list.TutorialTask != list.TutorialTask) {
    std::cerr << "tasklist: the written stream does not read back\n";
    return 1;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends up here: it sets the stream's fail state, and the write then does
  // nothing.
  if (!out) {
    std::cerr << "tasklist: cannot write " << target << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The size is tested before args[0] is touched, so a call without arguments falls through to the
  // usage text and returns 2, distinct from the 1 of a failed command.
  if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  std::cerr << "usage: tasklist write SOURCE.json OUT | tasklist dump FILE\n";
  return 2;
}
