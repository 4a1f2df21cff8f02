#pragma once
// The operations by which the engine-side commands change the rules engine and the score. The game
// controller implements them by forwarding to the engine facade and to the scoring; it also decides
// to ignore the engine-changing ones while a saved game is being restored.

namespace solitaire {

class IManagerBaseCommands {
 public:
  virtual ~IManagerBaseCommands() = default;
  // The engine moves card idFrom, with the cards on it, onto the pile of idTo.
  virtual void Move(int idFrom, int idTo) = 0;
  // The engine flips the face state of the card.
  virtual void TurnCard(int id) = 0;
  // The engine draws one card from the stock.
  virtual void ShiftDeck() = 0;
  // The engine takes one draw back.
  virtual void UndoShiftDeck() = 0;
  // false: the engine turns the waste back into the stock; true: takes that back.
  virtual void ReverseDeck(bool isOpenCard) = 0;
  // Adds `score` (may be negative) to the game's score.
  virtual void Score(int score) = 0;
  // Sets the card's foundation score flag.
  virtual void SetThronCardMove(int id, bool isMoved) = 0;
  // Sets the card's tableau score flag.
  virtual void SetCommunityCardMove(int id, bool isMoved) = 0;
};

}  // namespace solitaire
