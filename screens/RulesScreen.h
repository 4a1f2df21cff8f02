#pragma once
// The rules window ("RulesWindow"): how Klondike is played and how this game scores, one line per
// row, dragged up and down where it does not fit; "RulesBack" closes it.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace solitaire {

class ScrollRows;

class RulesScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "RulesWindow";
  // The text in the base language, line by line as it is shown (headings start with "# ").
  static const std::vector<std::string>& Lines();
  // The same in the world's language.
  static std::vector<std::string> ShownLines(platform::World& world);
  // Paragraphs broken into lines of whole words that fit the column.
  static std::vector<std::string> Wrap(const std::vector<std::string>& paragraphs);
  static platform::Node* Build(platform::Node& holder);
  void OnBack();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  ScrollRows* rows_ = nullptr;
  std::vector<std::string> shown_;
  std::string firstText_;  // the first paragraph as shown, to see a change of language
  void ShowLines(const std::vector<std::string>& lines);
};

}  // namespace solitaire
