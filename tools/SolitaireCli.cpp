/*
 * Runs one command per call: the first argument picks a handler, which parses its options, does
 * the work with the engine's classes and writes to the output stream. Handlers report malformed
 * input by throwing, and the dispatcher turns that into a message and an exit code. It also
 * flushes the output after a handler returns and lets a failed write replace the handler's own
 * code. The two commands that run the deal maker differ in their count: one goes on until that
 * many distinct deals are solved, the other stops after that many attempts.
 */
#include "tools/SolitaireCli.h"

#include "engine/CalendarParser.h"
#include "engine/Data.h"
#include "engine/DealMaker.h"
#include "engine/Solitaire.h"
#include "engine/SolutionCheck.h"
#include "tools/DealFile.h"
#include "tools/DealVerifier.h"
#include "tools/ProveCommand.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace solitaire {

namespace {

using Error = DealFile::Error;

constexpr int MAX_COUNT = 10000000;
// A deal list is a few megabytes of lines of a few thousand characters: anything far beyond is not
// one, and is refused before it fills the memory.
constexpr std::size_t MAX_FILE_BYTES = 64u << 20;
constexpr std::size_t MAX_LINE_CHARS = 1u << 16;

// The whole file, or an Error when it is larger than MAX_FILE_BYTES or has a line longer than
// MAX_LINE_CHARS (read no further than that).
std::string ReadBounded(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error(path + ": cannot be read");
  std::string text;
  // Kept outside the read loop, so a line that crosses a chunk boundary is still counted whole.
  std::size_t lineLength = 0;
  int line = 1;
  char chunk[1 << 16];
  while (file) {
    // The last read usually comes up short and sets the stream's fail state, but gcount still
    // gives its bytes, so they are checked and appended before the loop ends.
    file.read(chunk, sizeof chunk);
    const std::streamsize got = file.gcount();
    for (std::streamsize i = 0; i < got; ++i) {
      if (chunk[i] == '\n') {
        lineLength = 0;
        // A '\r' before the '\n' counts too: 65536 characters pass, one more throws.
        ++line;
      } else if (++lineLength > MAX_LINE_CHARS) {
        throw Error(path + ": line " + std::to_string(line) + " is longer than " + std::to_string(MAX_LINE_CHARS) +
                    " characters");
      }
    }
    // Tested before appending, so the text never grows past the limit.
    if (text.size() + static_cast<std::size_t>(got) > MAX_FILE_BYTES)
      throw Error(path + ": larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB");
    text.append(chunk, static_cast<std::size_t>(got));
  }
  // Reaching the end sets failbit as well, so only badbit tells a real read error apart.
  if (file.bad()) throw Error(path + ": cannot be read");
  return text;
}

// The options of one command: `--name value` pairs and positional arguments.
struct Options {
  std::map<std::string, std::string> named;
  std::vector<std::string> positional;

  // Reads from index 1, after the command name. A repeated option keeps its last value, and an
  // argument without a leading "--" becomes positional, which the commands then limit for
  // themselves.
  static Options Parse(const std::vector<std::string>& args, const std::set<std::string>& known) {
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg.rfind("--", 0) != 0) {
        options.positional.push_back(arg);
        continue;
      }
      if (!known.count(arg)) throw Error(arg + ": unknown option");
      if (i + 1 >= args.size()) throw Error(arg + ": missing value");
      options.named[arg] = args[++i];
    }
    return options;
  }

  // The reference points into named, so it is valid only while this Options lives.
  const std::string& Required(const std::string& name) const {
    auto found = named.find(name);
    if (found == named.end()) throw Error(name + ": missing argument");
    return found->second;
  }

  std::optional<std::string> Optional(const std::string& name) const {
    auto found = named.find(name);
    if (found == named.end()) return std::nullopt;
    return found->second;
  }
};

// Gives true for one-card draw. The text must match exactly, so "01" is refused.
bool ParseDraw(const Options& options) {
  const std::string& draw = options.Required("--draw");
  if (draw == "1") return true;
  if (draw == "3") return false;
  throw Error("--draw: \"" + draw + "\" is neither 1 nor 3");
}

int ParseCount(const Options& options) {
  const std::string& text = options.Required("--count");
  int count = 0;
  if (!CalendarParser::ParseInt(text, count)) throw Error("--count: \"" + text + "\" is not a decimal number");
  if (count < 1 || count > MAX_COUNT) throw Error("--count: " + text + " is outside 1 … " + std::to_string(MAX_COUNT));
  return count;
}

