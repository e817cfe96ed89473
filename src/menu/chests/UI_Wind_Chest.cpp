/*
 * Shows one locked chest and acts on the tap that unlocks it. UpdateParam fills the window and
 * remembers the place, and the click handler looks that place up again, as its chest may have
 * changed in between.
 */
#include "menu/chests/UI_Wind_Chest.h"

namespace game {
namespace {

bool IsLocked(const ChestPlaceSave& place) {
  return place.Holds(StatusChest::closed) || place.Holds(StatusChest::processOpen);
}

}  // namespace

void UI_Wind_Chest::OnStart() {
  for (const Ref<Button>& button : {buttonUnlock, buttonKey})
    button->onClick.Add(*this, [this] { ClickbuttonUnlock(); });
}

void UI_Wind_Chest::UpdateParam(int indexPlace, int) {
  const ChestPlaceSave& place = PlaceAt(*dataChestMM, indexPlace);
  if (!IsLocked(place)) return DoCloseWind();
  indexPlaceCurent = indexPlace;
  const ChestTable& chest = dataChestMM->Get_ChestTable(place.have_lvlChest);
  textTitle->SetText(Format("Chest {0} lvl", chest.lvlChest));
  textGem->SetText(Format("{0}-{1}", chest.countGem.x, chest.countGem.y));
  textCard->SetText(Format("{0}-{1}", chest.countCard.x, chest.countCard.y));
  imageChest->sprite = chest.sprite;

  // One timer runs at a time, so a timer on any place switches this window from the free unlock to
  // the price in keys.
  const bool needsKeys = dataChestMM->IS_processOpen();
  buttonKey->node().SetActive(needsKeys);
  buttonUnlock->node().SetActive(!needsKeys);
  ShowPrice(*textKey, chest.keyForOpen, Keys());
  ShowFitted(*textTime, UnlockTimeText(chest.countMinutForOpen));
}

void UI_Wind_Chest::ClickbuttonUnlock() {
  if (indexPlaceCurent == -1) return DoCloseWind();
  ChestPlaceSave& place = PlaceAt(*dataChestMM, indexPlaceCurent);
  if (!IsLocked(place)) return DoCloseWind();
  if (!dataChestMM->IS_processOpen()) {
    place.StartProcessOpen();
    DoCloseWind();
    return dataChestMM->Save_ChestSave(false);
  }
  // OpenChest would refuse too, but checking here keeps the window open when the keys fall short.
  if (Keys() < dataChestMM->Get_ChestTable(place.have_lvlChest).keyForOpen) return;
  // Must come before closing, which sets indexPlaceCurent back to -1.
  m_ChestMM->OpenChest(indexPlaceCurent);
  DoCloseWind();
}

}  // namespace game
