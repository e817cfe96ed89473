#include "content/models/Grounds.h"

namespace game {

Node& AddGround(Node& parent, TypeFraction) { return parent.AddChild("Ground"); }

Color GroundColor(TypeFraction) { return Color::Hex(0x7CC24E); }

}  // namespace game
