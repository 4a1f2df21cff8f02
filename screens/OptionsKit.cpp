/*
 * Builds the common window parts and runs their per-frame behaviour. Frame attaches an
 * OptionsPanel, which polls the orientation, resizes the panel, tells the window through
 * onOrientation and then scales the panel to the room available. ScrollRows derives row height,
 * columns and scroll range from the wanted rows and the viewport, and places everything in Layout.
 * SwitchScript keeps the target state apart from the knob's position, which Update moves towards
 * it.
 */
#include "screens/OptionsKit.h"

#include <algorithm>
#include <cmath>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "widgets/Sound.h"
#include "widgets/SoundButton.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;

// Checks for the template before asking for the instance. Without it the result is null and the
// sound calls below do nothing.
Sound* Player(platform::App& app) {
  if (!app.GetResources().HasTemplate(Sound::SYSTEM_TEMPLATE)) return nullptr;
  return &Sound::Instance(app);
}

}  // namespace

Node* OptionsKit::Frame(Node& holder, const std::string& name, const std::string& title, Vec2 portraitSize,
                        Vec2 landscapeSize, Node** windowOut, const std::string& titleKey) {
  Node* window = holder.AddChild(name);
  // Hidden before its parts are added, so a half-built window is not seen.
  window->SetActive(false);
  window->Stretch();
  WindowKit::Fill(*window, "Shade")->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.55f});
  Node* panel = WindowKit::Box(*window, "Panel", {0.5f, 0.5f}, {0, 0}, portraitSize);
  WindowKit::Backdrop(*panel, solitaire::ArtNames::kPanelWindow, PANEL);
  Node* header = panel->AddChild("Header");
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, 120});
  WindowKit::Backdrop(*header, solitaire::ArtNames::kPanelHeader, HEADER);
  platform::Text* head = WindowKit::Label(*WindowKit::Fill(*header, "Head", 12), title, 58, WHITE);
  // With an empty key the label keeps the fixed title.
  if (!titleKey.empty()) head->SetKey(titleKey);
  auto* sizer = window->AddComponent<OptionsPanel>();
  sizer->portraitSize = portraitSize;
  sizer->landscapeSize = landscapeSize;
  sizer->panel = panel;
  *windowOut = window;
  return panel;
}

platform::Button* OptionsKit::TextButton(Node& parent, const std::string& name, const std::string& label, int skin,
                                         Vec2 size, std::function<void()> click, float fontSize,
                                         const std::string& key) {
  // Centred in its parent, so a caller places the button by placing a parent box, as PickerScreen
  // does with its back row.
  Node* node = WindowKit::Box(parent, name, {0.5f, 0.5f}, {0, 0}, size);
  auto* image = node->AddComponent<platform::Image>();
  platform::App* app = parent.GetWorld().GetApp();
  platform::SpriteRef picture = app ? WindowKit::Picture(*app, solitaire::ArtNames::Button(skin, false)) : nullptr;
  if (picture) {
    image->SetSprite(picture);
  } else {
    image->SetColor(WindowKit::SkinColor(skin));
  }
  auto* button = node->AddComponent<platform::Button>();
  button->AddClickListener(std::move(click));
  node->AddComponent<SoundButton>(ButtonSoundType::Click);
  platform::Text* text = WindowKit::Label(*WindowKit::Fill(*node, "Label", 6), label, fontSize, WHITE);
  if (!key.empty()) text->SetKey(key);
  return button;
}

void OptionsKit::SoundUp(platform::App& app) {
  if (Sound* s = Player(app)) s->Up();
}

void OptionsKit::SoundDown(platform::App& app) {
  if (Sound* s = Player(app)) s->Down();
}

void OptionsKit::SetSoundsSwitch(platform::App& app, bool on) {
  if (Sound* s = Player(app)) s->SetSoundsSwitch(on);
}

bool OptionsKit::Vertical(platform::App& app) {
  // The manager's orientation comes first so that the windows agree with one another; the screen's
  // shape is used when there is no manager.
  if (PopUpManager* popUps = PopUpManager::Instance(app)) return popUps->IsVertical();
  return app.GetScreen().IsPortrait();
}

