/*
 * Builds both menu layouts once, up front, and afterwards only toggles, places and resizes nodes.
 * Each frame Update passes the isMenu setting to Refresh, which does nothing until the value
 * differs from shown_. On opening, Refresh asks PopUpManager which entries have their window and
 * arranges them in both panels. Taps run the member handlers, which go on through flow_ or the
 * pop-up manager. The flow pointer is used unchecked, so Build has to set it before an entry can
 * be tapped.
 */
#include "screens/MainMenuScreen.h"

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IMainMenuFlow.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "widgets/PopUpWindow.h"
#include "widgets/ResultButtonData.h"
#include "widgets/SoundButton.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;
constexpr float ENTRY_HEIGHT = 150;
// From one row to the next: 150 of entry and a gap of 30.
constexpr float ENTRY_STEP = 180;
constexpr float HEADER_HEIGHT = 150;

PopUpManager* PopUps(platform::App& app) { return PopUpManager::Instance(app); }

}  // namespace

MainMenuScreen* MainMenuScreen::Build(Node& canvas, IMainMenuFlow& flow) {
  Node* root = canvas.AddChild(NODE_NAME);
  root->Stretch();
  // Below the pop-up layer, when there is one, so the menu's own dialogs open above it.
  if (Node* layer = canvas.Find(PopUpManager::NODE_NAME)) root->SetSiblingIndex(layer->SiblingIndex());
  auto* menu = root->AddComponent<MainMenuScreen>();
  // PlayGame, ShowSettings and the calendar handlers dereference this without a null check.
  menu->flow_ = &flow;
  Node* shade = WindowKit::Fill(*root, "Shade");
  shade->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.5f});  // the table beneath takes no taps
  Node* layouts = WindowKit::Fill(*root, "Layouts");

  // One row serves both layouts. The handler is a member pointer, so a single listener lambda fits
  // every entry.
  struct EntryPlan {
    const char* label;
    int skin;
    int window;
    void (MainMenuScreen::*handler)();
  };
  const EntryPlan plans[] = {
      {"Play", 1, -1, &MainMenuScreen::PlayGame},
      {"Daily Challenge", 0, static_cast<int>(PopUpKind::Calendar), &MainMenuScreen::ShowCallendar},
      {"Settings", 0, static_cast<int>(PopUpKind::Settings), &MainMenuScreen::ShowSettings},
      {"Statistics", 0, static_cast<int>(PopUpKind::Stats), &MainMenuScreen::ShowStats},
  };
  platform::App* app = canvas.GetWorld().GetApp();
  // Two whole layouts: one column in portrait, two in landscape (clear of the HUD's bars there).
  auto makePanel = [&](const char* name, int columns) {
    // A provisional size: Refresh sets width and height from the entries shown each time the menu
    // opens.
    Node* panel = WindowKit::Box(*layouts, name, {0.5f, 0.5f}, {0, 0}, {780, 900});
    WindowKit::Backdrop(*panel, solitaire::ArtNames::kPanelWindow, PANEL);
    Node* header = panel->AddChild("Header");
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, HEADER_HEIGHT});
    WindowKit::Backdrop(*header, solitaire::ArtNames::kPanelHeader, HEADER);
    WindowKit::Label(*WindowKit::Fill(*header, "Head", 12), "SOLITAIRE", 70, WHITE);
    // Refresh pairs entries with their panel by this node pointer, so the panel and its entries
    // must record the same one.
    menu->panels_.push_back({panel, columns});
    for (const EntryPlan& plan : plans) {
      Node* entry = WindowKit::Box(*panel, std::string("Menu") + plan.label, {0.5f, 1}, {0, 0}, {600, ENTRY_HEIGHT});
      auto* image = entry->AddComponent<platform::Image>();
      // Without an app or a picture for the skin the entry gets a plain colour instead.
      platform::SpriteRef skin =
          app ? WindowKit::Picture(*app, solitaire::ArtNames::Button(plan.skin, false)) : nullptr;
      if (skin) {
        image->SetSprite(skin);
      } else {
        image->SetColor(WindowKit::SkinColor(plan.skin));
      }
      auto* button = entry->AddComponent<platform::Button>();
      // The handler is copied into the listener because the plans array is gone once Build
      // returns.
      button->AddClickListener([menu, handler = plan.handler] { (menu->*handler)(); });
      entry->AddComponent<SoundButton>(ButtonSoundType::Click);
      WindowKit::Label(*WindowKit::Fill(*entry, "Label", 8), plan.label, 58, WHITE);
      // Runs once per layout, so entries_ holds each label twice, each time with a different
      // panel.
      menu->entries_.push_back({entry, plan.label, plan.window, panel});
    }
    return panel;
  };
  auto* swap = root->AddComponent<SmartOrientationMainMenu>();
  swap->portraitLayout = makePanel("Panel", 1);
  swap->landscapeLayout = makePanel("PanelLandscape", 2);
  // The root stays active (its component follows isMenu every frame); what it shows starts hidden.
  shade->SetActive(false);
  // Hidden to match shown_, which starts false. If isMenu is already set, the first Update sees
  // the difference and opens the menu.
  layouts->SetActive(false);
  return menu;
}

void SmartOrientationMainMenu::OnVerticalOrientationChanged(bool vert) {
  if (platform::Node* layout = portraitLayout.Get()) layout->SetActive(vert);
  if (platform::Node* layout = landscapeLayout.Get()) layout->SetActive(!vert);
}

