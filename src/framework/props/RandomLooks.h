// Components that give a prop a random look, once, when it starts.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "framework/props/Turning.h"

namespace Kernova {

class RandomScale : public Component {
 public:
  // Only an equal scale on all sides is ever drawn.
  bool isStoronRavni = false;
  Vec2 randMinMax{1, 2};

  void OnStart() override;
};

class RandomRot : public AbstractBehaviour {
 public:
  bool rotX = false, rotY = false, rotZ = false;
  Space space = Space::World;

  void OnStart() override;
};

class RandomSpritFlip : public AbstractBehaviour {
 public:
  bool isX = false, isY = false;

  void OnStart() override;
};

// Shows at most one of a set of nodes.
class GOBRandom : public AbstractBehaviour {
 public:
  // The set is its node's children.
  bool isAllChild = false;
  std::vector<Ref<Node>> GOBs;
  float procentShow_0_1 = 1;

  void OnStart() override;
};

class MaterialRand : public AbstractBehaviour {
 public:
  int nMaterial = 0;
  std::vector<SharedMaterial> otherMaterials;

  void OnStart() override;
};

class MeshRand : public AbstractBehaviour {
 public:
  std::vector<SharedMesh> MeshS;

  void OnStart() override;
};

}  // namespace Kernova
