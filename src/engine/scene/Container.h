// Dependency injection. A node may own a `Container`, which serves its whole subtree, so containers
// nest as nodes do: run, scene, layer. An `Inject<T>` field of a component is filled from the nearest
// container that binds T, before the component's creation hook.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Component;

// Names a type that may be incomplete.
struct TypeKey {
  const std::type_info* pointerType;
};
template <class T>
inline constexpr TypeKey kTypeKey{&typeid(T*)};

class Container {
 public:
  struct Binding {
    const TypeKey* type;
    std::string id;
    void* instance;
    Lifetime lifetime;
  };

  // Binds an Object under T, for as long as it lives. A second binding throws DuplicateKeyError.
  template <class T>
  void Bind(std::type_identity_t<T>& instance, std::string id = {}) {
    Add({&kTypeKey<T>, std::move(id), &instance, dynamic_cast<const Object&>(instance).lifetime()});
  }

  // In this container alone; Node::Resolve also asks the ones around it.
  const Binding* Find(const TypeKey& type, std::string_view id) const;

 private:
  void Add(Binding binding);

  std::vector<Binding> bindings_;
};

// The untyped half of Inject<T>: a link in its component's list of fields.
class Injection {
 public:
  Injection(const Injection&) = delete;
  Injection& operator=(const Injection&) = delete;

  explicit operator bool() const { return static_cast<bool>(lifetime_); }

 protected:
  // `id` is a literal.
  Injection(Component& owner, const TypeKey& type, const char* id, bool isRequired);

  void* Instance() const {
    if (!lifetime_) [[unlikely]]
      ThrowMissingObject(*type_.pointerType);
    return instance_;
  }

 private:
  friend class Component;

  void* instance_ = nullptr;
  Lifetime lifetime_;
  const TypeKey& type_;
  const char* id_;
  Injection* next_;
  bool isRequired_;
};

//   Inject<IWindManager> windManager{this};
// T may be incomplete. A missing binding fails the build of the subtree and names both ends.
template <class T, bool kIsRequired = true>
class Inject : public Injection {
 public:
  explicit Inject(Component* owner, const char* id = "") : Injection(*owner, kTypeKey<T>, id, kIsRequired) {}

  T* operator->() const { return static_cast<T*>(Instance()); }
  T& operator*() const { return *operator->(); }
};

// Tests false where nothing is bound.
template <class T>
using InjectOptional = Inject<T, false>;

}  // namespace engine
