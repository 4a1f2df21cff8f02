#pragma once
// A list of saved-game entries under one id: one pile of the saved table layout (id = the pile
// holder, cards bottom to top), or the click log (id 0, the player steps in order).
// Stored as {"id":…,"dataCardResumes":[…]}; the layout as a list of groups in the private_ad wrapper.

#include <vector>

#include "game/DataCardResume.h"

namespace solitaire {

struct DataCardResumeGroup {
  int id = 0;                                   // 0   the pile holder id (layout) or 0 (click log)
  std::vector<DataCardResume> dataCardResumes;  // {}  cards bottom to top, or steps in order

  bool operator==(const DataCardResumeGroup&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io("id", id);
    io("dataCardResumes", dataCardResumes);
  }
};

}  // namespace solitaire
