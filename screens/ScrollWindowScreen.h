#pragma once
// The result window of a daily challenge: the win logo when it was won, the day ("MARCH 5"), the
// title with the points earned ("Total Score" and its score), the lines it was given and its
// buttons (made at the first build only). A won day is credited when the window is built.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "screens/ResultTextLineData.h"
#include "widgets/ResultButtonData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class ScrollWindowScreen : public platform::Component {
 public:
  using Factory = std::function<platform::Node*(platform::Node& parent)>;

  struct Parts {
    platform::Node* mainWindowRT = nullptr;
    platform::Node* winLogoObj = nullptr;
    platform::Text* dateText = nullptr;
    platform::Text* titleText = nullptr;
    platform::Node* linesRT = nullptr;
    Factory linePref;  // a line with a ResultTextLineIniter
    platform::Node* buttonsRT = nullptr;
    Factory buttonPref;
  };
  void SetParts(Parts parts);

  // "JANUARY" … "DECEMBER" for months 1..12; "" otherwise.
  static std::string MonthName(int month);

  void Init(std::string title, std::vector<ResultTextLineData> list, bool isAwarded,
            std::vector<ResultButtonData> buttons);
  void Build();

  bool IsWin() const { return isWin_; }
  bool IsAwarded() const { return isAwarded_; }
  std::string DateText() const;
  std::string TitleText() const;
  std::vector<std::string> LineTexts() const;
  std::vector<std::string> ButtonLabels() const;
  bool LogoShown() const;

 private:
  Parts parts_;
  platform::Weak<platform::Node> winLogoObj_;
  std::string titleData_;
  std::vector<ResultTextLineData> listData_;
  std::vector<ResultButtonData> buttonData_;
  std::vector<platform::Weak<platform::Node>> lines_;
  std::vector<platform::Weak<platform::Node>> buttons_;
  bool isAwarded_ = false;
  bool isTitle_ = false;
  bool isWin_ = false;
};

}  // namespace solitaire
