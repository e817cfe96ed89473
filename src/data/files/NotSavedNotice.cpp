#include "data/files/NotSavedNotice.h"

#include "data/files/SaveJournal.h"
#include "engine/ui/UiTweens.h"

namespace game {

void NotSavedNotice::OnCreate() {
  line->blocksInput = false;
  line->opacity = 0;
  line->node().SetActive(false);
}

// Asked every frame, since a save can be refused or land in any of them. The words follow the latest
// refusal; while the line fades out they stay as they were.
void NotSavedNotice::OnFrame() {
  const SaveJournal& journal = SaveJournal::Of();
  const bool isRefused = journal.IsRefused();
  if (isRefused) words->SetText(journal.IsWaitingForRoom() ? noRoomText : refusedText);
  if (isRefused == isShown_) return;
  isShown_ = isRefused;
  tween::Kill(*line);
  if (isRefused) line->node().SetActive(true);
  const Tween fade = tween::Fade(*line, isRefused ? 1 : 0, fadeSeconds).SetUnscaled();
  if (!isRefused) fade.OwnedBy(*this).OnComplete([this] { line->node().SetActive(false); });
}

}  // namespace game
