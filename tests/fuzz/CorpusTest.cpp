// Every file of every seed corpus (tests/fuzz/corpus/<target>/) through its target's entry function,
// in every build: an input that once broke a target stays a test once it is in the corpus.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;
using solitaire::fuzz::Target;

// A type of its own lets the test tell a broken invariant from any other exception that escapes a
// target.
struct BrokenInvariant : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throwing leaves the target at the failed check, so the remaining corpus files still run.
[[noreturn]] void Throw(const std::string& what) { throw BrokenInvariant(what); }

// A missing folder gives an empty list. Sorting is needed because directory iteration has no
// defined order.
std::vector<fs::path> Files(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Corpus : public testing::TestWithParam<Target> {};

TEST_P(Corpus, EveryInputKeepsTheInvariants) {
  // The handler outlives this test body, so it is reset at the end.
  solitaire::fuzz::SetFailureHandler(Throw);
  platform::Log::SetEcho(false);  // the warnings that bad input is meant to produce
  const fs::path folder = fs::path(SOLITAIRE_FUZZ_CORPUS_DIR) / GetParam().name;
  const std::vector<fs::path> files = Files(folder);
  // Without this check a missing or empty folder would pass with nothing tested.
  EXPECT_FALSE(files.empty()) << "no seed corpus in " << folder;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string input = Read(file);
    try {
      EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    } catch (const BrokenInvariant& broken) {
      ADD_FAILURE() << "invariant broken: " << broken.what();
    } catch (const std::exception& escaped) {
      ADD_FAILURE() << "exception escaped: " << escaped.what();
    }
  }
  solitaire::fuzz::SetFailureHandler(nullptr);
}

// GoogleTest accepts only letters, digits and underscores here, and the same name selects the
// corpus folder, so renaming a target means renaming its folder.
std::string TargetName(const testing::TestParamInfo<Target>& target) { return target.param.name; }

INSTANTIATE_TEST_SUITE_P(Targets, Corpus,
                         testing::ValuesIn(solitaire::fuzz::Targets().begin(), solitaire::fuzz::Targets().end()),
                         TargetName);

}  // namespace
