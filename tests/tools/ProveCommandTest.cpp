// solitaire-cli prove, run in process: every winnable answer replays through the independent
// verifier, a stored solvable deal is never called lost, and bad input is refused naming its field.

#include "engine/CalendarParser.h"
#include "tests/tools/CliRun.h"
#include "tools/DealFile.h"
#include "tools/DealVerifier.h"
#include "tools/SolitaireCli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace solitaire {
namespace {

using test::Cli;
using test::CliRun;

std::string TempPath(const std::string& name) {
  // The process id keeps test processes running side by side apart; `name` keeps the files of one
  // process apart.
  return (std::filesystem::temp_directory_path() / ("prove-test-" + std::to_string(getpid()) + "-" + name)).string();
}

int CountLines(const std::string& text, const std::string& start) {
  int count = 0;
  std::istringstream lines(text);
  // rfind with position 0 can match only at the start of the line, so it works as a prefix test
  // and does not search further on.
  for (std::string line; std::getline(lines, line);) count += line.rfind(start, 0) == 0 ? 1 : 0;
  return count;
}

TEST(ProveCommand, RandomDealsAnswerOneLineEachAndEveryWinReplays) {
  struct Case {
    const char* draw;
    bool vegas;
  };
  const Case cases[] = {{"1", false}, {"3", false}, {"3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("draw ") + c.draw + (c.vegas ? " Vegas" : ""));
    // The three cases write asset-1, asset-3 and asset-3v, so no case reads the deals of another.
    std::string asset = TempPath(std::string("asset-") + c.draw + (c.vegas ? "v" : ""));
    std::vector<std::string> args = {"prove", "--draw",      c.draw, "--count", "3",  "--seed",
                                     "21",    "--budget-ms", "300",  "--asset", asset};
    if (c.vegas) args.push_back("--vegas");
    CliRun run = Cli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(CountLines(run.out, "deal "), 3);
    int winnable = 0;
    for (int i = 1; i <= 3; ++i) {
      std::string line = "deal " + std::to_string(i) + ": ";
      std::size_t at = run.out.find(line);
      ASSERT_NE(at, std::string::npos);
      // 12 is the length of "not winnable", the longest of the three verdicts. A shorter one may
      // bring some of the following text along, hence the prefix tests.
      std::string verdict = run.out.substr(at + line.size(), 12);
      // The search has a budget of 300 ms a run, so the verdicts can depend on the machine. The
      // test accepts all three and holds the summary and the asset to the number of wins it has
      // seen.
      EXPECT_TRUE(verdict.rfind("winnable", 0) == 0 || verdict.rfind("not winnable", 0) == 0 ||
                  verdict.rfind("undecided", 0) == 0)
          << verdict;
      winnable += verdict.rfind("winnable", 0) == 0 ? 1 : 0;
    }
    EXPECT_NE(run.out.find("3 deals, " + std::to_string(winnable) + " winnable"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("median"), std::string::npos);
    // Without a win there is no deal to verify, and the deal reader refuses a text that holds
    // none.
    if (winnable > 0) {
      CliRun verified = Cli({"verify-deals", asset, "--draw", c.draw});
      EXPECT_EQ(verified.code, 0) << verified.out;
      EXPECT_EQ(verified.out, std::to_string(winnable) + " deals, 0 bad\n");
    }
    std::filesystem::remove(asset);
  }
}

TEST(ProveCommand, AStoredDealPartlyPlayedIsNeverCalledLost) {
  // The first stored draw-one deal, after the first 20 steps of its stored solution.
  std::ifstream file(std::string(SOLITAIRE_DATA_DIR) + "/deals-draw-one.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  DealFile::Deal deal = DealFile::Parse(text.str()).front();
  // The stored solution must have at least 20 steps for this range to be valid.
  std::vector<ContractCommand> played(deal.solution.begin(), deal.solution.begin() + 20);
  std::string cardLine = CalendarParser::DeckFormat(deal.cards);
  CliRun run = Cli({"prove", "--draw", "1", "--deal", cardLine, "--steps",
                    CalendarParser::SolutionCommandsFormat(played), "--budget-ms", "5000"});
  ASSERT_EQ(run.code, 0) << run.err;
  // The rest of the stored solution still wins from here, so "not winnable" would be a false
  // proof, while "undecided" after 5000 ms is allowed.
  EXPECT_EQ(run.out.find("deal 1: not winnable"), std::string::npos) << run.out;
  std::size_t steps = run.out.find("  steps ");
  if (run.out.find("deal 1: winnable") != std::string::npos) {
    ASSERT_NE(steps, std::string::npos);
    // The label is 8 characters long with its two leading spaces and the one behind it; the steps
    // run from there to the line break.
    std::string line = run.out.substr(steps + 8, run.out.find('\n', steps) - steps - 8);
    std::vector<ContractCommand> whole = CalendarParser::SolutionCommandsParse(line);
    // The printed line is the whole game from the deal: the given steps, then the found ones.
    ASSERT_GE(whole.size(), played.size());
    // The size check above has to come first: std::equal reads played.size() commands from `whole`
    // without knowing where it ends.
    EXPECT_TRUE(std::equal(played.begin(), played.end(), whole.begin()));
    DealVerifier::Result verified = DealVerifier::Verify(deal.cards, whole, true);
    EXPECT_TRUE(verified.ok) << verified.step << ": " << verified.reason;
  }
}

TEST(ProveCommand, RefusesBadInputNamingTheField) {
  std::string cardLine = [] {
    std::ifstream file(std::string(SOLITAIRE_DATA_DIR) + "/deals-draw-one.txt", std::ios::binary);
    std::string line;
    // getline drops the LF, but the CR stays because the file is opened in binary; left in place
    // it would end up in the last card's field.
    std::getline(file, line);
    line.pop_back();  // CR
    return line;
  }();
  std::string shortLine = cardLine.substr(0, cardLine.rfind('*'));                  // the last card missing
  // The line still has 52 cards, so the count is right and the repeated id is the only fault.
  std::string repeated = shortLine + "*" + cardLine.substr(0, cardLine.find('*'));  // the first card twice
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* field;
  };
  // A pass through the 24 stock cards takes 8 draws of three, so the recycles of the Vegas case
  // are steps 9, 18 and 27: the first two are accepted and the third is refused.
  const Case cases[] = {
      {"draw mode", {"prove", "--draw", "2", "--count", "1"}, "--draw"},
      {"no count nor deal", {"prove", "--draw", "1"}, "--count"},
      {"count zero", {"prove", "--draw", "1", "--count", "0"}, "--count"},
      {"budget not a number", {"prove", "--draw", "1", "--count", "1", "--budget-ms", "soon"}, "--budget-ms"},
      {"a card missing", {"prove", "--draw", "1", "--deal", shortLine}, "--deal"},
      {"a card twice", {"prove", "--draw", "1", "--deal", repeated}, "--deal"},
      // Card 3 starts as the top of pile 0; a face-down stock card cannot be moved onto it.
      {"a step that is not legal", {"prove", "--draw", "1", "--deal", cardLine, "--steps", "1:9:3"}, "--steps, step 1"},
      {"a third recycle in Vegas",
       {"prove", "--draw", "3", "--vegas", "--deal", cardLine, "--steps",
        "5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*6:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-"
        "1*"
        "5:-1:-1*5:-1:-1*5:-1:-1*6:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*5:-1:-1*6:-1:-1"},
       "--steps, step 27"},
      {"unknown option", {"prove", "--draw", "1", "--count", "1", "--fast", "1"}, "--fast"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, SolitaireCli::EXIT_MALFORMED);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.field), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace solitaire
