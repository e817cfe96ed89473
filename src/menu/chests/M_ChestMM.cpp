#include "menu/chests/M_ChestMM.h"

#include "data/files/SaveJournal.h"

namespace game {

void M_ChestMM::OnCreate() {
  for (int index = 0; const Ref<M_Chest>& place : MChestS) place->Init(index++);
}

void M_ChestMM::UpdateAllChest(bool isAnim) {
  for (int index = 0; const Ref<M_Chest>& place : MChestS) {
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
  if (!place.isHaveChest || !PayToOpen(place)) return;
  // The keys, the empty place and the rewards that the window grants land together.
  SaveTogether together;
  const int lvlChest = place.have_lvlChest;
  place.Set_empty();
  dataChestMM->Save_ChestSave(false);
  windManager->OpenWind(TypeWind::Meta_OpenChest);
  windManager->UpdateParam(TypeWind::Meta_OpenChest, lvlChest, 0);
}

bool M_ChestMM::PayToOpen(const ChestPlaceSave& place) {
  const int price = dataChestMM->Get_ChestTable(place.have_lvlChest).keyForOpen;
  switch (place.have_statusChest) {
    case StatusChest::not_: return false;
    case StatusChest::needOpen: return true;
    case StatusChest::closed:
    case StatusChest::processOpen:
      if (dataMainManager->Get<int>(DataMainPeremen::Meta_key) < price) return false;
      dataMainManager->MinusDataMain(DataMainPeremen::Meta_key, price, false);  // saved with the rewards
      return true;
  }
  throw OutOfRangeError("have_statusChest");
}

}  // namespace game
