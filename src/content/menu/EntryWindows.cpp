// The windows on the way into a match: an arena's rewards, the opponent search, and no network.
#include "content/menu/MenuParts.h"
#include "engine/runtime/Runtime.h"
#include "menu/common/M_tmp.h"
#include "menu/entry/M_WindInfoArena.h"
#include "menu/entry/OpponentSearch.h"
#include "menu/profile/Avatars.h"

namespace game {

using namespace theme;

namespace {

// The caption takes the top 20 and the well begins at 22. In a block 88 high that leaves a well of
// 66 and, inside its margin of 4, a row of 58, just enough for a cell of 56. The row is returned
// so that Reward can add cells to it.
Node& RewardShelf(Node& block, std::string caption) {
  Caption(block, Strip(Align::Top, 20), std::move(caption));
  return Row(Well(block, Fill({0, 22, 0, 0}), 12).node(), Fill(4), 0);
}

Text& Reward(Node& shelf, std::string_view icon) {
  Node& cell = Group(shelf, "Reward", Mid({48, 56}));
  // The icon ends at 2 + 34 = 36 from the top, exactly where the 20 of the text begins in a cell
  // 56 high.
  Icon(cell, Put(Align::Top, {34, 34}, {0, -2}), icon);
  return Label(cell, Strip(Align::Bottom, 20), "", Heading(15));
}

void AddArenaInfo(Node& windows) {
  auto [info, canvas] = Popup<M_WindInfoArena>(windows, TypeWind::Meta_InfoArena);
  Node& body = Modal(canvas, "", {343, 548});
  Node& view = Well(body, Strip(Align::Top, 204), 14).node();
  // A glow of 340 is much larger than the view, which is 204 high, so the group around the glows
  // clips them. Its inset of 2 leaves the rim of the well uncovered.
  info.gobMaps = LookGlows(Group(view, "Light", Fill(2)).Get<UiRect>().Clip().node(), Mid({340, 340}));
  info.imageMain = Icon(view, Mid({216, 202}));
  info.gobInfos = LookEmblems(view, Put(Align::TopLeft, {44, 44}, {8, -8}));
  info.textTitles = {TitleOf(body), Label(view, Put(Align::BottomLeft, {80, 20}, {10, 6}), "",
                                          Heading(13, Align::Left, kMist))};

  Node& blocks = Column(body, Fill({0, 212, 0, 80}), 8, Align::Center);
  Node& win = RewardShelf(Group(blocks, "Win", Mid({311, 88})), "For every victory");
  info.text_reward_cup = Reward(win, "icons/cup");
  // The parent is the whole cell. Hiding it takes the icon away together with the number, where
  // hiding the text would leave the icon behind.
  info.gob_reward_Cup = info.text_reward_cup->node().Parent();
  info.text_reward_gem = Reward(win, "icons/gem");
  info.text_reward_hamer = Reward(win, "icons/hammer");
  info.text_reward_key = Reward(win, "icons/key");
  info.text_reward_experience = Reward(win, "icons/experience");
  // With this picture the shelf is nearly full: five cells of 48 and one of 56 make 296, and the
  // row has 311 - 8 = 303. Another reward would not fit at these sizes.
  info.img_reward_chest = Icon(win, Mid({56, 56}));

  // The block is kept as a whole, so that its caption can disappear along with its rewards.
  info.gobrewardArena = Group(blocks, "Completion", Mid({311, 88}));
  Node& completion = RewardShelf(*info.gobrewardArena, "For completing the arena");
  info.text_rewardArena_gem = Reward(completion, "icons/gem");
  info.text_rewardArena_hamer = Reward(completion, "icons/hammer");
  info.img_rewardArena_chest = Icon(completion, Mid({56, 56}));
  PlayButton(body, Around(Align::Bottom, {212, 60}, {0, 36}));
}

// A looking glass that circles.
class Searching : public Component {
  void OnFrame() override {
    // The angle is in radians and grows by 4 a second, so one round takes about 1.6 seconds at any
    // frame rate. It may grow on, since sine and cosine repeat.
    angle += 4 * DeltaTime();
    // This replaces the local position instead of adding to it, so the icon has to be placed at
    // the middle of its frame for the circle to be centred there.
    node().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * 9.f);
  }

