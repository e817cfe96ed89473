/*
 * Puts the menu scene together from nodes, components and the builders of its pages and windows.
 * BuildMenu runs when the MenuScene template is instantiated and calls the helpers in a fixed
 * order: shared services first, then overlays and bars, then the tabs and windows, which hang on
 * the node that AddSceneServices returns. Objects made early are handed on by reference, such as
 * the fly manager to the bars and the director to the battle tab. The controller comes at the end
 * and gets the bars' state.
 */
#include "content/menu/MenuScene.h"

#include "content/menu/MenuParts.h"
#include "framework/overlays/notices/OneJustElem.h"
#include "match/flow/ConfigManager.h"
#include "menu/common/Placeholders.h"
#include "menu/results/M_ActMM.h"
#include "menu/tabs/MetaMM.h"

namespace game {

using namespace theme;

namespace {

void AddSky(Node& scene) {
  constexpr int kBelowEveryLayer = -1;
  scene.AddChild("Camera").Add<Camera>();
  Node& sky = scene.AddChild("Sky");
  sky.Add<Canvas>(kBelowEveryLayer);
  Backdrop(sky, "backdrops/menu");
}

void AddDoubleTapGuard(Node& scene) {
  constexpr int kAboveEveryLayer = 900;
  Node& guard = scene.AddChild("DoubleTapGuard");
  guard.Add<Canvas>(kAboveEveryLayer);
  guard.Add<DoubleTapGuard>().shield =
      Group(guard, "Shield", Mid({40, 40})).Get<UiRect>().CatchTouches().node();
}

M_ActMM& AddDirector(Node& scene) {
  Node& director = scene.AddChild("Director");
  // The shield fills the sequence's layer and catches the touches that would otherwise reach the
  // menu beneath it.
  Group(Layer(director.AddChild("Sequence")), "Shield", Fill()).Get<UiRect>().CatchTouches();
  return director.Add<M_ActMM>();
}

Template Fly(TypeUIFly type, std::string picture, float size, int pooled) {
  // Everything is captured by copy, as the builder runs after Fly has returned and its parameters
  // are gone.
  return {"Fly", [=](Node& node) {
            UiRect::Of(node).PlaceCentered(Align::Center, Vec2(size));
            node.Add<OneFlyElem>(type, pooled).shablonS = {Shablon::SpriteOf(Icon(node, Fill(), picture))};
          }};
}

UIFlyManager& AddFlies(Node& scene) {
  auto [flies, canvas] = AddOverlay<UIFlyManager>(scene, "Flies");
  Instantiate(Fly(TypeUIFly::gem, "icons/gem", 20, 20), canvas);
  Instantiate(Fly(TypeUIFly::hamer, "icons/hammer", 20, 20), canvas);
  Instantiate(Fly(TypeUIFly::key, "icons/key", 20, 10), canvas);
  Instantiate(Fly(TypeUIFly::Chest, "chests/chest1", 96, 1), canvas);
  return flies;
}

void AddNewLeagueNotice(Node& scene) {
  Node& node = Group(AddOverlay<UIJustManager>(scene, "Notices").canvas, "NewLeague", Mid({340, 320}));
  // The old badge, the arrow and the new badge stand centred as one group under the ribbon.
  Halo(node, Mid({420, 420}, {63, -16}), kMist);
  Ribbon(node, Around(Align::Top, {306, 72}, {0, -24}), "New league!", "gold", 28);
  // Across, the old badge takes -147 to -63, the arrow -57 to -21 and the new badge -21 to 147, so
  // the group is centred on 0. Changing one size means moving the others.
  Image& left = Icon(node, Mid({84, 84}, {-105, -16}));
  Icon(node, Mid({36, 36}, {-39, -16}), "icons/arrow").node().SetLocalRotation(Euler(0, 0, -90));
  Image& reached = Icon(node, Mid({168, 168}, {63, -16}));

  auto& notice = node.Add<OneJustElem>(TypeUIJust::newTier);
  notice.shablonS = {Shablon::SpriteOf(left), Shablon::SpriteOf(reached)};
  notice.typeOneJustElem_show = notice.typeOneJustElem_hide = TypeOneJustElem_show::scale;
  notice.EaseShow = Ease::OutBack;
  notice.duringShow = 0.35f;
  notice.duringHide = 0.2f;
  notice.isAutoHide = true;
  notice.timeShow = 1.6f;
}

void AddEventsTab(Node& windows) {
  Node& page = TabPage(Window(windows, TypeWind::Meta_Events).canvas);
  Ribbon(page, Put(Align::Top, {256, 60}, {0, -12}), "Events");
  Glow(page, Mid({300, 300}, {0, 48}), kMist.WithAlpha(0.5f));
  Floats(Icon(page, Mid({144, 144}, {0, 48}), "tabs/events").node());
  Label(page, Mid({320, 32}, {0, -60}), "All quiet in the realm", Heading(22));
  Label(page, Mid({280, 24}, {0, -92}), "No event is running right now.", Body(15));
}

void BuildMenu(Node& scene) {
  Node& windows = AddSceneServices(scene);
  scene.Add<ConfigManager>();
  scene.Add<M_TutorialMM>();
  AddSky(scene);
  AddDoubleTapGuard(scene);
  AddNewLeagueNotice(scene);
  SceneState& bars = AddBars(scene, AddFlies(scene));
  // This fetches the state manager and does not add it, so it must stay below the calls that set
  // up the scene.
  scene.Get<SceneStateManager>().InitialStates.emplace_back(bars);

  AddBattleTab(windows, AddDirector(scene));
  AddEventsTab(windows);
  AddEntryWindows(windows);
  AddChestWindows(windows);
  AddCardScreens(windows);
  AddRankScreens(windows);
  AddProfileWindows(windows);
  // Last, so that everything it drives has been created and has started before it.
  scene.AddChild("Controller").Add<MetaMM>().sceneStateMain = bars;
}

}  // namespace

Template MenuScene() { return {"Menu", BuildMenu}; }

}  // namespace game