// ---- the entries' handlers -------------------------------------------------------------------------

void MainMenuScreen::PlayGame() { flow_->FromMenuToGame(); }

void MainMenuScreen::ShowSettings() { flow_->FromMenuToSettings(); }

void MainMenuScreen::ShowCallendar() {
  if (IsCalendarApproveGame()) {
    flow_->FromMenuToCalendar();
  } else {
    // Nothing is changed yet: the scoring switches and the calendar wait for OnOk.
    PopUpChangeScoring();
  }
}

bool MainMenuScreen::IsCalendarApproveGame() const { return GameSettings::Instance(GetApp()).isStandardSet; }

void MainMenuScreen::PopUpChangeScoring() {
  PopUpManager* popUps = PopUps(GetApp());
  // With no pop-up manager the question cannot be asked, so the scoring stays as it is and the
  // calendar is not opened.
  if (!popUps) return;
  popUps->ShowDialog(
      CHANGE_SCORING_HEAD, CHANGE_SCORING_INFO,
      {ResultButtonData("Ok", 1, [this] { OnOk(); }), ResultButtonData("Cancel", 2, [this] { OnCancel(); })});
}

void MainMenuScreen::OnOk() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.isStandardSet = true;
  settings.isVegasSet = false;
  settings.isCumulativeVegasSet = false;
  settings.isOneCardSet = true;
  // Close names no window, so it is called while the dialog is still the latest one opened, before
  // the flow is asked for the calendar.
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->Close();
  flow_->FromMenuToCalendar();
}

void MainMenuScreen::OnCancel() {
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->Close();
}

void MainMenuScreen::ShowStats() {
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowStats();
}

void MainMenuScreen::OnDebug() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.startDay = 1;
  settings.startMonth = 11;
  settings.startYear = 2016;
}

void MainMenuScreen::OnDebugSettingsClear() { flow_->ClearProgress(); }

// ---- the panel ---------------------------------------------------------------------------------------

std::vector<std::string> MainMenuScreen::VisibleEntries() const {
  std::vector<std::string> labels;
  if (!shown_) return labels;
  // ActiveInHierarchy leaves out entries without a window and also the copies in the layout now
  // switched off, so a label is not listed twice.
  for (const Entry& e : entries_)
    if (e.node->ActiveInHierarchy()) labels.push_back(e.label);
  return labels;
}

bool MainMenuScreen::IsShown() const { return shown_; }

// The setting is polled, so code that changes isMenu does not have to notify the menu.
void MainMenuScreen::Update() { Refresh(GameSettings::Instance(GetApp()).isMenu); }

void MainMenuScreen::Refresh(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  platform::Node& root = GetNode();
  if (!shown) {
    // Hides the children and not the root, since Update must go on running to notice the next
    // opening.
    for (Node* child : root.Children()) child->SetActive(false);
    return;
  }
  // The table's new-game menu never stays open beneath the menu panel.
  for (PopUpWindow* tableMenu : GetApp().GetWorld().FindComponents<PopUpWindow>()) tableMenu->hide();
  // Which entries have their window is asked each time the menu opens: windows register later.
  PopUpManager* popUps = PopUps(GetApp());
  // Both panels are arranged, the inactive one too, so a later turn of the screen needs no more
  // than the swap of layouts.
  for (const Panel& panel : panels_) {
    std::vector<Entry*> shownEntries;
    for (Entry& e : entries_) {
      if (e.panel != panel.node) continue;
      // Entries with window -1 are always available. Without a pop-up manager the others are
      // hidden, which leaves Play alone.
      bool available = e.window < 0 || (popUps && popUps->HasWindow(static_cast<PopUpKind>(e.window)));
      e.node->SetActive(available);
      if (available) shownEntries.push_back(&e);
    }
    // Two entries or fewer stay in one column even in the landscape panel.
    const int columns = shownEntries.size() > 2 ? panel.columns : 1;
    // Rounds up: three entries in two columns give (3 + 2 - 1) / 2 = 2 lines.
    const int lines = (static_cast<int>(shownEntries.size()) + columns - 1) / columns;
    const float width = columns == 1 ? 780.0f : 1380.0f;
    for (std::size_t i = 0; i < shownEntries.size(); ++i) {
      const int col = static_cast<int>(i) % columns;
      const int line = static_cast<int>(i) / columns;
      // Two columns of 600 wide entries centred at -330 and 330 leave 60 between them and 60 to
      // each edge of the 1380 panel.
      const float x = columns == 1 ? 0.0f : (col == 0 ? -330.0f : 330.0f);
      // Down from the panel's top: the first line is at -150 - 50 - 75 = -275, the second at -455.
      shownEntries[i]->node->SetAnchoredPosition({x, -HEADER_HEIGHT - 50 - line * ENTRY_STEP - ENTRY_HEIGHT / 2});
    }
    // Four entries give a height of 150 + 50 + 4 * 180 + 30 = 950 in one column and 590 in two.
    panel.node->SetSizeDelta({width, HEADER_HEIGHT + 50 + lines * ENTRY_STEP + 30});
  }
  // Shown last, when the entries are already in place. This turns on the shade and the common
  // parent of the layouts; each layout keeps its own active flag.
  for (Node* child : root.Children()) child->SetActive(true);
}

}  // namespace solitaire
