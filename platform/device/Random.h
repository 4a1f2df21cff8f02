#pragma once
// Seeded randomness. One seed (from --seed, else from the clock) makes every random source of the app
// repeatable: sources other than this one take their seeds from DeriveSeed(). The generator and the
// range mapping are our own (not the standard distributions), so a seed gives the same numbers with
// every compiler and library. Usable with std::shuffle and the other standard algorithms.

#include <cstdint>

namespace platform {

class Random {
 public:
  using result_type = std::uint64_t;

  explicit Random(std::uint64_t seed);

  std::uint64_t Seed() const { return seed_; }
  // Starts the sequence again from `seed`.
  void Reseed(std::uint64_t seed);

  std::uint64_t Next();
  // A whole number in [minInclusive, maxExclusive), without bias; minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A number in [0, 1).
  double Value();
  // True with probability p.
  bool Chance(double p);
  // A seed for another random source, different on every call and fixed by this one's seed.
  std::uint64_t DeriveSeed();

  // A seed taken from the system clock, for runs without --seed.
  static std::uint64_t SeedFromClock();

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type(0); }
  result_type operator()() { return Next(); }

 private:
  std::uint64_t seed_;
  std::uint64_t state_[4];
  std::uint64_t deriveCounter_ = 0;
};

}  // namespace platform
