// Helpers for lists: `ListExtensions` change the caller's list in place, `ArrayExtensions` return a
// changed copy.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/utilities/Rand.h"

namespace Kernova::ListExtensions {

// Shuffles.
void Randomizer(std::ranges::random_access_range auto& list) {
  for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[Rand::Int(n)], list[n - 1]);
}

template <class T>
void RemoveLast(std::vector<T>& list) {
  if (list.empty()) ThrowIndexOutOfRange(-1, 0);
  list.pop_back();
}

// The last element moves into the gap.
template <class T>
void RemoveAtOptimized(std::vector<T>& list, int index) {
  T& gap = At(list, index);
  if (&gap != &list.back()) gap = std::move(list.back());
  list.pop_back();
}

// The same for the first element equal to `t`, which must be there.
template <class T>
  requires(!std::integral<T>)
void RemoveAtOptimized(std::vector<T>& list, const std::type_identity_t<T>& t) {
  RemoveAtOptimized(list, static_cast<int>(std::find(list.begin(), list.end(), t) - list.begin()));
}

}  // namespace Kernova::ListExtensions

namespace Kernova::ArrayExtensions {

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> target, std::type_identity_t<T> item) {
  target.push_back(std::move(item));
  return target;
}

// Without the first element equal to `item`, if there is one.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> target, const std::type_identity_t<T>& item) {
  if (const auto found = std::find(target.begin(), target.end(), item); found != target.end())
    target.erase(found);
  return target;
}

}  // namespace Kernova::ArrayExtensions
