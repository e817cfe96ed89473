#include "kits/breaking/BreakObManager.h"

#include "engine/flow/Waits.h"

namespace Kernova {
namespace {

// A lazy break's work for one frame.
constexpr int kFrameBudget = 21;
constexpr int kFragmentCost = 5;
constexpr int kEmptyBoxCost = 1;

// As many cells on every axis as the box edge gives on x.
std::vector<Bounds> GridOver(const Bounds& bounds, float edge) {
  const int n = TruncateToInt(std::ceil(bounds.Size().x / edge));
  // Interpolated, so that rounding cannot leave the far faces outside the last cells.
  const auto corner = [&](Vec3 steps) {
    return glm::mix(bounds.min, bounds.max, steps / static_cast<float>(n));
  };
  std::vector<Bounds> cells;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) cells.push_back({corner({i, j, k}), corner({i + 1, j + 1, k + 1})});
    }
  }
  return cells;
}

// The two turns are exact for a model that is stood up by 270 degrees about x, or only tilted about it.
Vec3 LocalImpact(const Node& object, const Vec3& posMirBoom, const Vec3& scale) {
  const Vec3 angles = ToEuler(object.Rotation());
  return AngleAxis(-angles.y, kForward) * AngleAxis(-angles.x, kRight) * (posMirBoom - object.Position()) /
         scale;
}

// The remainder has its back faces now, so later breaks must not add more.
void BecomeRemainder(Node& object, const ParamMeshBreakOb& remainder) {
  *object.Get<MeshHolder>().OwnMesh() = remainder.ToMesh();
  auto& settings = object.Get<BreakObTarget>();
  settings.typeBackWallOskol = settings.typeBackWallStand = TypeBackWall::not_;
}

}  // namespace

void BreakObManager::BreakObject(Node& GOB, const Vec3& posMirBoom) {
  auto* target = GOB.Find<IBreakObTarget>();
  std::optional<Plan> plan = target ? PlanBreak(*target, GOB, posMirBoom) : std::nullopt;
  if (!plan) return;
  for (const Bounds& box : plan->boxes) {
    if (AbstractBreakOb* fragment = CreatBox(*plan, box)) fragment->ShowOnScane();
  }
  if (target->IS_NEED_DEL_OB()) GOB.Destroy();
  if (const auto remainder = BuildRemainder(*plan)) {
    BecomeRemainder(GOB, *remainder);
    AfterImmediateRebuild(GOB);
  }
}

LazyBreak BreakObManager::BreakObject_LazyStart(Node& GOB, const Vec3& posMirBoom) {
  auto* target = GOB.Find<IBreakObTarget>();
  if (!target) return nullptr;
  const LazyBreak handle = handlesLazy.emplace_back(std::make_shared<HandleLazyBreakOb>());
  handle->Init(*target, GOB);
  if (auto plan = PlanBreak(*target, GOB, posMirBoom)) BreakObject_Lazy(std::move(*plan), handle).Forget();
  return handle;
}

void BreakObManager::BreakObject_LazyFinish(const LazyBreak& handle) {
  if (std::ranges::count(handlesLazy, handle) == 0) return;
  handle->isLazyActiv = false;
  BreakObjectPoint_Lazy_END(handle);
}

std::optional<BreakObManager::Plan> BreakObManager::PlanBreak(IBreakObTarget& target, Node& object,
                                                              const Vec3& posMirBoom) const {
  const Vec3 scale = object.LocalScale() * (object.Parent() ? object.Parent()->LocalScale() : kOne);
  const float edge = target.LENGTH_POWER_BOX() / scale.x;
  switch (target.TYPE_BREAK_OB()) {
    case TypeBreakOb::all:
      return Plan{target, object, false, object.LocalScale(),
                  GridOver(object.Get<MeshHolder>().OwnMesh()->LocalBounds(), edge)};
    case TypeBreakOb::part:
      return Plan{target, object, true, scale,
                  BoxesAround(LocalImpact(object, posMirBoom, scale), edge, target.COUNT_POWER_BOX())};
  }
  return std::nullopt;
}

