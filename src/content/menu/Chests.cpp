// The row of chest places, and the two windows of a chest.
#include "content/menu/MenuParts.h"
#include "menu/chests/UI_Wind_Chest.h"
#include "menu/chests/UI_Wind_OpenChest.h"

namespace game {

using namespace theme;

namespace {

// One look of a place that holds a chest.
Node& Holding(M_Chest& place, Color fill) {
  // Each call appends one picture and one level text to the place, so both lists follow the order
  // of the calls in AddPlace: closed, unlocking, ready. Reordering those calls would shift the
  // indices.
  Node& look = Panel(place.node(), Fill(), fill, 12).node();
  Glow(look, Mid({84, 84}), kWhite.WithAlpha(0.35f));
  place.imageChest.emplace_back(Icon(look, Mid({62, 62}, {0, 1})));
  place.textLVL.emplace_back(Label(look, Strip(Align::Top, 16, {0, 4, 0, 0}), "", Heading(12)));
  return look;
}

Node& Footer(Node& look) {
  return Plate(look, Strip(Align::Bottom, 20, {4, 0, 4, 5}), kInk.WithAlpha(0.6f), 8).node();
}

M_Chest& AddPlace(Node& row, int index) {
  Node& node = Hotspot(row, Format("chest{0}", index), Mid({84, 100})).node();
  auto& place = node.Add<M_Chest>();
  // All the looks of a place fill the same node, so they are alternatives, each kept by its own
  // reference to be switched on or off.
  place.GOB_Empty = Well(node, Fill(), 12).node();
  place.GOB_Empty->Get<Image>().SetAlpha(0.75f);
  Icon(*place.GOB_Empty, Mid({52, 52}, {0, 8}), "chests/chest1", Color::Hex(0x4A5A9C, 0.45f));
  Label(*place.GOB_Empty, Strip(Align::Bottom, 20, {0, 0, 0, 8}), "Empty",
        Body(12, Align::Center, kMist.WithAlpha(0.6f)));

  place.GOB_Closed = Holding(place, kSlateLight);
  place.Closed_time = Amount(Footer(*place.GOB_Closed), Fill(), "icons/clock", "", 12);

  // Blue while it unlocks, since gold alone says that a chest is ready. Its clock runs.
  place.GOB_Time = Holding(place, kBlue.Shaded(0.9f));
  place.Time_time = Amount(Footer(*place.GOB_Time), Fill(), "icons/clock", "", 12);
  // The last text is the one that Holding has just added, so this must come before the next call
  // of it. The label moves aside for the key price: in a place 84 wide it spans 4 to 40, and the
  // price 40 to 82.
  place.textLVL.back()->rect().Place(Align::TopLeft, {36, 16}, {4, -4});
  Node& price = Panel(*place.GOB_Time, Put(Align::TopRight, {42, 22}, {-2, -2}), kNavy, 10).node();
  place.Time_key = Amount(price, Fill({0, 0, 2, 1}), "icons/key", "", 12);

  place.GOB_needOpen = Holding(place, kGold);
  Label(Footer(*place.GOB_needOpen), Fill(), "OPEN", Heading(15));
  return place;
}

// The two wells are 140 wide and stand at -75 and 75, so they span -145 to -5 and 5 to 145 with a
// gap of 10. The returned text is the amount, left blank for the window to fill.
Text& Contents(Node& body, float x, std::string_view icon, std::string caption) {
  Node& well = Well(body, Put(Align::Bottom, {140, 64}, {x, 84}), 12).node();
  Icon(well, Put(Align::Left, {40, 40}, {8, 0}), icon);
  Caption(well, Strip(Align::Top, 18, {48, 10, 4, 0}), std::move(caption));
  return Label(well, Strip(Align::Bottom, 26, {48, 0, 4, 9}), "", Heading(19));
}

void AddChestOffer(Node& windows) {
  auto [offer, canvas] = Popup<UI_Wind_Chest>(windows, TypeWind::Meta_Chest);
  Node& body = Modal(canvas, "", {323, 392});
  offer.textTitle = TitleOf(body);
  Halo(body, Around(Align::Top, {248, 248}, {0, -92}));
  offer.imageChest = Icon(body, Around(Align::Top, {164, 164}, {0, -88}));
  offer.textGem = Contents(body, -75, "icons/gem", "Gems");
  offer.textCard = Contents(body, 75, "icons/cards", "Cards");

  // Both buttons get this one spot, so only one of them can be of use at a time.
  const Spot action = Put(Align::Bottom, {212, 68});
  const auto unlock = PriceButton(body, "unlock", action, kGreen, "Start unlocking", "icons/clock");
  const auto forKeys = PriceButton(body, "open_for_keys", action, kBlue, "Open now", "icons/key");
  offer.buttonUnlock = unlock.button;
  // The amount of a PriceButton need not be a price: under the clock it is the time that unlocking
  // takes.
  offer.textTime = unlock.price;
  offer.buttonKey = forKeys.button;
  offer.textKey = forKeys.price;
}

UI_Wind_OpenChest::Reward Prize(Node& stage, std::string_view icon) {
  Node& prize = Group(stage, "Prize", Mid({108, 192}, {0, 132}));
  Glow(prize, Mid({200, 200}, {0, 4}), kViolet);
  UI_Wind_OpenChest::Reward reward{.group = prize.Add<CanvasGroup>()};
  // A prize without an icon is a card and gets a holder for its face. For the others cardHolder
  // stays unset, so it must be tested before use.
  if (icon.empty()) {
    // A parcel's card is made at half its size.
    reward.cardHolder = Group(prize, "Card", Mid({}, {0, 18})).SetLocalScale(Vec3(2.1f));
  } else {
    Icon(prize, Mid({96, 96}, {0, -4}), icon);
  }
  Node& tag = Panel(prize, Put(Align::Bottom, {84, 34}), kNavy, 12).node();
  // The tag names what the prize is: a number of gems, of hammers or of copies of a card.
  reward.text = Amount(tag, Fill({0, 0, 2, 1}), icon.empty() ? "icons/cards" : icon, "", 18);
  // All prizes are built at the same place in the middle, so each starts hidden until its turn.
  prize.SetActive(false);
  return reward;
}

void AddChestOpening(Node& windows) {
  auto [opening, canvas] = Popup<UI_Wind_OpenChest>(windows, TypeWind::Meta_OpenChest);
  PrizeStage(canvas);
  // The hotspot covers the whole canvas, so a tap need not hit the prompt below.
  opening.butonMain = Hotspot(canvas, "continue", Fill());
  Halo(canvas, Mid({460, 460}, {0, -188}), kViolet);
  opening.imageMainChest = Icon(canvas, Mid({220, 220}, {0, -196}));
  Node& prompt = Plate(canvas, Mid({212, 40}, {0, -348}), kInk.WithAlpha(0.45f), 20).node();
  Label(prompt, Fill({0, 0, 0, 1}), "Tap to continue", Heading(19));

  // A prize and its final place share an index. Gems and hammers go to the upper pair, the three
  // cards to the lower row. Prizes are 108 wide and the row's places 118 apart, which leaves 10
  // between them even at full size.
  opening.rewards = {Prize(canvas, "icons/gem"), Prize(canvas, "icons/hammer"), Prize(canvas, ""),
                     Prize(canvas, ""), Prize(canvas, "")};
  constexpr Vec2 kSummary[] = {{-64, 276}, {64, 276}, {-118, 56}, {0, 56}, {118, 56}};
  // The loop is bounded by endPos, so kSummary needs at least as many entries as that.
  for (std::size_t i = 0; i < opening.endPos.size(); ++i)
    opening.endPos[i] = Group(canvas, "Summary", Mid({}, kSummary[i]));
}

}  // namespace

void AddChestRow(Node& place, Node& page) {
  Node& row = Row(place, Fill(), 8);
  auto& chests = row.Add<M_ChestMM>();
  // The index gives both the hotspot's name and the position in MChestS, so the two always agree.
  for (int index = 0; index < DataChestMM::kPlaceCount; ++index)
    chests.MChestS.emplace_back(AddPlace(row, index));
  // The starting point hangs on the page, since a child of the row would be laid out as one more
  // chest place.
  chests.startFlyChest = Group(page, "ChestStart", Mid({}, {0, 80}));
}

void AddChestWindows(Node& windows) {
  AddChestOffer(windows);
  AddChestOpening(windows);
}

}  // namespace game
