/*
 * Settles whether a control may react by walking up from its node.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/ui/CanvasWalk.h"

namespace engine {

bool Control::Answers() const {
  bool answers = interactable && IsRunning();
  for (const Node* above = &node(); above && answers; above = above->Parent()) {
    ForEachRunning<CanvasGroup>(
        *above, [&](const CanvasGroup& group) { answers &= group.interactable && group.blocksInput; });
    // Groups on the canvas's own node have counted by now; those further up do not.
    if (above->Find<Canvas>()) break;
  }
  return answers;
}

}  // namespace engine
