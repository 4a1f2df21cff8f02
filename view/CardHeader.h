#pragma once
// The pile lister of a holder, used for saving: the holder's id and its cards bottom to top with
// their face states. The same record is refilled at every listing, so saving after every move makes
// no new per-card records.

#include <vector>

#include "platform/scene/Component.h"

namespace solitaire {

class CardItem;

struct PileEntry {
  int id = 0;           // 0      card id
  bool isOpen = false;  // false  face up
};

struct PileRecord {
  int id = 0;                    // 0   the holder id
  std::vector<PileEntry> cards;  // {}  bottom to top
};

class CardHeader : public platform::Component {
 public:
  void Init(int ID, CardItem* holder);
  // The holder's pile now (`change` is not used).
  const PileRecord& GetAllChildCard(int change = 0);

  int cardID = 0;            // 0     the holder id
  CardItem* card = nullptr;  // null  the holder

 private:
  PileRecord record;
};

}  // namespace solitaire
