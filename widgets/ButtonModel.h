#pragma once
// One entry of the HUD's pop-up menu: a title and what it runs (none: a greyed entry that only
// closes the menu).

#include <functional>
#include <string>
#include <utility>

namespace solitaire {

class ButtonModel {
 public:
  ButtonModel& setTitle(std::string title) {
    title_ = std::move(title);
    return *this;
  }
  ButtonModel& setAction(std::function<void()> action) {
    action_ = std::move(action);
    return *this;
  }
  const std::string& getTitle() const { return title_; }
  const std::function<void()>& getAction() const { return action_; }

 private:
  std::string title_;             // ""    the entry's text
  std::function<void()> action_;  // none  run when tapped
};

}  // namespace solitaire
