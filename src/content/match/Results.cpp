/*
 * Builds the windows of a won and a lost match, and the banners and continue buttons that are
 * shown over them. The windows are grids of reward tiles, whose parts are handed to
 * UI_winRewardOne to be filled in later. Banners and buttons are notices on one canvas, each known
 * by its TypeUIJust. The windows and the notices are built separately but share one column, so
 * their heights must be changed together.
 */
#include "content/match/MatchParts.h"
#include "content/run/SceneServices.h"
#include "content/theme/Palette.h"
#include "content/theme/Screens.h"
#include "data/Scenes.h"
#include "data/progress/IDataMainManager.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/overlays/notices/OneJustElem.h"
#include "framework/scenes/SceneLoadButton.h"
#include "match/windows/ResultWinds.h"

namespace game {

using namespace theme;

namespace {

// The end of a match is one column in the middle of the screen: banner, rewards, the way on.
constexpr float kBannerY = 150, kRewardsTop = 84, kContinueY = -252;
constexpr Vec2 kRewardSize{96, 104};

// A tile names what it gives over its picture, and the amount below.
UI_winRewardOne& AddReward(Node& grid, const char* icon, const char* caption) {
  // The component sits on the socket, not on the tile, so hiding the tile leaves a dark empty
  // place in the grid. The size is left to the grid's cell.
  Node& socket = Well(grid, Mid({}), 14).node();
  auto& reward = socket.Add<UI_winRewardOne>();
  Node& tile = Panel(socket, Fill(), kSlateLight, 14).node();
  reward.myCont = tile;
  Label(tile, Strip(Align::Top, 16, {4, 5, 4, 0}), caption, Heading(11, Align::Center, kMist));
  Icon(tile, Put(Align::Top, {76, 76}, {0, -8}), "effects/glow", kWhite.WithAlpha(0.35f));
  reward.myImage = Icon(tile, Put(Align::Top, {46, 46}, {0, -22}), icon);
  reward.myText = Label(tile, Strip(Align::Bottom, 28, {4, 0, 4, 4}), "", Heading(22));
  return reward;
}

UI_winRewardOne& AddChestReward(Node& grid) {
  UI_winRewardOne& chest = AddReward(grid, "chests/chest1", "Chest");
  chest.myImage->rect().PlaceCentered(Align::Center, {68, 68}, {0, -6});
  chest.myContText = Plate(*chest.myCont, Strip(Align::Bottom, 32, 5), kCoral.Shaded(0.8f), 9).node();
  // The amount moves into the plate, so that hiding the plate takes the words with it. Its rect is
  // set after the move, because the strip it had was measured for the tile.
  chest.myText->node().SetParent(*chest.myContText);
  chest.myText->rect().Stretch(1);
  chest.myText->SetStyle(Heading(12));
  chest.myText->SetText("No free\nchest place");
  return chest;
}

Node& AddRewardGrid(Node& canvas, int rows, std::string heading) {
  constexpr float kGap = 8, kHeading = 44;
  Dim(canvas, 0.8f);
  // Two rows give 44 + 2 * 112 + 8 = 276, and one gives 164. The top stays at kRewardsTop and the
  // panel grows downwards, so its lower edge lies at -192 or at -80.
  const Vec2 size{336, kHeading + static_cast<float>(rows) * (kRewardSize.y + kGap) + kGap};
  Node& panel = Panel(canvas, Mid(size, {0, kRewardsTop - size.y / 2}), kSlate, 20).node();
  PopsIn(panel);
  Label(panel, Strip(Align::Top, kHeading), std::move(heading), Heading(20, Align::Center, kGold));
  Node& grid = Group(panel, "Rewards", Fill({0, kHeading, 0, 0}));
  grid.Add<GridLayout>(Grid{.cell = kRewardSize, .spacing = Vec2(kGap), .columns = 3});
  return grid;
}

// The banner of a lost battle is also that of a lost match.
class LossCaption : public Component {
  // The text is chosen anew at each enabling and not looked at again until the next, so the flag
  // must be written before the banner is shown.
  void OnEnable() override {
    node().Get<Text>().SetText(progress->Get<bool>(DataMainPeremen::GAME_isPlayEnd) ? "Defeat"
                                                                                    : "Battle lost");
  }

