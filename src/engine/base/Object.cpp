/*
 * Turns runtime type information into readable names for the log and for the error of a dead Ref.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Errors.h"

namespace engine {

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  // Ref passes the type of a pointer, which is allowed even where T is incomplete; the star is cut
  // off here.
  if (name.ends_with('*')) name.pop_back();
  return name;
}

void ThrowMissingObject(const std::type_info& pointerType) {
  throw MissingObjectError("the " + TypeName(pointerType) + " is gone or was never set");
}

}  // namespace engine
