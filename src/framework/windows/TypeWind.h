// The identities of windows, by which a scene's window manager knows them.
#pragma once

#include "engine/base/NamedEnum.h"
#include "framework/Namespaces.h"

namespace Kernova {

// clang-format off
NAMED_ENUM(TypeWind,
  not_ = 0, std = 1, top = 2,
  BottomBuild = 11, Start_ShowAllCart = 12, Start_WaitingOpponent = 13, Battle_ProcessBattle = 14,
  WinArena = 15, WinArena2 = 16, LossArena2 = 17,
  Game_Law = 101, Game_Shop = 102,
  DamageToEnemies = 201, GameInfoTopCard = 202,
  Meta_Shop = 1001,
  Meta_Cards = 1101, Meta_ChooseSlot = 1102, Meta_NewCard = 1103, Meta_Card_one = 1104,
  Meta_Battle = 1201, Meta_Battle_SetName = 1202, Meta_Battle_SetAvatar = 1203, Meta_FindOpponent = 1204,
  Meta_InfoArena = 1205, Meta_InfoFaction = 1206, Meta_CheckBeforBattle = 1207, Meta_NoInter = 1208,
  Meta_Chest = 1210, Meta_OpenChest = 1211, Meta_Profile = 1212, Meta_Base = 1213, Meta_Setting = 1214,
  Meta_Events = 1301, Meta_Ranks = 1302, Meta_RanksMini = 1303,
  Meta_Collect = 1401);
// clang-format on

}  // namespace Kernova
