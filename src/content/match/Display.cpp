/*
 * Builds the standing display of a match: both players' plates, the turn scale and the tray with
 * the gold, along with the bars that take the tray's place in a battle. Labels start empty, and
 * the components added to them or holding them supply the text. The heights at the top derive from
 * one another, so a change to the plate's size moves the scale and the header's end with it. The
 * tray is made before the battle's bars and handed back to the caller, because a window that needs
 * its room must be given it through SendsTrayAway.
 */
#include "content/match/MatchParts.h"
#include "content/theme/Palette.h"
#include "content/theme/Screens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "match/display/LawMiniOne.h"
#include "match/display/ProgressViews.h"
#include "match/display/ShkalaMM.h"
#include "match/windows/UI_WindProcessBattle.h"

namespace game {

using namespace theme;
using enum DataMainPeremen;

namespace {

constexpr int kHearts = 5;
// Counted from the stages of a match, so each side has one socket for every law stage.
constexpr int kLawStages = static_cast<int>(std::ranges::count(kStages, TypeEtap::Law));
constexpr Vec2 kPlateSize{148, 64};
constexpr float kTopMargin = 6;
// With these sizes the scale starts at 6 + 64 + 4 = 74 from the top.
constexpr float kScaleTop = kTopMargin + kPlateSize.y + 4, kScaleHeight = 34, kScaleFade = 36;
// The header starts this far above the safe area and is 74 + 64 = 138 tall, so it ends at 74, just
// where the scale's band begins.
constexpr float kNotchRoom = 64;
constexpr float kGoldRise = 42;

// Moves a part of the display out of the way while its own layer is shown.
class MakesRoom : public AbstractBehaviour, public IOnStateActivate, public IOnStateDeactivate {
 public:
  MakesRoom(Node& part, Vec2 step) : rect(part.Get<UiRect>()), away(step) {}

  // Read once, so the part must stand in its usual place when this is created. Both slides aim at
  // places reckoned from here, so repeated or interrupted ones add up to no drift.
  void OnCreate() override { home = rect->AnchoredPosition(); }
  void OnEnable() override { Observe(layer->OnActivate), Observe(layer->OnDeactivate); }
  void Do(On<IOnStateActivate>) override { SlideTo(home + away); }
  void Do(On<IOnStateDeactivate>) override { SlideTo(home); }

 private:
  void SlideTo(Vec2 place) {
    // Ends a slide still under way on this part, which would otherwise pull it towards the other
    // place at the same time.
    tween::Kill(*rect);
    tween::AnchoredMove(*rect, place, 0.5f);
  }

