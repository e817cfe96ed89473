/*
 * Turns the bytes of an object stream into an ObjectGraph in one forward pass. Read takes the
 * header, then top-level records up to the end mark, and puts objects and arrays into the graph's
 * list in the order they come. The Take methods consume input from the front of what is left and
 * throw StreamError when it runs short. Links keep the stream's ids until everything is read,
 * since they may point forward; only then do they become positions in the list. A reader serves
 * for one Read, which moves its graph out.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/save/ObjectGraph.h"
#include "engine/save/StreamCodes.h"

namespace engine {
namespace {

using namespace stream;
using Link = ObjectGraph::Link;
using Value = ObjectGraph::Value;

// Five groups of seven bits cover any 32-bit length, and the largest shift is 28, so the sum fits
// easily in 64 bits.
constexpr int kMaxLengthBytes = 5;

void Require(bool condition, const char* fault) {
  if (!condition) throw StreamError(fault);
}

// Nothing is allocated on the word of a count: a list grows only as its entries are read, and each
// entry uses up input.
class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : rest_(bytes) {}

  ObjectGraph Read() && {
    Require(rest_.size() <= kMaxStreamBytes, "the stream is too long");
    Require(Take<Record>() == Record::Header, "the stream has no header");
    graph_.root = TakeReference();
    Require(Take<std::array<std::int32_t, 3>>() == kHeaderTail, "the stream is of another version");
    for (auto record = Take<Record>(); record != Record::End; record = Take<Record>()) TakeTopLevel(record);
    Require(rest_.empty(), "bytes follow the end of the stream");
    ResolveLinks();
    return std::move(graph_);
  }

 private:
  std::string_view TakeBytes(std::uint64_t count) {
    Require(count <= rest_.size(), "the stream ends early");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  // Copied with memcpy because a number can start at any offset, aligned or not. An enum taken
  // this way may hold a value without a name, so the switches on it end in a default that throws.
  template <class Plain>
  Plain Take() {
    Plain plain;
    std::memcpy(&plain, TakeBytes(sizeof plain).data(), sizeof plain);
    return plain;
  }

  std::int32_t TakeCount() {
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  std::string TakeText() {
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Take<std::uint8_t>();
      // The bytes 172 and 2 give 172 % 128 = 44 and 2 << 7 = 256, together 300; 2 is below 128 and
      // so ends the length.
      length |= static_cast<std::uint64_t>(byte % kMoreLength) << (i * kLengthBits);
      if (byte < kMoreLength) return std::string(TakeBytes(length));
    }
    throw StreamError("a string's length does not end");
  }

  // Until ResolveLinks, a link holds the id that the stream gave it.
  Link TakeReference() { return {Take<std::uint32_t>()}; }

  std::uint32_t TakeNewId() {
    const auto id = Take<std::uint32_t>();
    Require(usedIds_.insert(id).second, "an id is used twice");
    return id;
  }

  void TakeTopLevel(Record record) {
    switch (record) {
      case Record::Library:
        libraries_.insert(Take<std::uint32_t>());
        TakeText();
        return;
      case Record::Class:
      case Record::ClassLikeEarlier:
      case Record::Array: {
        const auto id = TakeNewId();
        graph_.objects.push_back(record == Record::Array ? TakeArray() : TakeObject(record));
        // Entered only once the object is complete, so an object that claims to be like itself is
        // refused.
        positions_[id] = graph_.objects.size() - 1;
        return;
      }
      default: throw StreamError("an unknown record");
    }
  }

  ObjectGraph::Object TakeArray() {
    ObjectGraph::Object array;
    for (auto left = TakeCount(); left > 0; --left) array.values.push_back(TakeValue());
    return array;
  }

  ObjectGraph::Object TakeObject(Record record) {
    ObjectGraph::Object object{.type = record == Record::Class ? TakeClass() : TakeEarlierClass()};
    for (const auto& member : graph_.classes[*object.type].members) {
      const Primitive primitive = CodeOf(member.type).primitive;
      // A primitive's type is known from the class, so its bytes stand bare; any other value
      // starts with a record that says what it is.
      object.values.push_back(primitive == Primitive::None ? TakeValue() : TakePrimitive(primitive));
    }
    return object;
  }

  std::size_t TakeClass() {
    ObjectGraph::Class type{.name = TakeText()};
    for (auto left = TakeCount(); left > 0; --left) type.members.push_back({.name = TakeText()});
    // The categories lie together, one byte per member, and the extra bytes for primitives follow
    // as a second block. So this view must be cut off before TakeMemberType reads on.
    const std::string_view categories = TakeBytes(type.members.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
      type.members[i].type = TakeMemberType(static_cast<Category>(categories[i]));
    }
    Require(libraries_.contains(Take<std::uint32_t>()), "a class names an unknown library");
    graph_.classes.push_back(std::move(type));
    return graph_.classes.size() - 1;
  }

  ObjectGraph::MemberType TakeMemberType(Category category) {
    const TypeCode code{category, category == Category::Primitive ? Take<Primitive>() : Primitive::None};
    const auto found = std::ranges::find(kTypeCodes, code);
    Require(found != kTypeCodes.end(), "a member is of an unknown type");
    // The table is in the enum's order, so the index is the member type: the pair for Int32 stands
    // at index 2.
    return static_cast<ObjectGraph::MemberType>(found - kTypeCodes.begin());
  }

  std::size_t TakeEarlierClass() {
    const auto earlier = positions_.find(Take<std::uint32_t>());
    Require(earlier != positions_.end(), "an object is like one that did not come before it");
    const auto type = graph_.objects[earlier->second].type;
    Require(type.has_value(), "an object is like an array");
    return *type;
  }

  Value TakeValue() {
    switch (Take<Record>()) {
      case Record::Null: return {};
      case Record::Boxed: return TakePrimitive(Take<Primitive>());
      case Record::Reference: return TakeReference();
      // The id is marked as used but gets no position, so a reference to a string fails in Claim.
      case Record::String: TakeNewId(); return TakeText();
      default: throw StreamError("a record stands where a value should");
    }
  }

  Value TakePrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::Bool: {
        const auto byte = Take<std::uint8_t>();
        // Checked as a byte, since a bool copied from anything but 0 or 1 is undefined.
        Require(byte <= 1, "a flag is neither true nor false");
        return byte == 1;
      }
      case Primitive::Int16: return Take<std::int16_t>();
      case Primitive::Int32: return Take<std::int32_t>();
      case Primitive::Int64: return Take<std::int64_t>();
      case Primitive::Float: return Take<float>();
      default: throw StreamError("an unknown primitive");
    }
  }

  void ResolveLinks() {
    // The root goes first, so a member that links back to it finds its id already taken.
    Claim(graph_.root);
    for (auto& object : graph_.objects) {
      for (auto& value : object.values) {
        if (auto* link = std::get_if<Link>(&value)) Claim(*link);
      }
    }
  }

  // Each object can be claimed once. That rules out cycles below the root, and small files that
  // unfold into huge content.
  void Claim(Link& link) {
    // Extracting the entry is what marks the object as owned: the first link to id 3 gets its
    // position, a second finds nothing and throws.
    const auto entry = positions_.extract(static_cast<std::uint32_t>(link.object));
    Require(!entry.empty(), "a reference leads nowhere, or to an object that has an owner");
    link.object = entry.mapped();
  }

  std::string_view rest_;
  ObjectGraph graph_;
  // Trees, because ids can be chosen to defeat a hash.
  std::set<std::uint32_t> libraries_;
  std::set<std::uint32_t> usedIds_;
  std::map<std::uint32_t, std::size_t> positions_;
};

}  // namespace

ObjectGraph ReadObjectStream(std::string_view bytes) { return StreamReader(bytes).Read(); }

}  // namespace engine
