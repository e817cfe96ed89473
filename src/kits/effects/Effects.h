// The one-shot effects, which differ in how long they stay and how they move. Whatever one has set in
// motion stops when it is hidden.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "kits/effects/EffectManager.h"

namespace Kernova {

class PlacedEffect : public AbstractEffect {
 public:
  void Show(const Vec3& pos) override { node().SetPosition(pos); }

 private:
  void Reset() override { tween::Kill(node()); }
};

// Stays until it is hidden.
class Effect_balloon : public PlacedEffect {};

// Stays for ten seconds.
class Effect_std : public PlacedEffect {
 public:
  void Show(const Vec3& pos) override;
};

// Drifts to a fixed height and goes.
class Effect_balloonUp : public PlacedEffect {
 public:
  void Show(const Vec3& pos) override;
  void SetMat(SharedMaterial material) { node().GetBelow<MeshRenderer>().SetMaterial(std::move(material)); }
};

// Flies away along the world's -z axis.
class Effect_Pulj : public PlacedEffect {
 public:
  void Show(const Vec3& pos) override;
};

// Plays the particles on its node at a size, and goes.
class Effect_magic : public PlacedEffect {
 public:
  void Go_NewScale(float scale);
};

// Grows to a size and spins until it is hidden.
class Effect_CanEat : public PlacedEffect {
 public:
  void Go_NewScale(float scale);

 private:
  // Stopped halfway, it would be shown shrunken the next time.
  void Reset() override { tween::Complete(node()); }

  Tween mySequence;
};

}  // namespace Kernova
