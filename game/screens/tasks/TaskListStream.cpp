/*
 * Converts a task list between its in-memory form and an object stream. Reading passes the bytes
 * through the stream parser to FromStream, which walks from root to list to array to tasks by
 * resolving object references; its helpers throw on the first mismatch, and FromStream turns that
 * into an error text. Writing builds no object graph: Write emits the records straight into a byte
 * buffer in a fixed order, numbering objects as it goes, while Writer remembers which texts it has
 * written.
 */
#include "game/screens/tasks/TaskListStream.h"

#include <cstring>
#include <limits>
#include <map>

namespace TaskListStream {

namespace {

using namespace ObjectStream;

// Carries a failure from the helpers up to FromStream, which catches it; a helper called outside
// that try block would let it escape.
struct Bad {
  std::string what;
};

/// The class name without its namespace: other writers may qualify it.
bool NamedAs(const Object& obj, std::string_view name) {
  if (obj.kind != Kind::Class || !obj.layout) return false;
  const std::string& n = obj.layout->name;
  if (n == name) return true;
  // The size test comes first so that the index of the character before the suffix can't wrap.
  // That character must be a dot: "Game.TutorialData" matches "TutorialData", "MyTutorialData"
  // does not.
  return n.size() > name.size() && n.compare(n.size() - name.size(), name.size(), name) == 0 &&
         n[n.size() - name.size() - 1] == '.';
}

// A null pointer, a plain value, an unknown id and an object of another kind all throw, so callers
// use the result unchecked.
const Object& Deref(const Stream& s, const Value* v, Kind kind, const std::string& what) {
  const auto* ref = v ? std::get_if<ObjectRef>(v) : nullptr;
  if (!ref) throw Bad{what + " is not an object"};
  const Object* obj = s.Find(ref->id);
  if (!obj || obj->kind != kind) throw Bad{what + " is not the expected kind of object"};
  return *obj;
}

// A number may be held signed or unsigned, so both forms are tried and range-checked before
// narrowing; 3000000000 is refused instead of wrapping to a negative value.
std::int32_t Int(const Value* v, const std::string& what) {
  if (v) {
    if (const auto* i = std::get_if<std::int64_t>(v); i && *i >= INT32_MIN && *i <= INT32_MAX)
      return static_cast<std::int32_t>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(v); u && *u <= INT32_MAX) return static_cast<std::int32_t>(*u);
  }
  throw Bad{what + " is not a 32-bit whole number"};
}

/// A string member: a string record, a reference to one, or null (read as empty).
std::string Text(const Stream& s, const Value* v, const std::string& what) {
  if (!v) throw Bad{what + " is missing"};
  if (std::holds_alternative<std::monostate>(*v)) return {};
  if (const auto* t = std::get_if<std::string>(v)) return *t;
  return Deref(s, v, Kind::String, what).text;
}

const Value* Member(const Object& obj, std::string_view name, const std::string& owner) {
  const Value* v = obj.Member(name);
  if (!v) throw Bad{owner + " has no member " + std::string(name)};
  return v;
}

}  // namespace

ReadResult FromStream(const ObjectStream::Stream& s) {
  ReadResult result;
  try {
    const Object* root = s.Find(s.rootId);
    if (!root || !NamedAs(*root, "TutorialDataList")) throw Bad{"the root object is not a TutorialDataList"};
    const Object& list = Deref(s, Member(*root, "TutorialTask", "TutorialDataList"), Kind::Class, "TutorialTask");
    const Object& items = Deref(s, Member(list, "_items", "the task list"), Kind::Array, "_items");
    if (items.lengths.size() != 1) throw Bad{"_items is not a single-dimension array"};
    const std::int32_t size = Int(Member(list, "_size", "the task list"), "_size");
    // Checked before the loop because _size comes from the data and bounds the indexing below. The
    // array may be longer: with 5 tasks in 8 slots, slots 5 to 7 are not looked at.
    if (size < 0 || static_cast<std::size_t>(size) > items.values.size())
      throw Bad{"_size " + std::to_string(size) + " is outside the array of " + std::to_string(items.values.size())};
    for (std::int32_t i = 0; i < size; ++i) {
      const std::string at = "task " + std::to_string(i);
      const Object& task = Deref(s, &items.values[static_cast<std::size_t>(i)], Kind::Class, at);
      if (!NamedAs(task, "TutorialData")) throw Bad{at + " is not a TutorialData"};
      result.list.TutorialTask.emplace_back(
          Text(s, Member(task, "name", at), at + " name"), Int(Member(task, "cnt", at), at + " cnt"),
          Int(Member(task, "rewarded", at), at + " rewarded"),
          Text(s, Member(task, "equipmentType", at), at + " equipmentType"),
          Text(s, Member(task, "equipmentCategory", at), at + " equipmentCategory"));
    }
  } catch (const Bad& b) {
    // A failure at task 3 comes after tasks 0 to 2 were added, so the list is emptied to keep a
    // partial one from reaching the caller.
    result.list.TutorialTask.clear();
    result.error = b.what;
  }
  return result;
}

