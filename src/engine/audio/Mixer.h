// Times the playing sources and lends them the voices of the sound device. The runtime owns it. The
// device is opened for the first sound, and only if the platform wants any.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Mixer : public System {
 public:
  Mixer();
  ~Mixer() override;

  Roster<SoundSource> sources;
  Roster<SoundListener> listeners;

  // The source stays unheard when there is no device, or no voice is left.
  void StartVoice(SoundSource& source);
  void StopVoice(SoundSource& source);
  int VoiceCount() const;

  void Run(Phase phase) override;

 private:
  class Device;

  void AdvanceSources();
  void TuneVoice(const SoundSource& source) const;

  std::unique_ptr<Device> device_;
  bool hasSoughtDevice_ = false;
  std::vector<SoundSource*> ended_;
};

}  // namespace engine
