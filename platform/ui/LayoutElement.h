#pragma once
// Sizes a layout group gives its node. A negative value means "not set": the group then uses the
// node's own group (if it has one) or nothing. ignoreLayout takes the node out of its parent's
// layout altogether.

#include "platform/scene/Component.h"

namespace platform {

class LayoutElement : public Component {
 public:
  float minWidth = -1;        // smallest width the group may give
  float minHeight = -1;       // smallest height
  float preferredWidth = -1;  // width wanted when there is room
  float preferredHeight = -1;
  float flexibleWidth = -1;  // share of the room left over (relative to siblings)
  float flexibleHeight = -1;
  bool ignoreLayout = false;

  void SetMinWidth(float w) { minWidth = w; }
  void SetMinHeight(float h) { minHeight = h; }
};

}  // namespace platform