// ---- OptionsPanel ----

void OptionsPanel::OnEnable() {
  // -1 equals neither 0 nor 1, so the Update below applies the size and calls onOrientation on
  // every enable, even if the screen has not turned.
  vertical_ = -1;
  Update();
}

void OptionsPanel::Update() {
  const bool vertical = OptionsKit::Vertical(GetApp());
  if ((vertical ? 1 : 0) != vertical_) {
    vertical_ = vertical ? 1 : 0;
    if (panel) panel->SetSizeDelta(vertical ? portraitSize : landscapeSize);
    if (onOrientation) onOrientation(vertical);
  }
  // Runs every frame, since the room can change while the orientation stays the same.
  Fit();
}

void OptionsPanel::Fit() {
  if (!panel) return;
  const Vec2 room = GetNode().Size();
  const Vec2 size = vertical_ == 1 ? portraitSize : landscapeSize;
  // Waits until both rectangles have a real size. Written as a negated comparison it also rejects
  // NaN, and it keeps zero out of the divisions below.
  if (!(room.x > 0) || !(room.y > 0) || !(size.x > 0) || !(size.y > 0)) return;
  // The tighter side decides, and 1 keeps the panel from being enlarged. A 1000 x 1500 panel in a
  // room of 800 x 1600 gets min(1, 0.788, 1.059) = 0.788.
  const float scale = std::min({1.0f, (room.x - 2 * MARGIN) / size.x, (room.y - 2 * MARGIN) / size.y});
  if (panel->LocalScale().x != scale || panel->LocalScale().y != scale) panel->SetLocalScale({scale, scale});
}

// ---- ScrollRows ----

int ScrollRows::WantedCount() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.wanted; }));
}

float ScrollRows::TallestRow() const {
  const auto* element = GetNode().GetComponent<platform::LayoutElement>();
  return element ? std::max(rowHeight, element->minHeight) : rowHeight;
}

// Shares the viewport among the rows of a column, within limits. Eight rows in a height of 600
// would fit at 75: with rowHeight 90 and minRowHeight 60 they get 75, with minRowHeight 0 they
// stay at 90 and scroll.
float ScrollRows::RowHeight() const {
  const int perColumn = std::max(1, (WantedCount() + columns - 1) / std::max(1, columns));
  const float fit = GetNode().Size().y / static_cast<float>(perColumn);
  const float tallest = TallestRow();
  // Capped at rowHeight so that the lower limit cannot pass the upper one, which std::clamp
  // requires.
  const float least = minRowHeight > 0 ? std::min(minRowHeight, rowHeight) : rowHeight;
  return std::clamp(fit, least, tallest);
}

float ScrollRows::MaxOffset() const {
  const int perColumn = (WantedCount() + columns - 1) / std::max(1, columns);
  // Eight rows of 90 in a height of 600 can scroll by 720 - 600 = 120; rows that fit give 0.
  return std::max(0.0f, perColumn * RowHeight() - GetNode().Size().y);
}

void ScrollRows::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Layout();
}

void ScrollRows::Layout() {
  const Vec2 size = GetNode().Size();
  lastSize_ = size;
  const int cols = std::max(1, columns);
  const int perColumn = std::max(1, (WantedCount() + cols - 1) / cols);
  const float height = RowHeight();
  // Clamped again here, because rows may have been dropped or the viewport may have grown since
  // the last scroll.
  offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, perColumn * height - size.y));
  const float width = size.x / static_cast<float>(cols);
  // Counts the rows actually placed, so that one left out leaves no gap.
  int k = 0;
  for (Row& row : rows) {
    if (!row.node) continue;
    if (!row.wanted) {
      row.node->SetActive(false);
      continue;
    }
    // Fills a column downwards before starting the next: with five rows in two columns perColumn
    // is 3, and the fourth row heads the second column.
    const int col = k / perColumn;
    const int line = k % perColumn;
    ++k;
    const float top = -line * height + offset_;
    row.node->SetAnchors({0, 1}, {0, 1});
    row.node->SetPivot({0, 1});
    row.node->SetAnchoredPosition({col * width, top});
    row.node->SetSizeDelta({width, height});
    // Whole rows only: one that leaves the viewport is hidden.
    const bool inside = top <= 0.5f && top - height >= -size.y - 0.5f;
    // The half unit absorbs rounding at both edges. With rows of 90, a height of 600 and an offset
    // of 120, the second row's top is at 30 and it is hidden, while the eighth ends exactly at
    // -600 and is shown.
    row.node->SetActive(inside);
  }
}

