// The settings window: two volumes and the vibration switch. It keeps them in the preferences, and reads
// them again each time it opens.
#pragma once

#include "framework/haptics/VibroManager.h"
#include "framework/windows/AbstractWind.h"
#include "menu/common/Showing.h"

namespace game {

class M_WindSetting : public WindStd {
 public:
  Ref<Slider> Slider_soundFX, Slider_music;
  Ref<Button> button_vibro;
  Ref<Node> gob_soundFX_On, gob_soundFX_Off, gob_music_On, gob_music_Off, gob_vibro_On, gob_vibro_Off;

  void UpdateAll();
  void Change_soundFX(float volume);
  void Change_music(float volume);
  void ClickVibro();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnOpenWind() override { UpdateAll(); }

  Inject<IVibroManager> vibroManager{this};
};

}  // namespace game
