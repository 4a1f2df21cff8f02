#pragma once
// The result window of an ordinary game: score, time and moves of this game against the best
// ones, and its buttons. The buttons made at the first build stay for every later build. A new best
// time of a won game shows the best-score burst half a second after the window opens. The window is
// smaller in landscape (its panel scaled by LANDSCAPE_SCALE, the shade still over the whole screen). Its rows are drawn
// light, so a value asked for in white (as the table gives its lines) is written in the row's own ink, which can be
// read there.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/device/OrientationSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "screens/ResultTextLineData.h"
#include "widgets/ResultButtonData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class ParticleBurst;

class ResultWindowScreen : public platform::Component {
 public:
  using ButtonFactory = std::function<platform::Node*(platform::Node& parent)>;
  // The panel's scale in landscape: small enough for the panel to fit a phone held sideways, large
  // enough for its buttons to keep 48 dp.
  static constexpr float LANDSCAPE_SCALE = 0.85f;

  struct Parts {
    platform::Text* headText = nullptr;
    platform::Text* currentScoreText = nullptr;
    platform::Text* bestScoreText = nullptr;
    platform::Text* currentTimeText = nullptr;
    platform::Text* bestTimeText = nullptr;
    platform::Text* currentMovesText = nullptr;
    platform::Text* bestMovesText = nullptr;
    std::vector<platform::Node*> cupMarks;  // one per row (score, time, moves)
    platform::Node* buttonsRT = nullptr;
    ButtonFactory buttonPref;
    platform::Node* eff_HighScrore = nullptr;  // null: no best-score effect
  };
  void SetParts(Parts parts);

  void Init(std::string title, std::vector<ResultTextLineData> list, bool isAwarded,
            std::vector<ResultButtonData> buttons);
  // The build routine (started by the pop-up manager).
  platform::Routine Build();

  bool IsWin() const { return isWin_; }
  std::vector<std::string> ButtonLabels() const;
  // The texts of the rows: score, time, moves, each current then best.
  std::vector<std::string> RowTexts() const;
  const std::string& Title() const { return titleData_; }
  bool HighScoreShown() const;

 protected:
  void Update() override;

 private:
  bool CurrentVertical() const;
  void ApplyScale(bool vertical);
  platform::OrientationListener orientation_;  // the source's change event, while the window exists

  Parts parts_;
  platform::Weak<platform::Node> effect_;
  std::string titleData_;
  std::vector<ResultTextLineData> listData_;
  std::vector<ResultButtonData> buttonData_;
  std::vector<platform::Weak<platform::Node>> buttons_;
  std::array<platform::Color, 6> ink_{};  // the value texts' own colours (current, best per row), from SetParts
  int isVertical_ = -1;                   // orientation last applied (-1: none yet)
  bool isTitle_ = false;
  bool isList_ = false;
  bool isWin_ = false;
};

}  // namespace solitaire
