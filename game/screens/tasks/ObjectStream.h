#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// The binary object stream the shipped task list is stored in: a header, then records (libraries,
/// class instances, strings, arrays) up to the message end. This reader takes the stream apart
/// without creating any type it names: it gives back a table of objects by id whose member values
/// are plain numbers, texts, nulls or references to other objects, and it trusts no length, count
/// or id from the bytes. Needs nothing but the standard library, so the build's asset tool reads
/// streams with the same code as the game.
namespace ObjectStream {

/// A reference to the object of that id (resolved by the caller; it may point forward).
struct ObjectRef {
  std::int32_t id = 0;
  bool operator==(const ObjectRef&) const = default;
};
/// A character member, kept as its UTF-8 bytes.
struct Char {
  std::string utf8;
  bool operator==(const Char&) const = default;
};

/// One member or element value. Whole numbers of every width travel as int64 or uint64, decimals
/// as their text; a string or class written inline is registered under its own id and its place
/// holds an `ObjectRef`.
using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, Char, std::string, ObjectRef>;

/// How a member was declared (the stream's binary type and, for primitives, its primitive type).
struct MemberType {
  std::uint8_t binaryType = 0;
  std::uint8_t primitiveType = 0;
  /// The class name of a system-class or class member.
  std::string className;
  std::int32_t libraryId = 0;
};

struct ClassLayout {
  std::string name;
  std::vector<std::string> memberNames;
  /// Empty when the record carried no member types (all values are then records).
  std::vector<MemberType> memberTypes;
  /// 0 for a class of the core library.
  std::int32_t libraryId = 0;
};

enum class Kind { Class, String, Array };

struct Object {
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  /// Classes: the layout, shared by every instance that reuses it.
  std::shared_ptr<const ClassLayout> layout;
  /// Classes: member values in declared order. Arrays: the elements, null runs expanded.
  std::vector<Value> values;
  /// Strings.
  std::string text;
  /// Arrays: the element type as declared (binary type, primitive or class name).
  MemberType elementType;
  std::vector<std::int32_t> lengths;

  /// A class member by name, or nothing.
  const Value* Member(std::string_view name) const;
};

struct Stream {
  std::int32_t rootId = 0;
  std::map<std::int32_t, std::string> libraries;
  std::map<std::int32_t, Object> objects;
  /// The object of an id, or nothing.
  const Object* Find(std::int32_t id) const;
};

/// Limits that keep a hostile stream from taking unbounded memory or stack.
struct Limits {
  std::size_t maxObjects = 1u << 16;
  /// Array elements over the whole stream (null runs included).
  std::size_t maxElements = 1u << 20;
  std::size_t maxStringBytes = 1u << 20;
  std::size_t maxMembers = 1024;
  int maxDepth = 64;
};

struct ReadResult {
  std::optional<Stream> stream;
  /// Empty on success; otherwise what is wrong and at which byte.
  std::string error;
};

/// Reads a whole stream: header first, message end last, nothing after it.
ReadResult Read(std::span<const std::uint8_t> bytes, const Limits& limits = {});

// Record and type numbers of the format, shared with the writer.
enum Record : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};
enum BinaryType : std::uint8_t {
  BtPrimitive = 0,
  BtString = 1,
  BtObject = 2,
  BtSystemClass = 3,
  BtClass = 4,
  BtObjectArray = 5,
  BtStringArray = 6,
  BtPrimitiveArray = 7,
};
enum Primitive : std::uint8_t {
  PBoolean = 1,
  PByte = 2,
  PChar = 3,
  PDecimal = 5,
  PDouble = 6,
  PInt16 = 7,
  PInt32 = 8,
  PInt64 = 9,
  PSByte = 10,
  PSingle = 11,
  PTimeSpan = 12,
  PDateTime = 13,
  PUInt16 = 14,
  PUInt32 = 15,
  PUInt64 = 16,
};

}  // namespace ObjectStream
