/*
 * Builds the law and shop windows and the two short notes of a match. Both windows send the tray
 * away, fill a modal with choices and end with the same purse, which AddPurse can wire because
 * each passes as a RerollWind. The choices are added to the window's list in the order they are
 * laid out, so an index means the same place in both.
 */
#include "content/cards/CardFace.h"
#include "content/match/MatchParts.h"
#include "content/theme/Palette.h"
#include "content/theme/Screens.h"
#include "content/theme/Skins.h"
#include "engine/ui/layout/GridLayout.h"
#include "match/windows/WindLaw.h"
#include "match/windows/WindShop.h"

namespace game {

using namespace theme;

namespace {

// What the player has, and what another offer would cost.
void AddPurse(Node& body, RerollWind& window) {
  GoldCounter(body, Put(Align::BottomLeft, {92, 34}, {12, 8}));
  const RerollParts reroll = RerollButton(body, Put(Align::BottomRight, {112, 48}));
  window.burRerrol = reroll.button;
  // The price's row is not passed on, as there is no free label here to take its place.
  window.TextPriceRerrol = reroll.price;
}

LawOne& AddLaw(Node& column, int index) {
  Node& node = theme::Button(column, fmt::format("law{}", index), Mid({311, 102}), kSlateLight).node();
  auto& law = node.Add<LawOne>();
  Plate(node, Put(Align::Left, {80, 80}, {10, 2}), kInk, 12);
  // Being 4 smaller than the dark plate and set 2 further in, it leaves a rim of 2 at the sides.
  // The plate ends at 90, so the texts start at 102.
  law.border = Plate(node, Put(Align::Left, {76, 76}, {12, 2}), kWhite, 10);
  Icon(law.border->node(), Fill(), "effects/glow", kWhite.WithAlpha(0.7f));
  law.iconImage = Icon(law.border->node(), Fill(5));
  law.textTitle = Label(node, Strip(Align::Top, 26, {102, 8, 10, 0}), "", Heading(20, Align::Left, kGold));
  law.textDiscrip = Label(node, Fill({102, 35, 10, 9}), "", Body(15, Align::TopLeft, kWhite));
  return law;
}

ShopOne& AddShopSlot(Node& grid, int index) {
  Node& node = Hotspot(grid, fmt::format("shop{}", index), Mid({})).node();
  node.Add<CanvasGroup>();
  auto& slot = node.Add<ShopOne>();
  // The cell is 34 taller than the card and the tag is 38 high, so the tag overlaps the card's
  // lower edge by 4.
  Node& tag = Group(node, "Price", Put(Align::Bottom, {84, 38}));
  tag.Add<Image>(ButtonSkin(kGreen));
  slot.textPrice = Price(tag, Fill({0, 4, 0, kButtonLip}), "icons/gold", 16);
  slot.TMP_placeCard = Group(node, "Place", Put(Align::Top, kCardSize));
  return slot;
}

void AddNote(Node& windows, TypeWind type, const Spot& spot, const char* icon, const char* text) {
  Node& note = Panel(Window(windows, type, 0.25f).canvas, spot, kNavy, 14).node();
  Amount(note, Fill({0, 0, 0, 1}), icon, text, 15);
}

}  // namespace

void AddLawWindow(Node& windows, Node& tray) {
  auto [window, canvas] = Window<WindLaw>(windows, TypeWind::Game_Law);
  SendsTrayAway(canvas, tray);
  Node& body = Modal(canvas, "Choose a law", {343, 440}, Closing::ByRule);
  Node& column = Column(body, Fill(), 8);
  // Three laws of 102 with two gaps of 8 take 322 of the modal's 440. A fourth would take 432 and
  // leave no room for the title and the purse.
  for (int index = 0; index < 3; ++index) window.lawOneS.emplace_back(AddLaw(column, index));
  AddPurse(body, window);
}

void AddShopWindow(Node& windows, Node& tray) {
  auto [window, canvas] = Window<WindShop>(windows, TypeWind::Game_Shop);
  SendsTrayAway(canvas, tray);
  Node& body = Modal(canvas, "Card shop", {347, 492});
  Node& grid = Group(body, "Cards", Fill());
  grid.Add<GridLayout>(Grid{.cell = kCardSize + Vec2(0, 34), .spacing = {6, 8}, .columns = 3});
  for (int index = 0; index < 6; ++index) window.ShopOneS.emplace_back(AddShopSlot(grid, index));
  AddPurse(body, window);
}

void AddNoteWindows(Node& windows) {
  AddNote(windows, TypeWind::Start_WaitingOpponent, Put(Align::Bottom, {264, 64}, {0, 44}), "icons/clock",
          "Waiting for the opponent");
  const auto overTheGap = [](UiRect& rect) {
    // Both anchors are one point at 59% of the height, so the note keeps its relative place on
    // every screen.
    rect.SetAnchors({0.5f, 0.59f}, {0.5f, 0.59f}).SetSize({200, 30});
  };
  AddNote(windows, TypeWind::DamageToEnemies, overTheGap, "icons/damage", "Damage to enemies");
}

}  // namespace game
