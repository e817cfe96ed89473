// The stores of a run. They all stand on the run's node, so that each has been through the version
// gate before the progress store, at its start, marks the version as current.
#pragma once

#include "content/tables/Tables.h"
#include "engine/scene/Node.h"

namespace game {

// Adds the configuration and the ten stores, which load their files as they come to life.
void AddStores(Node& run, const Tables& tables);

}  // namespace game