void ScrollRows::OnDrag(const platform::PointerEvent& event) {
  const float scale = GetNode().WorldScale().y;
  // Dividing by the world scale keeps the rows under the finger in a panel that Fit has shrunk: at
  // scale 0.5 a drag of 10 scrolls by 20. A zero scale is ignored.
  if (scale > 0) ScrollTo(offset_ + event.delta.y / scale);
}

void ScrollRows::Update() {
  const Vec2 size = GetNode().Size();
  const float tallest = TallestRow();
  // Watches the viewport size and the tallest row height only. Code that changes rows, a wanted
  // flag or columns has to call Layout itself.
  if (size.x != lastSize_.x || size.y != lastSize_.y || tallest != lastTallest_) {
    lastTallest_ = tallest;
    Layout();
  }
}

// ---- SwitchScript ----

void SwitchScript::SetParts(platform::Image* back, Node* knob) {
  back_ = back;
  knob_ = knob;
  // The knob must already stand at one of its end positions here; its distance from the centre
  // becomes the travel to either side.
  switchOnPosition_ = knob ? std::fabs(knob->AnchoredPosition().x) : 0;
}

void SwitchScript::ShowBack(bool on) {
  if (!back_) return;
  platform::App* app = GetNode().GetWorld().GetApp();
  platform::SpriteRef picture =
      app ? WindowKit::Picture(*app, on ? solitaire::ArtNames::kSwitchOn : solitaire::ArtNames::kSwitchOff) : nullptr;
  if (picture) {
    back_->SetSprite(picture);
  } else {
    back_->SetColor(on ? Color{0.2f, 0.62f, 0.3f, 1} : Color{0.55f, 0.56f, 0.6f, 1});
  }
}

void SwitchScript::PlaceKnob() {
  // Maps 0..1 onto the travel: with an end position of 40, position 0 gives -40, 0.25 gives -20
  // and 1 gives 40.
  if (knob_) knob_->SetAnchoredPosition({switchOnPosition_ * 2 * position_ - switchOnPosition_, 0});
}

void SwitchScript::Init(bool isOn) {
  isSwitchOn_ = isOn;
  // Drops a slide in progress, which would otherwise move the knob on from the new state.
  isAnimate_ = false;
  position_ = isOn ? 1.0f : 0.0f;
  ShowBack(isOn);
  PlaceKnob();
}

void SwitchScript::SwitchTo(bool isOn) {
  // Compares with the target, not the knob's place, so repeating a request during its slide
  // changes nothing.
  if (isOn == isSwitchOn_) return;
  // Reversed mid-slide: the background shows the state being left until the knob arrives.
  if (isAnimate_) ShowBack(!isOn);
  isSwitchOn_ = isOn;
  isAnimate_ = true;
}

void SwitchScript::Update() {
  if (!isAnimate_) return;
  // Microseconds to seconds, times SPEED: a frame of 16000 us moves the knob by 0.016 * 5 = 0.08
  // of its way.
  const float step = static_cast<float>(GetApp().GetTime().DeltaUs()) / 1e6f * SPEED;
  position_ += isSwitchOn_ ? step : -step;
  // Overshoot is cut to the exact end, and here the background takes the state reached.
  if (position_ <= 0) {
    position_ = 0;
    ShowBack(false);
    isAnimate_ = false;
  } else if (position_ >= 1) {
    position_ = 1;
    ShowBack(true);
    isAnimate_ = false;
  }
  PlaceKnob();
}

}  // namespace solitaire
