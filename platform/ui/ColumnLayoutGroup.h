#pragma once
// Lays its children out top to bottom (see LayoutGroup).

#include "platform/ui/LayoutGroup.h"

namespace platform {

class ColumnLayoutGroup : public LayoutGroup {
 public:
  ColumnLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace platform
