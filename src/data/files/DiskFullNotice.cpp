#include "data/files/DiskFullNotice.h"

#include "data/files/SaveJournal.h"
#include "engine/ui/UiTweens.h"

namespace game {

void DiskFullNotice::OnCreate() {
  line->blocksInput = false;
  line->opacity = 0;
  line->node().SetActive(false);
}

// Asked every frame, since a save can be refused or land in any of them.
void DiskFullNotice::OnFrame() {
  const bool isFull = SaveJournal::Of().IsWaitingForRoom();
  if (isFull == isShown_) return;
  isShown_ = isFull;
  tween::Kill(*line);
  if (isFull) line->node().SetActive(true);
  const Tween fade = tween::Fade(*line, isFull ? 1 : 0, fadeSeconds).SetUnscaled();
  if (!isFull) fade.OwnedBy(*this).OnComplete([this] { line->node().SetActive(false); });
}

}  // namespace game