// Outwards from the impact: each pair of boxes comes before the rows that branch off them.
std::vector<Bounds> BreakObManager::BoxesAround(const Vec3& centre, float edge, int countPowerBox) const {
  std::vector<Bounds> boxes;
  const auto add = [&](int i, int j, int k) {
    const Vec3 middle = centre + Vec3(i, j, k) * edge;
    boxes.push_back({middle - edge / 2, middle + edge / 2});
  };
  const auto PoZ = [&](int i, int j) {
    for (int k = 1; k < RowReach(countPowerBox, std::abs(i) + std::abs(j)); ++k) add(i, j, k), add(i, j, -k);
  };
  const auto PoY = [&](int i) {
    PoZ(i, 0);
    for (int j = 1; j < RowReach(countPowerBox, std::abs(i)); ++j)
      add(i, j, 0), add(i, -j, 0), PoZ(i, j), PoZ(i, -j);
  };
  if (countPowerBox > 0) add(0, 0, 0), PoY(0);
  for (int i = 1; i < countPowerBox; ++i) add(i, 0, 0), add(-i, 0, 0), PoY(i), PoY(-i);
  return boxes;
}

// Null for a box without vertices.
AbstractBreakOb* BreakObManager::CreatBox(Plan& plan, const Bounds& box) {
  auto& renderer = plan.object->Get<MeshRenderer>();
  const Mesh& mesh = *renderer.OwnMesh();
  VertexMap inside = Get_VerticesOldNew(mesh.Positions(), box.min, box.max, plan.Buf_ListAllVerticesOld);
  if (inside.empty()) return nullptr;
  AbstractBreakOb& fragment = breakObFactory->Create(
      {CreatMesh(mesh, std::move(inside), Razrezaem::random_3_7, plan.target->TYPE_BACK_WALL_OSKOL(), true,
                 plan.target->WIDTH_WALL()),
       plan.object->Position(), plan.object->Rotation(), plan.fragmentScale, renderer.Materials()});
  return &ListActivBreakOb.Add(fragment);
}

std::optional<ParamMeshBreakOb> BreakObManager::BuildRemainder(const Plan& plan) {
  if (!plan.object || !plan.isPointBreak || plan.target->IS_NEED_DEL_OB() ||
      plan.Buf_ListAllVerticesOld.empty())
    return std::nullopt;
  const Mesh& mesh = *plan.object->Get<MeshHolder>().OwnMesh();
  std::vector<bool> isClaimed(mesh.Positions().size());
  for (const int vertex : plan.Buf_ListAllVerticesOld) {
    // Another break may have shrunk the mesh while this one was waiting.
    if (vertex < std::ssize(isClaimed)) isClaimed[vertex] = true;
  }
  VertexMap rest;
  for (int vertex = 0; vertex < std::ssize(isClaimed); ++vertex) {
    if (!isClaimed[vertex]) rest.push_back(vertex);
  }
  return CreatMesh(mesh, std::move(rest), Razrezaem::random_3_7, plan.target->TYPE_BACK_WALL_STAND(), false,
                   plan.target->WIDTH_WALL());
}

Task BreakObManager::BreakObject_Lazy(Plan plan, LazyBreak handle) {
  int BallWait = 0;
  for (const Bounds& box : plan.boxes) {
    AbstractBreakOb* fragment = CreatBox(plan, box);
    if (fragment) {
      fragment->LazyStart();
      handle->ListBreakOb.emplace_back(fragment);
    }
    BallWait += fragment ? kFragmentCost : kEmptyBoxCost;
    if ((fragment || plan.isPointBreak) && BallWait >= kFrameBudget && handle->isLazyActiv) {
      co_await NextFrame();
      BallWait = 0;
      if (!plan.object) break;
    }
  }
  if (auto remainder = BuildRemainder(plan)) {
    handle->paramMeshBreakOb_stand = std::move(*remainder);
    handle->isMeshStand = true;
  }
  handle->isAllMeshRedy = true;
  BreakObjectPoint_Lazy_END(handle);
}

// Whichever comes second, the caller's finish or the last fragment, completes the break. The break stays
// open until its object is gone or rebuilt, so that a finish which failed on the way can be repeated.
void BreakObManager::BreakObjectPoint_Lazy_END(const LazyBreak& handle) {
  if (!handle->isAllMeshRedy || handle->isLazyActiv) return;
  for (const Ref<AbstractBreakOb>& fragment : handle->ListBreakOb) fragment->LazyFinish_ShowOnScane();
  if (Node* object = handle->GOB.Get()) {
    if (handle->breakObTarget->IS_NEED_DEL_OB()) {
      object->Destroy();
    } else if (handle->isMeshStand) {
      BecomeRemainder(*object, handle->paramMeshBreakOb_stand);
    }
  }
  std::erase(handlesLazy, handle);
}

int BreakObManager_ZY::RowReach(int, int) const {
  constexpr int kSlabReach = 20;
  return kSlabReach;
}

void BreakObManager_ZY::AfterImmediateRebuild(Node& object) {
  constexpr int kBrokenLayer = 10;
  object.Get<Collider>().SetTrigger(false);
  object.SetLayer(kBrokenLayer);
}

}  // namespace Kernova
