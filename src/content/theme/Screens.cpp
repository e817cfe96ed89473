/*
 * Assembles the frame of a screen from the smaller widgets. Layer hangs a canvas under a node that
 * holds the scene state, and Modal fills such a canvas with a dim, a panel, a title and a body for
 * the caller's content. PopIn listens to the layer it belongs to and replays its animation at each
 * activation.
 */
#include "content/theme/Screens.h"

#include "engine/tween/Tweens.h"
#include "framework/props/UI_SafeZona.h"
#include "framework/states/CanvasController.h"

namespace game::theme {
namespace {

class PopIn : public AbstractBehaviour, public IOnStateActivate {
  void OnEnable() override { Observe(layer->OnActivate); }

  void Do(On<IOnStateActivate>) override {
    // Drops a pop still running, so that a quick reopening does not leave two tweens on one scale.
    tween::Kill(node());
    tween::Scale(node(), kOne, 0.25f).From(Vec3(0.88f)).SetEase(Ease::OutBack);
  }

  Inject<ISceneState> layer{this};
};

}  // namespace

Node& Layer(Node& owner, float fadeSeconds) {
  owner.Add<SceneState>().updateParentState = true;
  Node& canvas = owner.AddChild("Canvas");
  auto& surface = canvas.Add<Canvas>();
  canvas.Add<CanvasController>(surface, canvas.Add<CanvasGroup>());
  if (fadeSeconds > 0) {
    // Equal, so that of two overlapping fades the later one also ends later.
    auto& fade = canvas.Add<FadeCanvasAnimator>();
    fade.AppearDuration = fade.DisappearDuration = fadeSeconds;
  }
  return canvas;
}

Node& PinnedCanvas(Node& canvas, int order) {
  // A sibling of the canvas, not a child, so that canvas's fade and group do not reach it.
  return canvas.Parent()->AddChild("Pinned").Add<Canvas>(order).node();
}

Node& SafeArea(Node& canvas) {
  Node& area = Group(canvas, "SafeArea", Fill());
  area.Add<UI_SafeZona>();
  return area;
}

Image& Dim(Node& canvas, float strength) {
  Image& dim = Group(canvas, "Dim", Fill()).Add<Image>(kInk.Shaded(0.6f).WithAlpha(strength));
  dim.rect().CatchTouches();
  return dim;
}

void PopsIn(Node& node) { node.Add<PopIn>(); }

Node& Modal(Node& canvas, std::string title, Vec2 size, Closing closing) {
  Dim(canvas);
  Node& frame = Panel(canvas, Mid(size), kSlate, 20).node();
  PopsIn(frame);
  // Added before the body and the button, which keeps the title the first Text under the frame.
  Ribbon(frame, Around(Align::Top, {238, 56}, {0, -4}), std::move(title), "blue", 22);
  Node& body = Group(frame, "Body", Fill({16, 40, 16, 16}));
  if (closing == Closing::ByHand) {
    IconButton(frame, "close", Around(Align::TopRight, {44, 44}, {-14, -10}), kCoral, "icons/close")
        .node()
        .Add<ButtonWindClose>();
  }
  return body;
}

}  // namespace game::theme
