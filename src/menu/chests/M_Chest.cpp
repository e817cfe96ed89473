/*
 * Shows one chest place and lets a tap act on it. The saved record decides everything: Set_Update
 * picks the picture for its state, and a tap opens a ready chest directly but leads to the chest
 * window while it is closed or unlocking. During unlocking the frame step refreshes the remaining
 * time about once a second, and when none is left it moves the record on to ready and saves it.
 */
#include "menu/chests/M_Chest.h"

#include "engine/runtime/Runtime.h"
#include "menu/chests/M_ChestMM.h"

namespace game {

using enum StatusChest;

void M_Chest::OnCreate() {
  node().GetBelow<Button>().onClick.Add(*this, [this] { ClickButton(); });
}

void M_Chest::ClickButton() {
  const ChestPlaceSave& place = chestPlaceSave();
  if (place.Holds(needOpen)) return m_ChestMM->OpenChest(indexPlace);
  if (!place.Holds(closed) && !place.Holds(processOpen)) return;
  windManager->OpenWind(TypeWind::Meta_Chest);
  windManager->UpdateParam(TypeWind::Meta_Chest, indexPlace, 0);
}

void M_Chest::Set_Update(bool isAnim) {
  // The wobble repeats for ever, so it is ended before every redraw; otherwise it would run on
  // behind another picture or beside a second one.
  wobbleTween.Kill();
  const ChestPlaceSave& place = chestPlaceSave();
  // Noted on every update, animated or not, so that only a chest that was not there at the last
  // update flies in.
  const bool isNew = !std::exchange(isHaveChest_LAST, place.isHaveChest);
  if (!place.isHaveChest) Show(GOB_Empty);
  if (place.Holds(closed)) isAnim&& isNew ? FlyIn(place.have_lvlChest) : ShowClosed(place.have_lvlChest);
  if (place.Holds(processOpen)) ShowUnlocking(place.have_lvlChest);
  if (place.Holds(needOpen)) ShowReady(place.have_lvlChest);
}

void M_Chest::UpdateMainInfo(int lvlChest) {
  for (const Ref<Text>& text : textLVL) text->SetText(Format("lvl {0}", lvlChest));
  for (const Ref<Image>& image : imageChest) image->sprite = dataChestMM->Get_ChestTable(lvlChest).sprite;
}

void M_Chest::FlyIn(int lvlChest) {
  const auto fly = uiFlyManager->CreateFly(TypeUIFly::Chest);
  // The closed picture is set by this callback alone, so the place keeps its former look until the
  // fly calls it.
  fly->callback = [place = Ref(*this), lvlChest] { place->ShowClosed(lvlChest); };
  fly->DoShowScale__pixel(m_ChestMM->startFlyChest->Position(), 0.3f)
      .DoDelay(0.3f)
      .DoFly_pixel(1, At(imageChest, 0)->node().Position())
      .Play_andDestroy();
  fly->Get_IFlyElem()->UpdateParam(dataChestMM->Get_ChestTable(lvlChest).sprite, 0);
}

void M_Chest::ShowClosed(int lvlChest) {
  Show(GOB_Closed);
  UpdateMainInfo(lvlChest);
  ShowFitted(*Closed_time, UnlockTimeText(dataChestMM->Get_ChestTable(lvlChest).countMinutForOpen));
}

void M_Chest::ShowUnlocking(int lvlChest) {
  Show(GOB_Time);
  UpdateMainInfo(lvlChest);
  ShowFitted(*Time_key, Format("{0}", dataChestMM->Get_ChestTable(lvlChest).keyForOpen));
  // Or the time of the chest that stood here before would show until the next tick.
  timeNext = 0;
}

void M_Chest::ShowReady(int lvlChest) {
  constexpr Vec3 kTilt{0, 0, 5};
  Show(GOB_needOpen);
  // The swing runs between the starting angle and the target, so starting at -5 makes it go 5
  // degrees to both sides.
  GOB_needOpen->SetLocalRotation(Euler(-kTilt));
  wobbleTween =
      tween::LocalRotate(*GOB_needOpen, kTilt, 0.7f).SetLoops(kForever, Loop::Yoyo).SetEase(Ease::InOutSine);
  UpdateMainInfo(lvlChest);
}

void M_Chest::OnFrame() {
  ChestPlaceSave& place = chestPlaceSave();
  if (!place.Holds(processOpen)) return;
  timeNext -= DeltaTime();
  if (timeNext > 0) return;
  // Added, not set, so that a late tick shortens the next wait: at -0.02 the timer goes on from
  // 0.98 and the seconds do not drift.
  timeNext += 1;
  CountDown(place);
}

void M_Chest::CountDown(ChestPlaceSave& place) {
  const std::int64_t minutes = dataChestMM->Get_ChestTable(place.have_lvlChest).countMinutForOpen;
  // Worked out from the recorded start each time, so missed ticks cost nothing. A 90 minute chest
  // after 400 seconds has 5400 - 400 = 5000 left, shown as "1h 23m 20s".
  const std::int64_t secondsLeft = minutes * 60 - RoundToInt(SecondsSince(place.have_timeStartOpen));
  if (secondsLeft > 0) return ShowFitted(*Time_time, CountdownText(secondsLeft));
  place.Set_needOpen();
  dataChestMM->Save_ChestSave(false);
}

}  // namespace game
