// One page of the arena carousel.
#include "content/menu/MenuParts.h"
#include "engine/runtime/Runtime.h"
#include "menu/arenas/M_Arena.h"

namespace game {

using namespace theme;

namespace {

// Narrower than the island, so that the neighbours peek in and a short swipe turns the page.
constexpr Vec2 kPageSize{196, 384};

// Away from the middle of the screen a page is only its island, small and dim. It springs up when it is
// unlocked.
class PageFocus : public Component {
 public:
  // BuildPage sets both references right after adding the component. OnLateFrame uses them without
  // a check, so a page built without either would break there.
  Ref<Node> island;
  Ref<CanvasGroup> details;

 private:
  void OnStart() override {
    page = node().Get<M_Arena>();
    // Taking the present state here keeps a page that is already open at the start from
    // celebrating. Only a later change from closed to open does.
    wasOpen = page->isOpen;
  }

  void OnLateFrame() override {
    // The distance is counted in page widths as they appear on screen, hence the scale. A page at
    // scale 1 whose middle is 98 from the screen's middle gives 98 / 196 = 0.5: its island is
    // scaled to 0.73 and its details are gone.
    const float offCentre = (node().Position().x - ScreenSize().x / 2) / (kPageSize.x * node().Scale().x);
    const float away = Clamp01(std::abs(offCentre));
    island->SetLocalScale(Vec3(Lerp(1.f, 0.46f, away)));
    // The details fade twice as fast as the island shrinks: at a quarter of a page away they are
    // at half opacity, from half a page on at none. There they also stop blocking input.
    details->opacity = Clamp01(1 - 2 * away);
    details->blocksInput = details->opacity > 0;
    // The exchange has to stay the first operand. It runs on every frame, stores the present state
    // and hands back the last one, so the celebration starts once for each unlocking.
    if (!std::exchange(wasOpen, page->isOpen) && page->isOpen) Celebrate();
    const Color light = page->isOpen ? kWhite : Color::Hex(0x9AA4CC);
    page->imageMain->color = light.Shaded(Lerp(1.f, 0.8f, away));
  }

  // This scales the picture's own node, while OnLateFrame scales the island above it. On one node
  // the two would overwrite each other.
  void Celebrate() {
    tween::Scale(page->imageMain->node(), kOne, 0.9f).From(Vec3(0.7f)).SetEase(Ease::OutElastic);
  }

  Ref<M_Arena> page;
  bool wasOpen = false;
};

Node& AddIsland(M_Arena& page) {
  Node& island = Group(page.node(), "Island", Mid({276, 259}, {0, 18}));
  page.Grandient = LookGlows(island, Mid({380, 380}, {0, -12}));
  page.imageMain = Icon(island, Fill());
  Floats(page.imageMain->node());
  page.gobLock = Icon(island, Mid({84, 84}, {0, -8}), "icons/lock").node();
  return island;
}

void AddTitle(M_Arena& page, Node& details) {
  page.textArena = Ribbon(details, Around(Align::Top, {221, 52}, {0, -28}), "", "blue", 22);
  const ArenaLooks emblems = LookEmblems(details, Around(Align::Top, {44, 44}, {-96, -25}));
  // LookEmblems fills its result in the order of kPlayableFractions, so these four indices depend
  // on that order. The emblems share one spot and would overlap if several were active.
  page.gob_faction_human = emblems[0];
  page.gob_faction_elf = emblems[1];
  page.gob_faction_orc = emblems[2];
  page.gob_faction_amf = emblems[3];
  page.gobiconInfo = Hotspot(details, "arena_info", Around(Align::Top, {48, 48}, {96, -25})).node();
  page.gobiconInfo->Add<ButtonWindOpen>(TypeWind::Meta_InfoArena);
  Icon(*page.gobiconInfo, Fill(6), "icons/info");
}

void AddCupProgress(M_Arena& page, Node& details) {
  page.gobViewCup = Group(details, "Cups", Around(Align::Bottom, {176, 26}, {0, 60}));
  page.mySlider_cup = Bar(*page.gobViewCup, Fill({12, 0, 0, 0}), kGold, 10);
  page.textCup = Label(*page.gobViewCup, Fill({28, 0, 8, 0}), "", Heading(15));
  Icon(*page.gobViewCup, Put(Align::Left, {36, 36}, {-6, 0}), "icons/cup");
  const auto stake = [&](float x, Color color) -> Text& {
    return Label(details, Around(Align::Bottom, {40, 24}, {x, 60}), "",
                 Heading(16, Align::Center, Lerp(color, kWhite, 0.25f)));
  };
  // The cup bar is 176 wide and so reaches 88 to each side. A stake is 40 wide, so the left one
  // spans -132 to -92 and the right one 94 to 134, both just clear of the bar.
  page.textPlusLoss = stake(-112, kCoral);
  page.textPlusWin = stake(114, kGreen);
  page.gobPlusLoss = page.textPlusLoss->node();
  page.gobPlusWin = page.textPlusWin->node();

  // A flat plate, as the victory's, for a state and not a button.
  page.gobArenaCompleted =
      Plate(details, Around(Align::Bottom, {176, 34}, {0, 62}), kInk.WithAlpha(0.55f), 17).node();
  Amount(*page.gobArenaCompleted, Fill({0, 0, 0, 1}), "icons/check", "Completed", 17)
      .SetColor(Lerp(kGreen, kWhite, 0.35f));
}

void AddRewards(M_Arena& page, Node& details) {
  Node& rewards = Plate(details, Around(Align::Bottom, {208, 32}, {0, 24}), kInk.WithAlpha(0.5f), 14).node();
  page.gob_VictoryRewards = rewards;
  Caption(rewards, Put(Align::Left, {76, 20}, {10, 0}), "Victory:");
  page.textWinGem = Amount(rewards, Put(Align::Left, {64, 28}, {84, 0}), "icons/gem", "", 17);
  page.imageWinChest = Icon(rewards, Put(Align::Right, {38, 38}, {-16, 1}));

  // This plate reaches from 14 to 74 above the bottom edge, over both the rewards (8 to 40) and
  // the cup bar (47 to 73). It is a replacement for them, not an addition.
  page.gobNeedCup =
      Plate(details, Around(Align::Bottom, {232, 60}, {0, 44}), kInk.WithAlpha(0.6f), 14).node();
  Icon(*page.gobNeedCup, Put(Align::Left, {40, 40}, {10, 0}), "icons/cup");
  page.textNeedCup = Label(*page.gobNeedCup, Fill({52, 4, 10, 4}), "", Heading(17));
}

void BuildPage(Node& node) {
  UiRect::Of(node).PlaceCentered(Align::Center, kPageSize);
  auto& page = node.Add<M_Arena>();
  // PageFocus looks up M_Arena on its own node, so both components must sit together here.
  auto& focus = node.Add<PageFocus>();
  focus.island = AddIsland(page);
  Node& details = Group(node, "Details", Fill());
  // Everything but the island goes under this one group, so that a single opacity fades it all.
  focus.details = details.Add<CanvasGroup>();
  AddTitle(page, details);
  AddCupProgress(page, details);
  AddRewards(page, details);
}

}  // namespace

Template ArenaPage() { return {"Arena", BuildPage}; }

}  // namespace game
