// The base of every component that shows something in the world: meshes, sprites, texts, lines and
// particles. It is drawn while it runs, so SetEnabled(false) hides it and leaves its node active.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneList;

class Drawable : public Component {
 public:
  virtual void Draw(SceneList& list) const = 0;
  // Unless a class knows better, the point where its node stands.
  virtual Bounds WorldBounds() const;

  // For as long as `listener` lives, calls back at the end of each frame in which this came into the
  // main camera's view or left it. Deactivating the node is not told; it starts out of view again.
  void WatchVisibility(const Object& listener, std::function<void(bool isVisible)> onChange);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  struct Watcher {
    Lifetime listener;
    std::function<void(bool)> onChange;
  };

  void SetInView(bool isInView);

  std::vector<Watcher> watchers_;
  std::size_t stageSlot_ = 0;
  bool isInView_ = false;
};

}  // namespace engine
