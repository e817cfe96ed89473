/*
 * Builds the node tree of a match. The services come first because they yield the node the windows
 * hang under, and the display comes before the law and shop windows because it yields the tray
 * that slides away for them.
 */
#include "content/match/MatchScene.h"

#include "content/battle/BattleSetup.h"
#include "content/match/MatchParts.h"
#include "content/run/SceneServices.h"
#include "framework/turns/HodManager.h"
#include "match/flow/ConfigManager.h"
#include "match/flow/GameSettingMM.h"
#include "match/flow/Hod_End.h"
#include "match/flow/Hod_Game.h"
#include "match/flow/Hod_Loading.h"
#include "match/opponent/EnemyMM.h"

namespace game {

namespace {

void AddTurnStates(Node& scene) {
  // The manager shares one node with the states of the match.
  Node& turns = scene.AddChild("Turns");
  turns.Add<HodManager>();
  turns.Add<Hod_Loading>();
  turns.Add<Hod_Game>();
  turns.Add<Hod_Win>();
  turns.Add<Hod_Lost>();
}

void BuildMatch(Node& scene) {
  Node& windows = AddSceneServices(scene);
  scene.Add<ConfigManager>();
  scene.Add<EnemyMM>();
  // The world builder needs GameSettingMM at once, to hand it the land and the walls.
  AddMatchWorld(scene, scene.Add<GameSettingMM>());
  AddBattle(scene);

  Node& tray = AddMatchDisplay(scene, windows);
  AddOffer(scene);
  AddCardInfoWindow(windows);
  AddLawWindow(windows, tray);
  AddShopWindow(windows, tray);
  AddResultWindows(windows);
  AddNoteWindows(windows);

  AddRisingTexts(scene);
  AddDamageLabels(scene);
  AddBanners(scene);
  AddHands(scene);
  // Last, so that the match is set up when everything else has started.
  AddTurnStates(scene);
}

}  // namespace

Template MatchScene() { return {"Match", BuildMatch}; }

}  // namespace game
