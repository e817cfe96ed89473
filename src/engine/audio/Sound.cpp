/*
 * Starts and stops sources: a seat in the mixer's roster makes a source count as playing, and a
 * voice makes it heard.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Mixer.h"

namespace engine {

SoundSource::SoundSource() : playing_(TheRuntime().Use<Mixer>().sources, *this) {}

void SoundSource::Play() {
  // A source that is already playing gives up its old voice before it takes a new one.
  Stop();
  if (!sound || !IsRunning()) return;
  length_ = sound->Seconds();
  played_ = 0;
  playing_.Take();
  TheRuntime().Use<Mixer>().StartVoice(*this);
}

void SoundSource::Stop() {
  playing_.Leave();
  TheRuntime().Use<Mixer>().StopVoice(*this);
}

SoundListener::SoundListener() : listening_(TheRuntime().Use<Mixer>().listeners, *this) {}

}  // namespace engine
