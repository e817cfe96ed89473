// The shipped tables for tests that need no models: every template is an empty node, and every
// portrait the picture of the empty card.
#pragma once

#include "content/tables/Tables.h"

namespace game {

inline TableSources StandInSources() {
  return {
      .findTemplate = [](std::string_view name) { return Template(std::string(name), [](Node&) {}); },
      .findSprite =
          [](std::string_view name) {
            return Sprite::Load(name.starts_with("portraits/") ? "cards/not" : name);
          },
  };
}

inline Tables StandInTables() { return LoadTables(StandInSources()); }

}  // namespace game
