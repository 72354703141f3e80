/*
 * Turns a byte span into a table of objects by id, or into an error text naming the byte where
 * reading stopped. A Reader makes one forward pass: ReadAll checks the header, then passes each
 * record to ReadLibrary or ReadObject, which recurses through ClassValues or Elements for nested
 * objects. The reading methods share the cursor pos_ and the growing stream_, so the order of the
 * reads is the format itself. A failed check throws Failure, which unwinds the recursion and is
 * caught in Read. References stay plain ids and are verified after the last record.
 */
#include "game/screens/tasks/ObjectStream.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace ObjectStream {

// Walks names and values side by side up to the shorter list, so an object whose values are not
// filled in yet gives nullptr. A repeated name yields its first value.
const Value* Object::Member(std::string_view name) const {
  if (kind != Kind::Class || !layout) return nullptr;
  for (std::size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i)
    if (layout->memberNames[i] == name) return &values[i];
  return nullptr;
}

const Object* Stream::Find(std::int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

namespace {

struct Failure {
  std::size_t at;
  std::string what;
};

/// A null run found among array elements.
struct NullRun {
  std::size_t count;
};

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const Limits& limits) : bytes_(bytes), limits_(limits) {}

  Stream ReadAll() {
    if (U8() != SerializedStreamHeader) Fail("the stream does not start with a header record");
    stream_.rootId = I32();
    I32();  // header id: not used by a single-object stream
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      const std::size_t start = pos_;
      const std::uint8_t type = U8();
      if (type == MessageEnd) break;
      if (type == BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) FailAt(start, "record type " + std::to_string(type) + " is not allowed at the top level");
      ReadObject(type, 0);
    }
    if (pos_ != bytes_.size()) Fail(std::to_string(bytes_.size() - pos_) + " bytes after the message end");
    if (!stream_.Find(stream_.rootId)) Fail("the root object " + std::to_string(stream_.rootId) + " is missing");
    // Runs only now because a reference may name an object that comes later in the stream. After
    // this pass the caller can Find each id held in a member or element.
    for (const auto& [id, obj] : stream_.objects)
      for (const Value& v : obj.values)
        if (const auto* ref = std::get_if<ObjectRef>(&v); ref && !stream_.Find(ref->id))
          Fail("object " + std::to_string(id) + " refers to the missing object " + std::to_string(ref->id));
    return std::move(stream_);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  const Limits& limits_;
  std::size_t pos_ = 0;
  std::size_t elements_ = 0;
  Stream stream_;

  [[noreturn]] void Fail(const std::string& what) const { throw Failure{pos_, what}; }
  [[noreturn]] void FailAt(std::size_t at, const std::string& what) const { throw Failure{at, what}; }

  std::size_t Left() const { return bytes_.size() - pos_; }
  // Compares with what is left instead of adding n to pos_, a sum that could wrap for a huge n.
  // Every advance of pos_ follows a Need, so pos_ stays within the size and Left cannot wrap below
  // zero.
  void Need(std::size_t n) const {
    if (n > Left()) Fail("the stream ends inside a record");
  }
  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  template <typename T>
  T Raw() {
    Need(sizeof(T));
    T v;
    // The format is little-endian, as is every machine the game runs on.
    std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  std::int32_t I32() { return Raw<std::int32_t>(); }

  /// A count that must be at least 0 and, each item taking at least `itemBytes`, fit in what is left.
  std::size_t Count(std::int32_t n, std::size_t itemBytes, const char* what) const {
    if (n < 0) Fail(std::string("negative ") + what);
    // Dividing avoids an overflow of n * itemBytes. With 10 bytes left and items of 4, 10 / 4 = 2,
    // so a count of 3 fails. An itemBytes of 0 skips the test, for array lengths that null runs
    // can fill from a few bytes.
    if (itemBytes > 0 && static_cast<std::size_t>(n) > Left() / itemBytes)
      Fail(std::string(what) + " " + std::to_string(n) + " is larger than the rest of the stream");
    return static_cast<std::size_t>(n);
  }

  // Gathers seven bits per byte, lowest group first, until a byte has its top bit clear. The bytes
  // 0xAC 0x02 give 0x2C | 2 << 7 = 44 + 256 = 300.
  std::string String() {
    // The length is a 7-bit encoded number of at most five bytes and 31 bits.
    std::uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      if (shift == 35) Fail("string length longer than five bytes");
      const std::uint8_t b = U8();
      // Four bytes have given 28 bits, so the fifth may add only three more, at most 0x07. A set
      // continuation bit exceeds that and fails here as well.
      if (shift == 28 && b > 0x07) Fail("string length above 2^31");
      len |= static_cast<std::uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (len > limits_.maxStringBytes) Fail("string of " + std::to_string(len) + " bytes is too long");
    Need(len);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return s;
  }

  // Reads and checks an id but does not claim it; Register does that. Classes, strings and arrays
  // share one id space, so a repeat across kinds fails too.
  std::int32_t NewId() {
    const std::int32_t id = I32();
    if (id == 0) Fail("object id 0");
    if (stream_.objects.count(id)) Fail("object id " + std::to_string(id) + " is used twice");
    if (stream_.objects.size() >= limits_.maxObjects) Fail("too many objects");
    return id;
  }

  // The id is copied out before obj is moved from. The returned reference stays good while nested
  // objects are added, because std::map does not move its nodes on insertion.
  Object& Register(Object obj) {
    const std::int32_t id = obj.id;
    return stream_.objects.emplace(id, std::move(obj)).first->second;
  }

  void ReadLibrary() {
    const std::int32_t id = I32();
    if (stream_.libraries.count(id)) Fail("library id " + std::to_string(id) + " is used twice");
    if (stream_.libraries.size() >= limits_.maxObjects) Fail("too many libraries");
    stream_.libraries[id] = String();
  }

  std::int32_t KnownLibrary() {
    const std::int32_t id = I32();
    if (!stream_.libraries.count(id)) Fail("unknown library id " + std::to_string(id));
    return id;
  }

  static bool IsObjectRecord(std::uint8_t t) {
    return (t >= ClassWithId && t <= BinaryArray) || (t >= ArraySinglePrimitive && t <= ArraySingleString);
  }

  static bool IsPrimitive(std::uint8_t p) { return p >= PBoolean && p <= PUInt64 && p != 4; }

  std::uint8_t PrimitiveType() {
    const std::uint8_t p = U8();
    if (!IsPrimitive(p)) Fail("primitive type " + std::to_string(p) + " is not a value type");
    return p;
  }

  Value Primitive(std::uint8_t p) {
    switch (p) {
      case PBoolean: {
        const std::uint8_t b = U8();
        if (b > 1) Fail("boolean byte " + std::to_string(b));
        return b == 1;
      }
      case PByte: return static_cast<std::uint64_t>(U8());
      case PSByte: return static_cast<std::int64_t>(Raw<std::int8_t>());
      case PInt16: return static_cast<std::int64_t>(Raw<std::int16_t>());
      case PUInt16: return static_cast<std::uint64_t>(Raw<std::uint16_t>());
      case PInt32: return static_cast<std::int64_t>(Raw<std::int32_t>());
      case PUInt32: return static_cast<std::uint64_t>(Raw<std::uint32_t>());
      case PInt64:
      case PTimeSpan:
      case PDateTime: return Raw<std::int64_t>();
      case PUInt64: return Raw<std::uint64_t>();
      case PSingle: return static_cast<double>(Raw<float>());
      case PDouble: return Raw<double>();
      case PDecimal: return String();
      case PChar: {
        const std::uint8_t lead = U8();
        // The high bits of the first byte tell how many follow: 0x41 none, 0xC3 one, 0xE2 two,
        // 0xF0 three, while 0x80 gives -1. The Need below covers the unchecked reads in the loop.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
        if (extra < 0) Fail("character with a bad leading byte");
        Need(static_cast<std::size_t>(extra));
        Char c;
        c.utf8.push_back(static_cast<char>(lead));
        for (int i = 0; i < extra; ++i) {
          const std::uint8_t b = bytes_[pos_++];
          if ((b & 0xc0) != 0x80) Fail("character with a bad continuation byte");
          c.utf8.push_back(static_cast<char>(b));
        }
        return c;
      }
      default: Fail("primitive type " + std::to_string(p));
    }
  }

  // Gives the fewest bytes a value can take, for the size test in Elements. A character may be a
  // single byte, and a decimal is a text whose length alone takes one, so both count as 1.
  std::size_t PrimitiveSize(std::uint8_t p) const {
    switch (p) {
      case PBoolean: case PByte: case PSByte: case PChar: case PDecimal: return 1;
      case PInt16: case PUInt16: return 2;
      case PInt32: case PUInt32: case PSingle: return 4;
      default: return 8;
    }
  }

  /// The extra type information of one binary type.
  MemberType TypeInfo(std::uint8_t binaryType) {
    MemberType t;
    t.binaryType = binaryType;
    switch (binaryType) {
      case BtPrimitive:
      case BtPrimitiveArray: t.primitiveType = PrimitiveType(); break;
      case BtSystemClass: t.className = String(); break;
      case BtClass:
        t.className = String();
        t.libraryId = KnownLibrary();
        break;
      case BtString:
      case BtObject:
      case BtObjectArray:
      case BtStringArray: break;
      default: Fail("binary type " + std::to_string(binaryType));
    }
    return t;
  }

  // Reads id, name and member names in that order; the caller adds types and library. Each name
  // takes at least its length byte, so the count is held against the bytes left before the
  // reserve.
  std::shared_ptr<ClassLayout> ClassInfo(std::int32_t& id) {
    id = NewId();
    auto layout = std::make_shared<ClassLayout>();
    layout->name = String();
    const std::size_t n = Count(I32(), 1, "member count");
    if (n > limits_.maxMembers) Fail("class with " + std::to_string(n) + " members");
    layout->memberNames.reserve(n);
    for (std::size_t i = 0; i < n; ++i) layout->memberNames.push_back(String());
    return layout;
  }

  // The kind bytes stand together in one block, followed by the extra information for each in the
  // same order. A primitive and a string give two kind bytes, then one primitive type byte and
  // nothing for the string.
  void MemberTypes(ClassLayout& layout) {
    const std::size_t n = layout.memberNames.size();
    Need(n);
    std::vector<std::uint8_t> kinds(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                    bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    layout.memberTypes.reserve(n);
    for (std::uint8_t k : kinds) layout.memberTypes.push_back(TypeInfo(k));
  }

  /// A value written as a record: inline objects are registered and referred to.
  std::variant<Value, NullRun> ValueRecord(int depth, bool inArray) {
    for (;;) {
      const std::size_t start = pos_;
      const std::uint8_t type = U8();
      switch (type) {
        case BinaryLibrary: ReadLibrary(); continue;
        case ObjectNull: return Value{};
        case MemberReference: {
          const std::int32_t id = I32();
          if (id == 0) Fail("reference to id 0");
          return Value{ObjectRef{id}};
        }
        case MemberPrimitiveTyped: {
          const std::uint8_t p = PrimitiveType();
          return Primitive(p);
        }
        case ObjectNullMultiple256:
        case ObjectNullMultiple: {
          if (!inArray) FailAt(start, "a run of nulls outside an array");
          const std::int64_t n = type == ObjectNullMultiple256 ? U8() : I32();
          if (n <= 0) FailAt(start, "a run of " + std::to_string(n) + " nulls");
          return NullRun{static_cast<std::size_t>(n)};
        }
        default:
          if (!IsObjectRecord(type)) FailAt(start, "record type " + std::to_string(type) + " where a value belongs");
          // The nested object is registered here and only its id goes into the parent. The depth
          // rises at this one place, which is what bounds the recursion.
          return Value{ObjectRef{ReadObject(type, depth + 1)}};
      }
    }
  }

  Value MemberValue(const MemberType* type, int depth) {
    // A member declared primitive is stored without a record byte; ValueRecord would take its
    // first data byte for a record type.
    if (type && type->binaryType == BtPrimitive) return Primitive(type->primitiveType);
    const std::size_t start = pos_;
    auto v = ValueRecord(depth, false);
    Value value = std::get<Value>(v);
    if (type && type->binaryType == BtString) {
      const auto* ref = std::get_if<ObjectRef>(&value);
      const Object* target = ref ? stream_.Find(ref->id) : nullptr;
      // A forward reference is checked once the whole stream is read.
      if (!std::holds_alternative<std::monostate>(value) && !ref) FailAt(start, "a string member holds a number");
      if (target && target->kind != Kind::String && bytes_[start] != MemberReference)
        FailAt(start, "a string member holds an object");
    }
    return value;
  }

  void ClassValues(Object& obj, int depth) {
    const ClassLayout& layout = *obj.layout;
    const bool typed = !layout.memberTypes.empty() || layout.memberNames.empty();
    std::vector<Value> values;
    values.reserve(layout.memberNames.size());
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i)
      values.push_back(MemberValue(typed ? &layout.memberTypes[i] : nullptr, depth));
    stream_.objects[obj.id].values = std::move(values);
  }

  std::int32_t ReadObject(std::uint8_t type, int depth) {
    if (depth > limits_.maxDepth) Fail("objects nested too deeply");
    switch (type) {
      case ClassWithId: {
        Object obj;
        obj.kind = Kind::Class;
        obj.id = NewId();
        const std::int32_t metadata = I32();
        // The layout comes from an object already registered, so a class must appear in full
        // before a record reuses it. The instances then share one layout.
        const Object* model = stream_.Find(metadata);
        if (!model || model->kind != Kind::Class || !model->layout)
          Fail("class layout " + std::to_string(metadata) + " is not an earlier class");
        obj.layout = model->layout;
        Object& placed = Register(std::move(obj));
        ClassValues(placed, depth);
        return placed.id;
      }
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: {
        Object obj;
        obj.kind = Kind::Class;
        auto layout = ClassInfo(obj.id);
        if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) MemberTypes(*layout);
        // The library id follows the member types in the record, so this read must stay after
        // MemberTypes.
        if (type == ClassWithMembers || type == ClassWithMembersAndTypes) layout->libraryId = KnownLibrary();
        obj.layout = std::move(layout);
        // Registered before its values are read, so that an object nested inside can already reuse
        // this layout by id, and a nested repeat of the id is caught.
        Object& placed = Register(std::move(obj));
        ClassValues(placed, depth);
        return placed.id;
      }
      case BinaryObjectString: {
        Object obj;
        obj.kind = Kind::String;
        obj.id = NewId();
        obj.text = String();
        return Register(std::move(obj)).id;
      }
      case BinaryArray: {
        Object obj;
        obj.kind = Kind::Array;
        obj.id = NewId();
        const std::uint8_t shape = U8();
        if (shape > 5) Fail("array shape " + std::to_string(shape));
        const std::size_t rank = Count(I32(), 4, "array rank");
        if (rank == 0 || rank > 32) Fail("array rank " + std::to_string(rank));
        std::size_t total = 1;
        for (std::size_t i = 0; i < rank; ++i) {
          const std::size_t len = Count(I32(), 0, "array length");
          obj.lengths.push_back(static_cast<std::int32_t>(len));
          // Stops at maxElements + 1 instead of overflowing. With a limit of 1048576 and lengths
          // 2000 and 2000, the second step finds 2000 > 1048576 / 2000 = 524 and sets total to
          // 1048577, which Elements refuses. A length of 0 makes it 0.
          total = (len != 0 && total > limits_.maxElements / len) ? limits_.maxElements + 1 : total * len;
        }
        if (shape >= 3)
          for (std::size_t i = 0; i < rank; ++i) I32();  // lower bounds: the elements are read in order all the same
        const std::uint8_t elementKind = U8();
        obj.elementType = TypeInfo(elementKind);
        return Elements(std::move(obj), total, depth);
      }
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString: {
        Object obj;
        obj.kind = Kind::Array;
        obj.id = NewId();
        const std::size_t len = Count(I32(), 0, "array length");
        obj.lengths.push_back(static_cast<std::int32_t>(len));
        if (type == ArraySinglePrimitive) {
          obj.elementType.binaryType = BtPrimitive;
          obj.elementType.primitiveType = PrimitiveType();
        } else {
          obj.elementType.binaryType = type == ArraySingleString ? BtString : BtObject;
        }
        return Elements(std::move(obj), len, depth);
      }
      default: Fail("record type " + std::to_string(type));
    }
  }

  std::int32_t Elements(Object obj, std::size_t total, int depth) {
    // Testing total alone first keeps the sum from wrapping. elements_ runs over the whole stream,
    // nested arrays included.
    if (total > limits_.maxElements || elements_ + total > limits_.maxElements)
      Fail("array of " + std::to_string(total) + " elements is too large");
    elements_ += total;
    const bool primitive = obj.elementType.binaryType == BtPrimitive;
    if (primitive && total > Left() / PrimitiveSize(obj.elementType.primitiveType))
      Fail("array of " + std::to_string(total) + " elements is larger than the rest of the stream");
    Object& placed = Register(std::move(obj));
    const std::int32_t id = placed.id;
    std::vector<Value> values;
    // Each record takes at least one byte, so the bytes left bound the reserve. Null runs can
    // still need more, and the vector then grows.
    values.reserve(primitive ? total : std::min(total, Left()));
    while (values.size() < total) {
      if (primitive) {
        values.push_back(Primitive(stream_.objects[id].elementType.primitiveType));
        continue;
      }
      const std::size_t start = pos_;
      auto v = ValueRecord(depth, true);
      if (const auto* run = std::get_if<NullRun>(&v)) {
        // Checked before the resize: with 5 elements, 3 of them read, a run of 3 exceeds the
        // remaining 2 and fails. The added places hold std::monostate, the first alternative of
        // Value.
        if (run->count > total - values.size()) FailAt(start, "a run of nulls passes the end of the array");
        values.resize(values.size() + run->count);
      } else {
        values.push_back(std::get<Value>(std::move(v)));
      }
    }
    stream_.objects[id].values = std::move(values);
    return id;
  }
};

}  // namespace

// On failure the assignment after ReadAll is not reached, so stream stays empty beside the error
// and nothing half read is handed out.
ReadResult Read(std::span<const std::uint8_t> bytes, const Limits& limits) {
  ReadResult result;
  try {
    Reader reader(bytes, limits);
    result.stream = reader.ReadAll();
  } catch (const Failure& f) {
    result.error = "at byte " + std::to_string(f.at) + ": " + f.what;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace ObjectStream
