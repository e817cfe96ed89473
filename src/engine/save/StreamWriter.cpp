/*
 * Lays an ObjectGraph out as one object stream, the counterpart of the reader. Write puts the
 * header, the library, the graph's objects in their order and the end mark into one growing
 * buffer. An object's id follows from its position alone, so a link can be written before the
 * object it leads to. A class is described in full with its first object, and later ones point
 * back to that object's id. A writer serves for one Write, which moves the buffer out.
 */
#include <utility>

#include "engine/save/ObjectGraph.h"
#include "engine/save/StreamCodes.h"

namespace engine {
namespace {

using namespace stream;

constexpr std::string_view kLibraryName = "Gridhold";

// Objects take the ids from 1 up, the library the next one, and strings those after it.
class StreamWriter {
 public:
  // With three objects the library gets id 4 and the first string 5. lastId_ is set from
  // libraryId_, so it must stay declared after it.
  explicit StreamWriter(const ObjectGraph& graph)
      : graph_(graph),
        libraryId_(IdOf(graph.objects.size())),
        lastId_(libraryId_),
        firstOfClass_(graph.classes.size()) {}

  std::string Write() && {
    Put(Record::Header, IdOf(graph_.root.object), kHeaderTail);
    Put(Record::Library, libraryId_);
    PutText(kLibraryName);
    for (std::size_t i = 0; i < graph_.objects.size(); ++i) {
      const auto& object = graph_.objects[i];
      object.type ? PutObject(IdOf(i), object) : PutArray(IdOf(i), object);
    }
    Put(Record::End);
    // The reader refuses anything longer, so this fails at writing rather than at reading back.
    if (bytes_.size() > kMaxStreamBytes) throw StreamError("the content is too large for one stream");
    return std::move(bytes_);
  }

 private:
  static std::int32_t IdOf(std::size_t position) { return static_cast<std::int32_t>(position + 1); }

  // Each argument takes up exactly the bytes of its own type, so passing a size_t where the format
  // has 32 bits would shift everything after it. Hence the casts at the calls.
  void Put(const auto&... plain) {
    (bytes_.append(reinterpret_cast<const char*>(&plain), sizeof plain), ...);
  }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 gives the byte 172 (its low seven bits, 44, plus the flag 128), then 300 >>
    // 7 = 2 as the last byte.
    for (; length >= kMoreLength; length >>= kLengthBits)
      Put(static_cast<std::uint8_t>(length | kMoreLength));
    Put(static_cast<std::uint8_t>(length));
    bytes_ += text;
  }

  void PutArray(std::int32_t id, const ObjectGraph::Object& array) {
    Put(Record::Array, id, static_cast<std::int32_t>(array.values.size()));
    for (const auto& item : array.values) PutValue(item);
  }

  void PutObject(std::int32_t id, const ObjectGraph::Object& object) {
    const auto& type = At(graph_.classes, *object.type);
    if (auto& first = firstOfClass_[*object.type]) {
      Put(Record::ClassLikeEarlier, id, *first);
    } else {
      // first refers into firstOfClass_, so this is the id that later objects of the class will
      // name.
      first = id;
      PutClass(id, type);
    }
    for (std::size_t i = 0; i < type.members.size(); ++i) PutMember(type.members[i], At(object.values, i));
  }

  void PutClass(std::int32_t id, const ObjectGraph::Class& type) {
    Put(Record::Class, id);
    PutText(type.name);
    Put(static_cast<std::int32_t>(type.members.size()));
    for (const auto& member : type.members) PutText(member.name);
    for (const auto& member : type.members) Put(CodeOf(member.type).category);
    for (const auto& member : type.members) {
      if (const auto code = CodeOf(member.type); code.category == Category::Primitive) Put(code.primitive);
    }
    Put(libraryId_);
  }

  // std::get throws std::bad_variant_access when the value does not hold the type that its class
  // declares.
  void PutMember(const ObjectGraph::Member& member, const ObjectGraph::Value& value) {
    switch (CodeOf(member.type).primitive) {
      case Primitive::None: return PutValue(value);
      case Primitive::Bool: return Put(std::get<bool>(value));
      case Primitive::Int16: return Put(std::get<std::int16_t>(value));
      case Primitive::Int32: return Put(std::get<std::int32_t>(value));
      case Primitive::Int64: return Put(std::get<std::int64_t>(value));
      case Primitive::Float: return Put(std::get<float>(value));
    }
  }

  void PutValue(const ObjectGraph::Value& value) {
    std::visit([this](const auto& held) { PutRecord(held); }, value);
  }

  void PutRecord(std::monostate) { Put(Record::Null); }
  void PutRecord(bool value) { Put(Record::Boxed, Primitive::Bool, value); }
  void PutRecord(std::int16_t value) { Put(Record::Boxed, Primitive::Int16, value); }
  void PutRecord(std::int32_t value) { Put(Record::Boxed, Primitive::Int32, value); }
  void PutRecord(std::int64_t value) { Put(Record::Boxed, Primitive::Int64, value); }
  void PutRecord(float value) { Put(Record::Boxed, Primitive::Float, value); }
  void PutRecord(ObjectGraph::Link link) { Put(Record::Reference, IdOf(link.object)); }
  void PutRecord(const std::string& text) {
    Put(Record::String, ++lastId_);
    PutText(text);
  }

  const ObjectGraph& graph_;
  std::int32_t libraryId_;
  std::int32_t lastId_;
  std::vector<std::optional<std::int32_t>> firstOfClass_;
  std::string bytes_;
};

}  // namespace

std::string WriteObjectStream(const ObjectGraph& graph) { return StreamWriter(graph).Write(); }

}  // namespace engine
