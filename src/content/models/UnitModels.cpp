/*
 * Builds a unit as a tree of nodes over shared meshes, and pairs it with the shared clips of its
 * manner. The clips reach their nodes by path from "Model", which holds the ClipPlayer, so the
 * names given in AddUnitModel must match the path constants. The arm hangs from the body and
 * follows its lean, while the legs hang from the figure and do not.
 */
#include "content/models/UnitModels.h"

#include "content/models/Materials.h"
#include "content/models/UnitShapes.h"
#include "content/models/Workshop.h"

namespace game {
namespace {

constexpr const char *kBody = "Upright/Figure/Body", *kArm = "Upright/Figure/Body/Arm";
constexpr const char *kLeg = "Upright/Figure/Leg", *kOtherLeg = "Upright/Figure/OtherLeg";
constexpr const char* kFigure = "Upright/Figure";
// Demon and horse, at 1.2 and 1.4, are both held to 1.15, a shadow of 0.2415 cells.
constexpr float kShadowRadius = 0.21f, kLargestShadow = 1.15f;

Channel Swing(const Vec3& reach) {
  // Captures the reach by value, since the channel outlives this call.
  return [reach](float t) { return reach * Wave(t); };
}

Clip Idle() {
  return Clip::Looping(1.8f)
      .Scale(kBody, [](float t) { return kOne + Vec3(-0.015f, 0.03f, -0.015f) * Wave(t); })
      .Turn(kArm, Swing({6, 0, 0}));
}

Clip Stride(float seconds, float legDegrees, float hop, float lean) {
  return Clip::Looping(seconds)
      .Turn(kLeg, Swing(kRight * legDegrees))
      .Turn(kOtherLeg, Swing(kRight * -legDegrees))
      .Move(kFigure, [hop](float t) { return kUp * hop * std::abs(Wave(t)); })
      .Turn(kBody, [lean](float t) { return Vec3(lean, 0, 4 * Wave(t)); })
      .Turn(kArm, Swing(kRight * legDegrees * -0.35f));
}

// Draws back, strikes and recovers.
Channel Blow(const Vec3& back, const Vec3& through) {
  return {{0, kZero}, {0.3f, back}, {0.5f, through, Ease::InQuad}, {1, kZero}};
}

Clip Attack(Manner manner) {
  Clip clip = Clip::Once(1.2f);
  switch (manner) {
    case Manner::Swings:
      return clip.Turn(kArm, Blow({-75, 0, 0}, {80, -20, 0}))
          .Turn(kBody, Blow({-10, 20, 0}, {16, -22, 0}))
          .Move(kFigure, Blow(kZero, kForward * 0.06f));
    case Manner::Shoots:
      return clip.Turn(kArm, Blow({-35, -30, 0}, {-20, -30, 0}))
          .Turn(kBody, Blow({-12, -25, 0}, {6, -15, 0}))
          .Move(kFigure, Blow(kForward * -0.03f, kZero));
    case Manner::Gallops: break;
  }
  // Reached by Gallops alone: the whole figure rears up and the arm, a horse's neck, strikes
  // forward.
  return clip.Turn(kFigure, Blow({-28, 0, 0}, {6, 0, 0})).Turn(kArm, Blow({-15, 0, 0}, {35, 0, 0}));
}

UnitClips ClipsOf(Manner manner) {
  static const SharedClip idle = Idle(), walk = Stride(0.6f, 32, 0.015f, 2),
                          run = Stride(0.4f, 52, 0.035f, 8);
  // Kept in the order of Manner's values, because At picks the clip by manner.
  static const std::array<SharedClip, 3> attacks{Attack(Manner::Swings), Attack(Manner::Shoots),
                                                 Attack(Manner::Gallops)};
  return {idle, walk, run, At(attacks, manner)};
}

}  // namespace

UnitModel AddUnitModel(Node& unit, TypeUnit type) {
  const UnitShape& shape = ShapeOf(type);
  Node& look = unit.AddChild("Look");
  Node& node = look.AddChild("Model");
  UnitModel model{look, node, node.Add<ClipPlayer>(), {}, ClipsOf(shape.manner)};
  // The largest figures' shadows grow no further than a crowd's layout leaves room for.
  workshop::AddShadow(look, kShadowRadius * std::min(shape.size, kLargestShadow));

  const SharedMaterial material = SideMaterial(true, 1);
  const auto addPart = [&](Node& parent, const char* name, const SharedMesh& mesh, Vec3 hinge) -> Node& {
    Node& part = parent.AddChild(name).SetLocalPosition(hinge);
    model.renderers.push_back(&part.Add<MeshRenderer>(mesh, material));
    return part;
  };
  // The size is set above "Figure", so clip moves grow with it: a hop of 0.035 lifts a horse of
  // 1.4 by 0.049.
  Node& figure = workshop::AddUpright(node, "Upright").SetLocalScale(Vec3(shape.size)).AddChild("Figure");
  addPart(addPart(figure, "Body", shape.body, kZero), "Arm", shape.arm, shape.shoulder);
  addPart(figure, "Leg", shape.leg, shape.hip);
  // Flips x and z: a walker's second leg goes from x 5 to -5, a horse's second pair from z 10 to
  // -10.
  addPart(figure, "OtherLeg", shape.leg, shape.hip * Vec3(-1, 1, -1));
  return model;
}

}  // namespace game
