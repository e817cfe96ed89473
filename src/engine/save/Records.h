// Writes a list or a map of plain records as one object stream, and reads it back. A record names
// itself and its fields once, for both directions:
//
//   struct Score {
//     static constexpr std::string_view kRecordName = "Score";
//     static void Fields(auto& self, auto&& field) { field("points", self.points); }
//     int points = 0;
//   };
//
// A field is a bool, a 16-, 32- or 64-bit integer, a float, a string, an enumeration, or a variant
// of those whose first alternative is std::monostate.
#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/base/Checksum.h"
#include "engine/save/ObjectGraph.h"

namespace engine {

template <class T>
concept SavedRecord = requires { T::kRecordName; };

namespace detail {

template <class T>
constexpr ObjectGraph::MemberType MemberTypeOf() {
  using enum ObjectGraph::MemberType;
  if (std::is_same_v<T, bool>) return Bool;
  if (std::is_same_v<T, std::int16_t>) return Int16;
  if (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) return Int32;
  if (std::is_same_v<T, std::int64_t>) return Int64;
  if (std::is_same_v<T, float>) return Float;
  return std::is_same_v<T, std::string> ? Text : Any;
}

template <SavedRecord Record>
const ObjectGraph::Class& ClassOf() {
  static const ObjectGraph::Class described = [] {
    ObjectGraph::Class type{.name = std::string(Record::kRecordName)};
    const Record blank{};
    Record::Fields(blank, [&]<class T>(const char* name, const T&) {
      type.members.push_back({name, MemberTypeOf<T>()});
    });
    return type;
  }();
  return described;
}

// The root names the record type, so that even an empty file tells which store it belongs to. Its last
// member is a checksum of the content.
ObjectGraph::Class ListClass(std::string_view recordName);
ObjectGraph::Class MapClass(std::string_view recordName);
// A map as files hold it that were written before maps carried a checksum.
ObjectGraph::Class UncheckedMapClass(std::string_view recordName);

class GraphBuilder {
 public:
  using Value = ObjectGraph::Value;

  // The root is an object whose members are the given arrays, and perhaps one plain value.
  explicit GraphBuilder(const ObjectGraph::Class& root);
  std::string Finish(std::vector<std::vector<Value>> arrays, std::optional<Value> last = {});

  template <class T>
  Value Put(const T& content) {
    if constexpr (SavedRecord<T>) {
      std::vector<Value> values;
      T::Fields(content, [&](const char*, const auto& field) { values.push_back(Put(field)); });
      return AddObject(ClassOf<T>(), std::move(values));
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::int32_t>(content);
    } else if constexpr (MemberTypeOf<T>() == ObjectGraph::MemberType::Any) {
      return std::visit([](const auto& held) { return Value(held); }, content);
    } else {
      return content;
    }
  }

 private:
  ObjectGraph::Link AddObject(const ObjectGraph::Class& type, std::vector<Value> values);

  ObjectGraph graph_;
};

class GraphReader {
 public:
  using Value = ObjectGraph::Value;

  // The root is of one of the `roots`.
  GraphReader(std::string_view bytes, std::span<const ObjectGraph::Class> roots);
  // Its position among the `roots`.
  std::size_t RootKind() const { return rootKind_; }
  const Value& RootMember(std::size_t member) const { return root_[member]; }
  std::span<const Value> RootArray(std::size_t member) const;

  template <class T>
  T Take(const Value& value) const {
    if constexpr (SavedRecord<T>) {
      auto next = MembersOf(value, ClassOf<T>()).begin();
      T record;
      T::Fields(record, [&]<class Field>(const char*, Field& field) { field = Take<Field>(*next++); });
      return record;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Take<std::int32_t>(value));
    } else if constexpr (MemberTypeOf<T>() == ObjectGraph::MemberType::Any) {
      return std::visit([](const auto& held) { return Boxed<T>(held); }, value);
    } else {
      if (const T* held = std::get_if<T>(&value)) return *held;
      throw StreamError("a value is of another type than its field");
    }
  }

