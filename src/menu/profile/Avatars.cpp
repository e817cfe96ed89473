/*
 * Draws the avatar grid, sells the next avatar for gems and keeps the chosen picture up to date.
 * M_SetAvatar makes one tile for each configured picture and refreshes them all when the gems, the
 * number owned or the choice change. A click on a tile only changes the progress data, and the
 * notice of that change brings the new looks back to the tiles and to M_ShowAvatar.
 */
#include "menu/profile/Avatars.h"

#include "menu/results/M_ActMM.h"

namespace game {

using enum DataMainPeremen;

void M_AvatarOne::Init(int indexAvatar1) {
  indexAvatar = indexAvatar1;
  image_Avatar->sprite = At(configMM->spriteAvatarS, indexAvatar);
  auto& button = node().GetBelow<Button>();
  button.node().name = Format("avatar{0}", indexAvatar);
  button.onClick.Add(*this, [this] { ClickThis(); });
}

void M_AvatarOne::UpdateAvatarOne(int indexActiv, int countOpen) {
  // Indices start at 0, so countOpen is also the index of the next avatar for sale. With 3 owned,
  // tiles 0 to 2 can be chosen, tile 3 shows its price and tile 4 is locked.
  if (indexAvatar > countOpen) return Set_Lock();
  indexAvatar == countOpen ? Set_Price() : Set_OK(indexActiv);
}

void M_AvatarOne::Set_Price() {
  Show(gob_Price);
  ShowPrice(*tmpPrice, priceUnLock, Gems());
}

void M_AvatarOne::Set_OK(int indexActiv) {
  Show(gob_Avatar);
  // Show has just hidden the mark together with the other looks, so it is set afterwards.
  gob_Activ->SetActive(indexAvatar == indexActiv);
}

void M_AvatarOne::Show(const Ref<Node>& look) {
  ShowOnly(look, {gob_Activ, gob_Avatar, gob_Price, gob_Lock});
  // ClickThis goes by these two flags. Both are false on a locked tile, which therefore ignores
  // clicks.
  isPrice = look == gob_Price;
  isOK = look == gob_Avatar;
}

void M_AvatarOne::ClickThis() {
  if (isOK) return dataMainManager->SetDataMain(Meta_AvataindexActiv, indexAvatar, true);
  if (!isPrice || Gems() < priceUnLock) return;
  // Read before the gems are taken, because HoldBackUntilSaved works from the difference.
  const M_ActMM::Holdings before = m_ActMM->Holding();
  dataMainManager->MinusDataMain(Meta_Gem, priceUnLock, false);
  dataMainManager->PlusDataMain(Meta_AvataCountOpen, 1, true);
  m_ActMM->HoldBackUntilSaved(before);
}

void M_SetAvatar::OnEnable() {
  Observe(sceneState->OnActivate);
  Observe(dataMainManager->OnChangeDataMain);
}

void M_SetAvatar::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&, const DataMainValue&) {
  if (key == Meta_Gem || key == Meta_AvataCountOpen || key == Meta_AvataindexActiv) Refresh();
}

void M_SetAvatar::Refresh() {
  Init();
  UpdateAvatarALL();
}

void M_SetAvatar::Init() {
  // The flag is set before the tiles are made, so a later Refresh, whichever notice it comes from,
  // only updates them.
  if (std::exchange(isInit, true)) return;
  EmptyHolder(node());
  for (int index = 0; index < std::ssize(configMM->spriteAvatarS); ++index)
    list_M_AvatarOne.emplace_back(Instantiate(tileTemplate, node()).Get<M_AvatarOne>())->Init(index);
}

void M_SetAvatar::UpdateAvatarALL() {
  const int indexActiv = dataMainManager->Get<int>(Meta_AvataindexActiv);
  const int countOpen = dataMainManager->Get<int>(Meta_AvataCountOpen);
  for (const Ref<M_AvatarOne>& tile : list_M_AvatarOne) tile->UpdateAvatarOne(indexActiv, countOpen);
}

void M_ShowAvatar::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&,
                      const DataMainValue&) {
  if (key == Meta_AvataindexActiv) Show();
}

void M_ShowAvatar::Show() {
  imageAvatar->sprite = At(configMM->spriteAvatarS, dataMainManager->Get<int>(Meta_AvataindexActiv));
}

}  // namespace game
