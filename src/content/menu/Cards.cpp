// The Cards tab, and the windows that show one card.
#include "content/cards/CardFace.h"
#include "content/menu/MenuParts.h"
#include "menu/cards/CardWindows.h"
#include "menu/cards/OpenCardMM.h"

namespace game {

using namespace theme;

namespace {

constexpr Vec2 kFaceSize = kCardSize * M_Card::kFaceScale;
constexpr Vec2 kTileSize = kFaceSize + Vec2(10, 38);

// A tile is never shown at its own size, so its texts may be smaller than any other.
TextStyle TileText() {
  TextStyle style = Heading(9.5f);
  style.minSize = 8.5f;
  return style;
}

void BuildTile(Node& node) {
  UiRect::Of(node).PlaceCentered(Align::Center, kTileSize);
  node.Add<engine::Button>();
  auto& tile = node.Add<M_Card>();
  Panel(node, Fill(), kSlateLight, 10);
  tile.TFM_placeCard = Group(node, "Face", Around(Align::Top, kFaceSize, {0, -kFaceSize.y / 2 - 5}));
  tile.tmpLevel = Label(node, Strip(Align::Bottom, 13, {4, 0, 4, 19}), "", TileText());
  tile.sliderPump = Bar(node, Strip(Align::Bottom, 14, {5, 0, 5, 5}), kGreen, 5);
  tile.tmpPump = Label(tile.sliderPump->node(), Fill({2, 0}), "", TileText());
  // A badge on the corner, clear of the level and its bar.
  tile.gobUP = Icon(node, Around(Align::TopRight, {24, 24}, {-9, -9}), "icons/level_up").node();
  tile.gobLock = Plate(node, Fill(), kInk.WithAlpha(0.7f), 10).node();
  Icon(*tile.gobLock, Mid({32, 32}), "icons/lock");
  tile.gobLock->SetActive(false);
}

void AddCollection(Node& windows) {
  Node& page = TabPage(Window(windows, TypeWind::Meta_Cards).canvas);
  UiRect& list = Scroll(page, Fill({0, -4})).Content();
  Ribbon(list.node(), Put(Align::Top, {256, 60}, {0, -16}), "Your cards")
      .node()
      .Parent()
      ->Get<UiRect>()
      .IgnoreLayout();
  // The grid would size a tile to its cell; it is scaled instead, into the gaps.
  const Vec2 growth = kTileSize * (M_CardMM::kTileScale - 1);
  // Three to a row at every height; a wider screen leaves them more room at the sides.
  list.node().Add<GridLayout>(
      Grid{.cell = kTileSize, .spacing = growth + 12.f, .columns = 3, .padding = {16, 104, 16, 44}});

  auto& collection = page.Add<M_CardMM>();
  collection.tileTemplate = {"Tile", BuildTile};
  collection.cont_yourCards = list.node();
  collection.RectTransform_UpdateS = {list};
  page.Add<OpenCardMM>();
}

void AddUpgradeWindow(Node& windows) {
  auto [card, canvas] = Popup<M_WindCard>(windows, TypeWind::Meta_Card_one);
  Node& body = Modal(canvas, "", {311, 476});
  card.tmp_title = TitleOf(body);
  Halo(body, Mid({340, 340}, {0, 44}));
  card.TFM_placeCard = Group(body, "Card", Mid({}, {0, 42})).SetLocalScale(Vec3(2.3f));
  const auto upgrade =
      PriceButton(body, "upgrade", Put(Align::Bottom, {196, 68}), kGreen, "Upgrade", "icons/gem");
  card.buttonUpgrade = upgrade.button;
  card.textPriceUpgrade = upgrade.price;
}

void AddSlotChoice(Node& windows) {
  auto [choice, canvas] = Popup<M_WindChooseSlot>(windows, TypeWind::Meta_ChooseSlot);
  choice.TFM_cont_CardMain = Group(Modal(canvas, "Choose a slot", {311, 360}), "Card", Mid({}));
}

void AddNewCard(Node& windows) {
  auto [presenter, canvas] = Popup<M_WindNewCard>(windows, TypeWind::Meta_NewCard);
  PrizeStage(canvas);
  Halo(canvas, Mid({560, 560}, {0, 16}), kViolet);
  Ribbon(canvas, Mid({306, 72}, {0, 232}), "New card!", "gold", 28);
  presenter.TFM_cont_CardMain = Group(canvas, "Card", Mid({}, {0, 16}));
  presenter.gobContinue =
      theme::Button(canvas, "continue", Mid({196, 56}, {0, -212}), kGold, "Continue", 22).node();
  presenter.gobContinue->Add<ButtonWindClose>();
}

}  // namespace

void AddCardScreens(Node& windows) {
  AddCollection(windows);
  AddUpgradeWindow(windows);
  AddSlotChoice(windows);
  AddNewCard(windows);
}

}  // namespace game
