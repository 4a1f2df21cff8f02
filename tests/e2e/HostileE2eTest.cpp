// Hostile input on the real binaries: deal lists and solutions the rules forbid, framework records
// that name no scene, absurd sizes, durations and counts, signals at any moment, write errors of
// solitaire-cli, screenshots to paths that cannot take them, a second copy on the same data folder,
// and the time played after the last move at a clean end. Each case once ran the app into a table
// the rules forbid, an endless run, a crash, a lost write or a silent exit 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Subprocess.h"
#include "tests/e2e/TableDump.h"
#include "tests/support/DumpState.h"
#include "tests/support/SolutionInput.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first deal of the app's draw-three list (the mode of a first start): card line, solution line.
std::pair<std::string, std::string> GoodDeal() {
  std::ifstream in(std::string(E2E_DATA) + "/deals-draw-three.txt", std::ios::binary);
  std::string cards, solution;
  std::getline(in, cards);
  std::getline(in, solution);
  cards.pop_back();  // the CR
  solution.pop_back();
  return {cards, solution};
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A deal list in the assets' form: CR LF ending every line.
std::string DealList(const std::vector<std::pair<std::string, std::string>>& deals) {
  std::string text;
  for (const auto& [cards, solution] : deals) text += cards + "\r\n" + solution + "\r\n";
  return text;
}

// A copy of the game beside an assets folder of its own (the app finds data/ next to its binary):
// the app's assets, with the files in `replaced` written instead.
class Install {
 public:
  explicit Install(const std::map<std::string, std::string>& replaced) {
    const fs::path data = folder_.Path() / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(E2E_DATA)) {
      const std::string name = entry.path().filename().string();
      if (!replaced.count(name)) fs::create_symlink(entry.path(), data / name);
    }
    for (const auto& [name, text] : replaced) std::ofstream(data / name, std::ios::binary) << text;
    fs::copy_file(SOLITAIRE_BINARY, Binary());
  }
  fs::path Binary() const { return folder_.Path() / "solitaire"; }
  fs::path DataDir() const { return folder_.Path() / "user"; }

 private:
  testsupport::TempFolder folder_;
};

std::vector<std::string> Headless(const fs::path& binary, const fs::path& dataDir, int seed, bool noLogo = true) {
  std::vector<std::string> args = {binary.string(), "--headless",         "--size",           "1080x1920",
                                   "--data-dir",    dataDir.string(),     "--script",         "-",
                                   "--seed",        std::to_string(seed), "--consent-region", "outside"};
  if (noLogo) args.push_back("--no-logo");
  return args;
}

// The next dump; none when the line read is not one.
std::optional<DumpState> Dump(Subprocess& app) {
  app.WriteLine("dump -");
  return testsupport::TryParseDump(app.ReadLine(20000));
}

// Starts the binary again on `dataDir`, lets its start run for 3 s, reads the table and quits (exit 0).
DumpState StartAgainAndRead(const fs::path& dataDir, int seed) {
  Subprocess app(Headless(SOLITAIRE_BINARY, dataDir, seed));
  app.WriteLine("wait 3");
  std::optional<DumpState> state = Dump(app);
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0);
  EXPECT_TRUE(state.has_value()) << "no dump from the second start";
  return state.value_or(DumpState{});
}

// Every card id the view shows, once per showing.
std::multiset<int> ViewCards(const DumpState& state) {
  std::multiset<int> ids;
  for (const auto& [holder, cards] : state.view)
    for (const auto& card : cards) ids.insert(card.id);
  return ids;
}

// Plays the first `count` player inputs of a stored solution, each left to land.
void PlaySolution(Subprocess& app, const std::string& solution, int count) {
  int played = 0;
  for (const auto& step : testsupport::SolutionInput(solution)) {
    if (played++ == count) break;
    app.WriteLine(step.line);
    app.WriteLine("wait 0.5");
  }
}

