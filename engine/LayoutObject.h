#pragma once
// What the move rules learn about one object of the table's live layout: a card or a pile holder.

namespace solitaire {

// The kind of a pile holder. The stock and the waste are two piles in the layout even though the
// engine's table state keeps them together in its Deck pile.
enum class HolderKind { None, Stock, Waste, Foundation, Tableau };

struct LayoutObject {
  int id = -1;                             // card id (1 … 52) or holder id
  int rank = -1;                           // 1 … 13; -1 for a holder
  int suit = -1;                           // 0 … 3; -1 for a holder
  bool isOpened = false;                   // face up; false for a holder
  bool isRoot = false;                     // the object is a pile holder
  HolderKind pileKind = HolderKind::None;  // kind of the holder of its pile (a holder's own kind)
  int rootId = -1;                         // holder of its pile (a holder's own id)
  int parentId = -1;                       // what it lies on: a card or its pile's holder; -1 for a holder
  int childId = -1;                        // what lies on it; -1 when nothing does

  bool HasChild() const { return childId != -1; }
  bool IsKing() const { return rank == 13; }
  bool IsAce() const { return rank == 1; }
  bool IsRed() const { return suit == 0 || suit == 1; }    // a holder is neither red …
  bool IsBlack() const { return suit == 2 || suit == 3; }  // … nor black
  // One is red and the other black (never true when either is a holder).
  bool DiffersInColour(const LayoutObject& other) const {
    return (IsRed() && other.IsBlack()) || (IsBlack() && other.IsRed());
  }
  bool InFoundation() const { return pileKind == HolderKind::Foundation; }
  bool InTableau() const { return pileKind == HolderKind::Tableau; }
};

}  // namespace solitaire
