// The league board: the Ranks tab, and the short one after a win.
#include "content/menu/MenuParts.h"
#include "menu/leagues/M_WindRanks.h"
#include "menu/leagues/M_WindRanksMini.h"

namespace game {

using namespace theme;

namespace {

// Places count from 1. The holder is emptied first because a row can be shown a new place: at 2 it
// gets medal2 and hides its number, and at 4 it loses the medal and shows the number again.
void MarkMedal(M_RankOne& row, Node& place, int number) {
  constexpr int kMedals = 3;
  EmptyHolder(place);
  if (number <= kMedals) Icon(place, Mid({38, 38}), Format("icons/medal{0}", number));
  row.text_Lvl->node().SetActive(number > kMedals);
}

Template RankRow(Color fill, float width) {
  return {"Row", [=](Node& node) {
            UiRect::Of(node).PlaceCentered(Align::Center, {width, 52});
            node.Add<Image>(PanelSkin(fill, 12));
            auto& row = node.Add<M_RankOne>();
            const Spot number = Put(Align::Left, {40, 28}, {6, 1});
            row.text_Lvl = Label(node, number, "", Heading(17));
            Node& medal = Group(node, "Medal", number);
            // `row` and `medal` are parts of the node and not locals of this builder, so the
            // handler may keep references to them for as long as the row lives.
            row.onShowPlace.Add(row, [&row, &medal](int place) { MarkMedal(row, medal, place); });
            row.imageIcon = Icon(node, Put(Align::Left, {40, 40}, {48, 1}));
            // The insets keep the name clear of the icon, which ends at 88, and of the cup
            // counter, which begins 78 from the right.
            row.text_name = Label(node, Fill({96, 0, 88, 1}), "", PlayerName(16));
            row.text_cup = Counter(node, Put(Align::Right, {68, 26}, {-10, 1}), "icons/cup", 14);
          }};
}

void AddList(RankBoard& board, Node& parent, const Spot& spot, float rowWidth) {
  // The boards scroll a row to the viewport's origin, which is its middle only in a parent of its own.
  board.scrollView = Scroll(Group(parent, "List", spot), Fill());
  board.gobContent = board.scrollView->Content().node();
  board.gobContent->Add<LinearLayout>(kVertical,
                                      LineUp{.spacing = 4, .padding = {0, 12}, .align = Align::Top});
  board.rowTemplate = RankRow(kSlateLight, rowWidth);
}

void AddRanksTab(Node& windows) {
  constexpr float kRowWidth = 351, kHeadHeight = 84;
  auto [ranks, canvas] = Window<M_WindRanks>(windows, TypeWind::Meta_Ranks);
  Node& page = TabPage(canvas);
  Group(page, "Shade", Fill({0, -4})).Add<Image>(kNavy);
  // The list ends above the open tab, which rises out of the tab bar.
  AddList(ranks, page, Fill({0, kHeadHeight + 4, 0, 8}), kRowWidth);
  ranks.playerRowTemplate = RankRow(kBlue, kRowWidth);

  // It begins 16 above the page and is 100 high, so its lower edge is 84 down, 4 above the start
  // of the list.
  Node& head = Panel(page, Strip(Align::Top, kHeadHeight + 16, {-16, -16, -16, 0}), kSlateLight, 12).node();
  ranks.textTitle = Ribbon(head, Mid({238, 56}, {0, -10}), "", "blue", 21);
  ranks.imageIcon1 = Icon(head, Mid({64, 64}, {-144, -7}));
  ranks.imageIcon2 = Icon(head, Mid({64, 64}, {144, -7}));
}

void AddRanksAfterWin(Node& windows) {
  constexpr float kRowWidth = 299;
  auto [ranks, canvas] = Popup<M_WindRanksMini>(windows, TypeWind::Meta_RanksMini);
  Node& body = Modal(canvas, "", {343, 468}, Closing::ByRule);
  ranks.textTitle = TitleOf(body);
  Node& well = Well(body, Fill({0, 88, 0, 0}), 14).node();
  Glow(body, Around(Align::Top, {140, 140}, {0, -38}), kBlue);
  ranks.imageIcon1 = Icon(body, Around(Align::Top, {84, 84}, {0, -38}));
  AddList(ranks, well, Fill(2), kRowWidth);
  // The player cannot drag this list; it moves only when code scrolls it.
  ranks.scrollView->interactable = false;
  // The player's own row is a child of the well and not of the scrolled content, so scrolling the
  // list does not carry it along.
  ranks.mir_RankOneMy = Instantiate(RankRow(kBlue, kRowWidth), well).Get<M_RankOne>();
}

}  // namespace

void AddRankScreens(Node& windows) {
  AddRanksTab(windows);
  AddRanksAfterWin(windows);
}

}  // namespace game
