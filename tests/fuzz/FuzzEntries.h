#pragma once
// The entry functions of the fuzz targets: each reads one input exactly as the game reads that kind of
// outside data and checks the invariants that must hold whatever the input was. Each returns 0 (the
// libFuzzer convention) and never fails on bad input; a broken invariant goes to Require (FuzzCheck.h).
// One target per entry: fuzz_<name> with its seed corpus in tests/fuzz/corpus/fuzz_<name>/.

#include <cstddef>
#include <cstdint>
#include <span>

namespace solitaire::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// A card line of a deal (data/deals-*.txt, the deal record of "Setting" and of "DealInMatch").
int FuzzDealLine(const std::uint8_t* data, std::size_t size);
// A solution line, replayed on a real deal through the game's commands.
int FuzzSolutionLine(const std::uint8_t* data, std::size_t size);
// A whole deal list asset (pairs of card line and solution line).
int FuzzDealFile(const std::uint8_t* data, std::size_t size);
// Any text through the record reader and writer of platform/json.
int FuzzJsonRecord(const std::uint8_t* data, std::size_t size);
// The text stored under "Setting".
int FuzzSettingRecord(const std::uint8_t* data, std::size_t size);
// The text stored under "StatsGame".
int FuzzStatsRecord(const std::uint8_t* data, std::size_t size);
// The saved game: "DataInMatch", "ClickCard", "StatusInMatch" and "DealInMatch" (see SavedGameFuzz.cpp).
int FuzzSavedGame(const std::uint8_t* data, std::size_t size);
// The text stored under "ChallengeInMatch" (the daily challenge of the saved game).
int FuzzChallengeInMatch(const std::uint8_t* data, std::size_t size);
// Raw rows under the framework store's keys, read back with and without encryption.
int FuzzFrameworkKeys(const std::uint8_t* data, std::size_t size);
// Any bytes in place of a store file.
int FuzzStoreFile(const std::uint8_t* data, std::size_t size);
// A driver script run on the real app headless.
int FuzzDriverScript(const std::uint8_t* data, std::size_t size);

struct Target {
  const char* name;  // the target's name, also its corpus folder: "fuzz_deal_line"
  Entry entry;
};

// Every target, in a fixed order.
std::span<const Target> Targets();

}  // namespace solitaire::fuzz
