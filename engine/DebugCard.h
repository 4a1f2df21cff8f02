#pragma once
// One line of the engine's debugging listing (Solitaire::GetAllCards).

namespace solitaire {

struct DebugCard {
  int id = -1;            // card id
  bool isOpened = false;  // face up
  int rank = -1;          // 1 … 13
  int suit = -1;          // 0 … 3
  int zone = -1;          // 0 the Deck pile, 1 a foundation, 2 a tableau pile
  int zoneIndex = -1;     // foundation 0 … 3 or tableau 0 … 6; for a Deck card 1 face up, 0 face down
  int indexInPile = -1;   // position in its pile; for a Deck card within its stock or waste part
};

}  // namespace solitaire
