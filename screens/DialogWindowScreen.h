#pragma once
// The general dialog: a heading, a text and one button per ResultButtonData, in order. Each build
// replaces the buttons of the build before.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "widgets/ResultButtonData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class DialogWindowScreen : public platform::Component {
 public:
  using ButtonFactory = std::function<platform::Node*(platform::Node& parent)>;

  void SetParts(platform::Text* headText, platform::Text* infoText, platform::Node* buttonsRT,
                ButtonFactory buttonPref);
  // Stores the values and removes the buttons of the previous build.
  void Init(std::string head, std::string info, std::vector<ResultButtonData> buttons);
  void Build();

  const std::string& Head() const { return headData_; }
  const std::string& Info() const { return infoData_; }
  // The labels of the buttons now shown, in order.
  std::vector<std::string> ButtonLabels() const;
  std::size_t ButtonCount() const;
  // The back key's answer: runs the callback of the cancelling button ("Cancel", "Close" or "No"),
  // as a press on it would. Returns false, doing nothing, when the dialog has none.
  bool Cancel();

 private:
  platform::Text* headText_ = nullptr;
  platform::Text* infoText_ = nullptr;
  platform::Weak<platform::Node> buttonsRT_;
  ButtonFactory buttonPref_;
  std::string headData_;
  std::string infoData_;
  std::vector<ResultButtonData> buttonData_;
  std::vector<platform::Weak<platform::Node>> buttons_;
};

}  // namespace solitaire
