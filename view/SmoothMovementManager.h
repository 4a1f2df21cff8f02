#pragma once
// The smoothing time of the card moves that start next, per situation. One per table scene, found
// through the scene's instances. The times are the table's authored values (see StageScene): a tap
// move lands in about a quarter of a second, the deal in about one and a half.

#include <array>

#include "platform/scene/Component.h"

namespace solitaire {

class SmoothMovementManager : public platform::Component {
 public:
  enum class Speed {
    Deal = 0,
    Deck = 1,
    Move = 2,
    Undo = 3,
    Hint = 4,
    AutoComplete = 5,
    Solution1x = 6,
    Solution2x = 7,
    Solution3x = 8
  };

  // The scene's manager, or null.
  static SmoothMovementManager* instance();

  // currentSpeedType = speed; smoothTimeMove = that speed's time (moves in flight take it next frame).
  void SetMovingSpeed(Speed speed);
  float GetDistanceMove() const { return distMove; }
  float GetSmoothSpeed() const { return smoothTimeMove; }
  Speed CurrentSpeed() const { return currentSpeedType; }

  float smoothTimeMove = 10;  // 10   smoothing time of the moves now, seconds
  float distMove = 5;         // 5    distance (screen pixels) below which a move lands
  Speed currentSpeedType = Speed::Deal;
  float speedDeal = 0.03f;  // authored times, seconds (set by the scene layout)
  float speedDeck = 0.05f;
  float speedMove = 0.06f;
  float speedUndo = 0.05f;
  float speedHint = 0.09f;
  float speedAutoComplete = 0.05f;
  float speedSolution1x = 0.09f;
  float speedSolution2x = 0.06f;
  float speedSolution3x = 0.04f;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace solitaire
