/*
 * Prices a card's next level and selects the rows of one fraction. The list for a fraction is
 * gathered at its first request and kept. The base card search goes through that same list.
 */
#include "data/savers/CardSaver.h"

#include <limits>

#include "engine/base/Log.h"

namespace game {

constexpr std::array kFirstPrices{5, 25, 50};
constexpr float kFirstPriceStep = 25;
constexpr float kPriceStepGrowth = 1.1f;

int CardSave::GetPrice_lvlCard() const {
  constexpr int kListedLevels = kFirstPrices.size();
  constexpr int kHighestPrice = std::numeric_limits<int>::max();
  if (lvlCard >= 1 && lvlCard <= kListedLevels) return kFirstPrices[lvlCard - 1];

  // At level 4 the step grows to 27.5 and the price to 77.5, returned as 77; level 5 adds 30.25
  // and returns 107.
  float price = kFirstPrices.back(), step = kFirstPriceStep;
  for (int level = kListedLevels; level < lvlCard; ++level) {
    step *= kPriceStepGrowth;
    price += step;
    // From this limit on, the cast to int below would be undefined.
    if (price >= static_cast<float>(kHighestPrice)) return kHighestPrice;
  }
  return static_cast<int>(price);
}

const std::vector<const CardTable*>& CardSaver::Get_CardTableS(TypeFraction typeFraction) const {
  // The rows never change, so a kept list stays right; an empty one is kept too.
  const auto [entry, isNew] = dictionary_TypeFraction_ListCardTable.try_emplace(typeFraction);
  if (isNew) {
    for (const CardTable& row : Get_TableS()) {
      if (row.typeFraction == typeFraction) entry->second.push_back(&row);
    }
  }
  return entry->second;
}

const CardTable& CardSaver::Get_BaseCardTable(TypeFraction typeFraction) const {
  const auto& rows = Get_CardTableS(typeFraction);
  for (const CardTable* row : rows) {
    if (row->isBase) return *row;
  }
  LogInfo(fmt::format("typeFraction = {0}", typeFraction));
  LogInfo(fmt::format("cardTableS1 Count = {0}", rows.size()));
  throw Error("");
}

}  // namespace game
