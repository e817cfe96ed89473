// Marks an object as cuttable, and says what its cut faces are made of. It stands on the node of the
// object's renderer and mesh collider.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

class ISplitTarget {
 public:
  virtual MeshHolder& Get_MeshFilter() const = 0;
  virtual MeshRenderer& Get_Renderer() const = 0;
  virtual SharedMaterial Get_MaterialSplit(float valueSplit) const = 0;
  virtual Node& Get_SceneObject() const = 0;

 protected:
  ~ISplitTarget() = default;
};

class SplitTarget : public AbstractService<ISplitTarget>, public ISplitTarget {
 public:
  SharedMaterial MaterialSplit;
  // A cut nearer to the middle than `Center_width` shows the core.
  bool isCenter_otherMat = false;
  float Center_width = 0.1f;
  SharedMaterial Center_otherMat;

  MeshHolder& Get_MeshFilter() const override { return node().Get<MeshHolder>(); }
  MeshRenderer& Get_Renderer() const override { return node().Get<MeshRenderer>(); }
  SharedMaterial Get_MaterialSplit(float valueSplit) const override {
    return isCenter_otherMat && std::abs(valueSplit) < Center_width ? Center_otherMat : MaterialSplit;
  }
  Node& Get_SceneObject() const override { return node(); }

 private:
  // A scene may hold many.
  Node& BindingScope() override { return node(); }
};

}  // namespace Kernova
