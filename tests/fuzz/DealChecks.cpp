#include "tests/fuzz/DealChecks.h"

#include <set>
#include <string>
#include <utility>

#include "commands/CommandBuilder.h"
#include "engine/CalendarParser.h"
#include "engine/FormatError.h"
#include "engine/Solitaire.h"
#include "tests/fuzz/FuzzCheck.h"

namespace solitaire::fuzz {

const char* const kRealCardLine =
    "3:3:0:1*40:1:3:0*42:3:3:1*41:2:3:0*25:12:1:0*32:6:2:1*22:9:1:0*27:1:2:0*5:5:0:0*15:2:1:1*24:11:1:0*"
    "35:9:2:0*10:10:0:0*49:10:3:0*51:12:3:1*21:8:1:0*29:3:2:0*44:5:3:0*45:6:3:0*11:11:0:0*52:13:3:1*"
    "28:2:2:0*30:4:2:0*33:7:2:0*6:6:0:0*43:4:3:0*48:9:3:0*20:7:1:1*16:3:1:0*47:8:3:0*36:10:2:0*1:1:0:0*"
    "46:7:3:0*39:13:2:0*19:6:1:0*34:8:2:0*8:8:0:0*50:11:3:0*18:5:1:0*17:4:1:0*37:11:2:0*23:10:1:0*"
    "14:1:1:0*2:2:0:0*4:4:0:0*38:12:2:0*31:5:2:0*7:7:0:0*12:12:0:0*9:9:0:0*26:13:1:0*13:13:0:0";

namespace {

// More steps than any stored solution has (the longest in the deal lists is about 200).
constexpr std::size_t kMaxReplaySteps = 600;

// The engine side of the game controller: forwards to the engine, sums the points.
class EngineManager : public IManagerBaseCommands {
 public:
  explicit EngineManager(Solitaire& engine) : solitaire(engine) {}
  void Move(int idFrom, int idTo) override { solitaire.Move(idFrom, idTo); }
  void TurnCard(int id) override { solitaire.TurnCard(id); }
  void ShiftDeck() override { solitaire.ShiftDeck(); }
  void UndoShiftDeck() override { solitaire.UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) override { solitaire.ReverseDeck(isOpenCard); }
  void Score(int points) override { score += points; }
  void SetThronCardMove(int id, bool isMoved) override { solitaire.SetThronCardMove(id, isMoved); }
  void SetCommunityCardMove(int id, bool isMoved) override { solitaire.SetCommunityCardMove(id, isMoved); }

  long long score = 0;

