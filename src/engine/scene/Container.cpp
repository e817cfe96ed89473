/*
 * Looks up and adds the bindings of a container, and links each injection into its owner's list.
 */
#include "engine/scene/Container.h"

#include <algorithm>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/scene/Component.h"

namespace engine {

const Container::Binding* Container::Find(const TypeKey& type, std::string_view id) const {
  const auto found = std::ranges::find_if(bindings_, [&](const Binding& binding) {
    // Types match by the address of their key. A binding whose lifetime has ended counts as
    // absent, so its type and id can be bound anew.
    return binding.type == &type && binding.id == id && binding.lifetime;
  });
  return found == bindings_.end() ? nullptr : &*found;
}

void Container::Add(Binding binding) {
  if (Find(*binding.type, binding.id)) {
    throw DuplicateKeyError(TypeName(*binding.type->pointerType) + " is bound twice in one container");
  }
  // This can move the remaining bindings, so a pointer from Find must not be kept across an Add.
  std::erase_if(bindings_, [](const Binding& old) { return !old.lifetime; });
  bindings_.push_back(std::move(binding));
}

Injection::Injection(Component& owner, const TypeKey& type, const char* id, bool isRequired)
    : type_(type), id_(id), next_(std::exchange(owner.injections_, this)), isRequired_(isRequired) {}

}  // namespace engine
