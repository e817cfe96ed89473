/*
 * Gives playing sources a voice on an OpenAL device and keeps their time by the game's clock.
 * StartVoice seeks the device once and sets up a voice; Run ages the sources in the Input phase,
 * stopping those that are over, and tunes the voices in the Layout phase. Ageing does not ask the
 * device, so a source without a voice ends on time too.
 */
#include "engine/audio/Mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

class Mixer::Device {
 public:
  Device()
      : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
    if (!context_) return;
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  }
  Device(const Device&) = delete;

  ~Device() {
    // The buffers go while the context is still current, which OpenAL calls need; then the context
    // goes, then the device.
    for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  bool IsOpen() const { return context_ != nullptr; }

  ALuint BufferOf(const SharedSound& sound) {
    // A sound is uploaded once; the entry shares ownership, so its address cannot pass to another
    // sound.
    const auto known = std::ranges::find(uploads_, sound, &Upload::sound);
    if (known != uploads_.end()) return known->buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(std::span(sound->samples).size_bytes());
    alBufferData(buffer, AL_FORMAT_MONO16, sound->samples.data(), bytes, sound->sampleRate);
    uploads_.push_back({sound, buffer});
    return buffer;
  }

 private:
  struct Upload {
    SharedSound sound;
    ALuint buffer;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Upload> uploads_;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::StartVoice(SoundSource& source) {
  // The exchange makes this a single attempt: after a failure, later sounds stay silent without
  // another try.
  if (!std::exchange(hasSoughtDevice_, true) && TheRuntime().platform().WantsSound()) {
    device_ = std::make_unique<Device>();
    if (!device_->IsOpen()) LogInfo("no sound device: the game runs silently");
  }
  if (!device_ || !device_->IsOpen()) return;
  alGenSources(1, &source.voice_);
  if (!source.voice_) return;
  alSourcei(source.voice_, AL_BUFFER, static_cast<ALint>(device_->BufferOf(source.sound)));
  // Positions are given relative to the listener, so the device's own listener need not move. With
  // a reference distance of 0 and a maxDistance of 10, a source 5 away is heard at half its
  // volume.
  alSourcei(source.voice_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source.voice_, AL_REFERENCE_DISTANCE, 0);
  TuneVoice(source);
  alSourcePlay(source.voice_);
}

void Mixer::StopVoice(SoundSource& source) {
  if (const ALuint voice = std::exchange(source.voice_, 0)) alDeleteSources(1, &voice);
}

int Mixer::VoiceCount() const {
  return static_cast<int>(std::ranges::count_if(sources, [](auto* source) { return source->voice_ != 0; }));
}

// A source ages at the start of a frame, so the frame that started it does not count. It is tuned at
// the end, when everything has moved.
void Mixer::Run(Phase phase) {
  if (phase == Phase::Input) AdvanceSources();
  if (phase != Phase::Layout) return;
  for (const SoundSource* source : sources) {
    if (source->voice_) TuneVoice(*source);
  }
}

void Mixer::AdvanceSources() {
  ended_.clear();
  for (SoundSource* source : sources) {
    source->played_ += DeltaTime(TimeBase::Unscaled);
    if (source->played_ + kTimeTolerance < source->length_) continue;
    if (source->isLooping) {
      // The surplus carries over: 2.01 seconds of a 2-second loop become 0.01.
      source->played_ -= source->length_;
    } else {
      // Stop leaves the roster that is being walked, so it waits for the loop's end.
      ended_.push_back(source);
    }
  }
  for (SoundSource* source : ended_) source->Stop();
}

void Mixer::TuneVoice(const SoundSource& source) const {
  // A source without a position, or with no listener about, stays at the ear and is not dimmed by
  // distance.
  Vec3 offset = kZero;
  if (source.isPositioned && !listeners.empty()) {
    const Node& ear = listeners.back().node();
    offset = Inverse(ear.Rotation()) * (source.node().Position() - ear.Position());
  }
  // The device's space is right-handed.
  alSource3f(source.voice_, AL_POSITION, offset.x, offset.y, -offset.z);
  alSourcef(source.voice_, AL_MAX_DISTANCE, std::max(source.maxDistance, 0.f));
  alSourcef(source.voice_, AL_GAIN, Clamp01(source.volume));
  alSourcei(source.voice_, AL_LOOPING, source.isLooping);
}

}  // namespace engine
