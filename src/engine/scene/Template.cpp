/*
 * Keeps a template's name and build function in one shared constant recipe, so copies hold the
 * same pointer and compare equal by it, and an empty template throws before either is used.
 */
#include "engine/scene/Template.h"

#include "engine/base/Object.h"

namespace engine {

struct Template::Recipe {
  std::string name;
  std::function<void(Node&)> build;
};

Template::Template(std::string name, std::function<void(Node&)> build)
    : recipe_(new Recipe{std::move(name), std::move(build)}) {}

const std::string& Template::name() const { return recipe().name; }

void Template::BuildInto(Node& node) const { recipe().build(node); }

const Template::Recipe& Template::recipe() const {
  if (!recipe_) ThrowMissingObject(typeid(Template*));
  return *recipe_;
}

}  // namespace engine