// Runs a shell command line, bounded by `timeout`; its exit status.
int Shell(const std::string& line) {
  int status = std::system(("timeout -k 2 60 " + line).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HostileDeals, ADealTheRulesForbidIsNeverDealtTheNextGoodOneIsOrOneMadeOnTheSpot) {
  // (Named variables, not a structured binding: Clang 14 cannot capture a binding in a lambda.)
  const std::pair<std::string, std::string> good = GoodDeal();
  const std::string& cards = good.first;
  const std::string& solution = good.second;
  // The card line with card `place` (from 0) rewritten by `change`.
  auto with = [&cards](std::size_t place, auto change) {
    std::vector<std::string> pieces;
    std::stringstream all(cards);
    for (std::string piece; std::getline(all, piece, '*');) pieces.push_back(piece);
    pieces[place] = change(pieces[place]);
    std::string line;
    for (const std::string& piece : pieces) line += (line.empty() ? "" : "*") + piece;
    return line;
  };
  const std::string firstId = cards.substr(0, cards.find(':'));
  auto idTo = [](const std::string& id) {
    return [id](const std::string& card) { return id + card.substr(card.find(':')); };
  };
  // Place 3 is the bottom card of the third tableau pile, under two face-down cards and a face-up one.
  auto faceUp = [](const std::string& card) { return card.substr(0, card.rfind(':') + 1) + "1"; };
  struct Case {
    const char* name;
    std::string badCards;
    bool goodInList;  // the list also holds the good deal
  };
  const Case cases[] = {
      {"a repeated card id", with(1, idTo(firstId)), true},
      {"a card id outside 1-52", with(0, idTo("53")), true},
      {"a face-up card under face-down ones", with(3, faceUp), true},
      {"nothing good in the list", with(0, idTo("53")), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.badCards, cards);
    // The good deal first, so that a bad one drawn is followed round the list to it.
    std::vector<std::pair<std::string, std::string>> deals;
    if (c.goodInList) deals.emplace_back(cards, solution);
    deals.insert(deals.end(), 6, {c.badCards, solution});
    const std::string list = DealList(deals);
    Install install({{"deals-draw-one.txt", list}, {"deals-draw-three.txt", list}});
    Subprocess app(Headless(install.Binary(), install.DataDir(), 5));
    app.WriteLine("wait 2.5");
    std::optional<DumpState> read = Dump(app);
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
    ASSERT_TRUE(read.has_value());
    const DumpState& state = *read;
    EXPECT_EQ(e2e::Disagreement(state), "") << "engine and screen hold the same table";
    std::multiset<int> shown = ViewCards(state);
    std::multiset<int> all;
    for (int id = 1; id <= 52; ++id) all.insert(id);
    EXPECT_EQ(shown, all) << "the 52 cards once each";
    const std::string dealt = state.String("settings/data1");
    EXPECT_NE(dealt, c.badCards);
    if (c.goodInList) {
      EXPECT_EQ(dealt, cards) << "the good deal of the list";
    }
  }
}

TEST(HostileDeals, AStoredSolutionIsCheckedStepByStepAndTheReplayEndsAsFailedAtTheFirstIllegalStep) {
  const auto [cards, solution] = GoodDeal();
  // Card 52 is not where a foundation takes it: the engine alone would move it and every card on it.
  const std::string illegal = "1:52:-101";
  const std::string firstTwo = solution.substr(0, solution.find('*', solution.find('*') + 1));
  struct Case {
    const char* name;
    std::string solution;
    int step;
  };
  const Case cases[] = {
      {"the first step", illegal + "*" + solution, 1},
      {"the third step", firstTwo + "*" + illegal + solution.substr(firstTwo.size()), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = DealList({{cards, c.solution}});
    Install install({{"deals-draw-one.txt", list}, {"deals-draw-three.txt", list}});
    Subprocess app(Headless(install.Binary(), install.DataDir(), 5));
    app.WriteLine("wait 3");
    app.WriteLine("tap-node Solution");
    app.WriteLine("frames 2");
    app.WriteLine("tap-node SolutionX3");
    app.WriteLine("wait 20");
    std::optional<DumpState> read = Dump(app);
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
    ASSERT_TRUE(read.has_value());
    const DumpState& state = *read;
    const testsupport::Dialog dialog = state.dialog.value_or(testsupport::Dialog{});
    EXPECT_EQ(dialog.head, "FAILED");
    EXPECT_NE(dialog.info.find("step " + std::to_string(c.step)), std::string::npos) << dialog.info;
    EXPECT_EQ(e2e::Disagreement(state), "");
    EXPECT_TRUE((state.engine.count(-101) ? state.engine.at(-101).size() : 0u) <= 1u)
        << "no pile carried onto a foundation";
    EXPECT_NE(ReadFile(install.DataDir() / "log.txt").find("breaks the rules at step " + std::to_string(c.step)),
              std::string::npos);
  }
}

TEST(HostileDeals, SolitaireCliRefusesIllegalStepsAndAListOfTheOtherDrawMode) {
  const auto [cards, solution] = GoodDeal();
  testsupport::TempFolder folder;
  const fs::path err = folder.Path() / "err.txt";
  const std::string cli = SOLITAIRE_CLI;
  const std::string three = std::string(E2E_DATA) + "/deals-draw-three.txt";
  const std::string firstTwo = solution.substr(0, solution.find('*', solution.find('*') + 1));
  EXPECT_EQ(
      Shell(cli + " replay --deal '" + cards + "' --steps '" + firstTwo + "*1:52:-101' >/dev/null 2>" + err.string()),
      2);
  EXPECT_NE(ReadFile(err).find("step 3 (1:52:-101)"), std::string::npos) << ReadFile(err);
  EXPECT_EQ(Shell(cli + " replay --deal '" + cards + "' --steps '" + firstTwo + "' >/dev/null 2>" + err.string()), 0)
      << ReadFile(err);

  const fs::path out = folder.Path() / "out.txt";
  EXPECT_EQ(Shell(cli + " verify-deals " + three + " --draw 1 >" + out.string()), 1);
  EXPECT_NE(ReadFile(out).find("1000 deals, 1000 bad"), std::string::npos) << ReadFile(out).substr(0, 300);
  EXPECT_EQ(Shell(cli + " verify-deals " + three + " --draw 3 >" + out.string()), 0) << ReadFile(out).substr(0, 300);
}

TEST(HostileRecords, AFrameworkRecordWithoutALoadableSceneEndsWithExit255AndItsLogLine) {
  const char* records[] = {"{}",
                           R"({"animationTime": 1})",
                           R"({"sceneToLoad": 5})",
                           R"({"sceneToLoad": null})",
                           R"({"sceneToLoad": []})",
                           R"({"sceneToLoad": "Nowhere"})",
                           "5",
                           "null",
                           "[]"};
  for (const char* record : records) {
    SCOPED_TRACE(record);
    Install install({{"NimboSettings.json", std::string(record)}});
    Subprocess app(Headless(install.Binary(), install.DataDir(), 5));
    app.WriteLine("wait 10");
    app.WriteLine("dump -");
    EXPECT_EQ(app.Wait(20000), 255);
    EXPECT_NE(app.Errors().find("Nimbo Settings not found!"), std::string::npos) << app.Errors();
  }
}

TEST(HostileRecords, ANumberOutOfItsRangeFallsBackToItsDefaultWithOneWarning) {
  const std::string authored = ReadFile(std::string(E2E_DATA) + "/NimboSettings.json");
  const std::string record = Replace(authored, "\"animationTime\": 0,", "\"animationTime\": 1e9,");
  ASSERT_NE(record, authored);
  Install install({{"NimboSettings.json", record}});
  Subprocess app(Headless(install.Binary(), install.DataDir(), 5, /*noLogo=*/false));
  app.WriteLine("wait 8");
  DumpState state = Dump(app).value();
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_EQ(state.scene, "Stage") << "the logo shows for the default 3 s, not for 1e9 s";
  const std::string log = ReadFile(install.DataDir() / "log.txt");
  std::size_t warnings = 0;
  for (std::size_t at = log.find("animationTime"); at != std::string::npos; at = log.find("animationTime", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u) << log;
}

TEST(HostileCommandLines, AbsurdSizesDurationsAndCountsAreBadLinesNotEndlessRuns) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // after the binary
    const char* line;               // script line, or nullptr
    const char* says;
  };
  const Case cases[] = {
      {"a size beyond the bound", {"--size", "99999x99999"}, "frames 1", "4096"},
      {"wait 1e308", {}, "wait 1e308", "wait 1e308"},
      {"frames 2000000000", {}, "frames 2000000000", "frames 2000000000"},
      {"a drag of 1e9 s", {}, "drag 0 0 10 10 1e9", "drag 0 0 10 10 1e9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder data;
    std::vector<std::string> args = {SOLITAIRE_BINARY,     "--headless",       "--data-dir",
                                     data.Path().string(), "--script",         "-",
                                     "--no-logo",          "--consent-region", "outside"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Subprocess app(args);
    app.WriteLine(c.line);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app.Wait(15000), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(app.Errors().find(c.says), std::string::npos) << app.Errors();
  }
}

// SIGTERM or SIGINT, while a long script line runs or while the app waits for the next line, ends it
// at the next frame with exit 0, the saved game flushed to the store file and complete at the next start.
TEST(HostileSignals, SigtermAndSigintEndTheAppCleanlyAtTheNextFrameWithTheGameSaved) {
  struct Case {
    const char* name;
    int signal;
    bool duringALine;
  };
  const Case cases[] = {
      {"SIGTERM during a line", SIGTERM, true},
      {"SIGINT during a line", SIGINT, true},
      {"SIGTERM between lines", SIGTERM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder data;
    DumpState before;
    {
      Subprocess app(Headless(SOLITAIRE_BINARY, data.Path(), 3));
      app.WriteLine("wait 2.5");
      DumpState dealt = Dump(app).value();
      PlaySolution(app, dealt.String("settings/data2"), 3);
      before = Dump(app).value();
      ASSERT_GT(before.counters.moves, 0);
      if (c.duringALine) {
        app.WriteLine("wait 80000");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      }
      const auto start = std::chrono::steady_clock::now();
      app.Signal(c.signal);
      // The app ends on its own, with its standard input still open.
      EXPECT_EQ(app.ReadLine(3000), "<eof>");
      EXPECT_EQ(app.Wait(10000), 0) << app.Errors();
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(data.Path() / "prefs.db-wal", ec) || fs::file_size(data.Path() / "prefs.db-wal", ec) == 0)
        << "the store is flushed into its file";
    DumpState after = StartAgainAndRead(data.Path(), 4);
    EXPECT_EQ(after.counters.moves, before.counters.moves);
    EXPECT_EQ(after.view, before.view);
  }
}

TEST(HostileCli, EveryWriteAndTheFinalFlushAreCheckedAndInputIsBounded) {
  testsupport::TempFolder folder;
  const fs::path err = folder.Path() / "err.txt";
  const std::string cli = SOLITAIRE_CLI;
  struct Case {
    const char* name;
    std::string arguments;
    int code;
    const char* says;
  };
  const fs::path huge = folder.Path() / "huge.txt";
  {
    std::ofstream out(huge, std::ios::binary);
    const std::string lines(1 << 20, '\n');
    for (int i = 0; i < 65; ++i) out << lines;
  }
  const Case cases[] = {
      {"make-deals into a full disk", "make-deals --draw 1 --count 3 --seed 1 >/dev/full", 1, "cannot write"},
      {"solve into a full disk", "solve --draw 1 --count 5 --seed 1 >/dev/full", 1, "cannot write"},
      {"verify-deals into a full disk",
       "verify-deals " + std::string(E2E_DATA) + "/deals-draw-one.txt --draw 1 >/dev/full", 1, "cannot write"},
      {"verify-deals of an endless line", "verify-deals /dev/zero --draw 1 >/dev/null", 2, "longer than 65536"},
      {"verify-deals of a file too large", "verify-deals " + huge.string() + " --draw 1 >/dev/null", 2,
       "larger than 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shell(cli + " " + c.arguments + " 2>" + err.string()), c.code);
    EXPECT_NE(ReadFile(err).find(c.says), std::string::npos) << ReadFile(err);
  }
}

TEST(HostileScripts, ScreenshotsScriptFoldersAndBadLinesAreRefusedClearly) {
  testsupport::TempFolder folder;
  {
    SCOPED_TRACE("screenshot paths that cannot take one");
    struct Case {
      const char* name;
      fs::path file;
    };
    const Case cases[] = {
        {"a missing folder", folder.Path() / "missing" / "shot.png"},
        {"a device", "/dev/full"},
        {"a file as the folder", folder.Path() / "plain" / "shot.png"},
    };
    std::ofstream(folder.Path() / "plain") << "x";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Subprocess app(Headless(SOLITAIRE_BINARY, folder.Path() / "data", 3));
      app.WriteLine("frames 1");
      app.WriteLine("screenshot " + c.file.string());
      EXPECT_EQ(app.Wait(), 2) << app.Errors();
      EXPECT_NE(app.Errors().find("cannot write a screenshot"), std::string::npos) << app.Errors();
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "missing")) << "no folder is made";
  }
  {
    SCOPED_TRACE("a folder as the script");
    Subprocess app({SOLITAIRE_BINARY, "--headless", "--data-dir", (folder.Path() / "data").string(), "--script",
                    folder.Path().string()});
    EXPECT_EQ(app.Wait(), 2);
    EXPECT_NE(app.Errors().find("is a folder"), std::string::npos) << app.Errors();
  }
  {
    SCOPED_TRACE("a bad line of a megabyte, and a good one too long");
    for (const std::string& line : {std::string(1 << 20, 'x'), "wait 1" + std::string(100000, ' ')}) {
      Subprocess app(Headless(SOLITAIRE_BINARY, folder.Path() / "data", 3));
      app.WriteLine(line);
      EXPECT_EQ(app.Wait(), 2);
      EXPECT_LT(app.Errors().size(), 1000u) << "the line is echoed once, shortened";
      EXPECT_NE(app.Errors().find("script line 1"), std::string::npos) << app.Errors().substr(0, 500);
    }
  }
}

// The first copy holds the data folder: a second one says so and runs without saving, so the first
// copy's game is what the next start shows.
TEST(HostileCopies, ASecondCopyOnTheSameDataFolderSaysSoAndSavesNothing) {
  testsupport::TempFolder data;
  Subprocess first(Headless(SOLITAIRE_BINARY, data.Path(), 3));
  first.WriteLine("wait 2.5");
  DumpState dealt = Dump(first).value();
  PlaySolution(first, dealt.String("settings/data2"), 2);
  DumpState mine = Dump(first).value();

  Subprocess second(Headless(SOLITAIRE_BINARY, data.Path(), 4));
  second.WriteLine("wait 3");
  DumpState theirs = Dump(second).value();
  PlaySolution(second, theirs.String("settings/data2"), 3);
  second.WriteLine("quit");
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_NE(second.Errors().find("open elsewhere"), std::string::npos) << second.Errors();
  first.WriteLine("quit");
  EXPECT_EQ(first.Wait(), 0);

  DumpState shown = StartAgainAndRead(data.Path(), 5);
  EXPECT_EQ(shown.counters.moves, mine.counters.moves);
  EXPECT_EQ(shown.view, mine.view);
}

TEST(HostileCopies, ACleanQuitKeepsTheTimePlayedSinceTheLastMove) {
  testsupport::TempFolder data;
  {
    Subprocess app(Headless(SOLITAIRE_BINARY, data.Path(), 3));
    app.WriteLine("wait 2.5");
    DumpState dealt = Dump(app).value();
    PlaySolution(app, dealt.String("settings/data2"), 1);
    app.WriteLine("wait 30");
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0);
  }
  DumpState state = StartAgainAndRead(data.Path(), 4);
  EXPECT_GE(state.counters.time, 30);
}

}  // namespace
