// The props that stand around a board, and the small things that lie about on its ground. Each is
// drawn at the brush, about a cell in size, and varies with the dice it is handed.
#pragma once

#include "content/models/Workshop.h"
#include "engine/math/Random.h"

namespace game::scenery {

using workshop::Brush;
using Prop = void (*)(Brush at, Random& dice);

void Oak(Brush at, Random& dice);
void Fir(Brush at, Random& dice);
void Bush(Brush at, Random& dice);
void Boulder(Brush at, Random& dice);
void GiantToadstool(Brush at, Random& dice);
void Crag(Brush at, Random& dice);
void DeadTree(Brush at, Random& dice);
void Vent(Brush at, Random& dice);
void Palm(Brush at, Random& dice);
void Cactus(Brush at, Random& dice);
void Mesa(Brush at, Random& dice);
void Hoard(Brush at, Random& dice);

// These stay lower than a tile, so that a board can slide over them.
void Tuft(Brush at, Random& dice);
void DryTuft(Brush at, Random& dice);
void Flower(Brush at, Random& dice);
void Glowcap(Brush at, Random& dice);
void Pebble(Brush at, Random& dice);
void Ember(Brush at, Random& dice);
void Bone(Brush at, Random& dice);

void Banner(Brush at, const Color& cloth);

}  // namespace game::scenery
