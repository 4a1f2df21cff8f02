/*
 * Keeps the written string apart from the shown one and derives the second from the first. Changes
 * to the text, key or verbatim flag go through Relocalize, which picks the string and hands it to
 * Show. Show and the style setters mark a visual change only when a value differs.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/scene/TextTable.h"
#include "platform/scene/World.h"

namespace platform {

void Text::Changed() { GetWorld().MarkVisualChange(); }

void Text::SetText(std::string text) {
  // Compared with the written text, not the shown one, which may be a translation.
  if (text == written_) return;
  written_ = std::move(text);
  Relocalize();
}

void Text::SetKey(std::string key) {
  if (key == key_) return;
  key_ = std::move(key);
  Relocalize();
}

void Text::SetVerbatim(bool verbatim) {
  if (verbatim == verbatim_) return;
  verbatim_ = verbatim;
  Relocalize();
}

void Text::Show(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::Relocalize() {
  const TextTable* table = verbatim_ ? nullptr : TextTable::Of(GetWorld());
  if (table) {
    // A key without a value in the table is not retried by the written text; that text is then
    // shown as it stands.
    std::optional<std::string> value = key_.empty() ? table->ValueOfBase(written_) : table->ValueOfKey(key_);
    if (value) return Show(std::move(*value));
  }
  Show(written_);
}

void Text::RelocalizeAll(World& world) {
  TextTable::NextGeneration(world);
  for (Text* text : world.FindComponents<Text>(true)) text->Relocalize();
}

void Text::SetFontSize(float size) {
  // The first test also refuses NaN, the second infinity.
  if (!(size > 0) || !std::isfinite(size) || size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Text::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

void Text::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

void Text::OnEnable() { Changed(); }
void Text::OnDisable() { Changed(); }

}  // namespace platform