 private:
  Solitaire& solitaire;
};

// The view side during a replay on the engine alone: nothing is shown.
class NoView : public IViewBaseCommands {
 public:
  void Init(int, int, const std::array<int, 4>&, const std::array<int, 7>&, const CardList&,
            const DealContract&) override {}
  void Restart(const std::vector<int>&, std::function<void()> callback) override {
    if (callback) callback();
  }
  void MoveCard(int, int, bool, bool) override {}
  void TurnCard(int, bool) override {}
  void ShakeCard(int) override {}
  void BlinkCard(int) override {}
  void UnblinkAll() override {}
  int ShiftDeck(bool) override { return 0; }
  void TurnDeck(bool) override {}
};

// The table as text: every pile, bottom to top, "id+" face up and "id-" face down.
std::string TableText(const Solitaire& engine) {
  std::string text;
  for (const Conteiner& pile : engine.GetTable()->Holder()) {
    for (const CardPtr& card : pile.element) text += std::to_string(card->id) + (card->isOpened ? "+ " : "- ");
    text += "| ";
  }
  return text;
}

// 52 cards on the table, ids 1 … 52 once each; with `ordered`, every tableau pile's face-down cards
// under its face-up ones (not during a replay: a stored step may turn a card just before the step
// that uncovers it).
void CheckTable(const Solitaire& engine, const std::string& when, bool ordered) {
  std::set<int> ids;
  std::size_t count = 0;
  const auto& holder = engine.GetTable()->Holder();
  for (std::size_t c = 0; c < holder.size(); ++c) {
    bool faceUpSeen = false;
    for (const CardPtr& card : holder[c].element) {
      Require(card != nullptr, "a null card on the table " + when);
      ++count;
      ids.insert(card->id);
      Require(card->id >= 1 && card->id <= 52, "card id " + std::to_string(card->id) + " on the table " + when);
      if (ordered && c >= 5) {
        Require(!(faceUpSeen && !card->isOpened),
                "a face-down card over a face-up one in tableau pile " + std::to_string(c - 5) + " " + when);
        faceUpSeen = faceUpSeen || card->isOpened;
      }
    }
  }
  Require(count == 52 && ids.size() == 52,
          std::to_string(count) + " cards (" + std::to_string(ids.size()) + " distinct) on the table " + when);
}

}  // namespace

std::optional<CardList> ReadDeal(std::string_view cardLine) {
  CardList deck;
  try {
    deck = CalendarParser::DeckParse(cardLine);
  } catch (const FormatError&) {
    return std::nullopt;
  }
  // Whatever parses writes out and parses again the same.
  const std::string written = CalendarParser::DeckFormat(deck);
  Require(CalendarParser::DeckFormat(CalendarParser::DeckParse(written)) == written,
          "a card line does not read back as written");
  try {
    CalendarParser::CheckDeck(deck);
  } catch (const FormatError&) {
    return std::nullopt;
  }
  Require(deck.size() == 52, "an accepted deal of " + std::to_string(deck.size()) + " cards");
  std::set<int> ids;
  std::set<std::pair<int, int>> faces;
  for (const CardPtr& card : deck) {
    Require(card->id >= 1 && card->id <= 52, "an accepted deal with card id " + std::to_string(card->id));
    Require(card->rank >= 1 && card->rank <= 13 && card->suit >= 0 && card->suit <= 3,
            "an accepted deal with an impossible card");
    ids.insert(card->id);
    faces.insert({card->rank, card->suit});
  }
  Require(ids.size() == 52 && faces.size() == 52, "an accepted deal with a card twice");
  return deck;
}

std::optional<std::vector<ContractCommand>> ReadSolution(std::string_view solutionLine) {
  std::vector<ContractCommand> steps;
  try {
    steps = CalendarParser::SolutionCommandsParse(solutionLine);
  } catch (const FormatError&) {
    return std::nullopt;
  }
  const std::string written = CalendarParser::SolutionCommandsFormat(steps);
  Require(CalendarParser::SolutionCommandsParse(written) == steps, "a solution line does not read back as written");
  return steps;
}

void ReplaySolution(const CardList& deck, const std::vector<ContractCommand>& steps, bool isOneCard) {
  CardList copy;
  for (const CardPtr& card : deck) copy.push_back(card->Copy());
  std::vector<ContractCommand> replayed(steps.begin(),
                                        steps.begin() + static_cast<long>(std::min(steps.size(), kMaxReplaySteps)));
  Solitaire engine(std::move(copy), replayed);
  CheckTable(engine, "as dealt", true);
  const std::string dealt = TableText(engine);
  engine.GetHints();

  EngineManager manager(engine);
  NoView view;
  ManagerUtils::CommandBuilder builder(engine, manager, view);
  CommandList commands = builder.ConvertContractCommandToICommand(engine.GetSolution(), isOneCard);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    commands[i]->execute();
    CheckTable(engine, "after replayed step " + std::to_string(i + 1), false);
  }
  engine.GetHints();
  engine.IsComplete();
  // Undone step by step: each step's way back was taken when the list was made, so the table need
  // not return to the deal, but every card stays on it once.
  for (std::size_t i = commands.size(); i-- > 0;) {
    commands[i]->unexecute();
    CheckTable(engine, "after undoing replayed step " + std::to_string(i + 1), false);
  }
  engine.Restart();
  CheckTable(engine, "after a restart", true);
  Require(TableText(engine) == dealt, "a restart does not return the deal");
}

void ReadDealLines(std::string_view cardLine, std::string_view solutionLine, bool isOneCard) {
  std::optional<CardList> deck = ReadDeal(cardLine);
  if (!deck) return;  // the game draws another deal
  std::optional<std::vector<ContractCommand>> steps = ReadSolution(solutionLine);
  if (!steps) return;  // the same
  ReplaySolution(*deck, *steps, isOneCard);
}

}  // namespace solitaire::fuzz
