/*
 * Each component draws its random values once in OnStart and writes them straight into the scene;
 * nothing is kept for a later redraw.
 */
#include "framework/props/RandomLooks.h"

#include "engine/render/WorldSprite.h"
#include "framework/utilities/Rand.h"

namespace Kernova {

void RandomScale::OnStart() {
  // One number fills all three axes and replaces the authored scale instead of multiplying it.
  if (isStoronRavni) node().SetLocalScale(Vec3(Rand::Float(randMinMax.x, randMinMax.y)));
  Destroy();
}

void RandomRot::OnStart() {
  if (rotX) TurnBy(node(), kRight * Rand::Float(360), space);
  if (rotY) TurnBy(node(), kUp * Rand::Float(360), space);
  if (rotZ) TurnBy(node(), kForward * Rand::Float(360), space);
  Destroy();
}

void RandomSpritFlip::OnStart() {
  auto& sprite = node().GetBelow<WorldSprite>();
  if (isX) sprite.flipX = Rand::Bool(50);
  if (isY) sprite.flipY = Rand::Bool(50);
  Destroy();
}

void GOBRandom::OnStart() {
  if (isAllChild) GOBs.assign(node().Children().begin(), node().Children().end());
  if (GOBs.empty()) return;
  // Everything goes off first, so the draw can leave one node on or none: at 0.25, about one prop
  // in four shows something.
  for (const Ref<Node>& object : GOBs) object->SetActive(false);
  if (Rand::Bool01(procentShow_0_1)) Rand::List(GOBs)->SetActive(true);
}

void MaterialRand::OnStart() {
  // An empty list keeps the authored material.
  if (!otherMaterials.empty())
    node().GetBelow<MeshRenderer>().SetMaterial(Rand::List(otherMaterials), nMaterial);
}

void MeshRand::OnStart() {
  if (!MeshS.empty()) node().GetBelow<MeshHolder>().SetMesh(Rand::List(MeshS));
}

}  // namespace Kernova
