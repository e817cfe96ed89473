#include "menu/settings/M_WindSetting.h"

#include "data/files/SaveJournal.h"
#include "framework/services/Settings.h"

namespace game {
namespace {

void ShowSwitch(bool isOn, Node& on, Node& off) {
  on.SetActive(isOn);
  off.SetActive(!isOn);
}

void ShowVolume(float volume, Slider& slider, Node& on, Node& off) {
  constexpr float kSilence = 0.001f;
  slider.SetValue(volume);
  ShowSwitch(volume > kSilence, on, off);
}

}  // namespace

void M_WindSetting::OnCreate() {
  Slider_soundFX->onValueChanged.Add(*this, [this](float volume) { Change_soundFX(volume); });
  Slider_music->onValueChanged.Add(*this, [this](float volume) { Change_music(volume); });
  button_vibro->onClick.Add(*this, [this] { ClickVibro(); });
}

// A dragged slider changes its volume in every frame, too often for the disk. The preferences go the way
// of every save, so that a full disk holds them until there is room.
void M_WindSetting::OnFrame() {
  if (TheRuntime().input().WasReleased()) SaveJournal::Of().WritePreferences();
}

void M_WindSetting::UpdateAll() {
  ShowVolume(SETTING_soundFX.Get(), *Slider_soundFX, *gob_soundFX_On, *gob_soundFX_Off);
  ShowVolume(SETTING_music.Get(), *Slider_music, *gob_music_On, *gob_music_Off);
  ShowSwitch(SETTING_vibro.Get() == 1, *gob_vibro_On, *gob_vibro_Off);
}

void M_WindSetting::Change_soundFX(float volume) {
  SETTING_soundFX.Draft(volume);
  UpdateAll();
}

void M_WindSetting::Change_music(float volume) {
  SETTING_music.Draft(volume);
  UpdateAll();
}

// The haptics follow the switch, so the buzz that confirms switching off comes while it is still on.
void M_WindSetting::ClickVibro() {
  const bool wasOn = SETTING_vibro.Get() == 1;
  if (wasOn) vibroManager->Vibro(HapticPreset::MediumImpact);
  SETTING_vibro.Draft(wasOn ? 0 : 1);
  SaveJournal::Of().WritePreferences();
  UpdateAll();
  if (!wasOn) vibroManager->Vibro(HapticPreset::MediumImpact);
}

}  // namespace game
