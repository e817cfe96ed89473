/*
 * Builds a filled pool for each effect record, and lends effects from the two pools bound as
 * DropWater and Toxic.
 */
#include "kits/effects/EffectManager.h"

namespace Kernova {

void EffectFactory::InstallBindings() {
  for (const EffectSablon& record : effectSablonS) {
    pools.emplace_back().Install<AbstractEffect::Factory>(record.effectTemplate, node(),
                                                          std::string(NameOf(record.typeEffect)));
  }
}

void EffectFactory::OnCreate() {
  // Pools and records are walked in step, so the records must keep the order and number they had
  // in InstallBindings.
  for (auto record = effectSablonS.begin(); AbstractEffect::Factory & pool : pools)
    pool.Fill(record++->poolSize);
}

AbstractEffect* EffectManager::Show(TypeEffect typeEffect, const Vec3& pos) {
  if (typeEffect != TypeEffect::Toxic && typeEffect != TypeEffect::DropWater) return nullptr;
  AbstractEffect& effect = (typeEffect == TypeEffect::Toxic ? Toxic_Factory : DropWater_Factory)->Create();
  effect.Show(pos);
  return &effect;
}

}  // namespace Kernova
