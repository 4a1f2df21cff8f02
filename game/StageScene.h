#pragma once
// The table scene "Stage": the canvas with the background, the table (the thirteen pile holders, the
// template card, the stock/waste view, the stage view and its adapter), the HUD and pop-up layer, and
// the scene's controllers (StageManager, ContinueModeGame, GameFlowDispatcher, the orientation
// handler, the statistics record and the back key's QuitGame), the main menu panel and the loading
// overlay. At the end of its first frame the scene opens on a dealt table, or on the saved game.
//
// Authored values of the table (StageLayout.h has the holder places and card rectangles):
//   move smoothing times (seconds): deal 0.05, stock 0.05, move 0.06, undo 0.05, hint 0.09,
//   auto-complete 0.05, solution 0.09 / 0.06 / 0.04; arrival distance 3 screen pixels. With these a
//   tap move lands in about 0.25 s and the deal of 28 cards takes about 1.2-1.5 s.

namespace platform {
class App;
}

namespace solitaire {

class StageScene {
 public:
  static constexpr const char* kSceneName = "Stage";

  // Builds the scene's nodes (registering the settings resources and running the start-up steps of
  // the saved settings first, when this app has not done so yet).
  static void Build(platform::App& app);
};

}  // namespace solitaire
