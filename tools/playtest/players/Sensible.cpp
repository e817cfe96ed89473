/*
 * Decides by comparing the Worth of the positions that After predicts. BestPlan tries each card on
 * each plot it can take and serves moves, rerolls and purchases alike; laws are compared directly.
 */
#include "match/offer/StoreCardMM.h"
#include "playtest/players/Appraisal.h"
#include "playtest/players/Policy.h"

namespace playtest {
namespace {

// What the best card of an offer usually adds; see Worth.
constexpr float kUsualGain = 14;

struct Plan {
  Move move;
  Position outcome;
  float worth = 0;
};

Position Paying(Position position, int price) {
  position.gold -= price;
  return position;
}

Plan BestPlan(const Position& position, const std::vector<Choice>& offer) {
  // A negative price adds the sale money to the gold.
  const Position sold = Paying(position, -game::StoreCardMM::kSalePrice);
  // Selling the first card is the plan to beat. It stands when no card has a plot or none brings
  // strictly more.
  Plan best{{}, sold, Worth(sold)};
  for (int choice = 0; choice < std::ssize(offer); ++choice) {
    for (const int plot : offer[choice].plots) {
      Position outcome = After(position, *offer[choice].card, plot);
      if (const float worth = Worth(outcome); worth > best.worth)
        best = {{choice, plot}, std::move(outcome), worth};
    }
  }
  return best;
}

class Sensible : public Policy {
 public:
  Move ChooseMove(const Position& position, const std::vector<Choice>& offer) override {
    return BestPlan(position, offer).move;
  }

  bool WantsReroll(const Position& position, const std::vector<Choice>& offer, int price) override {
    // If the position is worth 100 after paying, a reroll is wanted while the best plan stays
    // below 114.
    return BestPlan(position, offer).worth < Worth(Paying(position, price)) + kUsualGain;
  }

  int ChooseLaw(const Position& position, const std::vector<game::TypeLaw>& laws) override {
    const auto best =
        std::ranges::max_element(laws, {}, [&](auto law) { return Worth(After(position, law)); });
    return static_cast<int>(best - laws.begin());
  }

  std::vector<int> ChooseWares(const Position& now, const std::vector<Choice>& stock) override {
    std::vector<int> basket;
    Position position = now;
    std::vector<Choice> wares = stock;
    // Each further ware costs one step more. With a step of 1 and 5 gold, the first leaves 4, the
    // second 2, and the third at 3 is too dear, if After leaves the gold alone.
    for (int price = game::kPriceStep; price <= position.gold; price += game::kPriceStep) {
      const Plan plan = BestPlan(Paying(position, price), wares);
      if (!plan.move.plot || plan.worth <= Worth(position)) break;
      // Bought wares lose their plots but keep their place in the list, so the numbers still match
      // the shop's slots.
      basket.push_back(plan.move.choice);
      position = plan.outcome;
      // What that plot takes once the card is on it cannot be seen yet.
      wares[plan.move.choice].plots.clear();
      for (Choice& ware : wares) std::erase(ware.plots, *plan.move.plot);
    }
    return basket;
  }
};

}  // namespace

std::unique_ptr<Policy> SensiblePolicy() { return std::make_unique<Sensible>(); }

}  // namespace playtest
