// The stretchable pictures behind panels, bars and buttons, drawn in any colour. `radius` is that of
// the corners, in canvas units.
#pragma once

#include "content/theme/Palette.h"
#include "engine/picture/Sprite.h"

namespace game::theme {

// Flat and white, to be tinted.
Sprite PlateSkin(int radius);
// Raised, with a light rim and a dark edge.
Sprite PanelSkin(Color fill, int radius);
// Sunk into what is around it.
Sprite WellSkin(int radius);
// The filled part of a bar.
Sprite GlossSkin(Color fill, int radius);

// A button's face stands on a darker lip of this height.
inline constexpr float kButtonLip = 5;
Sprite ButtonSkin(Color fill);

}  // namespace game::theme