  float angle = 0;
};

void AddRivals(Node& canvas) {
  Node& rivals = Panel(canvas, Mid({343, 148}, {0, -172}), kNavy, 20).node();
  // Each side is 124 wide and stands 100 from the middle, so it ends 38 from it. That leaves room
  // for the "VS", which reaches 36 to each side.
  Node& player = Group(rivals, "Player", Mid({124, 120}, {-100, 0}));
  player.Add<M_ShowAvatar>().imageAvatar = AvatarFrame(player, Put(Align::Top, {88, 88}), kPlayer);
  Label(player, Strip(Align::Bottom, 24), "", PlayerName(16, Align::Center))
      .node()
      .Add<M_tmp>(DataMainPeremen::Meta_namePL);
  Label(rivals, Mid({72, 48}, {0, 14}), "VS", Heading(40, Align::Center, kGold));
  // The opponent's side is a fixed picture of someone still unknown, so no reference to its parts
  // is kept. The player's side is filled by its components.
  Node& opponent = Group(rivals, "Opponent", Mid({124, 120}, {100, 0}));
  Node& frame = Panel(opponent, Around(Align::Top, {88, 88}, {0, -44}), kOpponent, 12).node();
  Well(frame, Fill({5, 5, 5, 6}));
  Icon(frame, Mid({48, 48}), "icons/search").node().Add<Searching>();
  Label(opponent, Strip(Align::Bottom, 24), "? ? ?", Heading(16, Align::Center, kMist));
}

void AddOpponentSearch(Node& windows) {
  Node& canvas = Popup<M_Wind_FindOpponent>(windows, TypeWind::Meta_FindOpponent).canvas;
  auto& art = canvas.Add<M_FindOpp>();
  // There is one full backdrop for each look, stored under the index of its fraction in
  // kPlayableFractions. They lie on top of one another, so only one should be active, and the list
  // of fractions must be at least as long as Grandient.
  for (std::size_t i = 0; i < art.Grandient.size(); ++i) {
    Image& land = Backdrop(canvas, "backdrops/" + std::string(NameOf(kPlayableFractions[i])));
    art.Grandient[i] = land.rect().CatchTouches().node();
  }
  Sunburst(canvas, Mid({480, 480}, {0, 80}), kWhite.WithAlpha(0.3f));
  art.imageMain = Icon(canvas, Mid({340, 319}, {0, 92}));
  Floats(art.imageMain->node());
  art.textArena = Ribbon(canvas, Mid({272, 64}, {0, 296}), "", "gold", 26);
  AddRivals(canvas);
  Label(canvas, Mid({343, 32}, {0, -284}), "Searching for an opponent...", Heading(20));
}

void AddNoNetwork(Node& windows) {
  Node& body = Modal(Popup<M_Wind_NoInter>(windows, TypeWind::Meta_NoInter).canvas, "No connection",
                     {319, 268}, Closing::ByRule);
  Glow(body, Around(Align::Top, {168, 168}, {0, -64}), kCoral.WithAlpha(0.5f));
  // Only the icon floats. The glow behind it is a separate child of the body and stays still.
  Floats(Icon(body, Put(Align::Top, {104, 104}, {0, -16}), "icons/no_network").node());
  Label(body, Strip(Align::Bottom, 28, {0, 0, 0, 52}), "Waiting for the network", Heading(19));
  Label(body, Strip(Align::Bottom, 44, {12, 0, 12, 4}),
        "The search for an opponent goes on as soon as you are back online.", Body());
}

}  // namespace

void AddEntryWindows(Node& windows) {
  AddArenaInfo(windows);
  AddOpponentSearch(windows);
  AddNoNetwork(windows);
}

}  // namespace game
