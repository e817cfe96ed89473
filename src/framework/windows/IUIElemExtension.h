// How game code fills the screen without touching a widget: it sends a typed value to a numbered slot
// of a window or an element. Each of the five kinds of value has its own slots, counted from 0.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/picture/Sprite.h"
#include "framework/Namespaces.h"

namespace Kernova {

class IUIElemExtension {
 public:
  // Its owner calls this once, before any value is sent.
  virtual void Init() = 0;
  virtual void UpdateParam(float float1, int indexParam) = 0;
  virtual void UpdateParam(int int1, int indexParam) = 0;
  virtual void UpdateParam(const std::string& string1, int indexParam) = 0;
  virtual void UpdateParam(const Sprite& sprite1, int indexParam) = 0;
  virtual void UpdateParam(const Color& color1, int indexParam) = 0;

 protected:
  ~IUIElemExtension() = default;
};

// A service that hands values on to the element it keeps under a key.
template <class Key>
class IParamForwarder {
 public:
  void UpdateParam(Key key, const auto& value, int indexParam) {
    if (IUIElemExtension* element = ParamReceiver(key)) element->UpdateParam(value, indexParam);
  }

 protected:
  ~IParamForwarder() = default;

  // Null drops the value.
  virtual IUIElemExtension* ParamReceiver(Key key) = 0;
};

}  // namespace Kernova
