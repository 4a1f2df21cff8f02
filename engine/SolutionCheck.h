#pragma once
// Plays the steps of a stored solution on a private copy of the dealt table and checks each by the
// rules of Klondike, independently of the engine's own move rules (so a damaged solution cannot get
// past them):
// - a moved card is face up; a waste or foundation card moves only from the top, a tableau card with
//   the run on it; nothing is put on the waste or the stock;
// - on the tableau: one rank lower and the other colour, or a king onto an empty pile;
// - on a foundation: a single card, the ace of the foundation's suit onto the empty foundation, then
//   the same suit one rank higher;
// - a turned card is a face-down tableau card that is uncovered, or is uncovered by the very next step;
// - a draw only with cards left in the stock: in draw one a single card, in draw three as many as a
//   turn shows (at most 3); a recycle only with the stock empty.
// Used by the solution replay of the table, `solitaire-cli replay` and `verify-deals`.

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"

#include <string>
#include <vector>

namespace solitaire {

class SolutionCheck {
 public:
  // Which draws are legal: those of draw one, of draw three, or of either (a replay that was not told).
  enum class Draw { One, Three, Either };

  // `deck` is a full deal (CalendarParser::CheckDeck); the table is dealt from a copy of it.
  SolutionCheck(const CardList& deck, Draw draw);

  // "" when the dealt position is legal (only the tableau tops face up), else what is wrong.
  std::string CheckDeal() const;
  // Plays step `index` of `steps`; "" when it was legal, else what is wrong (the table is then left
  // as it was before the step).
  std::string Play(const std::vector<ContractCommand>& steps, std::size_t index);
  // "" when all 52 cards lie on their foundations.
  std::string CheckEnd() const;
  // The first illegal step of `steps` from the dealt position, counted from 1, or 0 when every step
  // is legal; its reason in `why`.
  static int FirstIllegalStep(const CardList& deck, const std::vector<ContractCommand>& steps, Draw draw,
                              std::string& why);

  const Data& Table() const { return data; }

 private:
  static CardList CopyDeck(const CardList& deck);
  std::string PlayMove(const ContractCommand& step);
  std::string PlayTurn(const std::vector<ContractCommand>& steps, std::size_t index);
  std::string PlayDraw(int count);
  std::string PlayRecycle();

  Data data;
  Draw draw;
};

}  // namespace solitaire
