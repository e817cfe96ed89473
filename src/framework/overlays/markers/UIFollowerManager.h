// A scene's service for markers that stand over nodes of the world, one marker a node. It lends an
// anchor to a caller who has only a point, and keeps its layer on the stack while any marker shows.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "framework/overlays/AbstractOverlay.h"
#include "framework/overlays/markers/FollowerElems.h"
#include "framework/pools/KindPools.h"

namespace Kernova {

// Every operation but the creating ones, UpdateParam too, ignores a node without a marker.
class IUIFollowerManager : public IParamForwarder<const Node&> {
 public:
  // While on, the markers follow their nodes in every frame.
  virtual void SetUpdatePosAlways(bool isUpdatePos) = 0;
  // Returns the anchor, by which the marker is later deleted.
  virtual Node& CreateUIFollower(const Vec3& posMir, TypeUIFollower typeUIFollower) = 0;
  // A second marker for one node is a DuplicateKeyError.
  virtual void CreateUIFollower(Node& transformMirFollower, TypeUIFollower typeUIFollower) = 0;
  virtual void DeleteUIFollower(Node& transformMirFollower) = 0;
  virtual void UpdatePos(const Node& transformMirFollower) = 0;
  virtual Vec2 GetPosPixel(const Node& transformMirFollower) const = 0;
  virtual bool IsExists(const Node& transformMirFollower) const = 0;

 protected:
  ~IUIFollowerManager() = default;
};

class UIFollowerManager : public AbstractOverlay<IUIFollowerManager>,
                          public IUIFollowerManager,
                          public IOnUpdate,
                          public IOnLateUpdate {
 public:
  void SetUpdatePosAlways(bool isUpdatePos) override { isUpdatePosAlways = isUpdatePos; }
  Node& CreateUIFollower(const Vec3& posMir, TypeUIFollower typeUIFollower) override;
  void CreateUIFollower(Node& transformMirFollower, TypeUIFollower typeUIFollower) override;
  void DeleteUIFollower(Node& transformMirFollower) override;
  void UpdatePos(const Node& transformMirFollower) override;
  Vec2 GetPosPixel(const Node& transformMirFollower) const override;
  bool IsExists(const Node& transformMirFollower) const override { return MarkerOf(transformMirFollower); }

  void OnCreate() override;
  void OnEnable() override;
  void Do(On<IOnUpdate>, float) override { FollowAll(); }
  void Do(On<IOnLateUpdate>, float) override { FollowAll(); }

 private:
  struct Marker {
    Ref<Node> anchor;
    Ref<IFollowerElem> element;
  };

  IUIElemExtension* ParamReceiver(const Node& anchor) override { return MarkerOf(anchor); }
  IFollowerElem* MarkerOf(const Node& anchor) const;
  void Project(const Node& anchor, IFollowerElem& element) const;
  void FollowAll();
  void Detach(const IFollowerElem& element);

  void CreatPoolTransform();
  Node& NewPoolTransform() { return node().AddChild("PoolTransform"); }
  Node& GetPoolTransform();
  void PutPoolTransform(Node& poolTransform);

  Inject<ISceneState> sceneState{this};
  KindPools<TypeUIFollower, IFollowerElem> pools;
  std::vector<Marker> activ_transformMir_IElem;
  Ref<Camera> _mainCamera;
  bool isUpdatePosAlways = false;
  std::vector<Ref<Node>> listPoolTransform_store;
  std::vector<Ref<Node>> listPoolTransform_activ;
};

}  // namespace Kernova
