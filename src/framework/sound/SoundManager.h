// Plays short sounds and loops by key, from a pool of sources copied from the one below its node, which
// is built by Instantiate. The sound setting scales one-shots and the music setting loops.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/NodePool.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

enum class DataSoundPeremen {
  not_ = 0,
  CreatePlace = 10,
  UpLvlCar1 = 11,
  UpLvlCar2 = 12,
  NewNLevel = 13,
  MultiTapUP = 14,
  coint = 21,
  forest = 22,
  carDrive = 23,
};

// Without a point a sound plays at the listener. A key without clips plays nothing and gives null.
class ISoundManager {
 public:
  virtual void MakeSound(DataSoundPeremen dataSoundPeremen, float volume = 1) = 0;
  virtual void MakeSound(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                         float volume = 1) = 0;

  // With `during`, a loop fades up from silence over that many seconds.
  virtual SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, float volume, float during) = 0;
  virtual SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                                     float volume = 1) = 0;
  virtual SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                                     float volume, float during) = 0;

  virtual void StopSound(DataSoundPeremen dataSoundPeremen) = 0;
  // Also takes the source back from whatever it was attached to.
  virtual void StopSoundLoop(SoundSource& audioSource) = 0;
  virtual void StopSoundLoop(SoundSource& audioSource, float dur) = 0;

 protected:
  ~ISoundManager() = default;
};

class SoundManager : public AbstractService<ISoundManager>, public ISoundManager {
 public:
  struct SoundOne {
    DataSoundPeremen dataSoundPeremen{};
    std::vector<SharedSound> audioClip;
  };

  // Several records may share a key.
  std::vector<SoundOne> SoundOneS;

  void MakeSound(DataSoundPeremen dataSoundPeremen, float volume = 1) override;
  void MakeSound(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                 float volume = 1) override;
  SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, float volume, float during) override;
  SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                             float volume = 1) override;
  SoundSource* MakeSoundLoop(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance,
                             float volume, float during) override;
  void StopSound(DataSoundPeremen dataSoundPeremen) override;
  void StopSoundLoop(SoundSource& audioSource) override;
  void StopSoundLoop(SoundSource& audioSource, float dur) override;

  void OnCreate() override { Init(); }

 private:
  struct MyAudio {
    DataSoundPeremen dataSoundPeremen;
    Ref<SoundSource> audioSource;
  };

  void Init();
  SoundSource* Sound(DataSoundPeremen dataSoundPeremen, const Vec3& posMir, float maxDistance, bool isLoop,
                     float volume);
  void SetOrder();
  Vec3 ListenerPosition();

  std::map<DataSoundPeremen, std::vector<SharedSound>> dict_SoundOneS;
  std::optional<NodePool> audioSource_wait;
  std::vector<MyAudio> myAudio_workS;
  Ref<SoundListener> audioListener;
};

}  // namespace Kernova
