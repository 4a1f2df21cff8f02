#pragma once
// A line or block of text drawn in its node's rectangle: the string (UTF-8), the font size in
// canvas units, the colour, the alignment in the box, and optionally a font name (empty: the
// game's default font). Drawing comes with the renderer; this holds what it needs.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"

namespace platform {

class Text : public Component {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  // Sizes that are not positive are ignored.
  void SetFontSize(float size);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  const std::string& Font() const { return font_; }
  void SetFont(std::string font);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  std::string text_;
  float fontSize_ = 32;
  Color color_{0, 0, 0, 1};
  Alignment alignment_ = Alignment::MiddleCenter;
  std::string font_;
};

}  // namespace platform
