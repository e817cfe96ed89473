/*
 * Fades an element's images out each time it shows, starting from the colours they had at Init.
 */
#include "framework/overlays/fly/FlyElems.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Kernova {

void FadeFlyElem::Init() {
  OneFlyElem::Init();
  for (Image* image : node().FindAllBelow<Image>()) {
    imgS.emplace_back(image);
    colors.push_back(image->color);
  }
}

void FadeFlyElem::OnShow() {
  for (std::size_t i = 0; i < imgS.size(); ++i) {
    // A fade left from an earlier showing would keep changing the colour restored below.
    tween::Kill(*imgS[i]);
    imgS[i]->color = colors[i];
    tween::Fade(*imgS[i], 0, time).SetDelay(delay);
  }
}

}  // namespace Kernova
