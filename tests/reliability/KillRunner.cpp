/*
 * Plays a seeded game on the real binary, kills it at a chosen moment, starts it again on the same
 * data folder and judges whether the table that comes back is an allowed one. The game is driven
 * by text lines and observed through dumps; the lines sent are recorded so that a second process
 * can replay them when the kill hit a table in motion. What may come back is settled before the
 * restart, and the first check that fails ends the run with its text as the violation. After a
 * match with a game in progress, the resumed game is also undone back to its deal.
 */
#include "tests/reliability/KillRunner.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/DumpReading.h"
#include "tests/reliability/HarnessOptions.h"
#include "tests/support/SolutionInput.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Either sign is enough: the undo depth can be 0 while moves have been counted.
bool Placed(const State& state) { return IntOf(state, "undoDepth", 0) > 0 || CounterOf(state, "moves") > 0; }

// The binary with its line history, so a twin run can repeat it exactly.
class Run {
 public:
  Run(const std::string& binary, const fs::path& dir, std::uint64_t seed)
      : process_(BinaryCommandLine(binary, dir, seed)) {}
  void Send(const std::string& line) {
    process_.WriteLine(line);
    lines_.push_back(line);
  }
  // The state now; false (with `failure` set) when the app does not answer.
  bool Dump(State& into) {
    // Sent past Send on purpose: dumps stay out of the recorded lines, so a twin run gets only the
    // lines that drive the game.
    process_.WriteLine("dump -");
    std::string line = process_.ReadLine(60000);
    if (line == "<timeout>" || line == "<eof>") {
      // Finish comes before Errors, since it ends an app that hangs and collects the rest of its
      // error stream for the message.
      int code = process_.Finish(2000);
      failure = "the app gave no dump (" + line + ", exit " + std::to_string(code) + "): " + Tail(process_.Errors());
      return false;
    }
    std::optional<State> state = testsupport::TryParseDump(line);
    if (!state) {
      failure = "an unreadable dump: " + line.substr(0, 200);
      return false;
    }
    into = std::move(*state);
    return true;
  }
  // Runs the app until its table is dealt and takes input (at most 10 s of game time, at least
  // 2.5 s: the deal and the readiness wait); false when it does not answer.
  bool WaitForTable(State& into) {
    Send("wait 2.5");
    for (int i = 0; i < 15; ++i) {
      if (!Dump(into)) return false;
      if (Settled(into)) return true;
      Send("wait 0.5");
    }
    // True here only means that the app answered. The last dump may still show a table that is not
    // ready, so callers check Settled themselves.
    return true;
  }
  ChildProcess& Process() { return process_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  static std::string Tail(const std::string& text) { return text.size() > 600 ? text.substr(text.size() - 600) : text; }
  std::string failure;

 private:
  ChildProcess process_;
  std::vector<std::string> lines_;
};

// "" when the error stream holds no error line.
std::string ErrorsLogged(const std::string& errors) {
  // Only lines that begin with "[error]" count; they are joined with "; " into one text for the
  // violation message.
  std::istringstream lines(errors);
  std::string line, found;
  while (std::getline(lines, line))
    if (line.rfind("[error]", 0) == 0) found += line + "; ";
  return found;
}

// The playable lines of the deal's stored solution: moves as drags, draws and recycles as stock taps.
std::vector<std::pair<int, std::string>> SolutionLines(const State& dealt) {
  // Each line keeps its action number beside it, because the recycle case of KillRunner::Run picks
  // its kill line by that number.
  std::vector<std::pair<int, std::string>> lines;
  for (auto& step : testsupport::SolutionInput(StringOf(dealt, "settings/data2", "")))
    lines.emplace_back(step.action, std::move(step.line));
  return lines;
}

std::string Brief(const State& s) {
  return CountersText(s) + " undo " + std::to_string(IntOf(s, "undoDepth", -1)) +
         (s.hasView ? std::string(" animating ") + (s.viewAnimating ? "yes" : "no") : "");
}

std::string PilesText(const State& s) { return s.hasEngine ? testsupport::Describe(s.engine) : "none"; }

}  // namespace

