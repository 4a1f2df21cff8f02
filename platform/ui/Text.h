#pragma once
// A line or block of text drawn in its node's rectangle: the string (UTF-8), the font size in
// canvas units, the colour, the alignment in the box, and optionally a font name (empty: the
// game's default font). Drawing comes with the renderer; this holds what it needs.
//
// Texts are written in the base language and shown in the loaded one (see TextTable): by the node's
// key when it has one, else by the written text itself; until a table is loaded, or where it has no
// value, the written text shows. GetText is what shows, Written what the code set.
// A text too wide or too tall for its box is drawn smaller, down to MinFontScale of its size, then
// wrapped at word breaks (see the renderer).

#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"

namespace platform {
class World;
}

namespace platform {

class Text : public Component {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::string& Written() const { return written_; }
  // The key of this text in the table of translations ("" none: looked up by its written text).
  const std::string& Key() const { return key_; }
  void SetKey(std::string key);
  // Takes the table's text again (the table loaded or changed its language).
  void Relocalize();
  // A text that is never looked up (a name the player typed): it shows exactly as written.
  bool Verbatim() const { return verbatim_; }
  void SetVerbatim(bool verbatim);
  // Every text of the world takes the table's texts again.
  static void RelocalizeAll(World& world);
  static constexpr float MinFontScale = 0.7f;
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
  void Show(std::string text);

  std::string written_;
  std::string key_;
  std::string text_;
  float fontSize_ = 32;
  Color color_{0, 0, 0, 1};
  Alignment alignment_ = Alignment::MiddleCenter;
  std::string font_;
  bool verbatim_ = false;
};

}  // namespace platform
