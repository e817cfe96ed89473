// A pool that is bound in a container and lends components. A lent item is activated and then told
// `OnSpawned(params..., Pool&)`; one that is given back is told `OnDespawned()` and then deactivated.
//
//   class Spark : public Component { public: struct Factory : PooledFactory<Spark> {}; ... };
//   node.Add<FactoryInstaller<Spark::Factory>>(50).itemTemplate = ...;
//   Inject<Spark::Factory> sparkFactory{this};
#pragma once

#include <optional>

#include "engine/scene/NodePool.h"

namespace engine {

// What a lent item knows of its pool.
class Pool : public Object {
 public:
  // A second give-back of one lending does nothing.
  virtual void GiveBack(Component& item) = 0;
};

template <class Item, class... Params>
class PooledFactory : public Pool {
 public:
  // Binds this as `Factory` in the scene of `home`, under which the copies will stand.
  template <class Factory>
  void Install(Template recipe, Node& home, std::string id = {}) {
    copies_.emplace(std::move(recipe), home, [](Node& copy) { copy.Get<Item>(); });
    home.SceneRoot().OwnContainer().Bind<Factory>(static_cast<Factory&>(*this), std::move(id));
  }

  // Not before the creation hook: the copies need every binding of the scene.
  void Fill(int count) { copies_.value().Fill(count - IdleCount()); }
  int IdleCount() const { return copies_.value().FreeCount(); }

  Item& Create(Params... params) {
    Node& copy = copies_.value().Take();
    copy.SetActive(true);
    Item& item = copy.Get<Item>();
    item.OnSpawned(std::move(params)..., *this);
    return item;
  }

  void GiveBack(Component& item) override {
    copies_.value().GiveBack(item.node(), [&] { dynamic_cast<Item&>(item).OnDespawned(); });
  }

 private:
  std::optional<NodePool> copies_;
};

template <class Factory>
class FactoryInstaller : public Component {
 public:
  explicit FactoryInstaller(int defaultPoolSize) : poolSize(defaultPoolSize) {}

  int poolSize;
  Template itemTemplate;
  std::string id;

  void InstallBindings() override { factory_.template Install<Factory>(itemTemplate, node(), id); }
  void OnCreate() override { factory_.Fill(poolSize); }

 private:
  Factory factory_;
};

}  // namespace engine
