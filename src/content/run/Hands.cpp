/*
 * Builds the overlay of hand hints: each helper adds a node with its pictures and a hint
 * component, then stores references to the parts in that component's fields. AddHands puts them
 * under one canvas and gives the manager the static hand and a template for the tap.
 */
#include "content/run/SceneServices.h"
#include "framework/hands/HandManager.h"

namespace game {
namespace {

using namespace theme;

// Hints are points, measured from the bottom left of the canvas.
Node& Point(Node& parent, std::string name) {
  return Group(parent, std::move(name), Around(Align::BottomLeft, {}));
}

// A point with the hand's fingertip on it.
Node& Hand(Node& parent, std::string name = "Hand") {
  Node& tip = Point(parent, std::move(name));
  // The offset brings the fingertip onto the node's origin, so moving or scaling the node keeps
  // the fingertip on the point.
  Icon(tip, Mid({72, 72}, {11, -31}), "icons/hand");
  return tip;
}

Node& Ring(Node& parent, float size) {
  Node& ring = Icon(parent, Mid({size, size}), "effects/ring").node();
  // The tap clip finds this node by its name, as it does "Hand".
  ring.name = "Ring";
  return ring;
}

void BuildTapHand(Node& node) {
  UiRect::Of(node).PlaceCentered(Align::BottomLeft, {});
  Ring(node, 56);
  Hand(node);
  node.Add<ClipPlayer>();
  node.Add<HandAnimation>().TapHand =
      Clip::Looping(1.2f)
          .Scale("Hand", {{0, kOne}, {0.35f, Vec3(0.82f)}, {0.7f, kOne}})
          .Scale("Ring", {{0, kZero}, {0.35f, kZero}, {0.7f, kOne}, {1, kZero}});
}

void AddClickHint(Node& canvas) {
  Node& node = canvas.AddChild("Click");
  Node& all = Point(node, "All");
  auto& hint = node.Add<HandClick>();
  // Ring and both hands hang under "All", so moving that one node moves them together.
  hint.hand_all = all.Get<UiRect>();
  hint.hand_krug = Ring(all, 56);
  hint.hand_click = Hand(all, "Pressing").SetLocalScale(Vec3(0.88f));
  hint.hand_just = Hand(all, "Resting").SetLocalPosition({16, -20, 0});
}

// Hint can be any component with a `line` field. The beam's pivot is the middle of its left end,
// so it grows away from its start and turns about it.
template <class Hint>
void AddTrailHint(Node& canvas, std::string name) {
  Node& node = canvas.AddChild(std::move(name));
  // A soft beam, bright along its middle, that the hint stretches from where to where.
  UiRect& line = UiRect::Add(node, "Line").PlaceCentered(Align::BottomLeft, {1, 16}).SetPivot({0, 0.5f});
  line.node().Add<Image>(Sprite::Load("effects/trail"), Color::Hex(0xFFF3C4, 0.8f));
  node.Add<Hint>().line = line;
}

template <class Hint>
void AddSwingHint(Node& canvas, std::string name) {
  // Hangs 160 below the canvas's middle, unlike the hints placed from the bottom left.
  Node& node = Group(canvas, std::move(name), Mid({}, {0, -160}));
  node.Add<Hint>().RT_hand = Hand(node).Get<UiRect>();
}

template <class Hint>
void AddJoystickHint(Node& canvas, std::string name) {
  Node& node = Point(canvas, std::move(name));
  Ring(node, 170);
  // A corner radius of 27 on a plate of 56 makes the knob all but round.
  node.Add<Hint>().RT_Circl = Plate(node, Mid({56, 56}), kWhite.WithAlpha(0.8f), 27).rect();
}

}  // namespace

void AddHands(Node& scene) {
  auto [hands, canvas] = AddOverlay<HandManager>(scene, "Hands");
  canvas.Add<HandCanvas>();
  canvas.AddChild("Follow").Add<HandFollow>();
  canvas.AddChild("PingPong").Add<HandPingPong>();
  AddTrailHint<HandSwipe>(canvas, "Swipe");
  AddTrailHint<HandSlider>(canvas, "Slider");
  AddSwingHint<HandHoriz>(canvas, "Horizontal");
  AddSwingHint<HandInfinity>(canvas, "Infinity");
  AddJoystickHint<HandJoystick>(canvas, "Joystick");
  AddJoystickHint<HandJoystick2>(canvas, "FloatingJoystick");
  AddClickHint(canvas);
  hands.handStatic = Hand(canvas).Get<UiRect>();
  // Hands over a name and a builder, where the hints above are built at once.
  hands.pref_handAnimation = {"Tap", BuildTapHand};
}

}  // namespace game
