// The callbacks of one event of a widget. Each names its owner, and is dropped when that is gone.
//
//   button->onClick.Add(*this, [this] { ClickOK(); });
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

// The default one names no listener.
enum class ListenerId {};

template <class... Args>
class Listeners {
 public:
  ListenerId Add(const Object& owner, std::function<void(Args...)> call) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    return listeners_.emplace_back(Listener{ListenerId{++lastId_}, owner, std::move(call)}).id;
  }

  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
  }
  void Clear() { listeners_.clear(); }

  // Calls those who are listening now, in the order they came. An error in one is logged.
  void Notify(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) Guarded(*listener.owner, [&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Ref<const Object> owner;
    std::function<void(Args...)> call;
  };

  std::vector<Listener> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
