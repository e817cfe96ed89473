/*
 * Enters and leaves the Stage's lists as the component starts and stops, and passes changes of
 * visibility on to the watchers.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

namespace engine {

Bounds Drawable::WorldBounds() const { return {node().Position(), node().Position()}; }

void Drawable::WatchVisibility(const Object& listener, std::function<void(bool)> onChange) {
  // The first watcher registers this with the Stage; later ones only join the list.
  if (watchers_.empty()) TheStage().WatchVisibilityOf(*this);
  watchers_.push_back({listener.lifetime(), std::move(onChange)});
}

void Drawable::OnEnable() { TheStage().Enter(*this); }

void Drawable::OnDisable() {
  TheStage().Leave(*this);
  // Disabling the component alone keeps the last known state, so watchers are not told twice of
  // the same view.
  if (!node().IsActiveInHierarchy()) isInView_ = false;
}

void Drawable::SetInView(bool isInView) {
  if (std::exchange(isInView_, isInView) == isInView) return;
  // A copy, because a callback may add a watcher and so move the list under the loop.
  for (const Watcher& watcher : std::vector(watchers_)) {
    if (watcher.listener) Guarded(*this, [&] { watcher.onChange(isInView); });
  }
}

}  // namespace engine
