// The menu's main layer: the top bar and the tab bar.
#include "content/menu/MenuParts.h"
#include "menu/common/M_tmp.h"
#include "menu/profile/Avatars.h"
#include "menu/tabs/M_Bottom.h"

namespace game {

using namespace theme;

namespace {

// Reaches past the edges of the screen, so that only one of its rims shows.
Node& BarPanel(Node& bar, Edges overhang) {
  // Edges run left, top, right, bottom, and a negative one reaches outside the bar. The top bar's
  // panel thus goes 48 above it and 16 past each side, while its lower rim stays on the bar's own
  // edge.
  Image& panel = Panel(bar, Fill(overhang), kNavy, 12);
  panel.rect().CatchTouches();
  return panel.node();
}

FlyTarget AddCounter(Node& row, std::string_view icon, DataMainPeremen key, TypeUIFly_target target) {
  Text& amount = Counter(row, Mid({72, 26}), icon, 14);
  // The key tells M_tmp which value this text belongs to, so nothing else here has to fill it.
  amount.node().Add<M_tmp>(key);
  Node& well = *amount.node().Parent();
  well.Get<UiRect>().SetFlex();
  // The target is an empty node without size, 8 in from the well's left end. It hangs under the
  // well and so follows it when the row shares out its width.
  return {target, Group(well, "Target", Around(Align::Left, {}, {8, 0}))};
}

void AddTopBar(Node& area, UIFlyManager& flies) {
  using enum DataMainPeremen;
  Node& bar = Group(area, "TopBar", Strip(Align::Top, kTopBarHeight));
  BarPanel(bar, {-16, -48, -16, 0});

  auto& profile = Hotspot(bar, "profile", Put(Align::Left, {60, 60}, {6, 2}));
  profile.node().Add<ButtonWindOpen>(TypeWind::Meta_Profile);
  profile.node().Add<M_ShowAvatar>().imageAvatar = AvatarFrame(profile.node(), Fill(2), kGold);
  // The left inset of 72 clears the avatar, which ends at 6 + 60 = 66. The right one of 60 clears
  // the settings button, which takes 50.
  Label(bar, Strip(Align::Top, 24, {72, 6, 60, 0}), "", PlayerName(17)).node().Add<M_tmp>(Meta_namePL);

  Node& counters = Row(bar, Strip(Align::Bottom, 26, {78, 0, 56, 12}), 10);
  // A braced list is evaluated from left to right, so this order is also the order of the counters
  // in the row.
  flies.listFlyTarget = {AddCounter(counters, "icons/gem", Meta_Gem, TypeUIFly_target::target_gem),
                         AddCounter(counters, "icons/hammer", Meta_hamer, TypeUIFly_target::target_hamer),
                         AddCounter(counters, "icons/key", Meta_key, TypeUIFly_target::target_key)};
  IconButton(bar, "settings", Put(Align::Right, {44, 46}, {-6, 2}), kBlue, "icons/settings")
      .node()
      .Add<ButtonWindOpen>(TypeWind::Meta_Setting);
}

M_BottomOne& AddTab(Node& row, TypeMetaVkladka kind, const std::string& name, const std::string& caption) {
  // Narrower than a fifth of the screen, so that the open tab, wider than its place, stays on it.
  auto& button = Hotspot(row, "tab_" + name, Mid({72, kTabBarHeight}));
  button.greysWhenDisabled = false;
  Node& node = button.rect().SetFlex().node();
  auto& tab = node.Add<M_BottomOne>();
  tab.typeMetaVkladka = kind;
  tab.myButton = button;

  // Whatever their names say, image_iconActiv and tmp_textActiv belong to the resting look. The
  // open look's icon and caption are fixed here, and no reference to them is kept.
  tab.gob_inActiv = Group(node, "Resting", Fill());
  tab.image_iconActiv = Icon(*tab.gob_inActiv, Mid({40, 40}, {0, 7}), "tabs/" + name);
  tab.tmp_textActiv = Label(*tab.gob_inActiv, Strip(Align::Bottom, 16, {0, 0, 0, 4}), caption, Heading(12));

  tab.gob_Activ = Group(node, "Open", Fill());
  Panel(*tab.gob_Activ, Fill({-2, -6, -2, -20}), kBlue, 14);
  Glow(*tab.gob_Activ, Mid({84, 84}, {0, 12}), kWhite.WithAlpha(0.5f));
  Icon(*tab.gob_Activ, Mid({56, 56}, {0, 16}), "tabs/" + name);
  Label(*tab.gob_Activ, Strip(Align::Bottom, 20, {0, 0, 0, 3}), caption, Heading(15));

  // The badge hangs on the tab itself and not in one of its two looks, so switching between them
  // leaves it alone. The shop's lock is added in the same way.
  tab.gobCircl = Panel(node, Mid({24, 25}, {24, 24}), kCoral, 10).node();
  Label(*tab.gobCircl, Fill({0, 0, 0, 1}), "!", Heading(15));
  return tab;
}

void AddTabBar(Node& area) {
  using enum TypeMetaVkladka;
  Node& bar = Group(area, "TabBar", Strip(Align::Bottom, kTabBarHeight));
  BarPanel(bar, {-16, 0, -16, -24});
  Node& row = Row(bar, Fill(), 0);
  M_BottomOne& shop = AddTab(row, Shop, "shop", "Shop");
  Icon(shop.node(), Mid({26, 26}, {0, 6}), "icons/lock");
  // The shop is made before this list because it also needs its lock. The other tabs follow from
  // left to right, so the list and the row have the same order.
  bar.Add<M_Bottom>().M_BottomOneS = {
      shop, AddTab(row, Cards, "cards", "Cards"), AddTab(row, Battle, "battle", "Battle"),
      AddTab(row, Events, "events", "Events"), AddTab(row, Ranks, "ranks", "Ranks")};
}

}  // namespace

SceneState& AddBars(Node& scene, UIFlyManager& flies) {
  Node& layer = scene.AddChild("Main");
  // The bars are laid out inside the safe area, and the overhang of their panels covers what lies
  // beyond it.
  Node& area = SafeArea(Layer(layer));
  AddTopBar(area, flies);
  AddTabBar(area);
  return layer.Get<SceneState>();
}

}  // namespace game
