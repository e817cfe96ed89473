/*
 * Plays by chance alone: positions are ignored, and moves, laws and the order of wares come from
 * dice seeded once, so the same seed and the same offers repeat the same choices.
 */
#include <numeric>

#include "playtest/players/Dice.h"
#include "playtest/players/Policy.h"

namespace playtest {
namespace {

class Careless : public Policy {
 public:
  explicit Careless(std::uint64_t seed) : dice_(seed) {}

  Move ChooseMove(const Position&, const std::vector<Choice>& offer) override {
    // Takes the first choice in random order that has a plot to go to, or an empty Move if none
    // has.
    for (const int choice : Shuffled(offer.size())) {
      if (!offer[choice].plots.empty()) return {choice, dice_.OneOf(offer[choice].plots)};
    }
    return {};
  }

  bool WantsReroll(const Position&, const std::vector<Choice>&, int) override { return false; }

  int ChooseLaw(const Position&, const std::vector<game::TypeLaw>& laws) override {
    return dice_.IndexIn(laws);
  }

  // The shop ignores the taps that cannot be paid for.
  std::vector<int> ChooseWares(const Position&, const std::vector<Choice>& wares) override {
    return Shuffled(wares.size());
  }

 private:
  std::vector<int> Shuffled(std::size_t count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Int leaves out its upper bound, so i + 1 lets an element stay in place.
    for (int i = 1; i < std::ssize(order); ++i) std::swap(order[i], order[dice_.Int(0, i + 1)]);
    return order;
  }

  Dice dice_;
};

}  // namespace

std::unique_ptr<Policy> CarelessPolicy(std::uint64_t seed) { return std::make_unique<Careless>(seed); }

}  // namespace playtest