const char* ToString(KillMoment moment) {
  switch (moment) {
    case KillMoment::DuringDeal: return "during the deal";
    case KillMoment::MidMove: return "mid-move";
    case KillMoment::AfterLanding: return "right after a card lands";
    case KillMoment::DuringRecycle: return "during a recycle";
    case KillMoment::DuringWinWindow: return "during the win window";
    case KillMoment::AnyMoment: return "at any moment";
    case KillMoment::WinLastSecond: return "in the second after the last card lands";
  }
  return "?";
}

KillRunner::KillRunner(std::string binary, fs::path workDir)
    : binary_(std::move(binary)), workDir_(std::move(workDir)) {
  // Uses the member, as the parameter of nearly the same name has been moved from.
  fs::create_directories(workDir_);
}

KillOutcome KillRunner::Run(std::uint64_t seed, KillMoment moment) {
  KillOutcome outcome;
  outcome.seed = seed;
  outcome.moment = moment;
  // The moment is part of the seed, so one game seed gives a different choice of steps for each
  // moment, while the same pair repeats its choices exactly.
  std::mt19937_64 random(seed * 0xD1B54A32D192ED03ull + static_cast<std::uint64_t>(moment));
  // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing a number, which also avoids
  // a division by zero.
  auto pick = [&random](int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
  fs::path dir = workDir_ / ("kill-" + std::to_string(seed) + "-" + std::to_string(static_cast<int>(moment)));
  fs::remove_all(dir);
  // Keeps what outcome holds so far and adds the violation. Returns through here skip the removal
  // of the data folder at the end of the method.
  auto fail = [&](std::string what) {
    outcome.violation = std::move(what);
    return outcome;
  };

  State dealt, settled, killed;
  bool dealtRead = false;
  bool freshExpected = false;
  std::vector<std::string> history;
  {
    // The namespace is spelled out because plain Run means this method here. The block ends the
    // first process before the resumed one opens the same folder.
    reliability::Run game(binary_, dir, seed);
    if (moment == KillMoment::DuringDeal) {
      game.Send("frames " + std::to_string(1 + pick(130)));
      if (!game.Dump(killed)) return fail("before the kill: " + game.failure);
      freshExpected = true;
    } else {
      if (!game.WaitForTable(dealt)) return fail("before the kill: " + game.failure);
      dealtRead = true;
      if (!Settled(dealt)) return fail("the table is not dealt and ready 10 s after the start");
      settled = dealt;
      auto lines = SolutionLines(dealt);
      if (lines.empty()) return fail("the deal has no stored solution");
      // n is the index of the kill line: the lines before it are played out, then line n is sent
      // and interrupted. The win moments keep n at the full size, so the whole solution is played.
      std::size_t n = lines.size();
      if (moment == KillMoment::MidMove || moment == KillMoment::AfterLanding || moment == KillMoment::AnyMoment) {
        n = static_cast<std::size_t>(pick(static_cast<int>(lines.size())));
      } else if (moment == KillMoment::DuringRecycle) {
        std::vector<std::size_t> recycles, draws;
        // Action 6 marks a recycle and every other line goes to draws. The second list serves only
        // when the solution has no recycle, so there is always a line to pick.
        for (std::size_t i = 0; i < lines.size(); ++i) (lines[i].first == 6 ? recycles : draws).push_back(i);
        const auto& from = recycles.empty() ? draws : recycles;
        n = from.empty() ? 0 : from[static_cast<std::size_t>(pick(static_cast<int>(from.size())))];
      }
      for (std::size_t i = 0; i < n; ++i) {
        game.Send(lines[i].second);
        // At any moment: random taps on any card between the solution's steps, at random paces.
        if (moment == KillMoment::AnyMoment && pick(4) == 0) game.Send("tap-card " + std::to_string(1 + pick(52)));
        // The moment is tested before pick, so the other moments draw no random numbers here.
        if (moment == KillMoment::AnyMoment && pick(6) == 0) game.Send("shortcut undo");
        game.Send(moment == KillMoment::AnyMoment && pick(3) == 0 ? "frames " + std::to_string(1 + pick(8))
                                                                  : "wait 0.4");
      }
      // The last completed placement before the kill line.
      for (int i = 0; i < 20; ++i) {
        if (!game.Dump(settled)) return fail("before the kill: " + game.failure);
        if (Settled(settled)) break;
        game.Send("wait 0.3");
      }
      if (moment == KillMoment::WinLastSecond) {
        // The last card's landing, then 0 to 1 s (45 frames a second) more.
        for (int i = 0; i < 90 && settled.hasView && settled.viewAnimating; ++i) {
          game.Send("frames 1");
          if (!game.Dump(settled)) return fail("before the kill: " + game.failure);
        }
        int frames = pick(46);
        if (frames > 0) game.Send("frames " + std::to_string(frames));
        freshExpected = true;
      } else if (moment == KillMoment::DuringWinWindow) {
        for (int i = 0; i < 12 && !settled.isGameWin; ++i) {
          game.Send("wait 0.3");
          if (!game.Dump(settled)) return fail("before the kill: " + game.failure);
        }
        if (!settled.isGameWin) return fail("the stored solution did not win the game");
        // 1 to 180 frames, which at 45 a second spreads the kill over 4 s of the win window.
        game.Send("frames " + std::to_string(1 + pick(180)));
        freshExpected = true;
      } else if (moment == KillMoment::AfterLanding) {
        game.Send(lines[n].second);
        // One frame at a time, so the loop stops at the first frame in which no card moves; 90
        // frames are 2 s, the longest it follows the move.
        for (int i = 0; i < 90; ++i) {
          game.Send("frames 1");
          if (!game.Dump(killed)) return fail("before the kill: " + game.failure);
          if (killed.hasView && !killed.viewAnimating) break;
        }
      } else if (n < lines.size()) {
        // One time in five a tap on a random card takes the place of the solution's line. The kill
        // then comes 0 to 4 frames later, or 0 to 29 for any moment.
        game.Send(pick(5) == 0 ? "tap-card " + std::to_string(1 + pick(52)) : lines[n].second);
        int frames = moment == KillMoment::AnyMoment ? pick(30) : pick(5);
        if (frames > 0) game.Send("frames " + std::to_string(frames));
      }
      // Waiting for this answer means the app has worked through the lines sent so far, so killed
      // is the table at the kill and not an earlier one.
      if (!game.Dump(killed)) return fail("before the kill: " + game.failure);
    }
    std::string logged = ErrorsLogged(game.Process().Errors());
    game.Process().Kill();
    // Kill collects what was still in the error pipe, so errors logged shortly before the end are
    // judged too.
    logged += ErrorsLogged(game.Process().Errors());
    if (!logged.empty()) return fail("before the kill: " + logged);
    history = game.Lines();
  }
  outcome.placementsBefore = IntOf(killed, "undoDepth", 0);
  outcome.killedAt = killed.hasView ? std::string(killed.viewBusy        ? "laying out"
                                                  : killed.viewAnimating ? "cards moving"
                                                                         : "at rest") +
                                          (killed.isGameWin ? ", won" : "")
                                    : "before the table";

  // What the resume may show: the killed table when it was at rest, else the last placement at
  // rest before the kill line or the table the kill line led to once its cards landed (a twin run
  // of the same lines shows it); a fresh deal when nothing had been placed or the game was won.
  std::vector<State> expected;
  if (killed.isGameWin) freshExpected = true;
  // When a fresh deal is already demanded, expected stays empty and nothing else is accepted.
  // Where the flag is set only at the end of this block, a fresh deal is allowed in addition to
  // the expected tables.
  if (!freshExpected) {
    if (Settled(killed)) {
      expected.push_back(killed);
    } else {
      expected.push_back(settled);
      // The twin needs a folder of its own that starts empty: on the killed game's data it would
      // resume instead of dealing the seed again.
      fs::path twinDir = dir.string() + "-twin";
      fs::remove_all(twinDir);
      reliability::Run twin(binary_, twinDir, seed);
      for (const auto& line : history) twin.Send(line);
      State same, landed;
      if (!twin.Dump(same)) return fail("the twin run: " + twin.failure);
      // The landed table is worth comparing with only if the replay has reached the table that was
      // killed, so this is checked before the twin runs on.
      if (!SamePiles(EnginePiles(same), EnginePiles(killed)) ||
          CounterOf(same, "moves") != CounterOf(killed, "moves")) {
        // When the variable is set, its value is the path of a file that receives the lines sent,
        // for playing them again by hand.
        if (const char* keep = std::getenv("RELIABILITY_KEEP_LINES")) {
          std::ofstream out(keep);
          for (const auto& line : history) out << line << "\n";
        }
        // history.back() needs at least one line; WaitForTable has sent one on every way that
        // leads here.
        return fail("the same seed and lines did not give the same table (the run is not repeatable): killed " +
                    Brief(killed) + " " + PilesText(killed) + ", again " + Brief(same) + " " + PilesText(same) +
                    " after " + std::to_string(history.size()) + " lines, the last " + history.back());
      }
      // Gives the cards in motion time to land, which turns the interrupted move into the second
      // table allowed.
      twin.Send("wait 2");
      if (!twin.Dump(landed)) return fail("the twin run: " + twin.failure);
      expected.push_back(landed);
      twin.Send("quit");
      twin.Process().Finish(5000);
      fs::remove_all(twinDir);
    }
    if (!Placed(settled) && !Placed(killed)) freshExpected = true;
  }

  // Another seed is used so that a table equal to the killed one has to come from the data folder
  // and not from dealing the same cards again.
  reliability::Run resumedRun(binary_, dir, seed + 1000);
  State resumed;
  if (!resumedRun.WaitForTable(resumed)) return fail("after the kill: " + resumedRun.failure);
  std::string problem = TableProblem(resumed);
  if (!Settled(resumed)) problem += "the table is not ready 10 s after the start; ";
  if (!problem.empty()) return fail("the resumed table: " + problem);
  std::string differences;
  bool matched = false;
  for (const State& e : expected) {
    std::string d = ResumeDifference(resumed, e);
    if (d.empty()) {
      matched = true;
      // A match with a table on which nothing was placed is accepted but does not count as a
      // resumed game, so the undo check below is skipped for it.
      outcome.resumedAGame = Placed(e);
      break;
    }
    differences += "[" + d + "vs " + Brief(e) + "] ";
  }
  // A missing undo depth reads as -1 and so does not pass for a fresh deal.
  bool fresh = IntOf(resumed, "undoDepth", -1) == 0 && CounterOf(resumed, "moves") == 0;
  if (!matched && !(freshExpected && fresh))
    return fail(std::string("killed ") + ToString(moment) + " (" + outcome.killedAt + ", " + Brief(killed) +
                "), the resumed table " + Brief(resumed) + " is " +
                (fresh ? "a fresh deal" : "not the table of the last placement") + ": " + differences);

  // The undo history came back with it: undoing every step gives the interrupted game's own deal.
  if (matched && outcome.resumedAGame && dealtRead) {
    int depth = IntOf(resumed, "undoDepth", 0);
    State state = resumed;
    // The bound of depth + 5 ends the loop when an undo does not lower the depth. With depth 3 it
    // sends at most 8 undos, and the table is checked after each.
    for (int i = 0; i < depth + 5 && IntOf(state, "undoDepth", 0) > 0; ++i) {
      resumedRun.Send("tap-node Undo");
      resumedRun.Send("wait 0.4");
      if (!resumedRun.Dump(state)) return fail("undo after the resume: " + resumedRun.failure);
      std::string p = TableProblem(state);
      if (!p.empty()) return fail("undo after the resume: " + p);
    }
    if (IntOf(state, "undoDepth", -1) != 0)
      return fail("undo after the resume stopped at depth " + std::to_string(IntOf(state, "undoDepth", -1)));
    if (!SamePiles(EnginePiles(state), EnginePiles(dealt)))
      return fail("undoing every resumed step does not give the deal");
  }
  resumedRun.Send("quit");
  // An app that has not ended after 10 s is killed by Finish and returns 137, so a hang on
  // quitting is reported as a bad exit code.
  int code = resumedRun.Process().Finish(10000);
  std::string logged = ErrorsLogged(resumedRun.Process().Errors());
  if (code != 0)
    return fail("the resumed app ended with exit code " + std::to_string(code) + ": " +
                Run::Tail(resumedRun.Process().Errors()));
  if (!logged.empty()) return fail("after the resume: " + logged);
  // Reached only without a violation.
  fs::remove_all(dir);
  return outcome;
}

}  // namespace reliability
