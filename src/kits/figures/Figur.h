// A figure that only a merge cube of its own level destroys. It shows that level's material, and its
// node is tagged "Figur".
#pragma once

#include "engine/render/MeshRenderer.h"
#include "kits/cubes/CubeManager.h"

namespace Kernova {

class Figur : public AbstractBehaviour, public IFigur {
 public:
  int levelFigur = 0;
  Ref<MeshRenderer> _renderer;
  int nomerMaterial = 0;

  int LevelFigur() const override { return levelFigur; }
  void RegistationFigur() override { figurManager->FigurAdd(*this); }
  Vec3 GetPos() const override { return node().Position(); }
  void Dispose() override { node().Destroy(); }

  void OnCreate() override { RegistationFigur(); }
  void OnStart() override { ChangeMaterial(); }

 private:
  void ChangeMaterial() {
    _renderer->SetMaterial(At(cubeManager->cubeConfig().LevelMaterialS, levelFigur), nomerMaterial);
  }

  Inject<IFigurManager> figurManager{this};
  Inject<ICubeManager> cubeManager{this};
};

}  // namespace Kernova
