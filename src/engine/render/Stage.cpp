/*
 * Keeps the running drawables in an unordered array where each knows its own slot, so that one can
 * leave without a search. At the layout phase it tells the watched ones whether the main camera
 * sees them; without a camera none is in view.
 */
#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

void Stage::Enter(Drawable& drawable) {
  drawable.stageSlot_ = drawables_.size();
  drawables_.push_back(&drawable);
}

// The last drawable fills the gap, so leaving changes the drawing list's order.
void Stage::Leave(Drawable& drawable) {
  Drawable* last = drawables_.back();
  last->stageSlot_ = drawable.stageSlot_;
  drawables_[drawable.stageSlot_] = last;
  drawables_.pop_back();
}

void Stage::WatchVisibilityOf(Drawable& drawable) { watched_.emplace_back(drawable); }

void Stage::Run(Phase phase) {
  if (phase != Phase::Layout || watched_.empty()) return;
  std::erase_if(watched_, [](const Ref<Drawable>& drawable) { return !drawable; });

  const Camera* camera = Camera::FindMain();
  const std::optional<View> view = camera ? std::optional(camera->CurrentView()) : std::nullopt;
  // By index, since a listener may make more things to watch.
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    if (Drawable* drawable = watched_[i].Get()) {
      drawable->SetInView(view && drawable->IsRunning() && view->Sees(drawable->WorldBounds()));
    }
  }
}

}  // namespace engine
