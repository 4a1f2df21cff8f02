/*
 * Keeps the table that pairs each fuzz target's name with its entry function, and hands it out as
 * a read-only span.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <array>

namespace solitaire::fuzz {

std::span<const Target> Targets() {
  // Being static, the array outlives the call, so the returned span stays valid.
  static constexpr std::array<Target, 11> targets{{
      {"fuzz_deal_line", FuzzDealLine},
      {"fuzz_solution_line", FuzzSolutionLine},
      {"fuzz_deal_file", FuzzDealFile},
      {"fuzz_json_record", FuzzJsonRecord},
      {"fuzz_setting_record", FuzzSettingRecord},
      {"fuzz_stats_record", FuzzStatsRecord},
      {"fuzz_saved_game", FuzzSavedGame},
      {"fuzz_challenge_in_match", FuzzChallengeInMatch},
      {"fuzz_framework_keys", FuzzFrameworkKeys},
      {"fuzz_store_file", FuzzStoreFile},
      {"fuzz_driver_script", FuzzDriverScript},
  }};
  return targets;
}

}  // namespace solitaire::fuzz
