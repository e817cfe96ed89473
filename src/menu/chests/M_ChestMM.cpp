/*
 * Takes a chest through its life in the row: onto the first free place, through an arrival shown
 * late, and out again as prizes. Changes go into the records of DataChestMM and are then saved,
 * and each place redraws from its own record. An opening checks the price and draws the prizes
 * first, then changes everything inside one joint save, and opens the window only after that save.
 */
#include "menu/chests/M_ChestMM.h"

#include "data/files/SaveJournal.h"
#include "menu/chests/UI_Wind_OpenChest.h"
#include "menu/results/M_ActMM.h"

namespace game {

void M_ChestMM::OnCreate() {
  // Places are numbered from 0 in list order, so MChestS must stand in the same order as the
  // records.
  for (int index = 0; const Ref<M_Chest>& place : MChestS) place->Init(index++);
}

void M_ChestMM::UpdateAllChest(bool isAnim) {
  for (int index = 0; const Ref<M_Chest>& place : MChestS) {
    // An empty arrivingPlace equals no index, so with nothing booked every place is redrawn.
    if (index++ != arrivingPlace) place->Set_Update(isAnim);
  }
}

bool M_ChestMM::AddChest(int lvlChest, bool isAnima) {
  auto& places = dataChestMM->Get_list_ChestPlaceSave();
  const auto free = std::ranges::find(places, false, &ChestPlaceSave::isHaveChest);
  if (free == places.end()) return false;
  free->AddChest(lvlChest);
  dataChestMM->Save_ChestSave(isAnima);
  return true;
}

std::optional<int> M_ChestMM::BookChest(int lvlChest) {
  const auto& places = dataChestMM->Get_list_ChestPlaceSave();
  const auto free = std::ranges::find(places, false, &ChestPlaceSave::isHaveChest);
  if (free == places.end()) return {};
  // Set before AddChest, whose save can redraw the row and would show the chest early. AddChest
  // repeats the same search and so lands on this place.
  arrivingPlace = free->indexPlace;
  AddChest(lvlChest, false);
  return arrivingPlace;
}

void M_ChestMM::ShowArrival(int indexPlace) {
  arrivingPlace.reset();
  At(MChestS, indexPlace)->Set_Update(true);
}

void M_ChestMM::OpenChest(int indexPlace) {
  ChestPlaceSave& place = PlaceAt(*dataChestMM, indexPlace);
  // One reveal at a time: on a full disk the next would wait behind it and cover it.
  if (!place.isHaveChest || isRevealWaiting) return;
  const std::optional<int> keys = KeysToOpen(place);
  if (!keys || dataMainManager->Get<int>(DataMainPeremen::Meta_key) < *keys) return;
  // Copied now, because Set_empty clears the place while the window still needs the level.
  const int lvlChest = place.have_lvlChest;
  // Drawn before anything changes, so that a chest row that cannot be drawn from opens nothing.
  const ChestPrize prize = DrawChest(RollChest(dataChestMM->Get_ChestTable(lvlChest)), *cardSaver);

  const M_ActMM::Holdings before = m_ActMM->Holding();
  {
    // The keys, the empty place and the prizes land together.
    SaveTogether together;
    // Read before Set_empty changes the status. A ready chest takes no keys.
    if (place.have_statusChest != StatusChest::needOpen)
      dataMainManager->MinusDataMain(DataMainPeremen::Meta_key, *keys, false);
    place.Set_empty();
    dataChestMM->Save_ChestSave(false);
    GrantChest(prize, *dataMainManager, *cardSaver);
    cardSaver->Save();
    dataMainManager->Save();
  }
  m_ActMM->HoldBackUntilSaved(before);
  isRevealWaiting = true;
  // The prize is captured by value, since this runs after OpenChest has returned.
  AfterSaving(*this, [this, lvlChest, prize] {
    isRevealWaiting = false;
    ShowOpened(lvlChest, prize);
  });
}

void M_ChestMM::ShowOpened(int lvlChest, const ChestPrize& prize) {
  windManager->OpenWind(TypeWind::Meta_OpenChest);
  node().SceneRoot().GetBelow<UI_Wind_OpenChest>(Reach::All).ShowGranted(lvlChest, prize);
}

std::optional<int> M_ChestMM::KeysToOpen(const ChestPlaceSave& place) const {
  switch (place.have_statusChest) {
    case StatusChest::not_: return {};
    case StatusChest::needOpen: return 0;
    case StatusChest::closed:
    case StatusChest::processOpen: return dataChestMM->Get_ChestTable(place.have_lvlChest).keyForOpen;
  }
  // Reached only by a status outside the four above.
  throw OutOfRangeError("have_statusChest");
}

}  // namespace game
