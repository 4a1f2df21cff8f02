#pragma once
// The spacing of one tableau pile: 0.1 s after a request, when the pile's length (holder included)
// has changed since the last spacing, every card from the second one up takes the step of the step
// rule (CardItem::OffSetChildCard) and slides there in 0.1 s (at once while a saved game is being
// restored). One pending request at a time; a new one restarts the wait.

#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Component.h"

namespace solitaire {

class BetweenDistanceCard : public platform::Component {
 public:
  // Recomputes this pile's steps 0.1 s from now if its length has changed (always with resetLength).
  void CheckDistanceCard(bool resetLength);
  // The spacing itself, now (the 0.1 s wait over); `animate` slides the cards.
  void Respace(bool animate);
  // Remembers the pile's length without spacing it (when the table starts).
  void RememberLength();

  int length = 0;        // 0      objects in the pile (holder included) at the last spacing
  bool trigger = false;  // false  not read

 protected:
  void Start() override;

 private:
  platform::Routine Delayed();
  platform::Routine StartLength();
  platform::RoutineId pending = 0;
};

}  // namespace solitaire
