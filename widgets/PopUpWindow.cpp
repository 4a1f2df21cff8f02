/*
 * Fills a fixed set of buttons from a list of entries, sizes the menu to them and closes it on a
 * press elsewhere. SetParts has to supply the buttons before show can display entries. Which
 * buttons are active is shared state: show and hide set it, FitToEntries measures by it, and
 * isOpened reads the first one. The orientation supplies the minimum height, from the source's
 * listener or, without one, from the screen on each Update.
 */
#include "widgets/PopUpWindow.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/ColumnLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "widgets/PopUpButton.h"

namespace solitaire {

void PopUpWindow::SetParts(platform::LayoutElement* height, std::vector<PopUpButton*> popUpButtons) {
  height_ = height;
  popUpButtons_ = std::move(popUpButtons);
}

void PopUpWindow::SetOpeners(std::vector<platform::Node*> openers) { openers_.assign(openers.begin(), openers.end()); }

void PopUpWindow::show(const ButtonModel& button) { show(std::vector<ButtonModel>{button}); }

void PopUpWindow::show(const std::vector<ButtonModel>& buttons) {
  // Switches off buttons left from a longer list; otherwise a menu going from five entries to
  // three would still show the last two.
  hide();
  for (std::size_t i = 0; i < buttons.size() && i < popUpButtons_.size(); ++i) {
    PopUpButton* b = popUpButtons_[i];
    if (buttons[i].getAction())
      b->SetUp(buttons[i].getTitle(), true, buttons[i].getAction());
    else
      b->SetUp(buttons[i].getTitle(), false, [this] { hide(); });
    b->SetActive(true);
  }
  GetNode().SetActive(true);
  // Has to follow the loop, since only active buttons are measured.
  FitToEntries();
  // A press already held when the menu opens (the one that opened it) is not a press outside it.
  wasPressed_ = GetApp().GetInput().PointerPressed();
}

// The buttons are switched off as well as the menu's node, because isOpened looks at the first
// button's own flag and not at the node.
void PopUpWindow::hide() {
  GetNode().SetActive(false);
  for (PopUpButton* b : popUpButtons_) b->SetActive(false);
}

// After show with an empty list this is false although the node is active, so a press outside does
// not hide it.
bool PopUpWindow::isOpened() const { return !popUpButtons_.empty() && popUpButtons_.front()->GetNode().ActiveSelf(); }

void PopUpWindow::ApplyOrientation(bool isVertical) {
  lastVertical_ = isVertical ? 1 : 0;
  if (height_) height_->minHeight = static_cast<float>(isVertical ? portraitYoffset : lanscapeYoffset);
  FitToEntries();
}

// Adds padding, entries and the gaps between them. With padding 10 and 10, three entries of 80 and
// spacing 5 the height is 20 + 240 + 10 = 270; a minimum of 300 would win. The width is kept, and
// without a column layout nothing is resized.
void PopUpWindow::FitToEntries() {
  platform::Node& node = GetNode();
  const auto* column = node.GetComponent<platform::ColumnLayoutGroup>();
  if (!column) return;
  float height = column->padding.top + column->padding.bottom;
  int shown = 0;
  for (PopUpButton* b : popUpButtons_) {
    if (!b->GetNode().ActiveSelf()) continue;
    height += platform::LayoutGroup::PreferredOf(b->GetNode(), 1);
    ++shown;
  }
  if (shown > 1) height += column->spacing * static_cast<float>(shown - 1);
  const float minimum = height_ && height_->minHeight > 0 ? height_->minHeight : 0;
  node.SetSizeDelta({node.SizeDelta().x, std::max(height, minimum)});
}

// Climbs from the node to the root, so a press on a child of the menu or of an opener counts as
// inside. A null node counts as outside.
bool PopUpWindow::IsInside(const platform::Node* node) const {
  for (const platform::Node* n = node; n; n = n->Parent()) {
    if (n == &GetNode()) return true;
    for (const auto& opener : openers_)
      if (n == opener.Get()) return true;
  }
  return false;
}

void PopUpWindow::Start() {
  // A listener of the orientation source where there is one; otherwise it follows the screen.
  if (auto* source = GetApp().Instances().Find<platform::IOrientationSource>()) {
    orientation_ = source->SubscribeVertical([this](bool vert) { ApplyOrientation(vert); });
    ApplyOrientation(source->IsVerticalNow());
    return;
  }
  ApplyOrientation(GetApp().GetScreen().IsPortrait());
}

void PopUpWindow::Update() {
  // Without an orientation source the screen's shape, while the menu exists.
  if (!orientation_.Active()) {
    const bool vertical = GetApp().GetScreen().IsPortrait();
    // Applies only when the shape has flipped. The initial -1 equals neither value, so it reads as
    // not yet applied.
    if ((vertical ? 1 : 0) != lastVertical_) ApplyOrientation(vertical);
  }
  // A press that begins outside the menu closes it; the press goes on to what it landed on.
  const platform::Input& input = GetApp().GetInput();
  const bool pressed = input.PointerPressed();
  // Only the frame in which a press begins is tested, so dragging a held press out of the menu
  // leaves it open.
  if (pressed && !wasPressed_ && isOpened() && !IsInside(input.Raycast(input.PointerPosition()))) hide();
  wasPressed_ = pressed;
}

}  // namespace solitaire