std::uint64_t ParseSeed(const Options& options) {
  std::optional<std::string> text = options.Optional("--seed");
  // Both callers print the seed, so a run seeded from the clock can be repeated.
  if (!text) return Utils::ClockSeed();
  std::uint64_t seed = 0;
  bool digits = !text->empty() && text->find_first_not_of("0123456789") == std::string::npos;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seed);
  if (!digits || error != std::errc() || end != text->data() + text->size()) {
    throw Error("--seed: \"" + *text + "\" is not a decimal number from 0 to 18446744073709551615");
  }
  return seed;
}

void NoPositional(const Options& options) {
  if (!options.positional.empty()) throw Error("\"" + options.positional.front() + "\": unexpected argument");
}

// The deals go to out and the summary to err, so redirected output holds nothing but the asset.
int MakeDeals(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options = Options::Parse(args, {"--draw", "--count", "--seed"});
  NoPositional(options);
  bool oneCardSet = ParseDraw(options);
  int count = ParseCount(options);
  std::uint64_t seed = ParseSeed(options);
  DealMaker maker(oneCardSet, seed);
  std::set<std::string> made;
  long attempts = 0;
  // The count is of distinct solved deals, so attempts can run well past it: failed searches and
  // repeats both go round again.
  while (static_cast<int>(made.size()) < count) {
    ++attempts;
    DealMaker::Attempt attempt = maker.Next();
    if (!attempt.solved) continue;
    std::string cardLine = CalendarParser::DeckFormat(attempt.deal);
    if (!made.insert(cardLine).second) continue;  // every deal of an asset is distinct
    out << cardLine << "\r\n" << CalendarParser::SolutionCommandsFormat(attempt.solution) << "\r\n";
    // Without this the loop would go on solving deals that cannot be delivered. Run finds the
    // stream failed and returns its own write-failure code.
    if (!out) return SolitaireCli::EXIT_BAD_DEALS;  // the output cannot be written: Run says so
  }
  out.flush();
  err << "made " << count << " draw-" << (oneCardSet ? "one" : "three") << " deals from seed " << seed << " in "
      << attempts << " attempts\n";
  return SolitaireCli::EXIT_OK;
}

int VerifyDeals(const std::vector<std::string>& args, std::ostream& out) {
  Options options = Options::Parse(args, {"--draw"});
  if (options.positional.empty()) throw Error("FILE: missing argument");
  if (options.positional.size() > 1) throw Error("\"" + options.positional[1] + "\": unexpected argument");
  bool oneCardSet = ParseDraw(options);
  const std::string& path = options.positional.front();
  const std::string text = ReadBounded(path);
  std::vector<DealFile::Deal> deals;
  try {
    deals = DealFile::Parse(text);
  } catch (const Error& error) {
    // Parse sees only the text, so the path is put in front of its message here.
    throw Error(path + ": " + error.what());
  }
  int bad = 0;
  for (const DealFile::Deal& deal : deals) {
    DealVerifier::Result result = DealVerifier::Verify(deal.cards, deal.solution, oneCardSet);
    if (result.ok) continue;
    ++bad;
    out << "deal " << deal.number << " (line " << deal.line << "): ";
    // The step number says which stage failed. For a solution of 80 steps, 0 is the deal, 1 to 80
    // a step, and 81 the end check.
    if (result.step == 0) {
      out << "the deal: ";
    } else if (result.step <= static_cast<int>(deal.solution.size())) {
      out << "step " << result.step << " (" << deal.solution[static_cast<std::size_t>(result.step - 1)].ToString()
          << "): ";
    } else {
      out << "after the last step: ";
    }
    out << result.reason << "\n";
  }
  out << deals.size() << " deals, " << bad << " bad\n";
  return bad > 0 ? SolitaireCli::EXIT_BAD_DEALS : SolitaireCli::EXIT_OK;
}

