// The task list's object stream: streams made by hand byte by byte, the shipped asset, and
// damaged or hostile streams that must give an error line, never a crash, a hang or a huge
// allocation.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/screens/tasks/ObjectStream.h"
#include "game/screens/tasks/TaskListStream.h"

namespace {

using namespace ObjectStream;

/// Bytes of a stream, written record by record.
struct Bytes {
  // Each writer appends here and returns the object, so the order of a chain is the order of the
  // bytes.
  std::vector<std::uint8_t> b;
  Bytes& u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& i32(std::int32_t v) {
    // Copies the number in the machine's own byte order, which matches the format's little-endian
    // order on a little-endian machine.
    std::uint8_t x[4];
    std::memcpy(x, &v, 4);
    b.insert(b.end(), x, x + 4);
    return *this;
  }
  Bytes& str(const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow: 200 becomes 0xC8 0x01. The loop runs at least once, so an empty string still writes
    // its zero byte.
    do {
      std::uint8_t c = n & 0x7f;
      n >>= 7;
      if (n) c |= 0x80;
      u8(c);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // After the record type come the root's object id, the header id and the major and minor
  // version, 1.0.
  Bytes& header(std::int32_t root = 1) { return u8(SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0); }
  // Classes name their library by id. The class records below use 2, so library(2) has to come
  // before them.
  Bytes& library(std::int32_t id) { return u8(BinaryLibrary).i32(id).str("Test.Tasks"); }
  /// The root: a TutorialDataList whose list is object `listId`.
  Bytes& root(std::int32_t listId, std::int32_t id = 1) {
    u8(ClassWithMembersAndTypes).i32(id).str("Game.TutorialDataList").i32(1).str("TutorialTask");
    // One member of type List from library 2, followed by its value, a reference that may point to
    // a record written later.
    return u8(BtSystemClass).str("List").i32(2).u8(MemberReference).i32(listId);
  }
  /// The generic list: `_items` is object `itemsId`.
  Bytes& list(std::int32_t id, std::int32_t itemsId, std::int32_t size) {
    u8(SystemClassWithMembersAndTypes).i32(id).str("List").i32(3).str("_items").str("_size").str("_version");
    // The type bytes of all three members come first, then the extra details for those that need
    // them: none for the object array, PInt32 for each of the two numbers. The values follow in
    // member order.
    u8(BtObjectArray).u8(BtPrimitive).u8(BtPrimitive).u8(PInt32).u8(PInt32);
    return u8(MemberReference).i32(itemsId).i32(size).i32(7);
  }
  /// A task with its full class description; its five values follow.
  Bytes& taskClass(std::int32_t id) {
    u8(ClassWithMembersAndTypes).i32(id).str("TutorialData").i32(5);
    for (const char* m : {"name", "cnt", "rewarded", "equipmentType", "equipmentCategory"}) str(m);
    u8(BtString).u8(BtPrimitive).u8(BtPrimitive).u8(BtString).u8(BtString).u8(PInt32).u8(PInt32);
    return i32(2);
  }
  Bytes& string(std::int32_t id, const std::string& s) { return u8(BinaryObjectString).i32(id).str(s); }
  Bytes& ref(std::int32_t id) { return u8(MemberReference).i32(id); }
  Bytes& end() { return u8(MessageEnd); }
};

/// Two tasks written inline in a single-object array of five slots: the second reuses the
/// first's class by id and refers back to its strings; a null type reads as empty.
Bytes InlineTasks() {
  Bytes s;
  s.header().library(2).root(3).list(3, 4, 2);
  // Object 4 is the array that the list refers to, with five slots for a list size of two.
  s.u8(ArraySingleObject).i32(4).i32(5);
  s.taskClass(5).string(6, "Shoot 3 fish").i32(3).i32(50).u8(ObjectNull).string(7, "Fishes");
  // Takes the layout of object 5, so no member names or types are repeated. The name points back
  // to string 6 and the category to string 7.
  s.u8(ClassWithId).i32(8).i32(5).ref(6).i32(0).i32(10).string(9, "Pike").ref(7);
  // Two tasks and a run of three nulls fill the five slots exactly.
  s.u8(ObjectNullMultiple256).u8(3);
  return s.end();
}

/// The list written before the records it refers to: forward references from the root to the
/// list, from a binary array to tasks written after it, and from a task to a later string.
Bytes ForwardTasks() {
  Bytes s;
  s.header().library(2).root(3);
  // A one-dimensional array of three TutorialData slots. The next line fills them with a reference
  // to task 10 and a run of two nulls, whose count takes four bytes here instead of one.
  s.u8(BinaryArray).i32(4).u8(0).i32(1).i32(3).u8(BtClass).str("TutorialData").i32(2);
  s.ref(10).u8(ObjectNullMultiple).i32(2);
  s.list(3, 4, 1);
  // String 12 is written after this task, so the name can be resolved only once the whole stream
  // has been read.
  s.taskClass(10).ref(12).i32(1).i32(100).string(11, "").string(13, "Masks");
  s.string(12, "Buy a new mask");
  return s.end();
}

std::vector<TutorialData> Tasks(const Bytes& s) {
  const TaskListStream::ReadResult r = TaskListStream::Read(s.b);
  // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_EQ(r.error, "");
  return r.list.TutorialTask;
}

TEST(TaskListStream, ReadsHandMadeStreams) {
  struct Case {
    const char* name;
    Bytes stream;
    std::vector<TutorialData> tasks;
  };
  const Case cases[] = {
      {"inline, class reuse, string references, null run", InlineTasks(),
       {{"Shoot 3 fish", 3, 50, "", "Fishes"}, {"Shoot 3 fish", 0, 10, "Pike", "Fishes"}}},
      {"forward references, binary array, long null run", ForwardTasks(), {{"Buy a new mask", 1, 100, "", "Masks"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tasks(c.stream), c.tasks) << c.name;
}

TEST(TaskListStream, TakesOnlyTheSlotsUpToTheListSize) {
  // The array has room for five and holds two tasks; a size of one takes the first only.
  Bytes s;
  s.header().library(2).root(3).list(3, 4, 1);
  s.u8(ArraySingleObject).i32(4).i32(5);
  s.taskClass(5).string(6, "a").i32(1).i32(1).u8(ObjectNull).u8(ObjectNull);
  // A complete and valid second task, so only the list size can keep it out of the result.
  s.u8(ClassWithId).i32(8).i32(5).string(9, "b").i32(1).i32(1).u8(ObjectNull).u8(ObjectNull);
  s.u8(ObjectNullMultiple256).u8(3).end();
  const auto tasks = Tasks(s);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].name, "a");
}

TEST(TaskListStream, WritesWhatItReadsAndTheShippedAssetHoldsTheSource) {
  std::ifstream in(std::string(LD_SOURCE_DIR) + "/assets/TaskList/tasks.json");
  ASSERT_TRUE(in);
  const auto source = nlohmann::json::parse(in);
  TutorialDataList list;
  // at() throws when a key is missing, so an incomplete task fails the test instead of becoming an
  // empty field.
  for (const auto& t : source.at("TutorialTask"))
    list.TutorialTask.emplace_back(t.at("name"), t.at("cnt"), t.at("rewarded"), t.at("equipmentType"),
                                   t.at("equipmentCategory"));
  // Without this, the comparisons below could pass with nothing in either list.
  ASSERT_FALSE(list.TutorialTask.empty());
  EXPECT_EQ(TaskListStream::Read(TaskListStream::Write(list)).list.TutorialTask, list.TutorialTask);

  std::ifstream shipped(std::string(LD_ASSETS_DIR) + "/tasks.bytes", std::ios::binary);
  ASSERT_TRUE(shipped);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(shipped), {});
  const auto read = TaskListStream::Read(bytes);
  EXPECT_EQ(read.error, "");
  // Ties the shipped file to its JSON source: changing tasks.json without writing the asset again
  // fails here.
  EXPECT_EQ(read.list.TutorialTask, list.TutorialTask);
}

TEST(TaskListStream, EveryTruncationOfAStreamIsAnErrorAndAnEmptyList) {
  for (const Bytes& whole : {InlineTasks(), ForwardTasks()}) {
    // Runs from no bytes at all to all but the last, so a stream that lacks just its end record
    // must fail too. The list has to be empty each time, with no tasks left from the part that was
    // read.
    for (std::size_t n = 0; n < whole.b.size(); ++n) {
      const std::vector<std::uint8_t> cut(whole.b.begin(), whole.b.begin() + static_cast<std::ptrdiff_t>(n));
      const auto r = TaskListStream::Read(cut);
      EXPECT_NE(r.error, "") << "cut at " << n;
      EXPECT_TRUE(r.list.TutorialTask.empty()) << "cut at " << n;
    }
  }
}

TEST(TaskListStream, DamagedAndHostileStreamsGiveAClearError) {
  struct Case {
    const char* name;
    Bytes stream;
    const char* error;
  };
  // Writes the header and library 2, then lets the case add its records. The header names object 1
  // as the root, so that id decides what the reader takes for the task list.
  auto withRoot = [](auto&& tail) {
    Bytes s;
    s.header().library(2);
    tail(s);
    return s;
  };
  // Each error is a part of the message to look for. In the string cases, ff ff ff ff 07 decodes
  // to the length 0x7fffffff, while the other still has its continuation bit set in the fifth byte
  // and runs on into a sixth.
  const Case cases[] = {
      {"a record type the format has not", withRoot([](Bytes& s) { s.u8(21).end(); }), "record type 21"},
      {"a method call", withRoot([](Bytes& s) { s.u8(22).end(); }), "record type 22"},
      {"a huge string length", withRoot([](Bytes& s) { s.u8(BinaryObjectString).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x07); }),
       "too long"},
      {"a string length of six bytes", withRoot([](Bytes& s) { s.u8(BinaryObjectString).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x01); }),
       "string length"},
      {"a huge array of nulls", withRoot([](Bytes& s) {
         // A null run lets a few bytes claim two billion slots, so the length has to be refused by
         // a limit of its own, before any memory is taken for it.
         s.u8(ArraySingleObject).i32(1).i32(0x7fffffff).u8(ObjectNullMultiple).i32(0x7fffffff).end();
       }),
       "too large"},
      {"a huge member count", withRoot([](Bytes& s) { s.u8(SystemClassWithMembers).i32(1).str("X").i32(0x7fffffff); }),
       "member count"},
      {"a negative array length", withRoot([](Bytes& s) { s.u8(ArraySingleObject).i32(1).i32(-1).end(); }), "negative"},
      {"a null run past the array's end", withRoot([](Bytes& s) {
         // The run of three starts at slot 0 of an array of two and would end one slot beyond it.
         s.u8(ArraySingleObject).i32(1).i32(2).u8(ObjectNullMultiple256).u8(3).end();
       }),
       "passes the end"},
      {"an id used twice", withRoot([](Bytes& s) { s.string(1, "a").string(1, "b").end(); }), "used twice"},
      {"a class layout that was never described", withRoot([](Bytes& s) { s.u8(ClassWithId).i32(1).i32(9).end(); }),
       "not an earlier class"},
      {"an unknown library", withRoot([](Bytes& s) { s.u8(ClassWithMembers).i32(1).str("X").i32(0).i32(7).end(); }),
       "unknown library"},
      {"a reference to nothing", withRoot([](Bytes& s) { s.root(3).end(); }), "missing object 3"},
      {"bytes after the end", withRoot([](Bytes& s) { s.string(1, "a").end().u8(0); }), "after the message end"},
      {"a root of another class", withRoot([](Bytes& s) { s.string(1, "a").end(); }), "not a TutorialDataList"},
      {"the list refers to itself", withRoot([](Bytes& s) { s.root(3).list(3, 3, 0).end(); }), "_items"},
      {"the root is its own list", withRoot([](Bytes& s) { s.root(1).end(); }), "no member _items"},
      {"a size beyond the array", withRoot([](Bytes& s) {
         s.root(3).list(3, 4, 9).u8(ArraySingleObject).i32(4).i32(1).u8(ObjectNull).end();
       }),
       "_size 9"},
      {"a null task inside the size", withRoot([](Bytes& s) {
         // Nulls are fine in the spare slots after the list size, as in InlineTasks, but here slot
         // 0 lies within a size of one.
         s.root(3).list(3, 4, 1).u8(ArraySingleObject).i32(4).i32(1).u8(ObjectNull).end();
       }),
       "task 0"},
      {"classes nested without end", withRoot([](Bytes& s) {
         // The single member of each class is the next class, 199 levels deep. The stream also
         // breaks off without an end, so the depth limit must stop the reader before it runs out
         // of bytes.
         for (int i = 1; i < 200; ++i) s.u8(SystemClassWithMembers).i32(i).str("X").i32(1).str("m");
       }),
       "nested too deeply"},
  };
  for (const Case& c : cases) {
    const auto r = TaskListStream::Read(c.stream.b);
    // Looks for the text anywhere in the message, so the wording around it can change without
    // breaking the case.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    EXPECT_TRUE(r.list.TutorialTask.empty()) << c.name;
  }
}

}  // namespace
