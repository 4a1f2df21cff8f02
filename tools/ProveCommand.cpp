/*
 * Builds a list of deals, either the one given on the command line or a series drawn from a seed,
 * and searches each for a win within a time budget. Options are parsed and checked first, so
 * malformed input throws before a search starts. The deals then pass one by one through a shared
 * solver; each prints its line and adds its time and verdict to running tallies, from which the
 * totals are printed at the end. Steps given with a deal are verified while the list is built,
 * because the later replay does not check them.
 */
#include "tools/ProveCommand.h"

#include "engine/CalendarParser.h"
#include "engine/Data.h"
#include "engine/ProofSolver.h"
#include "engine/Solitaire.h"
#include "tools/DealFile.h"
#include "tools/DealVerifier.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <set>

namespace solitaire {

namespace {

using Error = DealFile::Error;
using Verdict = ProofSolver::Verdict;

// The --count error text spells this limit out, so change both together. The limit also keeps deal
// numbers within int.
constexpr int MAX_COUNT = 1000000;
constexpr int VEGAS_RECYCLES = 2;  // recycles a Vegas game allows
constexpr std::int64_t DEFAULT_BUDGET_MS = 1000;

struct Arguments {
  std::map<std::string, std::string> named;
  bool vegas = false;

  Arguments(const std::vector<std::string>& args) {
    static const std::set<std::string> valued = {"--draw", "--count", "--seed", "--budget-ms",
                                                 "--deal", "--steps", "--asset"};
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--vegas") {
        vegas = true;
        continue;
      }
      if (arg.rfind("--", 0) != 0) throw Error("\"" + arg + "\": unexpected argument");
      if (!valued.count(arg)) throw Error(arg + ": unknown option");
      if (i + 1 >= args.size()) throw Error(arg + ": missing value");
      // emplace leaves an existing entry alone and reports false, so a repeated option is refused
      // instead of overriding the first.
      if (!named.emplace(arg, args[i + 1]).second) throw Error(arg + ": given twice");
      ++i;
    }
  }

  std::optional<std::string> Get(const std::string& name) const {
    auto found = named.find(name);
    if (found == named.end()) return std::nullopt;
    return found->second;
  }
};

// The digit check refuses empty text, signs and spaces; from_chars then refuses what does not fit
// 64 bits. So "007" gives 7, while "18446744073709551616", one above the largest value, throws.
std::uint64_t ParseUnsigned(const std::string& text, const std::string& name) {
  std::uint64_t value = 0;
  bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!digits || error != std::errc() || end != text.data() + text.size()) {
    throw Error(name + ": \"" + text + "\" is not a decimal number");
  }
  return value;
}

struct Deal {
  int number = 0;
  CardList cards;                      // the deal, in card-line order
  std::vector<ContractCommand> given;  // steps played before the search
};

// State kept over all deals of one command: a single solver, the tallies and the open asset.
// ProveCommand::Run writes this type with its namespace because there the plain name means the
// method itself.
struct Run {
  bool oneCardSet = true;
  ProofSolver::Options options;
  ProofSolver solver;
  std::vector<double> times;
  int counts[3] = {0, 0, 0};  // winnable, not winnable, undecided
  std::ofstream asset;

