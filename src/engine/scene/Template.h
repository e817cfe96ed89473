// A recipe for a subtree: a function that is handed a fresh node, adds components and children to it
// and wires their fields. Nothing it builds comes to life before it returns. Scenes are templates too.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

// Cheap to copy; empty by default.
class Template {
 public:
  Template() = default;
  Template(std::string name, std::function<void(Node&)> build);

  explicit operator bool() const { return recipe_ != nullptr; }
  friend bool operator==(const Template&, const Template&) = default;

  // Both throw MissingObjectError on an empty template.
  const std::string& name() const;
  void BuildInto(Node& node) const;

 private:
  struct Recipe;
  const Recipe& recipe() const;

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace engine