int ReplaySteps(const std::vector<std::string>& args, std::ostream& out) {
  Options options = Options::Parse(args, {"--deal", "--steps", "--draw"});
  NoPositional(options);
  CardList cards = DealFile::ParseCards(options.Required("--deal"), "--deal");
  std::vector<ContractCommand> steps = DealFile::ParseSolution(options.Required("--steps"), "--steps");
  SolutionCheck::Draw draw = SolutionCheck::Draw::Either;
  if (options.Optional("--draw")) draw = ParseDraw(options) ? SolutionCheck::Draw::One : SolutionCheck::Draw::Three;
  // Every step is checked by the rules before the engine plays any: the engine plays what it is
  // told, so an illegal step would leave a table no game can reach.
  std::string why;
  // The result counts steps from 1, hence bad - 1 as the index; a result of 0 or less lets the
  // replay go on.
  if (int bad = SolutionCheck::FirstIllegalStep(cards, steps, draw, why); bad > 0) {
    throw Error("--steps, step " + std::to_string(bad) + " (" + steps[static_cast<std::size_t>(bad - 1)].ToString() +
                "): " + why);
  }
  Solitaire game(cards, steps);
  for (const ContractCommand& step : steps) {
    switch (step.action) {
      case ContractCommand::State::Move: game.Move(step.idFrom, step.idTo); break;
      case ContractCommand::State::TurnCard: game.TurnCard(step.idFrom); break;
      case ContractCommand::State::ReverseDeck: game.ReverseDeck(false); break;
      default:
        // One draw step is played as DrawCount() single shifts, so a count of 3 calls ShiftDeck
        // three times.
        for (int i = 0; i < step.DrawCount(); ++i) game.ShiftDeck();
        break;
    }
  }
  const Data::HolderArray& holder = game.GetTable()->Holder();
  out << "{\"piles\": {";
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    // The comma goes before every entry but the first, which keeps the JSON free of a trailing
    // one. A card with id 7 lying face up prints as [7, true].
    out << (c > 0 ? ", " : "") << "\"" << holder[c].id << "\": [";
    const CardList& pile = holder[c].element;
    for (std::size_t e = 0; e < pile.size(); ++e) {
      out << (e > 0 ? ", " : "") << "[" << pile[e]->id << ", " << (pile[e]->isOpened ? "true" : "false") << "]";
    }
    out << "]";
  }
  out << "}}\n";
  return SolitaireCli::EXIT_OK;
}

int Solve(const std::vector<std::string>& args, std::ostream& out) {
  Options options = Options::Parse(args, {"--draw", "--count", "--seed"});
  NoPositional(options);
  bool oneCardSet = ParseDraw(options);
  int count = ParseCount(options);
  std::uint64_t seed = ParseSeed(options);
  DealMaker maker(oneCardSet, seed);
  int solved = 0;
  long steps = 0;
  // A steady clock, so a change of the system time cannot distort the speed.
  auto start = std::chrono::steady_clock::now();
  // Here count limits the attempts, solved or not, so solved and failed add up to it.
  for (int i = 0; i < count; ++i) {
    DealMaker::Attempt attempt = maker.Next();
    if (!attempt.solved) continue;
    ++solved;
    steps += static_cast<long>(attempt.solution.size());
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // ParseCount refuses counts below 1, so the division is defined: 850 solved of 1000 prints
  // 85.0%.
  out << "draw " << (oneCardSet ? 1 : 3) << ", seed " << seed << ": " << count << " deals, " << solved << " solved, "
      << (count - solved) << " failed (" << std::fixed << std::setprecision(1) << 100.0 * solved / count
      << "% solved)\n";
  // The mean length covers solved deals only; with none solved it prints 0.0 instead of dividing
  // by zero.
  out << std::setprecision(0) << (seconds > 0 ? count / seconds : 0.0) << " deals per second, mean solution length "
      << std::setprecision(1) << (solved > 0 ? static_cast<double>(steps) / solved : 0.0) << " steps\n";
  return SolitaireCli::EXIT_OK;
}

}  // namespace

int SolitaireCli::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty()) throw Error("COMMAND: missing argument (make-deals, verify-deals, replay or solve)");
    const std::string& command = args.front();
    int code = 0;
    if (command == "make-deals") {
      code = MakeDeals(args, out, err);
    } else if (command == "verify-deals") {
      code = VerifyDeals(args, out);
    } else if (command == "replay") {
      code = ReplaySteps(args, out);
    } else if (command == "solve") {
      code = Solve(args, out);
    } else if (command == "prove") {
      code = ProveCommand::Run(args, out);
    } else {
      throw Error("\"" + command + "\": unknown command (make-deals, verify-deals, replay or solve)");
    }
    // Every write lands in the stream's buffer; the flush puts the rest out, and any write that
    // failed (a full disk, a closed pipe) leaves the stream failed.
    errno = 0;
    out.flush();
    // This check outranks the command's result: even a verify run that found bad deals ends here
    // when its report could not be written. errno was cleared before the flush, so a stale value
    // is not named as the cause.
    if (!out) {
      err << "solitaire-cli: cannot write the output" << (errno != 0 ? std::string(": ") + std::strerror(errno) : "")
          << "\n";
      return EXIT_WRITE_FAILED;
    }
    return code;
  } catch (const Error& error) {
    err << "solitaire-cli: " << error.what() << "\n";
    return EXIT_MALFORMED;
  } catch (const std::bad_alloc&) {
    err << "solitaire-cli: out of memory\n";
    return EXIT_MALFORMED;
  }
}

}  // namespace solitaire