  Inject<ISceneState> layer{this};
  Ref<UiRect> rect;
  Vec2 home, away;
};

void AddHearts(Node& parent, const Spot& spot, bool isMy) {
  Node& row = Row(parent, spot, 0);
  auto& hearts = row.Add<UI_Heart>(isMy ? GameHeart_my : GameHeart_enemy);
  for (int i = 0; i < kHearts; ++i) {
    Node& socket = Icon(row, Mid({18, 18}), "icons/heart_lost").node();
    // The full heart is a child that covers the lost one; only the full ones go on the list.
    hearts.GOB_HeartS.emplace_back(Icon(socket, Fill(), "icons/heart").node());
  }
  // Both rows empty towards the middle of the screen.
  if (!isMy) std::ranges::reverse(hearts.GOB_HeartS);
}

void AddLawIcons(Node& parent, const Spot& spot, bool isMy) {
  Node& row = Row(parent, spot, 1, isMy ? Align::Right : Align::Left);
  for (int index = 0; index < kLawStages; ++index) {
    // An empty socket shows the scroll of the law stage, so that a held law reads as one of them.
    Node& socket = Plate(row, Mid({18, 18}), kInk.WithAlpha(0.7f), 5).node();
    Icon(socket, Fill(2), "stages/Law", kWhite.WithAlpha(0.3f));
    auto& law = socket.AddChild("Law").Add<LawMiniOne>();
    law.isMy = isMy;
    law.index = index;
    // Added after the scroll and as large as the socket, so it covers the scroll while it is
    // visible.
    law.border = Plate(socket, Fill(), kWhite, 5);
    law.iconImage = Icon(law.border->node(), Fill(1.5f));
  }
}

// The opponent's is the player's, mirrored.
void AddPlayerPlate(Node& parent, bool isMy) {
  const float inwards = isMy ? 1 : -1;
  const Align edge = isMy ? Align::Left : Align::Right, corner = isMy ? Align::TopLeft : Align::TopRight;
  // Takes distances inwards from the side's own corner and down from the top: (8, 4) becomes (8,
  // -4) for the player and (-8, -4) for the opponent.
  const auto at = [&](Vec2 size, float x, float y) { return Put(corner, size, {x * inwards, -y}); };
  Node& plate =
      Panel(parent, at(kPlateSize, 4, kTopMargin), Lerp(isMy ? kPlayer : kOpponent, kNavy, 0.2f), 12).node();

  Node& avatar = Icon(plate, at({40, 40}, 8, 4)).node();
  isMy ? avatar.Add<UI_ShowAvatar>() : avatar.Add<UI_ShowAvatarEnemy>();
  Label(plate, at({91, 17}, 52, 4), "", PlayerName(13, edge))
      .node()
      .Add<UI_tmp>(isMy ? Meta_namePL : BUF_Enemy_name);
  AddHearts(Plate(plate, at({92, 20}, 51, 21), kInk.WithAlpha(0.85f), 8).node(), Fill(), isMy);
  AddLawIcons(plate, at({56, 18}, 86, 42), isMy);

  Node& cups = Well(plate, at({48, 16}, 4, 44), 7).node();
  Amount(cups, Fill(), "icons/cup", "", 11).node().Add<UI_tmp>(isMy ? Meta_CupCurent : BUF_Enemy_Cup);
}

TypeShkalaOne MarkKindOf(TypeEtap stage) {
  switch (stage) {
    case TypeEtap::Card: return TypeShkalaOne::Card;
    case TypeEtap::More: return TypeShkalaOne::More;
    case TypeEtap::Law: return TypeShkalaOne::Law;
    case TypeEtap::Shop: return TypeShkalaOne::Shop;
    case TypeEtap::Battle: return TypeShkalaOne::Battle;
    default: return TypeShkalaOne::not_;
  }
}

ShkalaOne& AddStageMark(Node& strip, TypeEtap stage, float x) {
  // The x is the mark's middle, measured from the strip's left edge, so marks of both sizes stay
  // evenly spaced.
  Node& node = Group(strip, "Mark", Around(Align::Left, Vec2(stage == TypeEtap::Card ? 24 : 30), {x, 0}));
  auto& mark = node.Add<ShkalaOne>();
  mark.typeShkalaOne = MarkKindOf(stage);
  if (stage == TypeEtap::Card) {
    Plate(node, Mid({18, 24}), kInk, 5);
    // The white plate, 15 by 21 on a dark one of 18 by 24, leaves a rim of 1.5 on each side.
    mark.imageCard = Plate(node, Mid({15, 21}), kWhite, 4);
    Plate(node, Mid({7, 7}), kNavy.WithAlpha(0.55f), 1).node().SetLocalRotation(Euler(0, 0, 45));
  } else {
    mark.imageCard = Icon(node, Fill(), "stages/" + std::string(NameOf(stage)));
  }
  return mark;
}

void AddTurnScale(Node& scene) {
  Node& node = scene.AddChild("TurnScale");
  auto& scale = node.Add<ShkalaMM>();
  Node& area = SafeArea(Layer(node));

  Node& band = Group(area, "Band", Strip(Align::Top, kScaleHeight, {0, kScaleTop, 0, 0}));
  band.Add<Image>(kInk);
  Plate(band, Mid({38, 38}), kGold, 11);
  Plate(band, Mid({34, 34}), kSlateLight, 9);
  // From the middle of the first mark to that of the last: five marks would have four gaps. The
  // line below starts at the first mark, and so ends at the last.
  const float length = ShkalaMM::kMarkSpacing * (kStages.size() - 1);
  // The marks that scroll past fade out towards both ends of the band, which tells that it goes on.
  Node& window = Group(band, "Window", Fill());
  window.Get<UiRect>().Clip().FadeEdges({kScaleFade, 0}, {kScaleFade, 0});
  Node& strip = Group(window, "Strip", Put(Align::Left, {length, 34}));
  Group(strip, "Line", Put(Align::Left, {length, 2}, {ShkalaMM::kFirstMarkOffset, 0}))
      .Add<Image>(kMist.WithAlpha(0.35f));
  for (float x = ShkalaMM::kFirstMarkOffset; const TypeEtap stage : kStages) {
    // Kept in the order of the stages, so that an index into one list fits the other.
    scale.ShkalaOneS.emplace_back(AddStageMark(strip, stage, x));
    x += ShkalaMM::kMarkSpacing;
  }
  scale.RT_line = strip.Get<UiRect>();

  // Spans 28 to 58 from the top, between the level label, which ends at 26, and the band at 74;
  // the pointer below fills the rest.
  Node& sign = Panel(area, Put(Align::Top, {66, 30}, {0, -kTopMargin - 22}), kSlateLight, 10).node();
  scale.textTurn = Label(sign, Fill({4, 0, 4, 1}), "", Heading(14));
  Icon(band, Around(Align::Top, {18, 16}, {0, 8}), "stages/pointer");
}

// A panel of which only the top edge is on the screen.
Node& AddShelf(Node& canvas, float height) {
  Node& shelf = Group(canvas, "Shelf", Strip(Align::Bottom, height));
  // Reaches 4 past the sides and 24 below the screen, which hides the lower rounded corners.
  Panel(shelf, Fill({-4, 0, -4, -24}), kSlate, 20);
  return shelf;
}

Node& AddTray(Node& canvas) {
  Node& tray = AddShelf(canvas, kTrayHeight);
  Icon(tray, Mid({64, 64}), "icons/cards", kInk.WithAlpha(0.3f));
  GoldCounter(tray, Put(Align::TopLeft, {88, 32}, {18, kGoldRise}));
  return tray;
}

void AddBattleBars(Node& windows, Node& tray) {
  constexpr float kBarsHeight = 60;
  auto [battle, canvas] = Window<UI_WindProcessBattle>(windows, TypeWind::Battle_ProcessBattle, 0.4f);
  // The tray sinks while this window's layer is shown, and the shelf below stands in its place.
  SendsTrayAway(canvas, tray);

  Node& row = Row(AddShelf(canvas, kBarsHeight), Fill({16, 4, 12, 0}), 6);
  GoldCounter(row, Mid({76, 28}));
  // Each side's bar is its army's strength: the units icon at its outer end and a caption over it.
  const auto addBar = [&](Color side, bool isMy, const char* caption) -> Slider& {
    Slider& bar = Bar(row, Mid({0, 28}), side, 9);
    // The width of 0 above is only a start: both bars stretch to share what the row's other items
    // leave.
    bar.rect().SetFlex();
    const Align outer = isMy ? Align::Left : Align::Right;
    Icon(bar.node(), Put(outer, {30, 30}, {isMy ? -6.f : 6.f, 0}),
         isMy ? "icons/units" : "icons/units_enemy");
    Label(bar.node(), Put(Align::Top, {120, 14}, {0, 15}), caption, Heading(11, Align::Center, kMist));
    return bar;
  };
  battle.sliderMy = addBar(kPlayer, true, "Your army");
  Icon(row, Mid({36, 36}), "icons/swords");
  battle.sliderEnemy = addBar(kOpponent, false, "Enemy army");
  // The wide inset of 22 is on the side of the units icon: left for the player, right for the
  // enemy.
  battle.textMy = Label(battle.sliderMy->node(), Fill({22, 0, 4, 0}));
  battle.textEnemy = Label(battle.sliderEnemy->node(), Fill({4, 0, 22, 0}));
}

}  // namespace

void SendsTrayAway(Node& canvas, Node& tray) {
  // The gold counter stands up to 42 above the tray's edge, so the tray must sink by that much
  // more than its own height to take the counter off the screen too.
  canvas.Add<MakesRoom>(tray, Vec2(0, -kTrayHeight - kGoldRise));
}

void GoldCounter(Node& parent, const Spot& spot) {
  Counter(parent, spot, "icons/gold", 19).node().Add<UI_tmp>(Game_Gold);
}

Node& AddMatchDisplay(Node& scene, Node& windows) {
  Node& canvas = Window(windows, TypeWind::top).canvas;
  Node& area = SafeArea(canvas);
  // It reaches up under the notch.
  Group(area, "Header", Strip(Align::Top, kScaleTop + kNotchRoom, {0, -kNotchRoom, 0, 0})).Add<Image>(kNavy);
  AddPlayerPlate(area, true);
  AddPlayerPlate(area, false);
  Label(area, Put(Align::Top, {66, 18}, {0, -kTopMargin - 2}), "", Heading(12)).node().Add<UI_nLevel>();
  Node& tray = AddTray(canvas);
  AddBattleBars(windows, tray);
  AddTurnScale(scene);
  return tray;
}

}  // namespace game
