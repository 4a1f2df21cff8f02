#pragma once
// The engine's random and list utility. Every table state, rules object and solver owns one.
// By default it is seeded from the clock, so deals and choices differ from run to run; a seed can be
// given instead, which makes every draw of the owner reproducible.

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace solitaire {

class Utils {
 public:
  // Seeded from the clock (and a process-wide counter, so two utilities made in the same tick differ).
  Utils();
  // Seeded with the given value: the same seed gives the same draws.
  explicit Utils(std::uint64_t seed);

  // Adds 1 to the id counter and returns it: 1, 2, 3 … on a new utility.
  int GenerateUniqueID() { return ++uniqueID; }

  // An integer drawn uniformly from 0 … count - 1; count must be positive.
  int RandomIndex(int count);
  // A fresh 64-bit value for seeding another utility (so one seed can drive a whole family of them).
  std::uint64_t NextSeed() { return random(); }

  // Reorders the list in place by a merge sort whose comparison ignores the elements and answers
  // "first before second" or "second before first" on a fair draw from 0 … 99. Every merge interleaves
  // its halves at random, so the order is well mixed though not uniformly distributed. Keeps every
  // element, always terminates, and leaves lists of 0 or 1 element unchanged. Returns the same list.
  template <class T>
  std::vector<T>& ShuffleList(std::vector<T>& list) {
    if (list.size() == 2) {
      if (Compare() > 0) std::swap(list[0], list[1]);
    } else if (list.size() > 2) {
      std::vector<T> buffer(list.size());
      MergeSort(list, buffer, 0, list.size());
    }
    return list;
  }

  // One element drawn uniformly. The list must not be empty (std::invalid_argument otherwise).
  template <class T>
  const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("RandomElement of an empty list");
    return list[static_cast<std::size_t>(RandomIndex(static_cast<int>(list.size())))];
  }

  // Appends every element of `from`, in order, to `to` and returns `to`.
  template <class T>
  static std::vector<T>& AddTo(const std::vector<T>& from, std::vector<T>& to) {
    to.insert(to.end(), from.begin(), from.end());
    return to;
  }

  // A seed taken from the clock, different on every call.
  static std::uint64_t ClockSeed();

 private:
  template <class T>
  void MergeSort(std::vector<T>& list, std::vector<T>& buffer, std::size_t begin, std::size_t end) {
    if (end - begin < 2) return;
    std::size_t middle = begin + (end - begin) / 2;
    MergeSort(list, buffer, begin, middle);
    MergeSort(list, buffer, middle, end);
    std::size_t left = begin, right = middle, out = begin;
    while (left < middle && right < end) {
      buffer[out++] = Compare() < 0 ? std::move(list[left++]) : std::move(list[right++]);
    }
    while (left < middle) buffer[out++] = std::move(list[left++]);
    while (right < end) buffer[out++] = std::move(list[right++]);
    for (std::size_t i = begin; i < end; ++i) list[i] = std::move(buffer[i]);
  }

  // The shuffle's comparison: -1 (keep order) when a draw from 0 … 99 is below 50, else +1 (swap).
  int Compare() { return RandomIndex(100) < 50 ? -1 : 1; }

  std::mt19937_64 random;  // the pseudo-random source
  int uniqueID = 0;        // last id handed out by GenerateUniqueID
};

}  // namespace solitaire
