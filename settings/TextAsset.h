#pragma once
// A text delivered with the app (the deal lists): its name and its whole content as read.

#include <string>

namespace solitaire {

struct TextAsset {
  std::string name;  // ""  the file name it was read from ("deals-draw-one.txt")
  std::string text;  // ""  the content, byte for byte
};

}  // namespace solitaire
