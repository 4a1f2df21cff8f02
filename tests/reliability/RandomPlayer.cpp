#include "tests/reliability/RandomPlayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "tests/reliability/DumpReading.h"
#include "tests/reliability/HarnessOptions.h"
#include "tests/support/DriverDump.h"
#include "tests/support/SolutionInput.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr int kHolders[] = {-100, -300, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};

std::string Join(const std::vector<platform::LogCapture::Line>& lines, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].level == platform::LogLevel::Error) text += "error logged: " + lines[i].text + "; ";
  return text;
}

}  // namespace

std::string Describe(const Violation& v) {
  std::ostringstream text;
  text << "violation: seed " << v.seed << ", step " << v.step << ", line '" << v.line << "': " << v.what
       << " (replay: solitaire-soak --seed " << v.seed << " --replay-to " << v.step << ")";
  return text.str();
}

RandomPlayer::RandomPlayer(std::uint64_t seed, PlayOptions options)
    : seed_(seed),
      options_(std::move(options)),
      random_(seed * 0x9E3779B97F4A7C15ull + 1),
      followSolution_(seed % 4 == 0) {}

int RandomPlayer::Pick(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
bool RandomPlayer::Chance(double p) { return static_cast<double>(random_() % 1000000) < p * 1e6; }

std::string RandomPlayer::NextLine(const State& state, StepFacts& facts) {
  std::vector<int> open, all, tops;
  const Piles* piles = ViewPiles(state);
  if (piles)
    for (int holder : testsupport::kDumpHolders) {  // the dump's order: a seed plays the same game
      auto it = piles->find(holder);
      if (it == piles->end()) continue;
      const testsupport::Pile& cards = it->second;
      for (const auto& card : cards) {
        all.push_back(card.id);
        if (card.faceUp) open.push_back(card.id);
      }
      tops.push_back(cards.empty() ? holder : cards.back().id);
    }
  std::vector<std::string> hudButtons = UsableHudButtons(state);
  std::vector<std::string> windowButtons = Labels(state, "dialog/buttons", false);
  for (const auto& l : Labels(state, "result/buttons", false)) windowButtons.push_back(l);
  for (const auto& l : Labels(state, "hud/menu", true)) windowButtons.push_back(l);
  bool covered = WindowOpen(state);
  auto any = [this](const std::vector<int>& ids) {
    return std::to_string(ids[static_cast<std::size_t>(Pick(static_cast<int>(ids.size())))]);
  };
  auto x = [this] { return std::to_string(Pick(kWidth + 200) - 100); };
  auto y = [this] { return std::to_string(Pick(kHeight + 200) - 100); };

  // Any tap may reach a window's or the HUD's button: only the lines aimed at the table alone are
  // known not to start a game or undo.
  facts.mayReset = covered || SolutionRunning(state);
  std::vector<std::pair<double, std::function<std::string()>>> mix;
  auto add = [&mix](double weight, std::function<std::string()> make) { mix.emplace_back(weight, std::move(make)); };
  if (!open.empty()) add(22, [&] { return "tap-card " + any(open); });
  if (!all.empty()) add(4, [&] { return "tap-card " + any(all); });
  if (!open.empty())
    add(16, [&] {
      std::string target = Chance(0.5) ? std::to_string(kHolders[Pick(13)]) : any(tops);
      return "drag-card " + any(open) + " " + target;
    });
  if (!all.empty()) add(2, [&] { return "drag-card " + any(all) + " " + any(tops); });
  add(12, [] { return std::string("tap-card -100"); });
  add(4, [&] {
    facts.mayReset = facts.undo = true;
    return "tap " + x() + " " + y();
  });
  add(3, [&] {
    facts.mayReset = facts.undo = true;
    return "drag " + x() + " " + y() + " " + x() + " " + y() + " " + std::to_string(0.05 + Pick(10) * 0.05);
  });
  add(5, [&] {
    facts.undo = true;
    return std::string("tap-node Undo");
  });
  add(2, [&] {
    facts.undo = true;
    return std::string("shortcut undo");
  });
  add(3, [&] { return std::string(Chance(0.5) ? "tap-node Hints" : "shortcut hint"); });
  add(1, [] { return std::string("shortcut draw"); });
  std::vector<std::string> others;
  for (const auto& label : hudButtons)
    if (label != "Back") others.push_back(label);
  if (!others.empty())
    add(5, [&] {
      facts.mayReset = facts.undo = true;
      return "tap-text " + others[static_cast<std::size_t>(Pick(static_cast<int>(others.size())))];
    });
  if (others.size() < hudButtons.size())
    add(0.4, [&] {
      facts.mayReset = facts.undo = true;
      return std::string("tap-text Back");
    });
  for (const auto& label : hudButtons)
    if (label == "Auto") add(6, [] { return std::string("tap-node AutoComplete"); });
  if (!windowButtons.empty())
    add(covered ? 45 : 6, [&] {
      facts.mayReset = facts.undo = true;
      return "tap-text " + windowButtons[static_cast<std::size_t>(Pick(static_cast<int>(windowButtons.size())))];
    });
  add(covered ? 3 : 0.4, [&] {
    facts.mayReset = facts.undo = true;
    return std::string("key back");
  });
  add(1, [&] {
    facts.mayReset = true;
    return std::string("shortcut new");
  });
  add(0.6, [&] {
    facts.mayReset = facts.undo = true;
    return BoolOf(state, "screen/portrait", true) ? "resize " + std::to_string(kHeight) + " " + std::to_string(kWidth)
                                                  : "resize " + std::to_string(kWidth) + " " + std::to_string(kHeight);
  });

  // A game that follows the deal's stored solution plays its next step most of the time, among
  // input that leaves the table as it is (hints, waits, refused drags), so it reaches the win.
  if (followSolution_ && !covered && Chance(0.7)) {
    std::string solution = StringOf(state, "settings/data2", "");
    if (solution != solutionText_) {
      solutionText_ = solution;
      solutionLines_.clear();
      nextSolutionLine_ = 0;
      for (auto& step : testsupport::SolutionInput(solution)) solutionLines_.push_back(std::move(step.line));
    }
    if (FreshDeal(state) && CounterOf(state, "moves") == 0) nextSolutionLine_ = 0;
    // A step refused (input comes in while cards still move) is played again.
    if (solutionStepDepth_ >= 0 && IntOf(state, "undoDepth", 0) <= solutionStepDepth_ && nextSolutionLine_ > 0)
      --nextSolutionLine_;
    solutionStepDepth_ = -1;
    if (nextSolutionLine_ < solutionLines_.size()) {
      solutionStepDepth_ = IntOf(state, "undoDepth", 0);
      return solutionLines_[nextSolutionLine_++];
    }
  }
  std::vector<int> closed;  // (the lines are made below, after this block)
  if (followSolution_ && !covered) {
    mix.clear();
    add(3, [] { return std::string("tap-node Hints"); });
    add(1, [] { return std::string("shortcut hint"); });
    for (const auto& label : hudButtons)
      if (label == "Auto") add(6, [] { return std::string("tap-node AutoComplete"); });
    // Face-down tableau cards only: a press on the stock is a draw.
    for (int holder : kTableau)
      if (piles && piles->count(holder))
        for (const auto& card : piles->at(holder))
          if (!card.faceUp) closed.push_back(card.id);
    if (!closed.empty()) add(2, [&] { return "drag-card " + any(closed) + " " + any(tops); });
  }

  double total = 0;
  for (const auto& [weight, make] : mix) total += weight;
  double at = static_cast<double>(random_() % 1000000) / 1e6 * total;
  for (const auto& [weight, make] : mix) {
    if (at < weight) return make();
    at -= weight;
  }
  return mix.back().second();
}

std::string RandomPlayer::TimingLine() {
  int kind = Pick(100);
  if (followSolution_ && kind < 35) return "wait 0.4";
  if (kind < 35) return "";                                             // the next input at once
  if (kind < 65) return "frames " + std::to_string(1 + Pick(3));        // mid-animation
  if (kind < 90) return "wait " + std::to_string(0.1 + Pick(6) * 0.1);  // about one move's time
  if (kind < 99) return "wait " + std::to_string(1 + Pick(3));          // the card lands, the game settles
  return "wait 11";                                                     // the idle hint, the time penalty
}

GameResult RandomPlayer::Play(const fs::path& dataDir) {
  GameResult result;
  fs::remove_all(dataDir);
  platform::LogCapture capture(true);
  std::ostringstream out, err;
  {
    std::unique_ptr<solitaire::HeadlessSession> session =
        std::make_unique<solitaire::HeadlessSession>(SessionOptionsFor(dataDir, seed_), out, err);
    std::size_t logSeen = 0;
    std::optional<Piles> deal;  // the engine's piles of the current deal, as dealt
    bool dealKnown = false;     // the undo stack leads back to `deal`
    bool quit = false;          // the app has left (the back key with nothing open)
    // The game a solution replay was started from. The replay lays the deal out again on the table
    // but forgets nothing, and saves none of its own steps: the saved game stays the one the player
    // left for it until the player places a card again or a deal is laid out afresh (each way to a
    // new deal or a restart, the replay's closing choices among them, saves that deal or forgets the
    // game first). The way to the menu or the calendar stops the replay and lays the deal out again
    // as the replay's restart did, keeping the game too, so a start brings that game back.
    struct ReplayOrigin {
      bool active = false;        // a replay began since the player's last placement
      std::optional<State> game;  // that game at rest, as saved; none when it was left mid-move
      bool menuSince = false;     // the way to the menu was taken since (it empties the undo history)
      // A deal may have been laid out afresh since, outside the replay: a dealt table seen while no
      // replay runs (the replay's own restart, stopped under the menu before its first step, looks
      // the same, so this only allows a fresh deal at the next start, it never expects one).
      bool relaid = false;
    } replay;

    auto dump = [&](int step, const std::string& line, State& into) -> bool {
      try {
        into = testsupport::ReadDump(session->GetDriver());
        return true;
      } catch (const std::exception& e) {
        result.violations.push_back({seed_, step, line, std::string("the dump failed: ") + e.what()});
        return false;
      }
    };
    // `before` null: the first state of a run.
    auto check = [&](int step, const std::string& line, const State* before, const State& after,
                     const StepFacts& facts) {
      std::string problem = TableProblem(after);
      if (before) problem += CountersProblem(*before, after, facts);
      auto lines = capture.Lines();
      problem += Join(lines, logSeen);
      logSeen = lines.size();
      if (!problem.empty()) result.violations.push_back({seed_, step, line, problem});
      return problem.empty();
    };
    auto track = [&](const State& s) {
      // A new deal or restart being laid out: the deal is known again once it is seen at rest.
      if (SolutionRunning(s) || (CounterOf(s, "moves") == 0 && IntOf(s, "undoDepth", -1) == 0)) dealKnown = false;
      if (Settled(s) && CounterOf(s, "moves") == 0 && IntOf(s, "undoDepth", -1) == 0 && FreshDeal(s)) {
        deal = s.hasEngine ? std::optional<Piles>(s.engine) : std::nullopt;
        dealKnown = true;
      }
      if (s.isGameWin) result.won = true;
    };
    auto followReplay = [&](const State& before, const State& after) {
      auto placedIn = [](const State& s) { return IntOf(s, "undoDepth", 0) > 0 || CounterOf(s, "moves") > 0; };
      bool menuShown = BoolOf(after, "menu/shown", false);
      if (SolutionRunning(after)) {
        if (!replay.active && !SolutionRunning(before) && placedIn(before) && !before.isGameWin) {
          // (A replay begun from a dealt, untouched table leaves that deal saved: the fresh-deal
          // check below holds as it is.)
          replay = {};
          replay.active = true;
          if (Settled(before)) replay.game = before;
        }
      } else if (replay.active && placedIn(after)) {
        replay = {};
      } else if (replay.active && (after.viewBusy || (Settled(after) && FreshDeal(after)))) {
        replay.relaid = true;
      }
      if (replay.active && menuShown && !BoolOf(before, "menu/shown", false)) replay.menuSince = true;
    };
    auto run = [&](const std::string& line) {
      if (line.empty() || quit) return;
      if (options_.trace) *options_.trace << line << "\n";
      switch (session->GetDriver().Execute(line)) {
        case platform::Driver::Outcome::Failed: ++result.refused; break;
        case platform::Driver::Outcome::Quit: quit = true; break;
        default: break;
      }
    };
    // The app left: it is started again on the same data folder, as the player would, and must
    // show the game it left (or, before anything was placed, a fresh deal).
    auto restart = [&](int step, const std::string& line, const State& left, State& resumed) -> bool {
      session.reset();
      quit = false;
      session = std::make_unique<solitaire::HeadlessSession>(SessionOptionsFor(dataDir, seed_ + 1), out, err);
      if (options_.trace) *options_.trace << "# the app left and was started again\n";
      run("wait 2.5");
      for (int i = 0; i < 15; ++i) {
        if (!dump(step, line + " (started again)", resumed)) return false;
        if (Settled(resumed)) break;
        run("wait 0.5");
      }
      if (!check(step, line + " (started again)", nullptr, resumed, {})) return false;
      bool placed = IntOf(left, "undoDepth", 0) > 0 || CounterOf(left, "moves") > 0;
      std::string problem;
      if (!Settled(resumed)) {
        problem = "the table is not ready 10 s after the start; ";
      } else if (replay.active) {
        // The solution's replay is not the player's game: leaving during it, or under the menu after
        // it, brings back the game the replay was started from (unless that game was left mid-move).
        if (replay.game) {
          State expected = *replay.game;
          if (replay.menuSince) expected.undoDepth = 0;
          std::string d = ResumeDifference(resumed, expected);
          bool freshDeal =
              FreshDeal(resumed) && IntOf(resumed, "undoDepth", -1) == 0 && CounterOf(resumed, "moves") == 0;
          if (!d.empty() && !(replay.relaid && freshDeal))
            problem += "the game a solution replay was started from is not resumed, it differs in: " + d;
        }
      } else if (Settled(left) && placed && !SolutionRunning(left) && !left.isGameWin) {
        std::string d = ResumeDifference(resumed, left);
        if (!d.empty()) {
          problem += "the resumed game differs from the game left in: " + d;
        }
      } else if (!placed && !SolutionRunning(left) &&
                 (IntOf(resumed, "undoDepth", -1) != 0 || CounterOf(resumed, "moves") != 0)) {
        problem += "a game left before any placement is not resumed as a fresh deal; ";
      }
      replay = {};
      if (!problem.empty()) {
        auto brief = [](const State& j) {
          return CountersText(j) + " undo " + std::to_string(IntOf(j, "undoDepth", -1));
        };
        problem += "left " + brief(left) + ", resumed " + brief(resumed);
        result.violations.push_back({seed_, step, line + " (started again)", problem});
      }
      if (!(Settled(left) && placed && SamePiles(EnginePiles(resumed), EnginePiles(left)))) dealKnown = false;
      track(resumed);
      ++result.restarts;
      return problem.empty();
    };

    State state;
    if (!dump(-1, "", state) || !check(-1, "", nullptr, state, {})) return result;
    track(state);
    // A game that follows the solution needs about two steps per solution step to reach the win.
    const int steps = followSolution_ && options_.stopAfterStep < 0 ? options_.steps * 2 : options_.steps;
    for (int step = 0; step < steps; ++step) {
      StepFacts facts;
      std::string line = NextLine(state, facts);
      std::string timing = TimingLine();
      if (options_.trace) *options_.trace << "# step " << step << "\n";
      run(line);
      run(timing);
      std::string both = timing.empty() ? line : line + " / " + timing;
      State next;
      if (!dump(step, both, next) || !check(step, both, &state, next, facts)) break;
      track(next);
      followReplay(state, next);
      // The way to the menu empties the undo history while the game goes on (the rules' own
      // choice): undoing everything can no longer reach the deal, and a resume must not bring the
      // history back (the resume check above compares the undo depth exactly).
      if (HistoryCut(state, next)) dealKnown = false;
      if (quit) {
        State resumed;
        if (!restart(step, both, next, resumed)) break;
        next = std::move(resumed);
      }
      state = std::move(next);
      if (options_.trace)
        *options_.trace << "#   undo depth " << IntOf(state, "undoDepth", -1) << ", counters " << CountersText(state)
                        << (Settled(state) ? "" : ", not at rest") << "\n";
      result.steps = step + 1;
      if (step == options_.stopAfterStep) {
        result.lastState = state;
        return result;
      }
    }
    if (!result.violations.empty()) {
      result.lastState = state;
      return result;
    }

    // The end of the game: the windows closed, then every step undone back to the deal.
    const int undoStep = steps;
    run("wait 2");
    if (!dump(undoStep, "wait 2", state)) return result;
    for (int attempt = 0; attempt < 6 && (WindowOpen(state) || SolutionRunning(state)); ++attempt) {
      run(SolutionRunning(state) && !WindowOpen(state) ? "tap-node SolutionExit" : "key back");
      run("wait 1");
      State next;
      if (!dump(undoStep, "closing the windows", next) ||
          !check(undoStep, "closing the windows", &state, next, {true, true}))
        return result;
      track(next);
      followReplay(state, next);
      if (quit) {
        State resumed;
        if (!restart(undoStep, "closing the windows", next, resumed)) return result;
        next = std::move(resumed);
      }
      state = std::move(next);
    }
    if (options_.undoAtEnd && dealKnown && !WindowOpen(state) && !SolutionRunning(state) && !state.isGameWin &&
        Settled(state)) {
      int depth = IntOf(state, "undoDepth", 0);
      for (int i = 0; i < depth + 10 && IntOf(state, "undoDepth", 0) > 0; ++i) {
        std::string line = i % 2 ? "shortcut undo" : "tap-node Undo";
        run(line);
        run("wait 0.4");
        State next;
        if (!dump(undoStep, line, next) ||
            !check(undoStep, line + " (undo of everything)", &state, next, {true, false}))
          return result;
        state = std::move(next);
      }
      if (IntOf(state, "undoDepth", -1) == 0 && Settled(state)) {
        result.undoChecked = true;
        if (!SamePiles(EnginePiles(state), deal ? &*deal : nullptr))
          result.violations.push_back({seed_, undoStep, "undo of everything",
                                       "the table after undoing every step " + testsupport::Describe(state.engine) +
                                           " is not the deal " + (deal ? testsupport::Describe(*deal) : "(none)")});
      } else {
        result.violations.push_back({seed_, undoStep, "undo of everything",
                                     "undo stopped at depth " + std::to_string(IntOf(state, "undoDepth", -1))});
      }
    }
    result.lastState = state;
  }
  fs::remove_all(dataDir);
  return result;
}

}  // namespace reliability
