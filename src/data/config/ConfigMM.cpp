/*
 * Cuts one string into trimmed names at its commas.
 */
#include "data/config/ConfigMM.h"

#include <algorithm>

#include "engine/picture/Utf8.h"

namespace game {

std::vector<std::string> SplitNicknames(std::string_view list) {
  std::vector<std::string> names;
  // With <=, "a," gives "a" and then "", and an empty list gives one empty name.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    names.emplace_back(Trimmed(list.substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

}  // namespace game