  // Searches one deal (after its given steps) and prints its line.
  void Prove(const Deal& deal, int recyclesLeft, std::ostream& out) {
    CardList copies;
    // The game turns and moves cards, while deal.cards is formatted below as the starting deal, so
    // the game plays on copies.
    for (const CardPtr& card : deal.cards) copies.push_back(card->Copy());
    Solitaire game(std::move(copies), {});
    // No legality check happens here; ProveCommand::Run has already passed the steps through
    // DealVerifier. The search then starts from the table they leave.
    for (const ContractCommand& step : deal.given) {
      switch (step.action) {
        case ContractCommand::State::Nothing: break;
        case ContractCommand::State::Move: game.Move(step.idFrom, step.idTo); break;
        case ContractCommand::State::TurnCard: game.TurnCard(step.idFrom); break;
        case ContractCommand::State::ReverseDeck: game.ReverseDeck(false); break;
        default:
          for (int i = 0; i < step.DrawCount(); ++i) game.ShiftDeck();
          break;
      }
    }
    // A copy, so the recycles left for this deal do not change the options that Totals reads.
    ProofSolver::Options searchOptions = options;
    searchOptions.recyclesLeft = recyclesLeft;
    ProofSolver::Result result = solver.Solve(game.GetTable()->Holder(), searchOptions);
    times.push_back(result.milliseconds);
    // The verdict's numeric value is the index, so the enumerators must stay in the order of
    // counts: 0 winnable, 1 not winnable, 2 undecided.
    ++counts[static_cast<int>(result.verdict)];
    out << "deal " << deal.number << ": " << ProofSolver::ToString(result.verdict);
    if (result.verdict == Verdict::Undecided) out << " (" << ProofSolver::ToString(result.stop) << ")";
    out << ", " << std::fixed << std::setprecision(1) << result.milliseconds << " ms, " << result.nodes << " positions";
    if (result.verdict == Verdict::Winnable) {
      std::vector<ContractCommand> whole = deal.given;
      whole.insert(whole.end(), result.steps.begin(), result.steps.end());
      std::string cardLine = CalendarParser::DeckFormat(deal.cards);
      std::string solutionLine = CalendarParser::SolutionCommandsFormat(whole);
      out << ", " << result.steps.size() << " steps\n  deal " << cardLine << "\n  steps " << solutionLine;
      if (asset.is_open()) asset << cardLine << "\r\n" << solutionLine << "\r\n";
    }
    out << "\n";
  }

  void Totals(std::ostream& out) {
    int total = counts[0] + counts[1] + counts[2];
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // Picks the time at a share of the sorted list; adding 0.5 before the cast rounds to the
    // closest index. With 4 times the median is index 0.5 * 3 + 0.5 = 2, and with 100 the 99th
    // percentile is 98.51, cut to 98.
    auto at = [&](double share) {
      if (sorted.empty()) return 0.0;
      std::size_t index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
      return sorted[std::min(index, sorted.size() - 1)];
    };
    out << std::fixed << std::setprecision(1);
    // Vegas is recognised by a recycle allowance of 0 or more, which needs UNLIMITED_RECYCLES to
    // be negative.
    out << "draw " << (oneCardSet ? 1 : 3) << (options.recyclesLeft >= 0 ? ", Vegas" : "") << ": " << total
        << " deals, " << counts[0] << " winnable, " << counts[1] << " not winnable, " << counts[2] << " undecided; "
        << (total > 0 ? 100.0 * (counts[0] + counts[1]) / total : 0.0) << "% decided, "
        << (total > 0 ? 100.0 * counts[0] / total : 0.0) << "% winnable\n";
    out << std::setprecision(2) << "time per deal: median " << at(0.5) << " ms, 99th percentile " << at(0.99)
        << " ms, longest " << (sorted.empty() ? 0.0 : sorted.back()) << " ms; memory of one search "
        << std::setprecision(1) << static_cast<double>(solver.MemoryBytes()) / (1 << 20) << " MB (table "
        << static_cast<double>(solver.TableBytes()) / (1 << 20) << " MB)\n";
  }
};

}  // namespace

