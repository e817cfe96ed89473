/*
 * Gives every vertex slot of the patch a shake that moves its point up and down, and starts a new
 * one whenever the patch hands the slot to another point.
 */
#include "kits/waves/SeaManager.h"

#include "engine/tween/Tweens.h"

namespace Kernova {
namespace {

constexpr Shake kFirstSwell{
    .duration = 1000, .strength = {0, 0.1f, 0}, .vibrato = 1, .randomness = 0, .fadesOut = false};
constexpr Shake kLaterSwell{
    .duration = 1000, .strength = {0, 0.15f, 0}, .vibrato = 1, .randomness = 90, .fadesOut = false};
constexpr Vec3 kBackdropPlace{0, -0.2f, 0};

}  // namespace

SeaManager::SeaManager()
    : patch(
          {.WIDTH_POl_SEA = 500,
           .SIZE_WAVE = 1,
           .flatLevel = 0,
           .onNewPoint = [this](int slot, bool, WavePatch::Origin origin) { StartBobbing(slot, origin); }}) {}

void SeaManager::OnCreate() {
  _meshRenderer = GOB_seaMain->GetBelow<MeshRenderer>();
  GOB_seaBG->SetPosition(kBackdropPlace);
}

void SeaManager::StartBobbing(int slot, WavePatch::Origin origin) {
  if (slot == std::ssize(shakeTweens)) shakeTweens.emplace_back();
  // The slot's last shake would otherwise go on writing to the same vertex as the new one.
  shakeTweens[slot].Kill();
  // Goes by slot number, since the vertex list may move in memory as it grows.
  shakeTweens[slot] = tween::ShakePoint(
      *this, [this, slot] { return patch.Vertex(slot); },
      [this, slot](const Vec3& point) { patch.Vertex(slot) = point; },
      origin == WavePatch::Origin::FirstBuild ? kFirstSwell : kLaterSwell);
}

}  // namespace Kernova
