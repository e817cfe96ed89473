// The UI of one run: its canvases, its stale layouts and the finger's dealings with it. The runtime
// owns it; game code goes through the widgets and UiQueries.h.
#pragma once

#include <span>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/PointerRouter.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace engine {

class TextField;

class UiSystem : public System {
 public:
  void Run(Phase phase) override;

  // Back to front.
  std::span<Canvas* const> Canvases();
  void Enlist(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Delist(Canvas& canvas) { std::erase(canvases_, &canvas); }

  LayoutSolver& layouts() { return layouts_; }
  PointerRouter& pointer() { return pointer_; }

  void SetFocus(TextField* field);

 private:
  void RouteTyping(const Input& input);

  std::vector<Canvas*> canvases_;  // in the order they were enabled
  std::vector<Canvas*> sorted_;
  LayoutSolver layouts_;
  PointerRouter pointer_;
  Ref<TextField> focus_;
};

inline UiSystem& TheUi() { return TheRuntime().Use<UiSystem>(); }

}  // namespace engine
