#pragma once
// The rules window ("RulesWindow"): how Klondike is played and how this game scores, one line per
// row, dragged up and down where it does not fit; "RulesBack" closes it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace solitaire {

class RulesScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "RulesWindow";
  // The text, line by line as it is shown (headings start with "# ").
  static const std::vector<std::string>& Lines();
  static platform::Node* Build(platform::Node& holder);
  void OnBack();
};

}  // namespace solitaire
