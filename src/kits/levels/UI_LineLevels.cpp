/*
 * Splits the count of passed levels into a group and a place within it, then colours and numbers
 * the row.
 */
#include "kits/levels/UI_LineLevels.h"

namespace Kernova {

void UI_LineLevels::OnStart() {
  constexpr int kGroupSize = 5;
  const int levelsPassed = dataMainManager->Get<int>(game::DataMainPeremen::nLevel) - 1;
  // At level 8, 7 are passed: group 1, place 2, with texts 6 to 9.
  const int group = levelsPassed / kGroupSize, current = levelsPassed % kGroupSize;
  for (int place = 0; place < current; ++place) {
    At(cirkl, place)->color = colorBack;
    At(mesh, place)->color = colorGrey;
  }
  At(cirkl, current)->color = colorNow;
  for (int place = 0; place < kGroupSize - 1; ++place) {
    At(levelText, place)->SetText(std::to_string(std::int64_t{group} * kGroupSize + place + 1));
  }
  ImageTarget->sprite = At(targetSprite, std::min<std::ptrdiff_t>(group, std::ssize(targetSprite) - 1));
}

}  // namespace Kernova
