// The winnability judge: answers reach the frame through Poll, a new request cancels the running
// judgement and its answer is never shown, a failing judgement is logged once and shows nothing; the
// messages to and from the web page's worker carry a table and an answer unchanged and refuse damage.

#include "game/WinnabilityJudge.h"
#include "game/WinnabilityJudgeWire.h"
#include "platform/core/Log.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace solitaire {
namespace {

using Shown = WinnabilityJudge::Shown;
using namespace std::chrono_literals;

Data::HolderArray Table(std::string_view text) { return test::ParsePositionRestHome(text); }

// Polls like a frame loop until an answer comes (or 10 s pass).
std::optional<WinnabilityJudge::Judgement> PollUntilAnswer(WinnabilityJudge& judge) {
  auto until = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < until) {
    if (auto judgement = judge.Poll()) return judgement;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

TEST(WinnabilityJudge, DeliversTheVerdictOfTheNewestTable) {
  struct Case {
    const char* name;
    const char* position;
    Shown shown;
    const char* text;
  };
  const Case cases[] = {
      {"won with a king taken back from its foundation", "t0: kh jh QH; t1: kc jc QC", Shown::Winnable, "Winnable"},
      {"tableau deadlock", "t0: kh kd jh QC; t1: kc ks jc QH", Shown::CannotBeWon, "Cannot be won"},
  };
  WinnabilityJudge judge(5000, std::size_t{1} << 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint64_t request = judge.Request(Table(c.position), true, ProofSolver::UNLIMITED_RECYCLES);
    EXPECT_EQ(judge.Current(), Shown::Nothing);  // nothing shown until the answer comes
    std::optional<WinnabilityJudge::Judgement> judgement = PollUntilAnswer(judge);
    ASSERT_TRUE(judgement.has_value());
    EXPECT_EQ(judgement->request, request);
    EXPECT_TRUE(judgement->error.empty());
    EXPECT_FALSE(judgement->position.empty());
    EXPECT_EQ(judge.Current(), c.shown);
    EXPECT_STREQ(WinnabilityJudge::Text(judge.Current()), c.text);
  }
}

TEST(WinnabilityJudge, ANewRequestCancelsTheRunningJudgement) {
  std::atomic<int> started{0};
  std::atomic<bool> firstSawCancel{false};
  // The first search runs until it is cancelled; later ones answer at once.
  WinnabilityJudge::Search search = [&](const ProofSolver::Position&, const ProofSolver::Options& options) {
    ProofSolver::Result result;
    if (started.fetch_add(1) == 0) {
      auto until = std::chrono::steady_clock::now() + 10s;
      while (!options.cancel->load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
      firstSawCancel = options.cancel->load();
      result.verdict = ProofSolver::Verdict::Winnable;  // would show, were it not stale
      return result;
    }
    result.verdict = ProofSolver::Verdict::NotWinnable;
    return result;
  };
  WinnabilityJudge judge(60000, std::size_t{1} << 20, search);
  Data::HolderArray table = Table("t0: kh kd jh QC; t1: kc ks jc QH");
  judge.Request(table, true, ProofSolver::UNLIMITED_RECYCLES);
  while (started.load() == 0) std::this_thread::sleep_for(1ms);
  std::uint64_t second = judge.Request(table, true, ProofSolver::UNLIMITED_RECYCLES);

  std::optional<WinnabilityJudge::Judgement> judgement = PollUntilAnswer(judge);
  ASSERT_TRUE(judgement.has_value());
  EXPECT_TRUE(firstSawCancel.load());
  EXPECT_EQ(judgement->request, second);
  EXPECT_EQ(judge.Current(), Shown::CannotBeWon);
  EXPECT_EQ(started.load(), 2);
}

TEST(WinnabilityJudge, AFailedJudgementIsLoggedOnceAndShowsNothing) {
  struct Case {
    const char* name;
    const char* position;  // "" with a throwing search
    const char* logged;
  };
  const Case cases[] = {
      {"the search throws", "t0: kh kd jh QC; t1: kc ks jc QH", "search broke"},
      {"a card twice on the table", "t0: KS; t1: KS", "tableau pile -106"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    WinnabilityJudge judge(1000, std::size_t{1} << 20, [](const ProofSolver::Position&, const ProofSolver::Options&) {
      throw std::runtime_error("search broke");
      return ProofSolver::Result{};
    });
    // A table with a card twice cannot be completed by Table(): build it straight from the text.
    Data::HolderArray table =
        std::string_view(c.logged) == "search broke" ? Table(c.position) : test::ParsePosition(c.position);
    judge.Request(table, false, 2);
    std::optional<WinnabilityJudge::Judgement> judgement = PollUntilAnswer(judge);
    ASSERT_TRUE(judgement.has_value());
    EXPECT_NE(judgement->error.find(c.logged), std::string::npos) << judgement->error;
    EXPECT_EQ(judge.Current(), Shown::Nothing);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(judge.Poll().has_value());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
  }
}

// The search runs only on time the frame and everything else leave over (the idle class), so a
// judgement never slows the table, nor a machine that is busy with something else.
TEST(WinnabilityJudge, SearchesOnAThreadThatGivesWayToEveryOther) {
  std::atomic<int> policy{-1};
  WinnabilityJudge judge(1000, std::size_t{1} << 20, [&](const ProofSolver::Position&, const ProofSolver::Options&) {
    policy = sched_getscheduler(0);
    return ProofSolver::Result{};
  });
  judge.Request(Table("t0: kh jh QH; t1: kc jc QC"), true, ProofSolver::UNLIMITED_RECYCLES);
  ASSERT_TRUE(PollUntilAnswer(judge).has_value());
  EXPECT_EQ(policy.load(), SCHED_IDLE);
}

// What the page's worker gets: every field of the table and the options, the request number whole.
TEST(WinnabilityJudgeWire, ARequestArrivesAsItWasSentAndDamageIsRefused) {
  judgewire::Request sent;
  sent.request = (std::uint64_t{7} << 32) + 5;
  sent.tableBytes = std::size_t{16} << 20;
  sent.position = ProofSolver::FromTable(Table("deck: kd qd JD; t0: ks qs js TS; t1: kh qh JH; t2: kc QC"));
  sent.options.isOneCardSet = false;
  sent.options.recyclesLeft = 2;
  sent.options.nodeBudget = (std::uint64_t{1} << 40) + 3;
  sent.options.timeBudgetMs = 1500;
  sent.options.boldNodes = 12345;
  sent.options.boldRoundNodes = 678;
  sent.options.boldNoise = 90;
  ASSERT_EQ(sent.position.talon.size(), 3u);  // the fixture has a stock and a waste
  ASSERT_EQ(sent.position.drawn, 1);
  std::vector<char> bytes = judgewire::Encode(sent);

  judgewire::Request got = judgewire::DecodeRequest(bytes.data(), bytes.size());
  EXPECT_EQ(got.request, sent.request);
  EXPECT_EQ(got.tableBytes, sent.tableBytes);
  EXPECT_EQ(got.options.isOneCardSet, false);
  EXPECT_EQ(got.options.recyclesLeft, 2);
  EXPECT_EQ(got.options.nodeBudget, sent.options.nodeBudget);
  EXPECT_EQ(got.options.timeBudgetMs, 1500);
  EXPECT_EQ(got.options.boldNodes, 12345);
  EXPECT_EQ(got.options.boldRoundNodes, 678u);
  EXPECT_EQ(got.options.boldNoise, 90);
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got.position.tableau[i].cards, sent.position.tableau[i].cards);
    EXPECT_EQ(got.position.tableau[i].down, sent.position.tableau[i].down);
  }
  EXPECT_EQ(got.position.home, sent.position.home);
  EXPECT_EQ(got.position.talon, sent.position.talon);
  EXPECT_EQ(got.position.drawn, sent.position.drawn);
  EXPECT_EQ(got.position.ids, sent.position.ids);
  ProofSolver::Options options = sent.options;
  EXPECT_EQ(ProofSolver::Key(got.position, options), ProofSolver::Key(sent.position, options));

  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_THROW(judgewire::DecodeRequest(bytes.data(), cut), std::invalid_argument) << "cut to " << cut;
  std::vector<char> longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(judgewire::DecodeRequest(longer.data(), longer.size()), std::invalid_argument);

  // Words of the first tableau pile: its face-down count at 64, its size at 68, its first card at 72.
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
    const char* field;
  };
  const Case damaged[] = {
      {"more face-down cards than cards", 64, 9, "pile down"},
      {"a pile longer than the pack", 68, 53, "pile size"},
      {"a card past the pack", 72, 52, "pile card"},
      {"not a request", 0, 0, "not a request"},
  };
  ASSERT_EQ(sent.position.tableau[0].cards.size(), 4u);
  for (const Case& c : damaged) {
    SCOPED_TRACE(c.name);
    std::vector<char> bad = bytes;
    bad[c.at] = static_cast<char>(c.value);
    try {
      judgewire::DecodeRequest(bad.data(), bad.size());
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
}

TEST(WinnabilityJudgeWire, AnAnswerArrivesAsItWasSent) {
  judgewire::Answer sent;
  sent.request = (std::uint64_t{3} << 32) + 9;
  sent.verdict = ProofSolver::Verdict::NotWinnable;
  sent.stop = ProofSolver::Stop::Time;
  sent.nodes = (std::uint64_t{1} << 33) + 1;
  sent.milliseconds = 12.625;
  sent.error = "tableau pile -106";
  std::vector<char> bytes = judgewire::Encode(sent);
  judgewire::Answer got = judgewire::DecodeAnswer(bytes.data(), bytes.size());
  EXPECT_EQ(got.request, sent.request);
  EXPECT_EQ(got.verdict, sent.verdict);
  EXPECT_EQ(got.stop, sent.stop);
  EXPECT_EQ(got.nodes, sent.nodes);
  EXPECT_EQ(got.milliseconds, sent.milliseconds);
  EXPECT_EQ(got.error, sent.error);
  EXPECT_THROW(judgewire::DecodeAnswer(bytes.data(), bytes.size() - 1), std::invalid_argument);
  EXPECT_THROW(judgewire::DecodeRequest(bytes.data(), bytes.size()), std::invalid_argument);
}

}  // namespace
}  // namespace solitaire
