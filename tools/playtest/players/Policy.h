// The decisions of an automatic player. A policy only thinks: MatchPlayer shows it the position and
// carries its answers out with the finger.
#pragma once

#include <cstdint>
#include <memory>

#include "playtest/players/Position.h"

namespace playtest {

class Policy {
 public:
  virtual ~Policy() = default;

  virtual Move ChooseMove(const Position& position, const std::vector<Choice>& offer) = 0;
  // Asked only when the price can be paid.
  virtual bool WantsReroll(const Position& position, const std::vector<Choice>& offer, int price) = 0;
  // These two answer with places in the list.
  virtual int ChooseLaw(const Position& position, const std::vector<game::TypeLaw>& laws) = 0;
  virtual std::vector<int> ChooseWares(const Position& position, const std::vector<Choice>& wares) = 0;
};

// An attentive person: plays what makes the army strongest, by the estimate of Appraisal.h.
std::unique_ptr<Policy> SensiblePolicy();
// Drops any card on any cell that takes it, adopts any law and buys while the gold lasts.
std::unique_ptr<Policy> CarelessPolicy(std::uint64_t seed);

}  // namespace playtest
