/*
 * Lends pooled labels and sends them up. Lend places one under its parent, GoToUp sets its look
 * and ends in Rise, and the finished climb hands it back through Del. Reset ends the tweens that
 * still run.
 */
#include "kits/text/TextManager.h"

#include "engine/render/Camera.h"

namespace Kernova {

AbstractText& TextManager::Lend(Node& parent, const Vec3& posMir) {
  AbstractText& text = ListText.Add(textFactory->Create());
  text.node().SetParent(parent);
  text.node().SetPosition(posMir);
  return text;
}

void TextStd::OnCreate() {
  label = node().GetBelow<WorldText>();
  TFM_cameraMain = Camera::Main().node();
}

void TextStd::GoToUp(std::string textToUp, const Color& color) {
  label->style.color = color;
  GoToUp(std::move(textToUp));
}

void TextStd::GoToUp(std::string textToUp, float sizeText, float HightAnim) {
  label->style.size = sizeText;
  Rise(std::move(textToUp), HightAnim);
}

void TextStd::Rise(std::string textToUp, float height) {
  label->text = std::move(textToUp);
  node().SetLocalRotation({});
  FaceCamera();
  // Starts from full opacity, because an earlier fade may have left the label at 0.
  if (textManager->isFade()) tween::Fade(*label, 0, textManager->timeAmin()).From(1.f).SetEase(Ease::InQuad);
  // The height is added to the local one: from 1, a height of 2 ends at 3.
  tween::LocalMoveY(node(), height, textManager->timeAmin()).SetRelative().OwnedBy(*this).OnComplete([this] {
    textManager->Del(*this);
  });
}

void TextStd::Reset() {
  tween::Kill(node());
  tween::Kill(*label);
  // The pool keeps the local pose, which under a scaled parent is not its own size.
  node().SetParent(node().SceneRoot());
}

}  // namespace Kernova
