#pragma once
// One button of a dialog or result window: its text, the index of its picture among the button's
// colour skins (0, 1 or 2) and what pressing it runs.

#include <functional>
#include <string>
#include <utility>

namespace solitaire {

class ResultButtonData {
 public:
  ResultButtonData() = default;
  ResultButtonData(std::string name, int color, std::function<void()> callback)
      : name_(std::move(name)), color_(color), callback_(std::move(callback)) {}

  const std::string& Name() const { return name_; }
  int Color() const { return color_; }
  const std::function<void()>& Callback() const { return callback_; }

 private:
  std::string name_;                // ""    the button text
  int color_ = 0;                   // 0     skin index 0..2 (others are clamped when drawn)
  std::function<void()> callback_;  // none  run when the button is pressed
};

}  // namespace solitaire
