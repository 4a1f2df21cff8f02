#pragma once
// The table's additions to the headless driver:
//   tap-card ID             tap the visible part of a card or pile holder
//   drag-card ID TARGET_ID  drag a card so that its centre lands on the target's pile top (0.25 s)
//   settle                  frames until the table has been at rest for two: dealt and ready,
//                           nothing being laid out, no card moving; an error after 1000 frames
// and the dump sections view (the view's piles), engine (the engine's twelve piles), counters,
// settings (the stored settings fields), loadSuccess, isGameStarted, isGameWin, storage (persistent: the
// stores keep their values in files and no write failed; notice: the text the player was shown, or null)
// and undoDepth.

namespace platform {
class Driver;
}

namespace solitaire {

void RegisterTableDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
