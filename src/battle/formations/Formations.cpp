/*
 * Turns the groups drawn under a node into a table from figure count to points. ReadGroups files
 * each group under its number of children and keeps a copy of the largest. The two readers then
 * fill the counts below that one, and For makes longer lists on demand.
 */
#include "battle/formations/Formations.h"

#include "battle/Chance.h"

namespace game {
namespace {

constexpr float kJitter = 0.02f;

Vec2 ExactPlace(const Node& point) { return Vec2(point.LocalPosition()); }
Vec2 LoosePlace(const Node& point) { return ExactPlace(point) + Rand::Vector2Rounnd(kJitter); }

}  // namespace

void FormationTable::ReadExactly(const Node& groups) {
  ReadGroups(groups, ExactPlace);
  // Goes downwards so that the list above is there to cut from: with groups of 5 and 2 alone, 4 is
  // cut from 5, 3 from 4 and 1 from 2.
  for (int count = std::ssize(listVector2Last); count > 1; --count) {
    const Points& larger = *dictionary_countUnit_PosOne[count];
    auto& smaller = dictionary_countUnit_PosOne[count - 1];
    if (!smaller) smaller = std::make_shared<Points>(larger.begin(), larger.end() - 1);
  }
}

void FormationTable::ReadLoosely(const Node& groups) {
  ReadGroups(groups, LoosePlace);
  for (auto& [count, points] : dictionary_countUnit_PosOne)
    std::ranges::sort(*points, {}, [](Vec2 point) { return std::abs(point.x); });
  // Smaller counts share the larger list, already sorted, so a short line fills the centre first.
  for (int count = std::ssize(listVector2Last); count > 1; --count)
    dictionary_countUnit_PosOne.try_emplace(count - 1, dictionary_countUnit_PosOne[count]);
}

void FormationTable::ReadGroups(const Node& groups, Vec2 (*place)(const Node&)) {
  for (const Node* group : groups.Children()) {
    const auto points = std::make_shared<Points>();
    for (const Node* point : group->Children()) points->push_back(place(*point));
    AddUnique(dictionary_countUnit_PosOne, group->ChildCount(), points);
    if (points->size() > listVector2Last.size()) listVector2Last = *points;
  }
}

const FormationTable::Points& FormationTable::For(int count) {
  auto& points = dictionary_countUnit_PosOne[count];
  if (!points) {
    // With a largest group of 12, For(15) keeps those 12 and adds 3 random ones.
    points = std::make_shared<Points>(listVector2Last);
    while (std::ssize(*points) < count) points->push_back(RandomOffset(reach_));
  }
  return *points;
}

}  // namespace game
