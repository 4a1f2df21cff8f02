#pragma once
// One line of a result window: a single text, or a current value and a best one with a cup mark
// shown between them when the line has one.

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "screens/ResultTextLineData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class ResultTextLineIniter : public platform::Component {
 public:
  void SetParts(platform::Text* text0, platform::Text* text1, platform::Text* text2, platform::Node* cupObj);
  void Init(ResultTextLineData data) { data_ = std::move(data); }
  void Show();
  const ResultTextLineData& Data() const { return data_; }

 private:
  platform::Text* text0_ = nullptr;
  platform::Text* text1_ = nullptr;
  platform::Text* text2_ = nullptr;
  platform::Weak<platform::Node> cupObj_;
  ResultTextLineData data_;
};

}  // namespace solitaire
