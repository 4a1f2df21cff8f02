// The stage view's auto-complete passes (see SolitaireStageViewHelperClass.h).
#include "platform/app/App.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/TableSound.h"

namespace solitaire {

// Adds up the cards on the foundations. AutoMoveRoutine compares this sum before and after a pass
// to see progress, and the four holders must be set.
int SolitaireStageViewHelperClass::FoundationCount() const {
  int count = 0;
  for (CardItem* holder : foundationStacks) count += static_cast<int>(holder->getChildCardsList().size());
  return count;
}

void SolitaireStageViewHelperClass::AutoMoveCard(std::function<void(CardItem*)> tap, std::function<void()> done) {
  // Ends an earlier run first, so two runs never tap cards side by side. It also clears the flag,
  // which is why the flag is set afterwards.
  StopAutoMove();
  activeAutoMove = true;
  autoRoutine_ = StartRoutine(AutoMoveRoutine(std::move(tap), std::move(done)));
}

void SolitaireStageViewHelperClass::StopAutoMove() {
  if (autoRoutine_) StopRoutine(autoRoutine_);
  autoRoutine_ = 0;
  activeAutoMove = false;
}

platform::Routine SolitaireStageViewHelperClass::AutoMoveRoutine(std::function<void(CardItem*)> tap,
                                                                 std::function<void()> done) {
  int idlePasses = 0;
  while (activeAutoMove && idlePasses < 2) {
    // Tops are noted once per pass and held weakly, because cards can be removed during the waits.
    std::vector<platform::Weak<CardItem>> pass;
    for (CardItem* holder : tableuStacks)
      if (holder->hasChildCard()) pass.emplace_back(holder->getChildestCard());
    if (pass.empty()) break;
    int before = FoundationCount();
    co_await platform::WaitSeconds(0.02);
    for (const auto& entry : pass) {
      co_await platform::WaitSeconds(0.05);
      if (!activeAutoMove) break;
      CardItem* card = entry.Get();
      // Skips a card that is gone or has been covered since the pass began, for example by an
      // earlier tap.
      if (!card || card->childCard) continue;
      TableSound::TouchCard(GetApp());
      isNewGame = false;
      tap(card);
    }
    // Moves within the tableau do not count as progress. Going from 20 to 22 resets the counter;
    // staying at 22 for two passes running ends the loop.
    idlePasses = FoundationCount() > before ? 0 : idlePasses + 1;
  }
  activeAutoMove = false;
  autoRoutine_ = 0;
  // Runs after the state is cleared, so the callback sees AutoMoveRunning() as false and may start
  // a new run.
  if (done) done();
}

}  // namespace solitaire
