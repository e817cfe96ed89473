// `Object` is the base of everything that others point at across frames or that owns flows and
// tweens. `Ref<T>` is such a pointer: it tests false once its object is gone, and using it then throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/base/Lifetime.h"

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;

  Lifetime lifetime() const { return life_.Watch(); }

  // How the log names it.
  virtual std::string Describe() const;

 private:
  friend class TweenPlayer;

  Life life_;
  // Raised to kill every tween of this target at once, however many others are playing.
  mutable std::uint32_t tweenEpoch_ = 0;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

// T is an Object, or an interface that an Object implements. It may be incomplete where a Ref is
// only held or used; it must be complete where one is made.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), lifetime_(dynamic_cast<const Object&>(object).lifetime()) {}
  Ref(T* object) {
    if (object) *this = Ref(*object);
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return static_cast<bool>(lifetime_); }

  // Null once the object is gone.
  T* Get() const { return lifetime_ ? object_ : nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_) [[unlikely]]
      ThrowMissingObject(typeid(T*));
    return *object_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace engine
