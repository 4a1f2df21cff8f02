#pragma once
// One entry of the saved game: a recorded player step of the click log, or one card of a saved pile.
// Stored as {"id":…,"bestPlaceId":…,"parentID":…,"isOpen":…}.

namespace solitaire {

struct DataCardResume {
  static constexpr int SHIFT_DECK_ID = -99;  // id and bestPlaceId of a recorded stock draw
  static constexpr int TURN_DECK_ID = 0;     // id and bestPlaceId of a recorded stock recycle

  int id = 0;           // 0      the card moved (a step) or the card saved (a pile entry)
  int bestPlaceId = 0;  // 0      where the card went (a step)
  int parentID = 0;     // 0      what the card lay on before the step
  bool isOpen = false;  // false  face up: the card beneath before the step / the saved card

  // A recorded stock draw.
  bool ShiftDeck() const { return id == SHIFT_DECK_ID && bestPlaceId == SHIFT_DECK_ID; }
  // A recorded stock recycle.
  bool TurnDeck() const { return id == TURN_DECK_ID && bestPlaceId == TURN_DECK_ID; }

  bool operator==(const DataCardResume&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io("id", id);
    io("bestPlaceId", bestPlaceId);
    io("parentID", parentID);
    io("isOpen", isOpen);
  }
};

}  // namespace solitaire
