// How events travel. A publisher owns an `ObserverList` of a one-method interface, and each
// subscription is an `ObserverHandle`. Several interfaces have a `Do` of the same shape, so each `Do`
// takes its interface's tag first:
//
//   struct IOnUpdate : Observer<IOnUpdate, float> {};
//   void Do(On<IOnUpdate>, float timeDelta) override;
//   OnUpdate.Notify(timeDelta);
#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "engine/base/Object.h"
#include "framework/Namespaces.h"

namespace Kernova {

template <class Interface>
struct On {};

template <class Interface, class... Args>
struct Observer {
  virtual void Do(On<Interface>, Args...) = 0;

 protected:
  ~Observer() = default;
};

class IObserverList;

// One subscription. It also ends with the last pointer to the handle, or with the list.
class ObserverHandle {
 public:
  ObserverHandle() = default;
  ObserverHandle(const ObserverHandle&) = delete;
  ~ObserverHandle() { Dispose(); }

  bool IsAttached() const { return List != nullptr; }
  void Dispose();

 private:
  template <class T>
  friend class ObserverList;

  IObserverList* List = nullptr;
  int Index = 0;
};
using ObserverHandlePtr = std::shared_ptr<ObserverHandle>;

class IObserverList {
 public:
  virtual int ObserverCount() const = 0;
  // Ignores an observer that does not implement the list's interface.
  virtual void AddUntyped(ObserverHandlePtr& handle, Object* observer) = 0;
  virtual void Remove(ObserverHandle& handle) = 0;

 protected:
  ~IObserverList() = default;
};

inline void ObserverHandle::Dispose() {
  if (List) List->Remove(*this);
}

// Observers are Objects.
template <class T>
class ObserverList final : public IObserverList {
  using Snapshot = std::vector<Ref<T>>;

 public:
  // The observers as they stood when the pass began. One that was unsubscribed since is still
  // there; one that was destroyed is passed over. Passes may nest, and may outlast the list.
  class Pass {
   public:
    struct Iterator {
      const Ref<T>* at;
      const Ref<T>* end;

      T& operator*() const { return **at; }
      void operator++() { ++at; }
      bool operator==(std::default_sentinel_t) {
        while (at != end && !*at) ++at;
        return at == end;
      }
    };

    explicit Pass(const Snapshot& observers) {
      if (!spare_.empty()) {
        snapshot_ = std::move(spare_.back());
        spare_.pop_back();
      }
      snapshot_ = observers;
    }
    Pass(const Pass&) = delete;
    ~Pass() { spare_.push_back(std::move(snapshot_)); }

    Iterator begin() const { return {snapshot_.data(), snapshot_.data() + snapshot_.size()}; }
    std::default_sentinel_t end() const { return {}; }

   private:
    static inline std::vector<Snapshot> spare_;
    Snapshot snapshot_;
  };

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ~ObserverList() {
    for (ObserverHandle* handle : handles_) handle->List = nullptr;
  }

  int ObserverCount() const override { return static_cast<int>(observers_.size()); }

  // Makes the handle if `handle` is empty.
  void Add(ObserverHandlePtr& handle, T& observer) {
    if (!handle) handle = std::make_shared<ObserverHandle>();
    handle->Dispose();
    observers_.emplace_back(observer);
    handles_.push_back(handle.get());
    handle->List = this;
    handle->Index = ObserverCount() - 1;
  }

  void AddUntyped(ObserverHandlePtr& handle, Object* observer) override {
    if (auto* typed = dynamic_cast<T*>(observer)) Add(handle, *typed);
  }

  // The last entry moves into the gap.
  void Remove(ObserverHandle& handle) override {
    observers_[handle.Index] = observers_.back();
    handles_[handle.Index] = handles_.back();
    handles_.back()->Index = handle.Index;
    handle.List = nullptr;
    observers_.pop_back();
    handles_.pop_back();
  }

  Pass Enumerate() const { return Pass(observers_); }

  // An observer's error ends the pass and reaches the caller.
  template <class... Args>
  void Notify(Args&&... args) const {
    if (observers_.empty()) return;
    for (T& observer : Enumerate()) observer.Do(On<T>{}, args...);
  }

 private:
  Snapshot observers_;
  std::vector<ObserverHandle*> handles_;
};

}  // namespace Kernova