int ProveCommand::Run(const std::vector<std::string>& args, std::ostream& out) {
  Arguments arguments(args);
  std::optional<std::string> draw = arguments.Get("--draw");
  if (!draw) throw Error("--draw: missing argument");
  if (*draw != "1" && *draw != "3") throw Error("--draw: \"" + *draw + "\" is neither 1 nor 3");

  std::optional<std::string> dealLine = arguments.Get("--deal");
  std::optional<std::string> countText = arguments.Get("--count");
  if (dealLine && countText) throw Error("--count: not with --deal");
  if (!dealLine && !countText) throw Error("--count: missing argument (or --deal)");
  if (!dealLine && arguments.Get("--steps")) throw Error("--steps: only with --deal");
  if (dealLine && arguments.Get("--seed")) throw Error("--seed: only with --count");

  ::solitaire::Run run;
  run.oneCardSet = *draw == "1";
  run.options.isOneCardSet = run.oneCardSet;
  run.options.recyclesLeft = arguments.vegas ? VEGAS_RECYCLES : ProofSolver::UNLIMITED_RECYCLES;
  run.options.timeBudgetMs = DEFAULT_BUDGET_MS;
  if (std::optional<std::string> budget = arguments.Get("--budget-ms")) {
    std::uint64_t ms = ParseUnsigned(*budget, "--budget-ms");
    if (ms < 1 || ms > 86400000) throw Error("--budget-ms: " + *budget + " is outside 1 … 86400000");
    run.options.timeBudgetMs = static_cast<std::int64_t>(ms);
  }

  // Entry i of both lists belongs to the same deal, so both branches below fill them in pairs.
  std::vector<Deal> deals;
  std::vector<int> recycles;
  if (dealLine) {
    Deal deal;
    deal.number = 1;
    deal.cards = DealFile::ParseCards(*dealLine, "--deal");
    if (std::optional<std::string> steps = arguments.Get("--steps")) {
      deal.given = DealFile::ParseSolution(*steps, "--steps");
      DealVerifier::Result check = DealVerifier::Verify(deal.cards, deal.given, run.oneCardSet);
      if (!check.ok && check.step == 0) throw Error("--deal, " + check.reason);
      // A failure of the end check, numbered steps + 1, is accepted: given steps need not clear
      // the table. With 3 steps, 1 to 3 throw and 4 passes.
      if (!check.ok && check.step <= static_cast<int>(deal.given.size())) {
        throw Error("--steps, step " + std::to_string(check.step) + " (" +
                    deal.given[static_cast<std::size_t>(check.step - 1)].ToString() + "): " + check.reason);
      }
    } else {
      DealVerifier::Result check = DealVerifier::Verify(deal.cards, {}, run.oneCardSet);
      if (!check.ok && check.step == 0) throw Error("--deal, " + check.reason);
    }
    int left = run.options.recyclesLeft;
    if (arguments.vegas) {
      int used = 0;
      // Recycles among the given steps use up the Vegas allowance: one leaves 2 - 1 = 1 for the
      // search, a third throws.
      for (std::size_t i = 0; i < deal.given.size(); ++i) {
        if (deal.given[i].action != ContractCommand::State::ReverseDeck) continue;
        if (++used > VEGAS_RECYCLES) {
          throw Error("--steps, step " + std::to_string(i + 1) + ": a recycle beyond the two that Vegas allows");
        }
      }
      left = VEGAS_RECYCLES - used;
    }
    deals.push_back(std::move(deal));
    recycles.push_back(left);
  } else {
    std::uint64_t count = ParseUnsigned(*countText, "--count");
    if (count < 1 || count > MAX_COUNT) throw Error("--count: " + *countText + " is outside 1 … 1000000");
    std::optional<std::string> seedText = arguments.Get("--seed");
    // The seed is printed even when it comes from the clock, so the run can be repeated with
    // --seed.
    std::uint64_t seed = seedText ? ParseUnsigned(*seedText, "--seed") : Utils::ClockSeed();
    out << "draw " << *draw << (arguments.vegas ? ", Vegas" : "") << ", " << count << " random deals from seed " << seed
        << ", " << run.options.timeBudgetMs << " ms each at most\n";
    Utils seeds(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
      // Each table gets its own generator, seeded from the sequence, so the random numbers one
      // deal uses cannot shift the next.
      Data table{Utils(seeds.NextSeed())};
      Deal deal;
      deal.number = static_cast<int>(i) + 1;
      deal.cards = table.GetStartingCards();
      deals.push_back(std::move(deal));
      recycles.push_back(run.options.recyclesLeft);
    }
  }

  if (std::optional<std::string> path = arguments.Get("--asset")) {
    // Opened before the first search, so an unwritable path ends the command without spending
    // search time. Binary mode keeps the CRLF line ends as written.
    run.asset.open(*path, std::ios::binary);
    if (!run.asset) throw Error("--asset: " + *path + " cannot be written");
  }
  for (std::size_t i = 0; i < deals.size(); ++i) {
    run.Prove(deals[i], recycles[i], out);
    out.flush();
  }
  run.Totals(out);
  return 0;
}

}  // namespace solitaire
