// The kinds of error that the engine and the game raise for states that should not occur. The
// runtime catches them at the edge of each hook, flow and tween callback, logs them and goes on.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

namespace engine {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OutOfRangeError : Error {
  explicit OutOfRangeError(const std::string& what = "out of range") : Error(what) {}
};

struct KeyNotFoundError : Error {
  using Error::Error;
};

struct DuplicateKeyError : Error {
  using Error::Error;
};

struct InvalidOperationError : Error {
  using Error::Error;
};

struct InvalidCastError : Error {
  using Error::Error;
};

struct MissingObjectError : Error {
  using Error::Error;
};

struct NotImplementedError : Error {
  using Error::Error;
};

struct FileError : Error {
  using Error::Error;
};

// A disk that has no room left for a change, which the player can make by freeing some.
struct DiskFullError : FileError {
  using FileError::FileError;
};

// Another run of the game holds the data folder that this one was to play on.
struct AlreadyRunningError : Error {
  using Error::Error;
};

// What a stopped run raises to the host that steps it on.
struct StoppedError : Error {
  using Error::Error;
};

// A text that does not read as the value it should hold.
struct FormatError : Error {
  using Error::Error;
};

[[noreturn]] void ThrowIndexOutOfRange(long long index, std::size_t size);

// The element at an index that came from data or a caller.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
  const auto position = static_cast<long long>(index);
  if (position < 0 || position >= std::ssize(list)) ThrowIndexOutOfRange(position, std::size(list));
  return list[static_cast<std::size_t>(position)];
}

// A key as an error message shows it.
template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_constructible_v<std::string, const Key&>) {
    return '"' + std::string(key) + '"';
  } else if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
    return std::to_string(static_cast<long long>(key));
  } else {
    return "this key";
  }
}

// The value under a key that must be in the map.
template <class Map, class Key>
auto& Lookup(Map& map, const Key& key) {
  const auto found = map.find(key);
  if (found == map.end()) throw KeyNotFoundError("no entry for " + KeyText(key));
  return found->second;
}

// Adds a value under a key that must not be in the map yet.
template <class Map, class Key, class... Args>
auto& AddUnique(Map& map, const Key& key, Args&&... value) {
  const auto [entry, isNew] = map.try_emplace(key, std::forward<Args>(value)...);
  if (!isNew) throw DuplicateKeyError("a second entry for " + KeyText(key));
  return entry->second;
}

}  // namespace engine
