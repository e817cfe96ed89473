// Where a number of figures stand around a centre. The layouts are drawn in the scene: each child of a
// formation service's node is a group, and a group of n children is the layout for n figures.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/services/AbstractService.h"

namespace game {

class FormationTable {
 public:
  using Points = std::vector<Vec2>;

  // Figures beyond the largest group stand at random within ± `reach`.
  explicit FormationTable(Vec2 reach) : reach_(reach) {}

  // Both throw DuplicateKeyError for two groups of one size. A count without a group of its own takes
  // the first points of the next larger one.
  void ReadExactly(const Node& groups);
  // Each point is a little off, and those nearest to the centre line come first.
  void ReadLoosely(const Node& groups);

  // At least `count` points, and the same list for as long as the table lives.
  const Points& For(int count);

 private:
  void ReadGroups(const Node& groups, Vec2 (*place)(const Node&));

  Vec2 reach_;
  std::map<int, std::shared_ptr<Points>> dictionary_countUnit_PosOne;
  Points listVector2Last;
};

template <class T>
class AbstractPosMM : public AbstractService<T> {
 public:
  const std::vector<Vec2>& GetListPos(int countUnit) { return table.For(countUnit); }

 protected:
  explicit AbstractPosMM(Vec2 reach) : table(reach) {}

  FormationTable table;
};

}  // namespace game
