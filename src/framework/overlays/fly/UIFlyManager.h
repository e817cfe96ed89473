// A scene's service for flying effects. It owns the scripts, the pools of elements and the named places
// that rewards fly to, and keeps its layer on top while anything is in flight.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "framework/overlays/AbstractOverlay.h"
#include "framework/overlays/fly/FlyScript.h"
#include "framework/pools/KindPools.h"

namespace Kernova {

struct FlyTarget {
  TypeUIFly_target typeUIFly_target{};
  Ref<Node> transform_target;
};

class IUIFlyManager {
 public:
  virtual std::shared_ptr<FlyScript> CreateFly(TypeUIFly typeUIFly) = 0;
  virtual void DestroyFly(FlyScript& flyScript) = 0;
  virtual Node& Get_target(TypeUIFly_target typeUIFly_target) const = 0;

 protected:
  ~IUIFlyManager() = default;
};

class UIFlyManager : public AbstractOverlay<IUIFlyManager>, public IUIFlyManager {
 public:
  std::vector<FlyTarget> listFlyTarget;

  std::shared_ptr<FlyScript> CreateFly(TypeUIFly typeUIFly) override;
  void DestroyFly(FlyScript& flyScript) override;
  Node& Get_target(TypeUIFly_target typeUIFly_target) const override;

  // For the scripts.
  IFlyElem& Get_IFlyElem(TypeUIFly typeUIFly, Vec2 from_posPixel);
  void Put_GOB(Node& element);
  Vec2 ToPixel(const Vec3& posMir) const { return _mainCamera->WorldToScreen(posMir); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  KindPools<TypeUIFly, IFlyElem> pools;
  std::vector<Ref<Node>> listActiv;
  std::vector<std::shared_ptr<FlyScript>> listFlyScript;
  std::map<TypeUIFly_target, Ref<Node>> Dictionary_TypeTarget_TFM;
  Ref<Camera> _mainCamera;
};

}  // namespace Kernova
