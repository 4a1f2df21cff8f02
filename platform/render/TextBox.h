#pragma once
// A text of a drawn frame: its node, its box and the size it was drawn at, in output pixels; what a
// check that every text fits its box reads.

namespace platform {

class Node;

struct TextBox {
  const Node* node = nullptr;
  int boxWidth = 0, boxHeight = 0;
  int width = 0, height = 0;
  int pixels = 0, wantedPixels = 0;  // the font size drawn and the one asked for (smaller: shrunk to fit)
  int widestWord = 0;                // wrapped: its widest word (wider than the box: a word was cut)
};

}  // namespace platform
