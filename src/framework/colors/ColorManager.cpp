/*
 * Puts the material of one random index on the registered renderers.
 */
#include "framework/colors/ColorManager.h"

#include "framework/utilities/Rand.h"

namespace Kernova {

void ColorManager::Set_RandomMaterial() {
  if (objColorS.empty()) return;
  // Drawn once, before the loop, so that the looks match.
  const int index = Rand::Int(static_cast<int>(objColorS.front().otherMaterials.size()));
  for (const ObjColor& record : objColorS)
    record.myRenderer->SetMaterial(At(record.otherMaterials, index), record.nMaterial);
}

}  // namespace Kernova