 private:
  // A value that the variant has no place for becomes its empty value.
  template <class Variant, class Held>
  static Variant Boxed(const Held& held) {
    if constexpr (std::is_constructible_v<Variant, std::in_place_type_t<Held>, Held>) return held;
    return {};
  }

  const ObjectGraph::Object& ObjectAt(const Value& link) const;
  std::span<const Value> MembersOf(const Value& link, const ObjectGraph::Class& type) const;

  ObjectGraph graph_;
  std::size_t rootKind_ = 0;
  std::span<const Value> root_;
};

template <SavedRecord Record>
std::string WriteContent(const std::vector<Record>& list, std::int64_t check) {
  GraphBuilder builder(ListClass(Record::kRecordName));
  std::vector<std::vector<ObjectGraph::Value>> arrays(1);
  for (const Record& record : list) arrays[0].push_back(builder.Put(record));
  return builder.Finish(std::move(arrays), check);
}

template <class Key, SavedRecord Record>
std::string WriteContent(const std::map<Key, Record>& map, std::int64_t check) {
  GraphBuilder builder(MapClass(Record::kRecordName));
  std::vector<std::vector<ObjectGraph::Value>> arrays(2);
  for (const auto& [key, record] : map) {
    arrays[0].push_back(builder.Put(key));
    arrays[1].push_back(builder.Put(record));
  }
  return builder.Finish(std::move(arrays), check);
}

// Of the content as it is written, with 0 in place of the checksum; so a flip in the framing that
// leaves every value as it was still reads.
template <class Content>
std::int64_t CheckOf(const Content& content) {
  return static_cast<std::int64_t>(Checksum(WriteContent(content, 0)));
}

template <class Content>
void CompareCheck(const GraphReader& reader, std::size_t member, const Content& content) {
  if (reader.Take<std::int64_t>(reader.RootMember(member)) != CheckOf(content))
    throw StreamError("the content does not match its checksum");
}

}  // namespace detail

// Lists and maps carry a checksum of their whole content, so that a damaged value is not read. Whatever
// a record checks for itself comes on top of that.
template <SavedRecord Record>
std::string WriteRecords(const std::vector<Record>& list) {
  return detail::WriteContent(list, detail::CheckOf(list));
}

template <class Key, SavedRecord Record>
std::string WriteRecords(const std::map<Key, Record>& map) {
  return detail::WriteContent(map, detail::CheckOf(map));
}

// Throws StreamError unless the bytes are one stream whose checksum, if its root carries one, matches:
// it tells a whole content from a damaged one without knowing its record.
void CheckRecords(std::string_view bytes);

// Both throw StreamError unless the bytes hold exactly that kind of content.
template <class List>
  requires SavedRecord<typename List::value_type>
List ReadRecords(std::string_view bytes) {
  using Record = typename List::value_type;
  const std::array roots{detail::ListClass(Record::kRecordName)};
  const detail::GraphReader reader(bytes, roots);
  List list;
  for (const auto& item : reader.RootArray(0)) list.push_back(reader.Take<Record>(item));
  detail::CompareCheck(reader, 1, list);
  return list;
}

// A map from before the checksum is read without one: its records' own checks are all it has.
template <class Map>
  requires SavedRecord<typename Map::mapped_type>
Map ReadRecords(std::string_view bytes) {
  using Record = typename Map::mapped_type;
  const std::array roots{detail::MapClass(Record::kRecordName),
                         detail::UncheckedMapClass(Record::kRecordName)};
  const detail::GraphReader reader(bytes, roots);
  const auto keys = reader.RootArray(0), records = reader.RootArray(1);
  if (keys.size() != records.size()) throw StreamError("a map's keys and values differ in number");
  Map map;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    map.emplace(reader.Take<typename Map::key_type>(keys[i]), reader.Take<Record>(records[i]));
  }
  if (map.size() != keys.size()) throw StreamError("a map holds a key twice");
  if (reader.RootKind() == 0) detail::CompareCheck(reader, 2, map);
  return map;
}

}  // namespace engine
