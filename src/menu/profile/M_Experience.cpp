/*
 * Splits experience into a level and a percentage, draws both, and marks the next new card within
 * the level. UpdateExperience runs the bar from where it stands and redraws everything through
 * Show at the end.
 */
#include "menu/profile/M_Experience.h"

namespace game {

M_Experience::Split M_Experience::Get_lvl_procent(int All) {
  // 299 points give level 2 at 99 per cent, and 300 give level 3 at 0.
  const int level = TruncateToInt(std::floor((static_cast<float>(All) + 0.001f) / 100));
  return {level, TruncateToInt(All - 100.0 * level)};
}

void M_Experience::Show(Split split) {
  mainSlider->SetValue(ShareOf(split.percent, 100));
  ShowNumber(*text_lvlExperience, split.level);
  text_begunok->SetText(Format("{0}%", split.percent));
  gob_begunok->SetActive(split.percent > 0);
  SetNewCard(split.level, split.percent);
}

void M_Experience::SetNewCard(int lvlExper, int procentNOW) {
  gob_newCardSlider->SetActive(false);
  for (std::size_t k = 0; k < dopCard.size(); ++k) {
    // The first point still ahead in list order is marked. With points at 40 and 80 on this level,
    // 40 per cent already marks 80.
    if (At(dopCard_lvl, k) != lvlExper || procentNOW >= dopCard[k]) continue;
    gob_newCardSlider->SetActive(true);
    return newCardSlider->SetValue(ShareOf(dopCard[k], 100));
  }
}

bool M_Experience::UpdateExperience(float dur, int fromExperience) {
  if (fromExperience == Experience()) return false;
  const Split from = Get_lvl_procent(fromExperience), to = Get_lvl_procent(Experience());
  tween::Complete(*mainSlider);
  gob_begunok->SetActive(true);
  tween::SliderValue(*mainSlider, from.level == to.level ? ShareOf(to.percent, 100) : 1, dur)
      .OwnedBy(*this)
      .OnUpdate([this] { text_begunok->SetText(Format("{0:F0}%", mainSlider->Value() * 100)); })
      .OnComplete([this, to] { Show(to); });
  return PassesNewCard(from, to) || from.level < to.level;
}

bool M_Experience::PassesNewCard(Split from, Split to) const {
  for (std::size_t k = 0; k < dopCard.size(); ++k) {
    // The percentages compare only within one level. After a rise the caller's second test gives
    // true anyway.
    if (At(dopCard_lvl, k) == to.level && from.percent < dopCard[k] && to.percent >= dopCard[k]) return true;
  }
  return false;
}

}  // namespace game
