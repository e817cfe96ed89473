// How anything can tell that something else is gone. A `Life` is held by the thing that lives; the
// `Lifetime`s it hands out are plain values that outlast it and then test false.
#pragma once

#include <cstdint>

namespace engine {

class Lifetime {
 public:
  // Already over.
  constexpr Lifetime() = default;
  static constexpr Lifetime Forever() { return Lifetime(&kUnchanging); }

  explicit operator bool() const { return *counter_ == generation_; }
  friend bool operator==(const Lifetime&, const Lifetime&) = default;

 private:
  friend class Life;
  static constexpr std::uint64_t kUnchanging = 1;

  constexpr explicit Lifetime(const std::uint64_t* counter) : counter_(counter), generation_(*counter) {}

  const std::uint64_t* counter_ = &kUnchanging;
  std::uint64_t generation_ = 0;
};

class Life {
 public:
  Life();
  ~Life();
  Life(const Life&) = delete;
  Life& operator=(const Life&) = delete;

  Lifetime Watch() const { return Lifetime(counter_); }

  // Ends every lifetime handed out so far. Later ones are new.
  void Renew() { ++*counter_; }

 private:
  std::uint64_t* counter_;
};

}  // namespace engine
