#include "engine/save/Records.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::detail {

namespace {

constexpr auto kArray = ObjectGraph::MemberType::Array;

ObjectGraph::Member CheckMember() { return {"check", ObjectGraph::MemberType::Int64}; }

}  // namespace

ObjectGraph::Class ListClass(std::string_view recordName) {
  return {fmt::format("ListOf{}", recordName), {{"items", kArray}, CheckMember()}};
}

ObjectGraph::Class MapClass(std::string_view recordName) {
  ObjectGraph::Class map = UncheckedMapClass(recordName);
  map.members.push_back(CheckMember());
  return map;
}

ObjectGraph::Class UncheckedMapClass(std::string_view recordName) {
  return {fmt::format("MapOf{}", recordName), {{"keys", kArray}, {"values", kArray}}};
}

GraphBuilder::GraphBuilder(const ObjectGraph::Class& root) { graph_.root = AddObject(root, {}); }

std::string GraphBuilder::Finish(std::vector<std::vector<Value>> arrays, std::optional<Value> last) {
  for (auto& items : arrays) {
    graph_.objects[graph_.root.object].values.emplace_back(ObjectGraph::Link{graph_.objects.size()});
    graph_.objects.push_back({.values = std::move(items)});
  }
  if (last) graph_.objects[graph_.root.object].values.push_back(*last);
  return WriteObjectStream(graph_);
}

ObjectGraph::Link GraphBuilder::AddObject(const ObjectGraph::Class& type, std::vector<Value> values) {
  auto& classes = graph_.classes;
  const std::size_t position = std::ranges::find(classes, type) - classes.begin();
  if (position == classes.size()) classes.push_back(type);
  graph_.objects.push_back({position, std::move(values)});
  return {graph_.objects.size() - 1};
}

GraphReader::GraphReader(std::string_view bytes, std::span<const ObjectGraph::Class> roots)
    : graph_(ReadObjectStream(bytes)) {
  const auto& root = ObjectAt(graph_.root);
  const auto kind = root.type ? std::ranges::find(roots, graph_.classes[*root.type]) : roots.end();
  if (kind == roots.end()) throw StreamError("the root is no " + roots.front().name);
  rootKind_ = kind - roots.begin();
  root_ = root.values;
}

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
  if (!object.type || graph_.classes[*object.type] != type) throw StreamError("an object is no " + type.name);
  return object.values;
}

}  // namespace engine::detail
