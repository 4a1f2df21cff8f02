#pragma once
// Lays its children out left to right (see LayoutGroup).

#include "platform/ui/LayoutGroup.h"

namespace platform {

class RowLayoutGroup : public LayoutGroup {
 public:
  RowLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace platform
