/*
 * Builds the offer row with its reroll, the drag of a card, and the window that shows a card's
 * stats. The functions make nodes and leave references to them in StoreCardMM, UserAction_Card and
 * WindInfoCard, which work with them while the match runs. HandOfCards alone acts in each frame,
 * fitting the row's width to its number of cards. RerollButton also serves the law and shop
 * windows.
 */
#include "content/cards/CardFace.h"
#include "content/match/MatchParts.h"
#include "content/theme/Palette.h"
#include "content/theme/Screens.h"
#include "engine/ui/layout/LinearLayout.h"
#include "match/offer/StoreCardMM.h"
#include "match/offer/UserAction_Card.h"
#include "match/offer/WindInfoCard.h"

namespace game {

using namespace theme;

namespace {

// Narrows the row as cards begin to overlap, so that the outer ones stay on the screen.
class HandOfCards : public Component {
 public:
  static constexpr float kWidth = 364;

  void OnLateFrame() override {
    constexpr float kCardWidth = kCardSize.x * StoreCardMM::kFaceScale;
    // Counting at least two keeps the divisor below from being zero for one card, or negative for
    // an empty row.
    const auto cards = static_cast<float>(std::max(node().ChildCount(), 2));
    // The layout gives each card an equal share of the row, and a card wider than its share sticks
    // out at both ends. The second term is the width at which the outer cards' edges land exactly
    // on kWidth. Were a card 84 wide, four would give 373, cut to 364, and five would give 350, or
    // shares of 70 that overlap by 14.
    const float width = std::min(kWidth, (kWidth - kCardWidth) * cards / (cards - 1));
    auto& row = node().Get<UiRect>();
    if (row.Size().x != width) row.SetSize({width, row.Size().y});
  }
};

void AddCardDrag(Node& scene) {
  // Higher than the 500 of the banners, so that a held card is over them too.
  constexpr int kAboveEveryWindow = 600;
  constexpr float kMagnification = 1.2f;
  Node& gestures = scene.AddChild("Gestures");
  gestures.Add<UserActionManager>();
  Node& canvas = gestures.AddChild("Canvas");
  canvas.Add<Canvas>(kAboveEveryWindow);
  // The cell under the card shines through it.
  canvas.Add<CanvasGroup>().opacity = 0.9f;
  gestures.Add<UserAction_Card>().TFM_begunock =
      Group(canvas, "Marker", Mid({})).SetLocalScale(Vec3(kMagnification));
}

void AddOfferReroll(Node& canvas, StoreCardMM& store) {
  // A dimmed button would be lost against the land without a dark socket.
  store.gobRerrol =
      Plate(canvas, Put(Align::BottomRight, {104, 46}, {-8, kTrayHeight + 4}), kNavy, 12).node();
  const RerollParts reroll = RerollButton(*store.gobRerrol, Fill());
  store.gobHorPrice = reroll.priceRow;
  store.textPriceRerrol = reroll.price;

  // Takes the same area as the price row, 28 in from the left to clear the reroll icon, so the two
  // are readable only when one of them is hidden.
  Node& free = Group(FaceOf(reroll.button), "Free", Fill({28, 0, 0, 0}));
  Label(free, Put(Align::Left, {38, 24}, {2, 0}), "Free", Heading(14));
  store.textFreeRerrol = Label(free, Put(Align::Right, {24, 24}), "", Heading(18, Align::Center, kGold));
  store.gobHorFree = free;
}

struct StatRow {
  Node& row;
  Text& value;
};

StatRow AddStat(Node& column, const char* icon, const char* name) {
  Node& row = Well(column, Mid({212, 28}), 8).node();
  Icon(row, Put(Align::Left, {22, 22}, {4, 0}), icon);
  Label(row, Put(Align::Left, {72, 22}, {30, 0}), name, Body(13, Align::Left));
  return {row, Label(row, Put(Align::Right, {104, 22}, {-8, 0}), "", Heading(15, Align::Right))};
}

void AddStars(Node& column, WindInfoCard& info) {
  Node& stars = Row(column, Mid({100, 28}), 2);
  info.GOB_lvl = stars;
  // The reference kept is to the bright star, a child of its dim socket. Hiding it leaves the
  // socket to show a level not reached.
  for (Ref<Node>* star : {&info.GOB_lvl_1, &info.GOB_lvl_2, &info.GOB_lvl_3}) {
    Node& socket = Icon(stars, Mid({28, 28}), "icons/star", kInk.WithAlpha(0.6f)).node();
    *star = Icon(socket, Fill(), "icons/star").node();
  }
}

}  // namespace

RerollParts RerollButton(Node& parent, const Spot& spot) {
  engine::Button& button = theme::Button(parent, "reroll", spot, kBlue);
  button.node().Add<CanvasGroup>();
  Icon(FaceOf(button), Put(Align::Left, {26, 26}, {2, 0}), "icons/reroll");
  Text& price = Price(FaceOf(button), Fill({28, 0, 0, 0}), "icons/gold", 17);
  // Price gives back the text alone, so its row is taken to be the direct parent. Nesting the text
  // deeper would make priceRow the wrong node.
  return {button, *price.node().Parent(), price};
}

void AddOffer(Node& scene) {
  Node& node = scene.AddChild("Offer");
  auto& store = node.Add<StoreCardMM>();
  Node& canvas = Layer(node);

  Node& row = Group(canvas, "Cards", Put(Align::Bottom, {HandOfCards::kWidth, kTrayHeight - 4}));
  row.Add<HandOfCards>();
  row.Add<LinearLayout>(kHorizontal, LineUp{.expandsWidth = true});
  store.TFM_Bottom = row;
  // This is a template, so the row starts without any slots.
  store.PlaceForStore = {"Slot", [](Node& slot) {
                           UiRect::Of(slot).SetSize({StoreCardMM::kSlotWidth, kCardSize.y});
                         }};
  AddOfferReroll(canvas, store);

  // A note, not a button: it says why no new cards come while the delivered ones are still in the row.
  Node& hint =
      Panel(canvas, Put(Align::BottomRight, {132, 44}, {-8, kTrayHeight + 4}), kInk.WithAlpha(0.6f), 22)
          .node();
  Icon(hint, Put(Align::Left, {28, 28}, {8, 0}), "icons/cards");
  Label(hint, Fill({38, 2, 8, 2}), "Use all\nyour cards", Heading(13, Align::Center, kGold));
  store.useAllYourCards = hint;
  AddCardDrag(scene);
}

void AddCardInfoWindow(Node& windows) {
  auto [info, canvas] = Window<WindInfoCard>(windows, TypeWind::GameInfoTopCard, 0.1f);
  // The camera keeps the opponent's half at the same share of every screen's height.
  const auto overTheOpponentsHalf = [](UiRect& rect) {
    rect.SetAnchors({0.5f, 0.675f}, {0.5f, 0.675f}).FitContent();
  };
  Node& panel = Panel(canvas, overTheOpponentsHalf, kSlate, 18).node();
  panel.Add<LinearLayout>(kHorizontal, LineUp{.padding = {6, 10}});

  constexpr float kFaceScale = 1.08f;
  // The face is scaled on its own node, so the place reserves the enlarged size for the layout,
  // with 8 more in width.
  Node& place = Group(panel, "Place", Mid(kCardSize * kFaceScale + Vec2(8, 0)));
  info.TFM_placeCard = Group(place, "Face", Mid({})).SetLocalScale(Vec3(kFaceScale));

  Node& stats = Column(panel, Mid({}), 4, Align::Center);
  stats.Get<UiRect>().FitContent();
  AddStars(stats, info);
  const auto wire = [](const StatRow& stat, Ref<Node>& row, Ref<Text>& value) {
    row = stat.row, value = stat.value;
  };
  wire(AddStat(stats, "icons/units", "Units"), info.GOB_Unit, info.TMP_Unit);
  wire(AddStat(stats, "icons/health", "Health"), info.GOB_Hp, info.TMP_Hp);
  wire(AddStat(stats, "icons/damage", "Damage"), info.GOB_Damage, info.TMP_Damage);
  wire(AddStat(stats, "icons/hit_rate", "Hits"), info.GOB_SpeedHit, info.TMP_SpeedHit);
}

}  // namespace game
