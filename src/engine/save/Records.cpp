/*
 * Builds, reads and checks the object graphs that hold lists and maps of records. GraphBuilder
 * starts with the root, takes further objects, and hangs the arrays on the root when it finishes.
 * GraphReader goes the other way and refuses whatever has another shape than asked for.
 * CheckRecords needs only the bytes and works on the graph itself.
 */
#include "engine/save/Records.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace detail {

namespace {

constexpr auto kArray = ObjectGraph::MemberType::Array;
const ObjectGraph::Member kCheck{"check", ObjectGraph::MemberType::Int64};

}  // namespace

ObjectGraph::Class ListClass(std::string_view recordName) {
  return {fmt::format("ListOf{}", recordName), {{"items", kArray}, kCheck}};
}

// The check comes last, so keys and values have the same positions with and without it.
ObjectGraph::Class MapClass(std::string_view recordName) {
  ObjectGraph::Class map = UncheckedMapClass(recordName);
  map.members.push_back(kCheck);
  return map;
}

ObjectGraph::Class UncheckedMapClass(std::string_view recordName) {
  return {fmt::format("MapOf{}", recordName), {{"keys", kArray}, {"values", kArray}}};
}

GraphBuilder::GraphBuilder(const ObjectGraph::Class& root) { graph_.root = AddObject(root, {}); }

// The arrays must come in the order of the root's members, and `last` fills the member after them.
std::string GraphBuilder::Finish(std::vector<std::vector<Value>> arrays, std::optional<Value> last) {
  for (auto& items : arrays) {
    // The link is made before its array is added, so the list's size is the position the array is
    // about to get: after a root and three records, that is 4.
    graph_.objects[graph_.root.object].values.emplace_back(ObjectGraph::Link{graph_.objects.size()});
    graph_.objects.push_back({.values = std::move(items)});
  }
  if (last) graph_.objects[graph_.root.object].values.push_back(*last);
  return WriteObjectStream(graph_);
}

ObjectGraph::Link GraphBuilder::AddObject(const ObjectGraph::Class& type, std::vector<Value> values) {
  auto& classes = graph_.classes;
  // An unknown class gives the position one past the end, which is just where push_back then puts
  // it. Each class is thus stored once, however many objects use it.
  const std::size_t position = std::ranges::find(classes, type) - classes.begin();
  if (position == classes.size()) classes.push_back(type);
  graph_.objects.push_back({position, std::move(values)});
  return {graph_.objects.size() - 1};
}

// `roots` must not be empty, since the error names its first class. The position of the class that
// matched is kept, which tells the accepted forms apart.
GraphReader::GraphReader(std::string_view bytes, std::span<const ObjectGraph::Class> roots)
    : graph_(ReadObjectStream(bytes)) {
  const auto& root = ObjectAt(graph_.root);
  const auto kind = root.type ? std::ranges::find(roots, graph_.classes[*root.type]) : roots.end();
  if (kind == roots.end()) throw StreamError("the root is no " + roots.front().name);
  rootKind_ = kind - roots.begin();
  root_ = root.values;
}

// `member` has to be a valid position in the root's class. An array is an object without a type,
// and an empty member throws in ObjectAt.
std::span<const GraphReader::Value> GraphReader::RootArray(std::size_t member) const {
  const auto& array = ObjectAt(root_[member]);
  if (array.type) throw StreamError("an object stands where an array should");
  return array.values;
}

const ObjectGraph::Object& GraphReader::ObjectAt(const Value& link) const {
  if (const auto* held = std::get_if<ObjectGraph::Link>(&link)) return graph_.objects[held->object];
  throw StreamError("a plain value stands where an object should");
}

std::span<const GraphReader::Value> GraphReader::MembersOf(const Value& link,
                                                           const ObjectGraph::Class& type) const {
  const auto& object = ObjectAt(link);
  // Compares the name and all members with their types and order, so that a caller may pick values
  // by position.
  if (!object.type || graph_.classes[*object.type] != type) throw StreamError("an object is no " + type.name);
  return object.values;
}

}  // namespace detail

// The checksum is that of the same stream with 0 in its place, which the stream read back gives again. It
// covers every name, so only damage to the checksum's own member could pass for a content without one:
// only a map from before the checksum may lack it.
void CheckRecords(std::string_view bytes) {
  ObjectGraph graph = ReadObjectStream(bytes);
  ObjectGraph::Object& root = graph.objects[graph.root.object];
  if (!root.type) throw StreamError("the root is no record");
  const ObjectGraph::Class& type = graph.classes[*root.type];
  const auto& members = type.members;
  const auto check = std::ranges::find(members, detail::kCheck);
  if (check == members.end()) {
    const ObjectGraph::Class unchecked = detail::UncheckedMapClass("");
    // A map whose check was merely renamed has three members, not two, and so still throws.
    if (type.name.starts_with(unchecked.name) && members == unchecked.members) return;
    throw StreamError("the content has no checksum");
  }
  ObjectGraph::Value& value = root.values[check - members.begin()];
  // Has to be copied before the next line, because `value` refers into the graph that is written
  // again.
  const std::int64_t written = std::get<std::int64_t>(value);
  value = std::int64_t{0};
  if (static_cast<std::int64_t>(Checksum(WriteObjectStream(graph))) != written)
    throw StreamError("the content does not match its checksum");
}

}  // namespace engine
