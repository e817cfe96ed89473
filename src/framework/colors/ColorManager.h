// Gives a scene one random look. Renderers register a list of materials for one of their slots, and
// when the scene starts all of them take the material of the same drawn index.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

struct ObjColor {
  Ref<MeshRenderer> myRenderer;
  int nMaterial = 0;
  // One for each theme.
  std::vector<SharedMaterial> otherMaterials;
};

class IColorManager {
 public:
  virtual void Reg_ObjColor(ObjColor objColor) = 0;
  // Draws among the themes of the first record.
  virtual void Set_RandomMaterial() = 0;

 protected:
  ~IColorManager() = default;
};

class ColorManager : public AbstractService<IColorManager>, public IColorManager {
 public:
  std::vector<ObjColor> objColorS;

  void Reg_ObjColor(ObjColor objColor) override { objColorS.push_back(std::move(objColor)); }
  void Set_RandomMaterial() override;

  void OnStart() override { Set_RandomMaterial(); }
};

// Registers the renderer on its node.
class AddColor : public Component {
 public:
  int nMaterial = 0;
  std::vector<SharedMaterial> otherMaterials;

  void OnCreate() override {
    colorManager->Reg_ObjColor({node().Find<MeshRenderer>(), nMaterial, otherMaterials});
  }

 private:
  Inject<IColorManager> colorManager{this};
};

}  // namespace Kernova
