/*
 * Runs the UI's part of a frame: typing, then the pointer, in the input phase; canvas sizes, then
 * stale layouts, in both the layout and drawing phases. It also sorts the canvases and keeps the
 * focused text field.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/widgets/TextField.h"

namespace engine {

void UiSystem::Run(Phase phase) {
  if (phase == Phase::Input) {
    RouteTyping(TheRuntime().input());
    pointer_.Route(TheRuntime().input());
  } else if (phase == Phase::Layout || phase == Phase::Drawing) {
    for (Canvas* canvas : canvases_) canvas->CoverScreen();
    layouts_.RebuildStale();
  }
}

// The span shows sorted_, which the next call refills.
std::span<Canvas* const> UiSystem::Canvases() {
  // An insertion sort: stable, and unlike the library's it allocates nothing.
  sorted_.clear();
  for (Canvas* canvas : canvases_) {
    // Inserting after equals puts the later enabled in front: orders 0, 1, 0 come out as first,
    // third, second.
    sorted_.insert(std::ranges::upper_bound(sorted_, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                   canvas);
  }
  return sorted_;
}

void UiSystem::SetFocus(TextField* field) {
  if (focus_ == field) return;
  if (focus_) focus_->ShowFocus(false);
  focus_ = field;
  if (focus_) focus_->ShowFocus(true);
  TheRuntime().platform().SetTextEntry(field != nullptr);
}

void UiSystem::RouteTyping(const Input& input) {
  if (focus_ && !focus_->Answers()) SetFocus(nullptr);
  for (const TextEdit& edit : input.TextEdits()) {
    if (focus_) focus_->Apply(edit);
  }
  // After the edits, so those that arrive with the press still reach the field.
  if (focus_ && input.WasPressed()) {
    const Node* touched = PointerRouter::Pick(input.Position());
    if (!touched || !touched->IsUnder(focus_->node())) SetFocus(nullptr);
  }
}

}  // namespace engine