ReadResult Read(std::span<const std::uint8_t> bytes) {
  ObjectStream::ReadResult parsed = ObjectStream::Read(bytes);
  if (!parsed.stream) return ReadResult{{}, parsed.error};
  return FromStream(*parsed.stream);
}

namespace {

class Writer {
 public:
  std::vector<std::uint8_t> out;

  void U8(std::uint8_t b) { out.push_back(b); }
  void I32(std::int32_t v) {
    std::uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
  }
  // The length goes first in groups of seven bits, lowest group first, with the top bit set while
  // more follow: 300 bytes gives 0xAC 0x02. Testing at the end of the loop lets an empty text
  // still write its one zero byte.
  void Str(const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      if (n) b |= 0x80;
      U8(b);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
  }
  /// A text member: the first occurrence inline, later ones by reference.
  void TextValue(const std::string& s, std::int32_t& nextId) {
    auto it = seen_.find(s);
    if (it != seen_.end()) {
      U8(MemberReference);
      I32(it->second);
      return;
    }
    // Texts draw ids from the same counter as the tasks, so advancing it here keeps the caller
    // from reusing the number.
    const std::int32_t id = nextId++;
    seen_[s] = id;
    U8(BinaryObjectString);
    I32(id);
    Str(s);
  }

 private:
  std::map<std::string, std::int32_t> seen_;
};

}  // namespace

std::vector<std::uint8_t> Write(const TutorialDataList& list) {
  // Tasks and texts are numbered after these fixed ids. If its texts are all new and different,
  // the first task is 5, its texts are 6, 7 and 8, and the second task is 9.
  constexpr std::int32_t kRoot = 1, kLibrary = 2, kList = 3, kItems = 4;
  const auto size = static_cast<std::int32_t>(list.TutorialTask.size());
  std::int32_t capacity = 4;
  while (capacity < size) capacity *= 2;

  Writer w;
  w.U8(SerializedStreamHeader);
  w.I32(kRoot);
  w.I32(-1);
  w.I32(1);
  w.I32(0);
  w.U8(BinaryLibrary);
  w.I32(kLibrary);
  w.Str(kLibraryName);

  w.U8(ClassWithMembersAndTypes);
  w.I32(kRoot);
  w.Str("TutorialDataList");
  w.I32(1);
  w.Str("TutorialTask");
  w.U8(BtSystemClass);
  w.Str(kListClassName);
  w.I32(kLibrary);
  // References run ahead of their targets: the root names kList, and the list names kItems, before
  // the record with that id is written.
  w.U8(MemberReference);
  w.I32(kList);

  w.U8(SystemClassWithMembersAndTypes);
  w.I32(kList);
  w.Str(kListClassName);
  w.I32(3);
  w.Str("_items");
  w.Str("_size");
  w.Str("_version");
  w.U8(BtClass);
  w.U8(BtPrimitive);
  w.U8(BtPrimitive);
  w.Str("TutorialData[]");
  w.I32(kLibrary);
  w.U8(PInt32);
  w.U8(PInt32);
  w.U8(MemberReference);
  w.I32(kItems);
  w.I32(size);
  w.I32(size);

  w.U8(BinaryArray);
  w.I32(kItems);
  w.U8(0);  // a single-dimension array
  w.I32(1);
  w.I32(capacity);
  w.U8(BtClass);
  w.Str("TutorialData");
  w.I32(kLibrary);

  std::int32_t nextId = kItems + 1;
  std::int32_t layoutId = 0;
  for (const TutorialData& t : list.TutorialTask) {
    const std::int32_t id = nextId++;
    // Ids in this loop start at 5, so 0 can stand for "layout not written yet".
    if (layoutId == 0) {
      layoutId = id;
      w.U8(ClassWithMembersAndTypes);
      w.I32(id);
      w.Str("TutorialData");
      w.I32(5);
      for (const char* m : {"name", "cnt", "rewarded", "equipmentType", "equipmentCategory"}) w.Str(m);
      for (std::uint8_t bt : {BtString, BtPrimitive, BtPrimitive, BtString, BtString}) w.U8(bt);
      w.U8(PInt32);
      w.U8(PInt32);
      w.I32(kLibrary);
    } else {
      w.U8(ClassWithId);
      w.I32(id);
      w.I32(layoutId);
    }
    // The values carry no names, so their order must match the member list above.
    w.TextValue(t.name, nextId);
    w.I32(t.cnt);
    w.I32(t.rewarded);
    w.TextValue(t.equipmentType, nextId);
    w.TextValue(t.equipmentCategory, nextId);
  }
  // The array declared capacity elements, so the unused slots must be accounted for. Five tasks
  // give capacity 8 and 3 nulls, stored as one record with a one-byte count; from 256 nulls on,
  // the count takes four bytes.
  const std::int32_t nulls = capacity - size;
  if (nulls == 1) {
    w.U8(ObjectNull);
  } else if (nulls > 1 && nulls < 256) {
    w.U8(ObjectNullMultiple256);
    w.U8(static_cast<std::uint8_t>(nulls));
  } else if (nulls >= 256) {
    w.U8(ObjectNullMultiple);
    w.I32(nulls);
  }
  w.U8(MessageEnd);
  return std::move(w.out);
}

}  // namespace TaskListStream
