// The Battle tab, top to bottom: the two bars, the arena carousel, the play button and the chests.
#include "content/menu/MenuParts.h"
#include "menu/entry/M_but_PVP.h"
#include "menu/leagues/M_liga.h"
#include "menu/profile/M_Experience.h"
#include "menu/results/M_ActMM.h"

namespace game {

using namespace theme;

namespace {

// Each section has a CanvasGroup of its own, so that the director can treat it apart from the
// others.
CanvasGroup& Section(Node& page, std::string name, const Spot& spot) {
  return Group(page, std::move(name), spot).Add<CanvasGroup>();
}

Spot Across(float from, float to) {
  // The spot is applied after this function has returned, so the bounds are captured by value.
  // They are shares of the parent's width, with 8 kept free at each side. League ends at 0.56 and
  // Experience starts at 0.54, yet at a width of 400 that overlap of 8 is less than the two
  // margins, and a gap of 8 remains.
  return [=](UiRect& rect) { rect.Stretch({8, 0}).SetAnchors({from, 0}, {to, 1}); };
}

// The well of a bar whose emblem stands over its left end.
Slider& EmblemBar(Node& place, Color fill) {
  // An emblem 48 wide covers the first 12 of a well that starts at 36. Texts in the well are
  // therefore inset on the left, and the title above it starts at 50.
  return Bar(place, Strip(Align::Bottom, 22, {36, 0, 0, 4}), fill, 9);
}

Text& BarTitle(Node& place, std::string text) {
  return Label(place, Strip(Align::Top, 20, {50, 2, 0, 0}), std::move(text), Heading(14, Align::Left));
}

M_Experience& ExperienceBar(Node& place) {
  auto& bar = place.Add<M_Experience>();
  BarTitle(place, "Experience");
  bar.mainSlider = EmblemBar(place, kViolet);
  Node& well = bar.mainSlider->node();
  bar.gob_newCardSlider = Group(well, "NewCard", Fill(2));
  // A second slider lies over the same well. It is given only the cards icon as a part and takes
  // no input, so it serves as a marker along the experience bar.
  bar.newCardSlider = bar.gob_newCardSlider->Add<Slider>();
  bar.newCardSlider->interactable = false;
  bar.newCardSlider->SetParts(nullptr, &Icon(*bar.gob_newCardSlider, Mid({20, 20}), "icons/cards").rect());
  bar.text_begunok = Label(well, Fill({12, 0, 4, 0}), "", Heading(13));
  bar.gob_begunok = bar.text_begunok->node();
  Node& emblem = Icon(place, Put(Align::Left, {48, 48}), "icons/experience").node();
  bar.text_lvlExperience = Label(emblem, Fill(9), "", Heading(17));
  return bar;
}

void AddCarousel(Node& place) {
  Node& view = Group(place, "Carousel", Fill());
  auto& pages = view.Add<SnapfolioRect>();
  pages.ViewPort = view.Get<UiRect>();
  pages.Content = UiRect::Add(view, "Pages").FitContent();
  auto& carousel = view.Add<M_ArenaMM>();
  // The scrolling content and the carousel's container must be one and the same node, or swipes
  // would not move the pages that are put into it.
  carousel.contentForArena = pages.Content->node();
  carousel.pageTemplate = ArenaPage();
}

}  // namespace

void LeagueBar(LeagueDisplay& display, Node& place) {
  display.nameLiga = BarTitle(place, "");
  display.mySlider = EmblemBar(place, kBlue);
  display.countCup = Amount(display.mySlider->node(), Fill({10, 0, 0, 0}), "icons/cup", "", 13);
  display.imgLiga = Icon(place, Put(Align::Left, {50, 50}, {-1, 0}));
}

// Both faces fill the whole button, one for a free match and one for a match with a fee. Each has
// its own CanvasGroup, so that one can give way to the other.
M_but_PVP& PlayButton(Node& parent, const Spot& spot) {
  auto& button = theme::Button(parent, "play", spot, kGold);
  auto& play = button.node().Add<M_but_PVP>();
  play.buttonThis = button;

  Node& free = Row(FaceOf(button), Fill(), 8);
  play.CanvasGroup_notfee = free.Add<CanvasGroup>();
  Icon(free, Mid({38, 38}), "icons/swords");
  Label(free, Mid({}), "BATTLE", Heading(28)).rect().FitContent();

  Node& paid = Group(FaceOf(button), "Fee", Fill());
  play.CanvasGroup_fee = paid.Add<CanvasGroup>();
  // The inset of 72 on the right keeps the word clear of the price tag, which takes 64 + 4 = 68.
  Label(paid, Fill({4, 0, 72, 0}), "BATTLE", Heading(26));
  Node& tag = Plate(paid, Put(Align::Right, {64, 36}, {-4, 0}), kInk.WithAlpha(0.55f), 10).node();
  play.textPrice = Amount(tag, Fill(), "icons/gem", "0", 18);
  return play;
}

void AddBattleTab(Node& windows, M_ActMM& director) {
  Node& page = TabPage(Window(windows, TypeWind::Meta_Battle).canvas);
  // The insets follow from the neighbours. The progress bars end at 4 + 48 = 52 from the top,
  // which leaves 12. The play button spans 132 to 192 from the bottom, so it ends just where the
  // carousel begins, and the chests below it span 18 to 118. Changing one height means changing
  // the others.
  director.canvasGroup_Arena = Section(page, "Arenas", Fill({0, 64, 0, 192}));
  AddCarousel(director.canvasGroup_Arena->node());

  Node& bars = Group(page, "Progress", Strip(Align::Top, 48, {0, 4, 0, 0}));
  Node& league = Group(bars, "League", Across(0, 0.56f));
  director.m_liga = league.Add<M_liga>();
  LeagueBar(*director.m_liga, league);
  director.canvasGroup_Experience = Section(bars, "Experience", Across(0.54f, 1));
  director.m_Experience = ExperienceBar(director.canvasGroup_Experience->node());

  director.canvasGroup_MainButton = Section(page, "Play", Put(Align::Bottom, {212, 60}, {0, 132}));
  PlayButton(director.canvasGroup_MainButton->node(), Fill());
  director.canvasGroup_Chest = Section(page, "Chests", Strip(Align::Bottom, 100, {0, 0, 0, 18}));
  AddChestRow(director.canvasGroup_Chest->node(), page);
}

}  // namespace game
