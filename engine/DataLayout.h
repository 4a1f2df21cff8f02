#pragma once
// The live layout read straight from an engine table state, for the solver's private copy and for a
// game without a table view. It shows the table as the view does:
// - a foundation or tableau pile is its container, bottom card on the holder, each card on the one
//   before it; nothing lies on the last card;
// - the Deck pile is two piles: the stock (holder -100) is the cards before the face-up tail, the
//   first of them on the holder; the waste (holder -300) is the face-up tail, its first card on the
//   waste holder, its top the Deck pile's last card;
// - face states are the cards' isOpened.
// In normal play the stock is exactly the face-down cards of the Deck pile.

#include "engine/Data.h"
#include "engine/ITableLayout.h"

namespace solitaire {

class DataLayout final : public ITableLayout {
 public:
  // Reads `data` (which must outlive the layout); its changes are seen at once. Null reads an empty table.
  explicit DataLayout(const Data* table) : data(table) {}

  bool Find(int id, LayoutObject& out) const override;
  int Top(int holderId) const override;
  int Count(int holderId) const override;
  void Pile(int holderId, std::vector<int>& out) const override;

 private:
  // Index of the first card of the Deck pile's face-up tail (the Deck pile's size when it has none).
  int WasteStart() const;
  // Container index of a foundation or tableau holder id, else -1.
  static int ContainerOfHolder(int holderId);

  const Data* data;
};

}  // namespace solitaire
