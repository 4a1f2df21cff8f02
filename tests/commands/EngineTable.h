#pragma once
// Test helpers over a real engine facade: a deal from short text, a pile as text, and setting up
// direct engine changes.

#include "engine/Data.h"
#include "engine/Solitaire.h"
#include "tests/commands/DealText.h"
#include "tests/commands/Recorders.h"

#include <memory>
#include <string>

namespace solitaire::test {

// The fixture deal: every tableau top but one can move somewhere legal. The stock follows ";".
inline constexpr const char* TABLEAU =
    "KH | 2S AH | 3S 4S QC | 5S 6S 7S JD | 8S 9S TS 2C 3D | JS QS KS 4C 5C KD | 7C 8C 9C TC JC KC AD";

// Container index of a holder id (-100 the Deck pile, -101 … -104, -105 … -111).
inline int ContainerOf(int holderId) { return -100 - holderId; }

// The engine's pile of a holder, bottom to top, face-down cards in parentheses: "(2S) AH".
inline std::string PileText(const Solitaire& engine, const DealText& deal, int holderId) {
  std::string text;
  for (const CardPtr& card : engine.GetTable()->Holder()[static_cast<std::size_t>(ContainerOf(holderId))].element) {
    if (!text.empty()) text += ' ';
    text += card->isOpened ? deal.Name(card->id) : "(" + deal.Name(card->id) + ")";
  }
  return text;
}

// A deal, its engine and the two recorders, the manager forwarding to the engine.
struct Table {
  explicit Table(const std::string& stock)
      : deal(std::string(TABLEAU) + " ; " + stock),
        engine(deal.Cards(), {}),
        namer([this](int id) { return deal.Name(id); }),
        view(log, namer),
        manager(log, &engine, namer) {}

  int Id(const std::string& name) const { return deal.Id(name); }
  std::string Pile(int holderId) const { return PileText(engine, deal, holderId); }
  // What the card lies on in the engine's own layout (the view's stand-in here) and whether it is face up.
  int ParentInLayout(int id) {
    LayoutObject object;
    engine.GetLogic().Layout().Find(id, object);
    return object.parentId;
  }
  bool IsOpenInLayout(int id) {
    LayoutObject object;
    return engine.GetLogic().Layout().Find(id, object) && object.isOpened;
  }

  DealText deal;
  Solitaire engine;
  Log log;
  Namer namer;
  RecordingView view;
  RecordingManager manager;
};

}  // namespace solitaire::test
