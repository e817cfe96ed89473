#include "kits/waves/SandManager.h"

#include "framework/utilities/Rand.h"

namespace Kernova {
namespace {

// Dunes reach this far above and below 0, and flat sand lies at their lowest.
constexpr float Kolebanie_Y = 3;

}  // namespace

SandManager::SandManager()
    : patch({.WIDTH_POl_SEA = 1000,
             .SIZE_WAVE = 20,
             .flatLevel = -Kolebanie_Y,
             .onNewPoint = [this](int slot, bool isInPatch, WavePatch::Origin) {
               if (isInPatch) patch.Vertex(slot).y = Rand::Float(-Kolebanie_Y, Kolebanie_Y);
             }}) {}

void SandManager::NewCenter(float x, float z) {
  if (patch.NewCenter(x, z)) My_Update();
}

void SandManager::OnCreate() {
  _meshRenderer = GOB_sandMain->GetBelow<MeshRenderer>();
  GOB_sandBG->SetPosition({0, -Kolebanie_Y, 0});
}

void SandManager::OnStart() {
  patch.Raschet_Wave();
  My_Update();
}

}  // namespace Kernova
