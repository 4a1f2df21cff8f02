/*
 * Lets the player choose the table, card back or card face picture, with one class serving all
 * three through kind_. Build makes the frame with an empty grid, and Start adds an item per
 * picture once the component runs. An item's place in items_, its picture's place in the list and
 * the value stored in the settings are the same number. A click writes that number through
 * Setting, and ShowMarks then brings the marks in line with it.
 */
#include "screens/PickerScreen.h"

#include <algorithm>
#include <cmath>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/ISettingsActions.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Node;

const char* PickerScreen::NodeName(Kind kind) {
  switch (kind) {
    case Kind::CardBack: return "CardBackWindow";
    case Kind::CardFace: return "CardFaceWindow";
    default: return "BackgroundWindow";
  }
}

Node* PickerScreen::Build(Node& holder, Kind kind) {
  // Both arrays are indexed by the number of the Kind, so their order must follow the enum's.
  const char* titles[] = {"TABLE", "CARD BACK", "CARD FACES"};
  const char* keys[] = {"picker.table", "picker.back", "picker.faces"};
  Node* window = nullptr;
  Node* panel = OptionsKit::Frame(holder, NodeName(kind), titles[static_cast<int>(kind)], {1000, 1500}, {1700, 1000},
                                  &window, keys[static_cast<int>(kind)]);
  auto* picker = window->AddComponent<PickerScreen>();
  // Setting and Pictures both branch on this, so it is set before either is used.
  picker->kind_ = kind;
  Node* grid = panel->AddChild("Grid");
  grid->Stretch();
  // The margins keep the grid clear of the back row below, which reaches up to 95 + 65 = 160, and
  // of the 120 high header above.
  grid->SetOffsetMin({30, 190});
  grid->SetOffsetMax({-30, -150});
  picker->grid_ = grid;
  Node* backRow = WindowKit::Box(*panel, "BackRow", {0.5f, 0}, {0, 95}, {440, 130});
  OptionsKit::TextButton(
      *backRow, "PickerBack", "Back", 1, {440, 130}, [picker] { picker->OnBack(); }, 40, "hud.back");
  // The thumbnails follow the grid's shape: more columns in landscape.
  window->GetComponent<OptionsPanel>()->onOrientation = [picker](bool vertical) {
    const int n = picker->Count();
    // Before Start has added items there is nothing to place, and zero columns would divide by
    // zero. Start calls this again itself.
    if (n == 0) return;
    // Seven pictures make 3 columns and 3 lines in portrait, 5 columns and 2 lines in landscape.
    const int columns = vertical ? std::min(n, 3) : std::min(n, 5);
    const int lines = (n + columns - 1) / columns;
    const platform::Vec2 size = picker->grid_->Size();
    const float w = size.x / columns;
    // A cell is at most 1.3 times as high as wide, so a few pictures are not stretched over the
    // whole grid.
    const float h = std::min(size.y / lines, w * 1.3f);
    for (int i = 0; i < n; ++i) {
      Node* item = picker->items_[static_cast<std::size_t>(i)].node;
      item->SetAnchors({0, 1}, {0, 1});
      item->SetPivot({0.5f, 0.5f});
      // The centre of the cell, counted from the grid's top left corner; taking 30 off the size
      // leaves the gaps between items.
      item->SetAnchoredPosition({w * (i % columns + 0.5f), -h * (i / columns + 0.5f)});
      item->SetSizeDelta({w - 30, h - 30});
    }
  };
  return window;
}

// Returns a reference into the shared settings, so GeneralClick can assign through it although the
// method is const.
int& PickerScreen::Setting() const {
  GameSettings& s = GameSettings::Instance(GetApp());
  switch (kind_) {
    case Kind::CardBack: return s.visualCardBacksSet;
    case Kind::CardFace: return s.visualCardFacesSet;
    default: return s.visualPlayBackgroundSet;
  }
}

std::vector<std::string> PickerScreen::Pictures() const {
  platform::App& app = GetApp();
  // Without the image settings the list is empty and the window opens with no items.
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return {};
  const ImageSettings& images = ImageSettings::Instance(app);
  switch (kind_) {
    case Kind::CardBack: return images.cardbackHiResolurion;
    case Kind::CardFace: return images.cardFacesIcon;
    default: return images.background;
  }
}

void PickerScreen::Start() {
  platform::App& app = GetApp();
  const std::vector<std::string> pictures = Pictures();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Node* item = grid_->AddChild("PickerItem" + std::to_string(i));
    // A temporary size; the orientation callback at the end of Start sets the real one.
    item->SetSizeDelta({200, 260});
    Item entry;
    entry.node = item;
    // The negative inset lets the frame stand out by 10 on each side, so a rim shows round the
    // picture.
    Node* frame = WindowKit::Fill(*item, "CheckMarkPanel", -10);
    WindowKit::Backdrop(*frame, solitaire::ArtNames::kMarkSelected, {1, 0.85f, 0.2f, 1});
    entry.checkMarkPanelObj = frame;
    auto* image = item->AddComponent<platform::Image>();
    if (app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME))
      if (platform::SpriteRef picture = ImageSettings::Instance(app).Picture(pictures[i])) image->SetSprite(picture);
    // Captured by value, so each listener keeps its own number after the loop has moved on.
    const int index = static_cast<int>(i);
    item->AddComponent<platform::Button>()->AddClickListener([this, index] { GeneralClick(index); });
    Node* check = WindowKit::Box(*item, "CheckMark", {1, 0}, {-30, 30}, {56, 56});
    WindowKit::Backdrop(*check, solitaire::ArtNames::kMarkCheck, {0.2f, 0.62f, 0.3f, 1});
    entry.checkMarkObj = check;
    items_.push_back(entry);
  }
  // The frame lies under the picture: it is moved first among the item's children's draw order.
  for (Item& entry : items_) entry.checkMarkPanelObj->SetAsFirstSibling();
  // Needed here because an enable that came before Start found no items to mark.
  ShowMarks();
  // Lay the grid out now that the thumbnails exist.
  if (auto* sizer = GetNode().GetComponent<OptionsPanel>(); sizer && sizer->onOrientation)
    sizer->onOrientation(OptionsKit::Vertical(app));
}

// The setting may have changed while the window was closed, so the marks are read afresh on each
// opening.
void PickerScreen::OnEnable() { ShowMarks(); }

int PickerScreen::Selected() const { return Setting(); }

int PickerScreen::MarkedItem() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].checkMarkObj->ActiveSelf()) return static_cast<int>(i);
  // No item is marked before Start, or when the stored number lies outside the list.
  return -1;
}

void PickerScreen::ShowMarks() {
  const int current = Setting();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool on = static_cast<int>(i) == current;
    items_[i].checkMarkPanelObj->SetActive(on);
    items_[i].checkMarkObj->SetActive(on);
  }
}

void PickerScreen::GeneralClick(int index) {
  if (index < 0 || index >= Count()) return;
  OptionsKit::SoundUp(GetApp());
  // Stored before the marks and the table are refreshed, since ShowMarks reads the setting back.
  Setting() = index;
  ShowMarks();
  // Of the three kinds, card faces alone are applied to the table here. With no ISettingsActions
  // in the scene just the setting changes.
  if (kind_ == Kind::CardFace)
    if (ISettingsActions* actions = GetApp().Instances().Find<ISettingsActions>()) actions->ChangeCardFace();
}

void PickerScreen::OnBack() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

}  // namespace solitaire
