// solitaire-cli run in process: its four commands and its answers to malformed input.

#include "engine/CalendarParser.h"
#include "tests/tools/CliRun.h"
#include "tools/SolitaireCli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace solitaire {
namespace {

using test::Cli;
using test::CliRun;

std::string OrderedCardLine() {
  CardList cards;
  // Id 15 (i = 14) is rank 2 of suit 1. Dealt out, ids 1 to 28 form the tableau and 29 to 52 the
  // stock, which the replay test counts on.
  for (int i = 0; i < 52; ++i) cards.push_back(MakeCard(i + 1, i % 13 + 1, i / 13));
  return CalendarParser::DeckFormat(cards);
}

// Keeps a file on disk for the life of the object. The destructor removes it, so this also happens
// when a failed ASSERT leaves the test early.
class TempFile {
 public:
  explicit TempFile(const std::string& text)
      // CTest runs each test in a process of its own, in parallel: the process id keeps the names apart.
      : path(std::filesystem::temp_directory_path() /
             ("solitaire-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".txt")) {
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // a command opens the file. Binary mode keeps CR LF as given.
    std::ofstream(path, std::ios::binary) << text;
  }
  ~TempFile() { std::filesystem::remove(path); }
  std::string Path() const { return path.string(); }

 private:
  static inline int counter = 0;
  std::filesystem::path path;
};

TEST(SolitaireCli, MakeDealsWritesAReproducibleAssetThatVerifies) {
  for (const char* draw : {"1", "3"}) {
    SCOPED_TRACE(draw);
    CliRun made = Cli({"make-deals", "--draw", draw, "--count", "2", "--seed", "7"});
    ASSERT_EQ(made.code, 0) << made.err;
    // The seed is reported on the error output, which leaves the standard output with the asset
    // text alone, ready to be stored as it is.
    EXPECT_NE(made.err.find("from seed 7"), std::string::npos);
    EXPECT_EQ(Cli({"make-deals", "--draw", draw, "--count", "2", "--seed", "7"}).out, made.out);
    EXPECT_NE(Cli({"make-deals", "--draw", draw, "--count", "2", "--seed", "8"}).out, made.out);
    // Four lines, each ending in CR LF, and nothing after the last line break.
    int lines = 0;
    for (std::size_t i = 0; i < made.out.size(); ++i) {
      if (made.out[i] != '\n') continue;
      ++lines;
      EXPECT_EQ(made.out[i - 1], '\r');
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(made.out.back(), '\n');

    TempFile file(made.out);
    CliRun verified = Cli({"verify-deals", file.Path(), "--draw", draw});
    EXPECT_EQ(verified.code, 0);
    EXPECT_EQ(verified.out, "2 deals, 0 bad\n");
  }
}

TEST(SolitaireCli, VerifyDealsReportsABadDealByNumberAndStep) {
  std::string asset = Cli({"make-deals", "--draw", "1", "--count", "2", "--seed", "7"}).out;
  // Break deal 2: its solution line (line 4) loses its last step.
  std::size_t line4 = asset.find('\n', asset.find('\n', asset.find('\n') + 1) + 1) + 1;
  // The text ends in CR LF, so size - 3 is the last character of the solution, and the search back
  // from there finds the star before its last step.
  std::size_t cut = asset.rfind('*', asset.size() - 3);
  ASSERT_GT(cut, line4);
  std::string broken = asset.substr(0, cut) + "\r\n";
  TempFile file(broken);
  CliRun run = Cli({"verify-deals", file.Path(), "--draw", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out,
            "deal 2 (line 3): after the last step: the solution ends with 1 card off the foundations\n"
            "2 deals, 1 bad\n");
}

TEST(SolitaireCli, ReplayPrintsTheTwelvePiles) {
  CliRun run = Cli({"replay", "--deal", OrderedCardLine(), "--steps", "1:1:-102*3:-1:-1*0:-1:-1"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Card 29 was drawn, so the stock starts at 30. The output lists the waste under -100 as well:
  // the drawn card stands face up behind 52.
  EXPECT_EQ(run.out.rfind("{\"piles\": {\"-100\": [[30, false], ", 0), 0u);
  EXPECT_NE(run.out.find("[52, false], [29, true]], \"-101\": [], \"-102\": [[1, true]], \"-103\": []"),
            std::string::npos);
  EXPECT_NE(run.out.find("\"-105\": [], \"-106\": [[2, false], [3, true]]"), std::string::npos);
  EXPECT_NE(run.out.find("\"-111\": [[22, false], "), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 5), "]]}}\n");
}

TEST(SolitaireCli, SolveReportsCountsAndSpeed) {
  CliRun run = Cli({"solve", "--draw", "1", "--count", "20", "--seed", "3"});
  ASSERT_EQ(run.code, 0) << run.err;
  int solved = -1, failed = -1;
  // sscanf stops at the first mismatch, so two conversions also prove the text in front of the
  // counts.
  ASSERT_EQ(std::sscanf(run.out.c_str(), "draw 1, seed 3: 20 deals, %d solved, %d failed", &solved, &failed), 2)
      << run.out;
  EXPECT_EQ(solved + failed, 20);
  EXPECT_GT(solved, 0);
  EXPECT_NE(run.out.find("deals per second, mean solution length"), std::string::npos);
}

TEST(SolitaireCli, MalformedInputGivesOneLineAndExitCodeTwo) {
  std::string card = OrderedCardLine();
  // The two LFs end a card line and an empty solution line, so the pair is complete and the
  // missing CR is the fault.
  TempFile lfOnly(card + "\n\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
  // The repeated id comes from putting "2" in place of the first character of the card line, which
  // turns id 1 into 2. The clash is reported at card 2, whose id was 2 already.
  const Case cases[] = {
      {"no command", {}, "COMMAND: missing argument"},
      {"an unknown command", {"shuffle"}, "\"shuffle\": unknown command"},
      {"a missing --draw", {"make-deals", "--count", "3"}, "--draw: missing argument"},
      {"a draw of two", {"make-deals", "--draw", "2", "--count", "3"}, "--draw: \"2\" is neither 1 nor 3"},
      {"a count that is not a number",
       {"solve", "--draw", "1", "--count", "x"},
       "--count: \"x\" is not a decimal number"},
      {"a count of zero", {"solve", "--draw", "1", "--count", "0"}, "--count: 0 is outside"},
      {"a negative seed",
       {"solve", "--draw", "1", "--count", "2", "--seed", "-4"},
       "--seed: \"-4\" is not a decimal number"},
      {"a value missing at the end", {"solve", "--draw", "1", "--count"}, "--count: missing value"},
      {"an unknown option", {"solve", "--draw", "1", "--count", "2", "--fast", "1"}, "--fast: unknown option"},
      {"a stray argument", {"solve", "extra", "--draw", "1", "--count", "2"}, "\"extra\": unexpected argument"},
      {"verify without a file", {"verify-deals", "--draw", "1"}, "FILE: missing argument"},
      {"a file that cannot be read",
       {"verify-deals", "/no/such/file.txt", "--draw", "1"},
       "/no/such/file.txt: cannot be read"},
      {"a file with LF endings",
       {"verify-deals", lfOnly.Path(), "--draw", "1"},
       lfOnly.Path() + ": line 1: does not end in CR LF"},
      {"a short card line",
       {"replay", "--deal", "1:1:0:1", "--steps", ""},
       "--deal, the card line holds 1 cards, not 52"},
      {"a repeated id",
       {"replay", "--deal", std::string("2").append(card, 1), "--steps", ""},
       "--deal, card 2, field 1: id 2 is repeated"},
      {"a bad step field",
       {"replay", "--deal", card, "--steps", "1:x:3"},
       "--steps, step 1, field 2: \"x\" is not a decimal number"},
      {"an unknown action",
       {"replay", "--deal", card, "--steps", "3:-1:-1*8:1:1"},
       "--steps, step 2, field 1: unknown action 8"},
      {"missing steps", {"replay", "--deal", card}, "--steps: missing argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    // The message is compared as a prefix, so an entry such as "--count: 0 is outside" leaves the
    // rest of the line open.
    EXPECT_EQ(run.err.rfind(std::string("solitaire-cli: ").append(c.message), 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  }
}

}  // namespace
}  // namespace solitaire
