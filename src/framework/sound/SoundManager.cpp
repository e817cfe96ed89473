/*
 * Plays sounds by key on pooled sources. Every request ends in Sound, which first reclaims the
 * sources that have stopped, then takes one, sets it up and records it as lent. Stopping a sound
 * does not return its source; that waits for the next request. The set-up happens on first use, so
 * requests may come before any explicit Init.
 */
#include "framework/sound/SoundManager.h"

#include "engine/tween/Tweens.h"
#include "framework/services/Settings.h"
#include "framework/utilities/ListExtensions.h"

namespace Kernova {
namespace {

constexpr float kReachAtListener = 10;

Tween FadeVolume(SoundSource& source, float from, float to, float seconds) {
  return tween::Value(source, from, to, seconds, [&source](float volume) { source.volume = volume; })
      .From(from);
}

}  // namespace

void SoundManager::MakeSound(DataSoundPeremen dataSoundPeremen, float volume) {
  // The position is read once, at the call; the source does not follow the listener afterwards.
  MakeSound(dataSoundPeremen, ListenerPosition(), kReachAtListener, volume);
}

void SoundManager::MakeSound(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                             float volume) {
  Sound(dataSoundPeremen, posMir, maxDistance, false, volume);
}

SoundSource* SoundManager::MakeSoundLoop(DataSoundPeremen dataSoundPeremen, float volume, float during) {
  return MakeSoundLoop(dataSoundPeremen, ListenerPosition(), kReachAtListener, volume, during);
}

SoundSource* SoundManager::MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir,
                                         float maxDistance, float volume) {
  return Sound(dataSoundPeremen, posMir, maxDistance, true, volume);
}

SoundSource* SoundManager::MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir,
                                         float maxDistance, float volume, float during) {
  // Starts silent, so that nothing is heard at full volume before the fade takes hold. The music
  // setting is therefore applied to the fade's target: 0.8 at a setting of 0.35 rises to 0.28.
  SoundSource* source = MakeSoundLoop(dataSoundPeremen, posMir, maxDistance, 0);
  if (source) FadeVolume(*source, 0, volume * SETTING_music.Get(), during);
  return source;
}

void SoundManager::StopSound(DataSoundPeremen dataSoundPeremen) {
  for (const MyAudio& lent : myAudio_workS) {
    if (lent.dataSoundPeremen == dataSoundPeremen && lent.audioSource) lent.audioSource->Stop();
  }
}

void SoundManager::StopSoundLoop(SoundSource& audioSource) {
  // Brings the source back under this node, in case the caller had hung it on something else.
  audioSource.node().SetParent(node());
  audioSource.Stop();
}

void SoundManager::StopSoundLoop(SoundSource& audioSource, float dur) {
  FadeVolume(audioSource, audioSource.volume, 0, dur).OnComplete([&audioSource] { audioSource.Stop(); });
}

void SoundManager::Init() {
  constexpr int kSourcesInAdvance = 20;
  // The pool doubles as the mark that the set-up is done, so repeated calls cost nothing.
  if (audioSource_wait) return;
  audioListener = node().SceneRoot().FindBelow<SoundListener>();
  for (const SoundOne& record : SoundOneS) {
    // Records that share a key add up: one with two clips and one with three give five to draw
    // from.
    std::ranges::copy(record.audioClip, std::back_inserter(dict_SoundOneS[record.dataSoundPeremen]));
  }
  audioSource_wait.emplace(node().GetBelow<SoundSource>().node().Origin(), node()).Fill(kSourcesInAdvance);
}

SoundSource* SoundManager::Sound(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                                 bool isLoop, float volume) {
  Init();
  const auto clips = dict_SoundOneS.find(dataSoundPeremen);
  // A key without a record is silent, and callers of the loop methods get null.
  if (clips == dict_SoundOneS.end()) return nullptr;
  SetOrder();
  auto& source = audioSource_wait->Take().Get<SoundSource>();
  myAudio_workS.push_back({dataSoundPeremen, source});
  source.node().SetPosition(posMir).SetActive(true);
  source.sound = clips->second.size() == 1 ? clips->second.front() : Rand::List(clips->second);
  source.isLooping = isLoop;
  // Loops count as music and the rest as effects: an effect at 0.5 with a setting of 0.9 plays at
  // 0.45.
  source.volume = volume * (isLoop ? SETTING_music : SETTING_soundFX).Get();
  source.maxDistance = maxDistance;
  source.Play();
  return &source;
}

// Takes back the sources that have stopped. A fade left running would turn down their next sound.
void SoundManager::SetOrder() {
  // Counting down means a removal disturbs only places that were already looked at.
  for (int index = static_cast<int>(myAudio_workS.size()) - 1; index >= 0; --index) {
    const Ref<SoundSource> source = myAudio_workS[index].audioSource;
    if (source && source->IsPlaying()) continue;
    ListExtensions::RemoveAtOptimized(myAudio_workS, index);
    // A source destroyed while lent leaves just its record to drop; there is no node to give back.
    if (!source) continue;
    tween::Kill(*source);
    audioSource_wait->GiveBack(source->node());
  }
}

Vec3 SoundManager::ListenerPosition() {
  Init();
  return audioListener->node().Position();
}

}  // namespace Kernova
