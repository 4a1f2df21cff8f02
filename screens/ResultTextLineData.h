#pragma once
// One text line of a result window: either one string, or two parts (the current value and the
// best one) with an optional cup mark between them.

#include <string>
#include <utility>

#include "platform/core/Geometry.h"

namespace solitaire {

class ResultTextLineData {
 public:
  ResultTextLineData() = default;
  // A two-part line.
  ResultTextLineData(std::string text1, platform::Color colorText1, bool isImageMark, std::string text2,
                     platform::Color colorText2)
      : text1_(std::move(text1)),
        colorText1_(colorText1),
        isImageMark_(isImageMark),
        text2_(std::move(text2)),
        colorText2_(colorText2),
        isOneString_(false) {}
  // A one-string line.
  ResultTextLineData(std::string text1, platform::Color colorText1)
      : text1_(std::move(text1)), colorText1_(colorText1), isOneString_(true) {}

  const std::string& Text1() const { return text1_; }
  platform::Color ColorText1() const { return colorText1_; }
  bool IsImageMark() const { return isImageMark_; }
  const std::string& Text2() const { return text2_; }
  platform::Color ColorText2() const { return colorText2_; }
  bool IsOneString() const { return isOneString_; }

 private:
  std::string text1_;                       // ""     first (or only) text
  platform::Color colorText1_{0, 0, 0, 1};  // black  its colour
  bool isImageMark_ = false;                // false  show the cup mark
  std::string text2_;                       // ""     second text (two-part lines)
  platform::Color colorText2_{0, 0, 0, 1};  // black  its colour
  bool isOneString_ = true;                 // true   a single text
};

}  // namespace solitaire