  Inject<IDataMainManager> progress{this};
};

Node& AddNotice(Node& canvas, TypeUIJust type, const Spot& spot) {
  Node& node = Group(canvas, "Notice", spot);
  auto& notice = node.Add<OneJustElem>(type);
  notice.typeOneJustElem_show = notice.typeOneJustElem_hide = TypeOneJustElem_show::scale;
  // OutBack runs a little past the full size and then settles, which makes the notice pop.
  notice.EaseShow = Ease::OutBack;
  notice.duringShow = 0.4f;
  notice.duringHide = 0.2f;
  return node;
}

Text& AddBanner(Node& canvas, TypeUIJust type, const char* emblem, const char* caption, const char* colour) {
  Node& banner = AddNotice(canvas, type, Mid({}, {0, kBannerY}));
  // The parts are added from back to front: burst, laurel, emblem, ribbon.
  if (type != TypeUIJust::Lost_Battle) Sunburst(banner, Mid({260, 260}, {0, 62}));
  if (type == TypeUIJust::Win_Arena) Icon(banner, Mid({176, 138}, {0, 68}), "effects/laurel");
  Icon(banner, Mid({92, 92}, {0, 70}), emblem);
  return Ribbon(banner, Mid({323, 76}), caption, colour, 30);
}

void AddWayOn(Node& canvas, TypeUIJust type, float y) {
  Node& notice = AddNotice(canvas, type, Mid({200, 60}, {0, y}));
  theme::Button(notice, "continue", Fill(), kGold, "Continue", 24)
      .node()
      .Add<SceneLoadButton_int>()
      .n_SceneName = kBeginScene;
}

}  // namespace

void AddResultWindows(Node& windows) {
  auto [win, winCanvas] = Window<UI_WindWin2>(windows, TypeWind::WinArena2, 0.3f);
  // Two rows of three columns hold exactly the six tiles below, in the order they are added. A
  // seventh would need a third row, and with it a lower continue button.
  Node& prizes = AddRewardGrid(winCanvas, 2, "Rewards");
  win.winRewardOne_gem = AddReward(prizes, "icons/gem", "Gems");
  win.winRewardOne_hamer = AddReward(prizes, "icons/hammer", "Hammers");
  win.winRewardOne_key = AddReward(prizes, "icons/key", "Keys");
  win.winRewardOne_exes = AddReward(prizes, "icons/experience", "Experience");
  win.winRewardOne_cup = AddReward(prizes, "icons/cup", "Cups");
  win.winRewardOne_chest = AddChestReward(prizes);

  auto [loss, lossCanvas] = Window<UI_WindLoss2>(windows, TypeWind::LossArena2, 0.3f);
  // A loss costs cups, so its tiles are not all rewards.
  Node& comforts = AddRewardGrid(lossCanvas, 1, "Results");
  loss.winRewardOne_exes = AddReward(comforts, "icons/experience", "Experience");
  loss.winRewardOne_key = AddReward(comforts, "icons/key", "Keys");
  loss.winRewardOne_cup = AddReward(comforts, "icons/cup", "Cups");
  loss.winRewardOne_cup->myText->SetColor(kCoral);
}

void AddBanners(Node& scene) {
  // The result window opens after its banner, and must cover neither that nor the way on.
  constexpr int kAboveEveryWindow = 500;
  Node& canvas = PinnedCanvas(AddOverlay<UIJustManager>(scene, "Banners").canvas, kAboveEveryWindow);
  AddBanner(canvas, TypeUIJust::Win_Battle, "icons/swords", "Battle won!", "blue");
  // The caption starts empty because LossCaption writes it. That component must sit on the node of
  // the returned text, where it looks for its Text.
  AddBanner(canvas, TypeUIJust::Lost_Battle, "icons/skull", "", "red").node().Add<LossCaption>();
  AddBanner(canvas, TypeUIJust::Win_Arena, "icons/cup", "Victory!", "gold");
  AddWayOn(canvas, TypeUIJust::Win_Continue, kContinueY);
  // The panel of a loss is one row shorter, so the button moves up by a tile to -148. Its upper
  // edge is then at -118, clear of the panel's end at -80.
  AddWayOn(canvas, TypeUIJust::Lost_Continue, kContinueY + kRewardSize.y);
}

}  // namespace game
