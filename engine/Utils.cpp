#include "engine/Utils.h"

#include <atomic>
#include <chrono>

namespace solitaire {

namespace {
// SplitMix64 finaliser: spreads nearby seeds (clock ticks, counters) over the whole 64-bit range.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}
}  // namespace

Utils::Utils() : random(ClockSeed()) {}

Utils::Utils(std::uint64_t seed) : random(Mix(seed)) {}

std::uint64_t Utils::ClockSeed() {
  static std::atomic<std::uint64_t> counter{0};
  auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return Mix(ticks ^ Mix(counter.fetch_add(1, std::memory_order_relaxed)));
}

int Utils::RandomIndex(int count) {
  if (count <= 0) throw std::invalid_argument("RandomIndex needs a positive count");
  // Multiply-shift on the top 32 bits: uniform up to a bias of count / 2^32, and the same on every
  // standard library (std::uniform_int_distribution is not), so seeded runs repeat everywhere.
  std::uint64_t high = random() >> 32;
  return static_cast<int>((high * static_cast<std::uint64_t>(count)) >> 32);
}

}  // namespace solitaire
