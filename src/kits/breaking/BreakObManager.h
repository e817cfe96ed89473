// The scene services that break an object into fragments, of which a scene holds one: the whole object by
// a grid, or the part around an impact point by boxes. A break runs at once, or is prepared over several
// frames and shown when its caller finishes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/flow/Task.h"
#include "framework/services/AbstractService.h"
#include "kits/breaking/BreakOb.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

struct HandleLazyBreakOb {
  // Until the caller finishes the break.
  bool isLazyActiv = true;
  bool isAllMeshRedy = false;
  Ref<IBreakObTarget> breakObTarget;
  std::vector<Ref<AbstractBreakOb>> ListBreakOb;
  // What will remain of the object.
  ParamMeshBreakOb paramMeshBreakOb_stand;
  bool isMeshStand = false;
  Ref<Node> GOB;

  void Init(IBreakObTarget& target, Node& object) { *this = {.breakObTarget = target, .GOB = object}; }
};
using LazyBreak = std::shared_ptr<HandleLazyBreakOb>;

// An object without an IBreakObTarget does not break, and its lazy break is null.
class IBreakObManager {
 public:
  virtual void BreakObject(Node& GOB, const Vec3& posMirBoom) = 0;
  virtual LazyBreak BreakObject_LazyStart(Node& GOB, const Vec3& posMirBoom) = 0;
  // The break shows as soon as all its fragments are built.
  virtual void BreakObject_LazyFinish(const LazyBreak& handle) = 0;

 protected:
  ~IBreakObManager() = default;
};

// Its point break takes a diamond of boxes.
class BreakObManager : public AbstractService<IBreakObManager>, public IBreakObManager {
 public:
  void BreakObject(Node& GOB, const Vec3& posMirBoom) override;
  LazyBreak BreakObject_LazyStart(Node& GOB, const Vec3& posMirBoom) override;
  void BreakObject_LazyFinish(const LazyBreak& handle) override;

  // Every fragment it has ever spawned.
  LiveSet<AbstractBreakOb> ListActivBreakOb;

 protected:
  // How many boxes a row reaches out, its middle one included, given how far from the impact it begins.
  virtual int RowReach(int countPowerBox, int boxesOut) const { return countPowerBox - boxesOut; }
  virtual void AfterImmediateRebuild(Node&) {}

 private:
  // One break under way.
  struct Plan {
    Ref<IBreakObTarget> target;
    Ref<Node> object;
    bool isPointBreak = false;
    Vec3 fragmentScale;
    std::vector<Bounds> boxes;  // in the mesh's space, in the order they are broken out
    std::vector<int> Buf_ListAllVerticesOld;
  };

  std::optional<Plan> PlanBreak(IBreakObTarget& target, Node& object, const Vec3& posMirBoom) const;
  std::vector<Bounds> BoxesAround(const Vec3& centre, float edge, int countPowerBox) const;
  AbstractBreakOb* CreatBox(Plan& plan, const Bounds& box);
  static std::optional<ParamMeshBreakOb> BuildRemainder(const Plan& plan);
  Task BreakObject_Lazy(Plan plan, LazyBreak handle);
  void BreakObjectPoint_Lazy_END(const LazyBreak& handle);

  Inject<AbstractBreakOb::Factory> breakObFactory{this};
  std::vector<LazyBreak> handlesLazy;
};

// Its point break takes a wide slab across y and z, and at once makes what remains solid.
class BreakObManager_ZY : public BreakObManager {
 private:
  int RowReach(int, int) const override;
  void AfterImmediateRebuild(Node& object) override;
};

}  // namespace Kernova
