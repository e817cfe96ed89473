/*
 * Places screen markers over world nodes and moves them as the nodes move. A creation takes an
 * element from the pools, projects it and records it beside its node in activ_transformMir_IElem,
 * the list that lookups, updates and deletion go by. FollowAll first drops markers whose node is
 * gone, then projects the rest if following is on. Anchors lent for bare points move between a
 * store list and an active list.
 */
#include "framework/overlays/markers/UIFollowerManager.h"

#include "framework/utilities/ListExtensions.h"

namespace Kernova {

Node& UIFollowerManager::CreateUIFollower(const Vec3& posMir, TypeUIFollower typeUIFollower) {
  Node& anchor = GetPoolTransform().SetPosition(posMir);
  CreateUIFollower(anchor, typeUIFollower);
  return anchor;
}

void UIFollowerManager::CreateUIFollower(Node& transformMirFollower, TypeUIFollower typeUIFollower) {
  // Checked before the layer or the pools are touched, so a refused call changes neither.
  if (IsExists(transformMirFollower))
    throw DuplicateKeyError(transformMirFollower.Describe() + " has a marker already");
  ShowOverlay();
  IFollowerElem& element = pools.Take(typeUIFollower);
  // Placed before it is activated, so that it doesn't appear where its last use left it.
  Project(transformMirFollower, element);
  element.GetNode().SetLocalScale(kOne).SetActive(true);
  element.OnShow();
  activ_transformMir_IElem.push_back({transformMirFollower, element});
}

void UIFollowerManager::DeleteUIFollower(Node& transformMirFollower) {
  const IFollowerElem* element = MarkerOf(transformMirFollower);
  if (!element) return;
  Detach(*element);
  PutPoolTransform(transformMirFollower);
}

void UIFollowerManager::Detach(const IFollowerElem& element) {
  pools.GiveBack(element.GetNode());
  std::erase_if(activ_transformMir_IElem, [&](const Marker& marker) { return marker.element == &element; });
  if (activ_transformMir_IElem.empty()) HideOverlay();
}

void UIFollowerManager::UpdatePos(const Node& transformMirFollower) {
  if (IFollowerElem* element = MarkerOf(transformMirFollower)) Project(transformMirFollower, *element);
}

Vec2 UIFollowerManager::GetPosPixel(const Node& transformMirFollower) const {
  const IFollowerElem* element = MarkerOf(transformMirFollower);
  // Zero also stands for a node without a marker, so a caller who must tell the two apart asks
  // IsExists.
  return element ? element->GetNode().Position() : kZero;
}

void UIFollowerManager::OnCreate() {
  AbstractOverlay::OnCreate();
  _mainCamera = Camera::FindMain();
  for (const IFollowerElem* original : node().FindAllBelow<IFollowerElem>()) {
    pools.AddKind(original->typeUIFollower(), *original);
  }
  CreatPoolTransform();
}

void UIFollowerManager::OnEnable() {
  Observe(sceneState->OnUpdate);
  Observe(sceneState->OnLateUpdate);
}

IFollowerElem* UIFollowerManager::MarkerOf(const Node& anchor) const {
  for (const Marker& marker : activ_transformMir_IElem) {
    if (marker.anchor == &anchor) return marker.element.Get();
  }
  return nullptr;
}

void UIFollowerManager::Project(const Node& anchor, IFollowerElem& element) const {
  // The offset is added in the world, before projection: an anchor at height 1 with an offset of 2
  // upwards is marked at height 3.
  element.GetNode().SetPosition(_mainCamera->WorldToScreen(anchor.Position() + element.offsetMir()));
}

void UIFollowerManager::FollowAll() {
  // Nobody could delete the marker of a node that is gone.
  for (std::size_t i = activ_transformMir_IElem.size(); i-- > 0;) {
    // Detach erases the entry, and walking backwards copes with that: when entry 1 of 3 goes,
    // entry 2 moves into its place, and it has been visited already.
    if (!activ_transformMir_IElem[i].anchor) Detach(*activ_transformMir_IElem[i].element);
  }
  if (!isUpdatePosAlways) return;
  for (const Marker& marker : activ_transformMir_IElem) Project(*marker.anchor, *marker.element);
}

void UIFollowerManager::CreatPoolTransform() {
  constexpr int kAnchorsInAdvance = 10;
  for (int i = 0; i < kAnchorsInAdvance; ++i) listPoolTransform_store.emplace_back(NewPoolTransform());
}

Node& UIFollowerManager::GetPoolTransform() {
  if (listPoolTransform_store.empty()) listPoolTransform_store.emplace_back(NewPoolTransform());
  listPoolTransform_activ.push_back(listPoolTransform_store.back());
  listPoolTransform_store.pop_back();
  return *listPoolTransform_activ.back();
}

void UIFollowerManager::PutPoolTransform(Node& poolTransform) {
  // A node that the caller supplied isn't one of the lent anchors and is left alone.
  if (std::ranges::count(listPoolTransform_activ, Ref(poolTransform)) == 0) return;
  ListExtensions::RemoveAtOptimized(listPoolTransform_activ, poolTransform);
  listPoolTransform_store.emplace_back(poolTransform);
}

}  // namespace Kernova
