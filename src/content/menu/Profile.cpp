// The windows that the top bar leads to: profile, name, avatars and settings.
#include "content/menu/MenuParts.h"
#include "menu/common/M_tmp.h"
#include "menu/profile/Avatars.h"
#include "menu/profile/M_WindProfile.h"
#include "menu/settings/M_WindSetting.h"

namespace game {

using namespace theme;

namespace {

// Both hotspots carry a ButtonWindOpen, so a tap on the avatar or the name leads to its window by
// TypeWind, with no handler here.
void AddIdentity(Node& body) {
  Node& avatar = Hotspot(body, "avatars", Put(Align::Top, {112, 112}, {0, -4})).node();
  avatar.Add<ButtonWindOpen>(TypeWind::Meta_Battle_SetAvatar);
  Glow(avatar, Mid({200, 200}), kBlue.WithAlpha(0.7f));
  avatar.Add<M_ShowAvatar>().imageAvatar = AvatarFrame(avatar, Fill(), kGold);
  Icon(Panel(avatar, Around(Align::BottomRight, {34, 35}, {-4, 8}), kBlue, 12).node(), Fill(6), "icons/edit");

  // Insets run left, top, right, bottom. The avatar ends 116 below the top, 4 of offset and 112 of
  // height, so 132 leaves a gap of 16 above the name.
  Node& name = Hotspot(body, "name", Strip(Align::Top, 44, {24, 132, 24, 0})).node();
  name.Add<ButtonWindOpen>(TypeWind::Meta_Battle_SetName);
  Well(name, Fill(), 12);
  // Starts empty, as M_tmp is bound to Meta_namePL and supplies the name. The inset of 40 on both
  // sides clears the pen, which takes 34 on the right, and keeps the name centred.
  Label(name, Fill({40, 0}), "", PlayerName(20, Align::Center))
      .node()
      .Add<M_tmp>(DataMainPeremen::Meta_namePL);
  Icon(name, Put(Align::Right, {24, 24}, {-10, 0}), "icons/edit");
}

void AddRecord(M_WindProfile& profile, Node& card) {
  // Offsets are measured from the side the box is put on, so the right column needs -12 to come
  // inward where the left one takes 12.
  const auto tally = [&](Align side, float x, std::string_view icon, std::string caption) -> Text& {
    Node& column = Group(card, "Tally", Put(side, {128, 52}, {x, -8}));
    Caption(column, Strip(Align::Top, 20), std::move(caption));
    return Amount(column, Strip(Align::Bottom, 30), icon, "", 22);
  };
  profile.textCountWin = tally(Align::TopLeft, 12, "icons/crown", "Victories");
  profile.textCountLoss = tally(Align::TopRight, -12, "icons/skull", "Defeats");
  profile.mySliderWinRate = Bar(card, Strip(Align::Bottom, 18, {16, 0, 16, 40}), kGreen);
  // The bar shows the share won in green over its track; painting the track coral makes the rest
  // read as not won. This counts on the track being the first child of the bar.
  Node& track = profile.mySliderWinRate->node().Child(0);
  track.Add<Image>(GlossSkin(kCoral, 5));
  profile.textPlayed = Label(card, Put(Align::BottomLeft, {132, 24}, {16, 12}), "", Heading(15, Align::Left));
  profile.textWinRate =
      Label(card, Put(Align::BottomRight, {140, 24}, {-16, 12}), "", Heading(15, Align::Right));
}

void AddProfile(Node& windows) {
  auto [profile, canvas] = Popup<M_WindProfile>(windows, TypeWind::Meta_Profile);
  Node& body = Modal(canvas, "Profile", {335, 456});
  AddIdentity(body);
  Node& league = Panel(body, Strip(Align::Bottom, 72, {0, 0, 0, 140}), kNavy).node();
  LeagueBar(profile, Group(league, "League", Fill({12, 11, 16, 13})));
  AddRecord(profile, Panel(body, Strip(Align::Bottom, 132), kNavy).node());
}

void AddNameEntry(Node& windows) {
  Node& body = Modal(Popup(windows, TypeWind::Meta_Battle_SetName).canvas, "Your name", {319, 224});
  // One constant feeds both the hint and the field's limit, so that the text cannot promise
  // another length than the field takes.
  constexpr int kLongestName = 16;
  Label(body, Strip(Align::Top, 24), Format("Up to {0} letters", kLongestName), Body());
  Node& field = Group(body, "name_field", Strip(Align::Top, 52, {0, 32, 0, 0}));
  Well(field, Fill(), 12);
  auto& entry = body.Add<SetUserName>();
  entry.myInputField = field.Add<TextField>();
  entry.myInputField->characterLimit = kLongestName;
  // The pen says that the well is a field; the text keeps clear of it on both sides, to stay centred.
  Icon(field, Put(Align::Right, {24, 24}, {-12, 0}), "icons/edit");
  entry.myInputField->SetParts(Label(field, Fill({40, 0}), "", PlayerName(22, Align::Center)),
                               &Label(field, Fill({40, 0}), "Type a name", Body(18)).node());
  entry.myButton = theme::Button(body, "ok", Put(Align::Bottom, {164, 56}, {0, 8}), kGreen, "OK", 22);
}

void BuildAvatarTile(Node& node) {
  UiRect::Of(node);
  Node& face = Hotspot(node, "avatar", Fill()).node();
  auto& tile = node.Add<M_AvatarOne>();
  tile.gob_Avatar = Panel(face, Fill(), kSlateLight, 12).node();
  // Made after the plain panel and 3 larger on every side, it covers that panel, and the picture
  // above it leaves a gold rim about 6 wide.
  tile.gob_Activ = Panel(face, Fill(-3), kGold, 14).node();
  // The uneven insets keep the picture square in a cell of 58: 58 - 6 = 52 wide and 58 - 2.5 - 3.5
  // = 52 high.
  tile.image_Avatar = Icon(face, Fill({3, 2.5f, 3, 3.5f}));
  tile.gob_Lock = Plate(face, Fill(2), kNavy.WithAlpha(0.78f), 10).node();
  Icon(*tile.gob_Lock, Mid({24, 24}), "icons/lock");
  // The price hangs below the tile, so that it leaves the face to be seen.
  tile.gob_Price = Panel(face, Put(Align::Bottom, {52, 20}, {0, -9}), kGreen, 8).node();
  tile.tmpPrice = Amount(*tile.gob_Price, Fill({0, 0, 0, 1}), "icons/gem", "", 13);
}

void AddAvatarChoice(Node& windows) {
  Node& body = Modal(Popup(windows, TypeWind::Meta_Battle_SetAvatar).canvas, "Avatars", {351, 476});
  Node& grid = Group(Well(body, Fill({-4, 0}), 14).node(), "Grid", Fill());
  // Five columns take 5 * 58 + 4 * 5 = 310. The row spacing of 11 has to exceed the 9 by which a
  // price hangs below its tile, or prices would touch the next row.
  grid.Add<GridLayout>(Grid{.cell = {58, 58}, .spacing = {5, 11}, .columns = 5, .align = Align::Center});
  grid.Add<M_SetAvatar>().tileTemplate = {"Avatar", BuildAvatarTile};
}

struct SettingRow {
  Node &row, &on, &off;
};

// Both icons stand on the same spot, so only one of them is to be active at a time; M_WindSetting
// gets the pair.
SettingRow AddSettingRow(Node& list, std::string_view icon, std::string caption) {
  Node& row = Panel(list, Mid({303, 64}), kNavy).node();
  const Spot spot = Put(Align::Left, {36, 36}, {12, 1});
  Label(row, Put(Align::Left, {92, 24}, {56, 1}), std::move(caption), Heading(17, Align::Left));
  Node& off = Icon(row, spot, icon, kMist.WithAlpha(0.45f)).node();
  Icon(off, Put(Align::BottomRight, {20, 20}, {4, -4}), "icons/cross");
  return {row, Icon(row, spot, icon).node(), off};
}

Slider& VolumeSlider(Node& row, std::string name) {
  Node& node = Group(row, std::move(name), Put(Align::Right, {168, 48}, {-8, 1}));
  // Insets of 10 and 2 start the track 12 inside the node, which is half the knob's width, so a
  // knob centred on either end of the track just stays within the node.
  Node& track = Group(Well(node, Strip(Align::Center, 16, {10, 0}), 7).node(), "Track", Fill(2));
  UiRect& fill = Group(track, "Fill", Fill()).Add<Image>(GlossSkin(kGreen, 5)).rect();
  auto& slider = node.Add<Slider>();
  slider.SetParts(&fill, &Panel(track, Mid({24, 32}), kGold, 8).rect());
  return slider;
}

void AddVibrationSwitch(M_WindSetting& settings, Node& list) {
  Node& row = Panel(list, Mid({303, 64}), kNavy).node();
  Icon(row, Put(Align::Left, {36, 36}, {12, 1}), "icons/vibration");
  Label(row, Put(Align::Left, {120, 24}, {56, 1}), "Vibration", Heading(17, Align::Left));
  // Has to be set before `state` runs, as the lambda reads it to find the parent of the two looks.
  settings.button_vibro = Hotspot(row, "vibration", Put(Align::Right, {92, 44}, {-16, 1}));
  const auto state = [&](Color fill, std::string caption) -> Node& {
    // The caption is copied here and moved into the label below, so the group has to be named
    // first.
    Node& look = Group(settings.button_vibro->node(), caption, Fill());
    look.Add<Image>(ButtonSkin(fill));
    Label(look, Fill({0, 0, 0, kButtonLip}), std::move(caption), Heading(17));
    return look;
  };
  settings.gob_vibro_On = state(kGreen, "On");
  settings.gob_vibro_Off = state(kCoral, "Off");
}

void AddSettings(Node& windows) {
  auto [settings, canvas] = Popup<M_WindSetting>(windows, TypeWind::Meta_Setting);
  Node& list = Column(Modal(canvas, "Settings", {335, 268}), Fill(), 8, Align::Bottom);
  const SettingRow sound = AddSettingRow(list, "icons/sound", "Sound");
  settings.Slider_soundFX = VolumeSlider(sound.row, "sound");
  settings.gob_soundFX_On = sound.on;
  settings.gob_soundFX_Off = sound.off;
  const SettingRow music = AddSettingRow(list, "icons/music", "Music");
  settings.Slider_music = VolumeSlider(music.row, "music");
  settings.gob_music_On = music.on;
  settings.gob_music_Off = music.off;
  AddVibrationSwitch(settings, list);
}

}  // namespace

// The profile refers to the name and avatar windows by TypeWind alone, so it can be built before
// they exist.
void AddProfileWindows(Node& windows) {
  AddProfile(windows);
  AddNameEntry(windows);
  AddAvatarChoice(windows);
  AddSettings(windows);
}

}  // namespace game
