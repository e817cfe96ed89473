#include "menu/chests/M_ChestMM.h"

namespace game {

void M_ChestMM::OnCreate() {
  for (int index = 0; const Ref<M_Chest>& place : MChestS) place->Init(index++);
}

void M_ChestMM::UpdateAllChest(bool isAnim) {
  for (const Ref<M_Chest>& place : MChestS) place->Set_Update(isAnim);
}

bool M_ChestMM::AddChest(int lvlChest, bool isAnima) {
  auto& places = dataChestMM->Get_list_ChestPlaceSave();
  const auto free = std::ranges::find(places, false, &ChestPlaceSave::isHaveChest);
  if (free == places.end()) return false;
  free->AddChest(lvlChest);
  dataChestMM->Save_ChestSave(isAnima);
  return true;
}

void M_ChestMM::OpenChest(int indexPlace) {
  ChestPlaceSave& place = PlaceAt(*dataChestMM, indexPlace);
  if (!place.isHaveChest || !PayToOpen(place)) return;
  // The chest leaves its file before the rewards enter theirs, so that no restart can open it again.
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
