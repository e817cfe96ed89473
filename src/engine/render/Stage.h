// The runtime's register of what there is to draw and to draw with. Cameras, lights and drawables
// enter themselves; at the end of each frame it tells who asked what came into view or left it.
#pragma once

#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

class Camera;
class Drawable;
class Sunlight;

class Stage : public System {
 public:
  std::vector<Ref<Camera>> cameras;
  Ref<Sunlight> sun;

  // The running ones.
  const std::vector<Drawable*>& Drawables() const { return drawables_; }
  void Enter(Drawable& drawable);
  void Leave(Drawable& drawable);
  void WatchVisibilityOf(Drawable& drawable);

  // Effects seed themselves from this, so that they never shift the numbers of the rules.
  std::uint64_t NextEffectSeed() { return effectSeeds_.Next(); }

  void Run(Phase phase) override;

 private:
  std::vector<Drawable*> drawables_;
  std::vector<Ref<Drawable>> watched_;
  Random effectSeeds_{0};
};

inline Stage& TheStage() { return TheRuntime().Use<Stage>(); }

}  // namespace engine
