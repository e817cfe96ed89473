// Small values by name, kept across runs; the runtime owns the store. Every change is on the disk when
// the call returns, in two checked copies, so the damage of one file loses nothing. When both are
// damaged, every value starts from its fallback, and what was there is kept aside.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/platform/Files.h"

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  // Throws FileError when no copy is good and one of them cannot be read, or when damaged copies cannot
  // be kept aside.
  explicit Preferences(Files& files);

  bool Has(const std::string& key) const { return values_.contains(key); }
  // The copies were there, and neither was good, now or at a start that wrote none since: the values
  // were lost, not never set.
  bool WereDamaged() const { return wereDamaged_; }

  // The fallback also stands in for a value of another type.
  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  // Throws FileError when it cannot be written; the value still holds, and Flush tries again.
  void Set(const std::string& key, Value value);
  // For a value that changes in every frame: it holds at once, and is written by the next Set or Flush.
  void Draft(const std::string& key, Value value);
  void Flush();
  // Writes nothing more, as when the run has stopped; values still change in memory.
  void Freeze() { isFrozen_ = true; }

 private:
  Files& files_;
  Values values_;
  bool isUnwritten_ = false;
  bool isFrozen_ = false;
  bool wereDamaged_ = false;
};

}  // namespace engine
