/*
 * A one-line text field that edits only at its end. value_ holds the accepted UTF-8 text,
 * composition_ what an input method is still composing, and selected_ marks the whole value for
 * replacement. Editing methods change these and then call Show, which redraws text, band and caret
 * from them. Positions are code points times a fixed advance, so they match only a font whose
 * characters share one width.
 */
#include "widgets/TextField.h"

#include <vector>

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/WindowKit.h"

namespace solitaire {
namespace {

using namespace WindowPalette;

// The code points of a UTF-8 text; a broken sequence gives U+FFFD for its first byte.
std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 means it cannot start a character. For C3 A9,
    // C3 gives length 2 and bits 3, and A9 adds 0x29, making U+00E9.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = length > 0 && i + std::size_t(length) <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
      if ((c >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only one byte is skipped, so a valid character after a broken lead survives: C3 followed by
    // "A" gives U+FFFD, then "A".
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += std::size_t(length);
  }
  return out;
}

// The inverse of CodePoints for one character: U+20AC becomes E2 82 AC.
void Append(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

TextField* TextField::Make(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 position, float fontSize, std::size_t maxLength) {
  const float padding = fontSize * 0.5f;
  const float advance = fontSize * ADVANCE_PER_SIZE;
  // Room for every character and the caret after the last, and a finger's height at least.
  const platform::Vec2 size{padding * 2 + advance * float(maxLength) + 8, fontSize * 2.2f};
  platform::Node* box = WindowKit::Box(parent, name, anchor, position, size);
  auto* back = box->AddComponent<platform::Image>();
  back->SetColor(WHITE);  // takes the taps that focus the field
  platform::Node* line = WindowKit::Box(*box, "Underline", {0.5f, 0}, {0, 3}, {size.x, 6});
  line->AddComponent<platform::Image>()->SetColor(HEADER);
  line->GetComponent<platform::Image>()->SetRaycastTarget(false);

  auto* field = box->AddComponent<TextField>();
  field->padding = padding;
  field->advance = advance;
  field->maxLength = maxLength;
  field->selection = WindowKit::Box(*box, "Selection", {0, 0.5f}, {padding, 0}, {0, fontSize * 1.3f});
  // Pivot on the left edge, so the band grows rightwards from the padding as Show widens it.
  field->selection->SetPivot({0, 0.5f});
  auto* band = field->selection->AddComponent<platform::Image>();
  band->SetColor({HEADER.r, HEADER.g, HEADER.b, 0.25f});
  band->SetRaycastTarget(false);
  field->selection->SetActive(false);
  platform::Node* textNode = WindowKit::Fill(*box, "Text");
  textNode->SetOffsetMin({padding, 0});
  textNode->SetOffsetMax({-padding / 2, 0});
  field->text = WindowKit::Label(*textNode, "", fontSize, INK, platform::Alignment::MiddleLeft);
  field->text->SetFont(FONT);
  field->text->SetVerbatim(true);  // what was typed shows as typed, never as a translated word
  field->caret = WindowKit::Box(*box, "Caret", {0, 0.5f}, {padding, 0}, {4, fontSize * 1.2f});
  auto* caretImage = field->caret->AddComponent<platform::Image>();
  caretImage->SetColor(HEADER);
  caretImage->SetRaycastTarget(false);
  field->caret->SetActive(false);
  return field;
}

// Sets the text from code: cut at maxLength code points, but neither filtered by accepts nor
// reported through onChanged.
void TextField::SetValue(const std::string& value) {
  value_.clear();
  std::size_t count = 0;
  for (char32_t cp : CodePoints(value)) {
    if (count++ == maxLength) break;
    Append(value_, cp);
  }
  composition_.clear();
  selected_ = false;
  Show();
}

void TextField::SelectAll() {
  // An empty value is never marked, so selected_ implies there is text to replace.
  selected_ = !value_.empty();
  Show();
}

bool TextField::HasFocus() const {
  platform::App* app = GetNode().GetWorld().GetApp();
  return app && app->GetInput().TextFocus() == &GetNode();
}

void TextField::Focus() {
  if (platform::App* app = GetNode().GetWorld().GetApp()) app->GetInput().SetTextFocus(&GetNode());
  Show();
}

void TextField::Blur() {
  if (platform::App* app = GetNode().GetWorld().GetApp()) app->GetInput().ClearTextFocus(&GetNode());
  composition_.clear();
  selected_ = false;
  Show();
}

void TextField::OnPointerClick(const platform::PointerEvent&) {
  if (HasFocus()) selected_ = false;  // a second tap keeps the text and types after it
  Focus();
}

void TextField::OnTextInput(const std::string& typed) {
  composition_.clear();
  const std::vector<char32_t> points = CodePoints(typed);
  bool changed = false;
  if (selected_) {
    // The marked value goes as soon as something typed may take its place.
    for (char32_t cp : points) {
      // Refused characters do not clear the marked value: typing only those leaves both text and
      // mark as they were.
      if (accepts && !accepts(cp)) continue;
      value_.clear();
      selected_ = false;
      changed = true;
      break;
    }
  }
  // Counted after the marked value may have gone, so its replacement gets the full room.
  std::size_t count = CodePoints(value_).size();
  for (char32_t cp : points) {
    // Each character is judged alone: with one place left, typing "ab" adds "a" and counts "b" as
    // refused.
    if ((accepts && !accepts(cp)) || count >= maxLength) {
      ++refused_;
      continue;
    }
    Append(value_, cp);
    ++count;
    changed = true;
  }
  Show();
  // Called once per input, however many characters it added, and after the display is up to date.
  if (changed && onChanged) onChanged(value_);
}

void TextField::OnTextEditing(const std::string& composition) {
  composition_ = composition;
  Show();
}

void TextField::OnTextKey(platform::TextKey key) {
  if (key == platform::TextKey::Enter) {
    if (onSubmit) onSubmit();
    return;
  }
  // A marked value goes whole on any key but Enter.
  if (selected_) {
    value_.clear();
    selected_ = false;
    Show();
    if (onChanged) onChanged(value_);
    return;
  }
  if (value_.empty()) return;
  // Back over the continuation bytes to the start of the last character.
  std::size_t end = value_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(value_[end]) >> 6) == 0x2) --end;
  // For "né" (6E C3 A9) the scan steps from A9 back to C3, and the erase leaves "n".
  value_.erase(end);
  Show();
  if (onChanged) onChanged(value_);
}

void TextField::OnEnable() { Show(); }

void TextField::OnDisable() {
  // Gives up the focus so that input does not stay aimed at a disabled node. The mark is kept,
  // unlike in Blur.
  if (platform::App* app = GetNode().GetWorld().GetApp()) app->GetInput().ClearTextFocus(&GetNode());
  composition_.clear();
}

void TextField::Show() {
  // An input method's composition over a marked value shows in its place.
  const std::string shown = selected_ && !composition_.empty() ? composition_ : value_ + composition_;
  // The parts are tested because Show can run before Make has assigned them.
  if (text) text->SetText(shown);
  if (selection) {
    selection->SetActive(selected_ && composition_.empty());
    selection->SetSizeDelta({advance * float(CodePoints(value_).size()), selection->SizeDelta().y});
  }
  if (caret) {
    caret->SetActive(HasFocus());
    // The caret follows the composition too: "abc" with "de" being composed puts it five advances
    // past the padding.
    caret->SetAnchoredPosition({padding + advance * float(CodePoints(shown).size()), 0});
  }
}

}  // namespace solitaire
