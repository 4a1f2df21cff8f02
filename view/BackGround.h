#pragma once
// The table's background picture, on its node's image: the portrait picture of the chosen
// background while the orientation source's flag is portrait, the landscape one otherwise, with the
// title object (when there is one) shown only with background 0. Every frame the picture follows a
// change of the flag; the flag it was set for is remembered, so an unchanged orientation costs
// nothing. With useUpdate the picture is set again every frame.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace solitaire {

class BackGround : public platform::Component {
 public:
  bool useSingleton = false;
  bool useUpdate = false;
  platform::Weak<platform::Node> titleInBackGround;
  bool isVertical = true;  // the flag the picture was last set for

  void SetBackGround(int position);
  // The picture's name in the appearance record ("" when the index has none).
  const std::string& Shown() const { return shown_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool SourceVertical() const;
  std::string shown_;
};

}  // namespace solitaire
