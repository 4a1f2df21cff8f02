/*
 * Turns one seed into repeatable pseudo-random numbers. Reseed expands the seed into four state
 * words, Next steps them, and Range and Value shape its output. DeriveSeed works from the stored
 * seed and a separate counter, so it neither reads nor moves the draw state.
 */
#include "platform/device/Random.h"

#include <chrono>

namespace platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) : seed_(seed), state_{} { Reseed(seed); }

void Random::Reseed(std::uint64_t seed) {
  seed_ = seed;
  deriveCounter_ = 0;
  std::uint64_t x = seed;
  // SplitMix moves x on by reference and its mixing is one-to-one, so the four words differ, even
  // for seed 0. That rules out the all-zero state, which Next could not leave.
  for (auto& word : state_) word = SplitMix(x);
}

// xoshiro256**: fast, small state, good statistical quality.
std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first: INT_MIN to INT_MAX spans 4294967295, which would overflow an int.
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
  // Rejection of the short tail keeps every value equally likely.
  const std::uint64_t limit = max() - max() % span;
  std::uint64_t draw;
  // For span 10, max() % 10 is 5, so the top draws from 18446744073709551610 are redrawn.
  do draw = Next();
  while (draw >= limit);
  return int(std::int64_t(minInclusive) + std::int64_t(draw % span));
}

// The 53 bits kept fit a double exactly, so the largest result is 1 - 2^-53, not 1.
double Random::Value() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

bool Random::Chance(double p) { return Value() < p; }

std::uint64_t Random::DeriveSeed() {
  // Independent of how many numbers were drawn, so adding a draw somewhere does not shift other sources.
  std::uint64_t x = seed_ ^ 0xD1B54A32D192ED03ull;
  x += 0x9E3779B97F4A7C15ull * ++deriveCounter_;
  return SplitMix(x);
}

std::uint64_t Random::SeedFromClock() {
  std::uint64_t x = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
                    (std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) << 1);
  return SplitMix(x);
}

}  // namespace platform
