// The HUD's two layouts (portrait and landscape), its menu, notice and blockers, and BuildHud.

#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "hud/HUDController.h"
#include "hud/HideBottomPanelAnim.h"
#include "hud/SmartOrientationHUD.h"
#include "hud/StatusBar.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColumnLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RowLayoutGroup.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "widgets/PopUpButton.h"
#include "widgets/PopUpWindow.h"
#include "widgets/SoundButton.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BAR{0.06f, 0.16f, 0.12f, 0.85f};
constexpr float MENU_ENTRY = 132;     // a new-game menu entry's height
constexpr float BUTTON_SPACING = 24;  // between two panel buttons
constexpr float MENU_SPACING = 24;    // between two entries

struct Sizes {
  float top;     // height of the top panel
  float bottom;  // height of the bottom panel
  float button;  // side of a panel button (canvas units; at least 48 dp on every supported screen)
  float font;    // counter font size
};

// Builds one square button whose parts scale with `side`: at 150 the icon box is 69 wide and set
// 54 below the top edge, and the label box is 45 high with a 30 font. The node is called `name`,
// which other code uses to find it, while `label` is only the text shown.
platform::Button* HudButton(Node& parent, const char* name, const char* label, std::string_view icon, float side,
                            std::function<void()> action) {
  Node* node = parent.AddChild(name);
  node->SetSizeDelta({side, side});
  auto* image = node->AddComponent<platform::Image>();
  // Without an app no picture can be looked up, so the face falls back to a plain skin colour and
  // the icon is hidden further down.
  platform::App* app = parent.GetWorld().GetApp();
  if (auto skin = app ? WindowKit::Picture(*app, solitaire::ArtNames::Button(0)) : nullptr)
    image->SetSprite(skin);
  else
    image->SetColor(WindowKit::SkinColor(0));
  // Equal minimum and preferred sizes keep the button square inside a row that does not force its
  // children to expand.
  auto* element = node->AddComponent<platform::LayoutElement>();
  element->minWidth = element->preferredWidth = side;
  element->minHeight = element->preferredHeight = side;
  Node* iconNode = WindowKit::Box(*node, "Icon", {0.5f, 1}, {0, -side * 0.36f}, {side * 0.46f, side * 0.46f});
  auto* iconImage = iconNode->AddComponent<platform::Image>();
  // The icon lies over the button's face, so it must not be a target for presses itself.
  iconImage->SetRaycastTarget(false);
  if (auto picture = app ? WindowKit::Picture(*app, icon) : nullptr)
    iconImage->SetSprite(picture);
  else
    iconNode->SetActive(false);
  Node* labelNode = WindowKit::Box(*node, "Label", {0.5f, 0}, {0, side * 0.18f}, {side, side * 0.3f});
  WindowKit::Label(*labelNode, label, side * 0.2f, WHITE);
  auto* button = node->AddComponent<platform::Button>();
  button->AddClickListener(std::move(action));
  // The press sound: the hint and undo buttons have their own, every other button the click.
  const std::string_view n(name);
  // The sound hangs on the node name, so renaming "Hints" or "Undo" in MakeLayout would silently
  // turn its sound into the plain click.
  node->AddComponent<SoundButton>(n == "Hints"  ? ButtonSoundType::Hint
                                  : n == "Undo" ? ButtonSoundType::Undo
                                                : ButtonSoundType::Click);
  return button;
}

// Each row stretches over the whole panel, so the two rows made by MakeLayout occupy the same
// space and only one should be active at a time. In portrait six buttons of 150 with five gaps of
// 24 take 1020 units before padding.
Node* ButtonRowNode(Node& parent, const char* name, float spacing) {
  Node* row = parent.AddChild(name);
  row->Stretch();
  auto* layout = row->AddComponent<platform::RowLayoutGroup>();
  layout->spacing = spacing;
  layout->padding = {12, 12, 10, 10};
  layout->childAlignment = platform::Alignment::MiddleCenter;
  layout->forceExpandWidth = layout->forceExpandHeight = false;
  return row;
}

// Fills the lower 62% of the top panel; the mode and winnability labels use the 38% above it, so
// the two fractions must change together. For the portrait height of 150 that is 93 units for the
// counters and 57 for the labels.
StatusBar* MakeStatusBar(Node& parent, float font) {
  Node* bar = parent.AddChild("StatusBar");
  bar->SetAnchors({0, 0}, {1, 0.62f});
  bar->SetOffsetMin({0, 0});
  bar->SetOffsetMax({0, 0});
  auto* status = bar->AddComponent<StatusBar>();
  // Adds one column between two fractions of the bar's width and returns both its node and its
  // text, since StatusBar::SetFields takes the pair for every counter.
  auto field = [&](const char* name, float from, float to) {
    Node* n = bar->AddChild(name);
    n->SetAnchors({from, 0}, {to, 1});
    n->SetOffsetMin({0, 0});
    n->SetOffsetMax({0, 0});
    return std::pair<Node*, platform::Text*>(n, WindowKit::Label(*n, "", font, WHITE));
  };
  auto moves = field("Moves", 0, 1.0f / 3);
  auto time = field("Time", 1.0f / 3, 2.0f / 3);
  auto score = field("Score", 2.0f / 3, 1);
  status->SetFields(moves.first, moves.second, time.first, time.second, score.first, score.second);
  return status;
}

// What BuildHud needs from one finished layout. It holds plain pointers into the scene tree, and
// BuildHud merges the portrait and the landscape result into HUDController::Parts.
struct LayoutOut {
  Node* layout = nullptr;
  Node* topPanel = nullptr;
  StatusBar* statusBar = nullptr;
  platform::Text* mode = nullptr;
  platform::Text* winnability = nullptr;
  HideBottomPanelAnim* bottom = nullptr;
  Node* autoComplete = nullptr;
  std::vector<platform::Button*> actionButtons;
  platform::Node* options = nullptr;
};

// Runs once for each orientation and gives both trees the same child names, so a search for "New"
// has to start at the layout node rather than at the HUD. The button actions capture `hud` by
// reference: the controller must exist before this call and outlive the buttons, but it needs no
// parts yet.
LayoutOut MakeLayout(Node& hudNode, HUDController& hud, const char* name, const Sizes& s) {
  LayoutOut out;
  Node* layout = hudNode.AddChild(name);
  layout->Stretch();
  out.layout = layout;

  // Top: the game-mode label over the three counters.
  Node* top = layout->AddChild("TopPanel");
  top->SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge the panel hangs down from it by s.top, and the zero width delta
  // keeps it as wide as the layout.
  top->SetPivot({0.5f, 1});
  top->SetSizeDelta({0, s.top});
  WindowKit::Backdrop(*top, solitaire::ArtNames::kPanelBar, BAR);
  Node* mode = top->AddChild("GameMode");
  mode->SetAnchors({0, 0.62f}, {1, 1});
  mode->SetOffsetMin({0, 0});
  mode->SetOffsetMax({0, 0});
  // The text is only a starting value, as BuildHud ends with UpdateGameMode.
  out.mode = WindowKit::Label(*mode, "WINNING", s.font * 0.75f, {1, 0.86f, 0.35f, 1});
  // Whether the game can still be won: small and pale, right of the centred mode label.
  Node* winnability = top->AddChild("Winnability");
  winnability->SetAnchors({0.6f, 0.62f}, {0.97f, 1});
  winnability->SetOffsetMin({0, 0});
  winnability->SetOffsetMax({0, 0});
  out.winnability =
      WindowKit::Label(*winnability, "", s.font * 0.6f, {0.85f, 0.92f, 0.85f, 0.9f}, platform::Alignment::MiddleRight);
  out.statusBar = MakeStatusBar(*top, s.font);
  out.topPanel = top;

  // Bottom: the sliding panel between its open and closed anchors.
  Node* area = layout->AddChild("BottomArea");
  area->SetAnchors({0, 0}, {1, 0});
  area->SetPivot({0.5f, 0});
  area->SetSizeDelta({0, s.bottom});
  Node* opened = WindowKit::Box(*area, "OpenedAnchor", {0.5f, 0}, {0, 0}, {1, 1});
  // The closed anchor lies the panel's height plus 20 below the opened one, 230 units in portrait
  // and 180 in landscape, so the closed panel clears the bottom edge completely.
  // HideBottomPanelAnim uses only the anchors' heights, not their horizontal positions.
  Node* closed = WindowKit::Box(*area, "ClosedAnchor", {0.5f, 0}, {0, -s.bottom - 20}, {1, 1});
  Node* panel = area->AddChild("BottomPanel");
  panel->SetAnchors({0, 0}, {1, 0});
  panel->SetPivot({0.5f, 0});
  panel->SetSizeDelta({0, s.bottom});
  WindowKit::Backdrop(*panel, solitaire::ArtNames::kPanelBar, BAR);
  Node* main = ButtonRowNode(*panel, "MainButtons", BUTTON_SPACING);
  using A = solitaire::ArtNames;
  // Buttons stand in the row in the order of these calls. Those added with `action` true also go
  // into actionButtons, and HUDController::OnShortcut refuses a shortcut while one of them is not
  // interactable. Options and Back stay out of that check.
  auto add = [&](const char* n, const char* l, std::string_view icon, std::function<void()> f, bool action) {
    platform::Button* b = HudButton(*main, n, l, icon, s.button, std::move(f));
    if (action) out.actionButtons.push_back(b);
  };
  add(
      "New", "New", A::kIconNewGame, [&hud] { hud.OnNewPressed(); }, true);
  add(
      "Hints", "Hints", A::kIconHint, [&hud] { hud.OnHintsPressed(); }, true);
  add(
      "Undo", "Undo", A::kIconUndo, [&hud] { hud.OnUndoPressed(); }, true);
  add(
      "Solution", "Solution", A::kIconSolution, [&hud] { hud.OnSolutionPressed(); }, true);
  add(
      "Options", "Options", A::kIconOptions, [&hud] { hud.OnOptionsPressed(); }, false);
  // Must match the name passed to add just above.
  out.options = main->Find("Options");
  add(
      "Back", "Back", A::kIconBack, [&hud] { hud.OnBackToMenuPressed(); }, false);
  // Shares the panel with the main buttons and starts hidden;
  // HideBottomPanelAnim::ShowSolutionControlls swaps the two rows.
  Node* solution = ButtonRowNode(*panel, "SolutionButtons", BUTTON_SPACING);
  HudButton(*solution, "SolutionPause", "Pause", A::kIconPause, s.button, [&hud] { hud.OnPauseSolutionPressed(); });
  // The chain relies on HudButton naming its label node "Label" and on that node carrying the
  // text.
  HudButton(*solution, "SolutionPlay", "Play", A::kIconPlay, s.button, [&hud] { hud.OnPlaySolutionPressed(); })
      ->GetNode()
      .Find("Label")
      ->GetComponent<platform::Text>()
      ->SetKey("hud.solution.play");  // "Play" the replay, not the menu's "Play" the game
  HudButton(*solution, "SolutionX2", "2x", A::kIconSpeed2, s.button, [&hud] { hud.OnX2SolutionPressed(); });
  HudButton(*solution, "SolutionX3", "3x", A::kIconSpeed3, s.button, [&hud] { hud.OnX3SolutionPressed(); });
  HudButton(*solution, "SolutionExit", "Exit", A::kIconClose, s.button, [&hud] { hud.OnExitSolutionPressed(); });
  solution->SetActive(false);
  // The component sits on the area, not on the panel it moves, so the anchors and the area stay
  // put while the panel slides.
  out.bottom = area->AddComponent<HideBottomPanelAnim>();
  out.bottom->SetParts(panel, opened, closed, main, solution);

  // The auto-complete button, above the bottom panel on the right.
  Node* autoHost = WindowKit::Box(*layout, "AutoCompleteHost", {1, 0}, {-s.button * 1.0f, s.bottom + s.button * 0.8f},
                                  {s.button * 1.5f, s.button});
  platform::Button* autoButton = HudButton(*autoHost, "AutoComplete", "Auto", A::kIconAutoComplete, s.button,
                                           [&hud] { hud.OnPressAutoComplete(); });
  // Replaces the square size set by HudButton, so the button fills its wider host.
  autoButton->GetNode().Stretch();
  autoHost->SetActive(false);
  // The host is handed over, not the button inside it, because the host is what starts inactive
  // and has to be switched on and off.
  out.autoComplete = autoHost;
  return out;
}

// Builds the one menu that both layouts share, with a fixed pool of empty, hidden entries.
// HUDController::OnNewPressed passes the titles and actions to PopUpWindow::show each time the
// menu opens.
PopUpWindow* MakeMenu(Node& hudNode) {
  // Opens upwards from just above the New button.
  Node* menu = hudNode.AddChild("Menu");
  menu->SetAnchors({0, 0}, {0, 0});
  menu->SetPivot({0, 0});
  // 30 units above the portrait bottom panel of 210. HUDController::PlaceMenu uses the same
  // position, so change both together.
  menu->SetAnchoredPosition({16, 240});
  menu->SetSizeDelta({560, 600});
  WindowKit::Backdrop(*menu, solitaire::ArtNames::kPanelMenu, {0.1f, 0.12f, 0.16f, 0.95f});
  // Presses that fall between the entries land on the menu itself.
  menu->GetComponent<platform::Image>()->SetRaycastTarget(true);
  auto* height = menu->AddComponent<platform::LayoutElement>();
  auto* column = menu->AddComponent<platform::ColumnLayoutGroup>();
  // Entries of 48 dp and more with 8 dp between them on a phone (2.625 pixels a dp at 1080 wide).
  column->padding = {16, 16, 16, 16};
  column->spacing = MENU_SPACING;
  // Entries keep their height of 132 instead of being stretched to fill the column.
  column->forceExpandHeight = false;
  std::vector<PopUpButton*> buttons;
  // Five is the most OnNewPressed can ask for: three entries that are always there, plus Daily
  // Challenge and Stats when their windows exist. A sixth entry there needs a larger pool here.
  for (int i = 0; i < 5; ++i) {
    Node* entry = menu->AddChild("MenuEntry" + std::to_string(i));
    // The menu's width of 560 less 16 of padding on both sides.
    entry->SetSizeDelta({528, MENU_ENTRY});
    entry->AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.08f});
    auto* element = entry->AddComponent<platform::LayoutElement>();
    element->minHeight = element->preferredHeight = MENU_ENTRY;
    entry->AddComponent<platform::Button>();
    entry->AddComponent<SoundButton>(ButtonSoundType::Click);
    Node* label = WindowKit::Fill(*entry, "Label", 8);
    auto* pb = entry->AddComponent<PopUpButton>();
    pb->SetLabel(WindowKit::Label(*label, "", 44, WHITE));
    entry->SetActive(false);
    buttons.push_back(pb);
  }
  auto* window = menu->AddComponent<PopUpWindow>();
  // The menu is as tall as its entries; these are only its least heights.
  window->portraitYoffset = static_cast<int>(MENU_ENTRY);
  window->lanscapeYoffset = static_cast<int>(MENU_ENTRY);
  window->SetParts(height, buttons);
  menu->SetActive(false);
  return window;
}

}  // namespace

// Builds the whole HUD under `canvas` and returns its controller, which lives on the new HUD node.
// The controller is added first because the button actions of both layouts refer to it; its parts
// are handed over once everything exists. `actions` and `table` are kept by reference beyond this
// call, at least `table` in the callbacks below, so they must outlive the HUD.
HUDController& BuildHud(Node& canvas, IHUDActions& actions, IHUDTable& table, Node& popUpLayer) {
  Node* hudNode = canvas.AddChild("HUD");
  hudNode->Stretch();
  auto* hud = hudNode->AddComponent<HUDController>();

  // The numbers are top, bottom, button and font, in the order of Sizes.
  LayoutOut portrait = MakeLayout(*hudNode, *hud, "PortraitLayout", {150, 210, 150, 46});
  LayoutOut landscape = MakeLayout(*hudNode, *hud, "LandscapeLayout", {110, 160, 132, 40});
  portrait.bottom->SetBeforeOpen([&table] { table.UpdateViewSettings(); });
  landscape.bottom->SetBeforeOpen([&table] { table.UpdateViewSettings(); });

  Node* notice = WindowKit::Box(*hudNode, "NoHints", {0.5f, 0.5f}, {0, 0}, {760, 170});
  WindowKit::Backdrop(*notice, solitaire::ArtNames::kPanelToast, {0.1f, 0.1f, 0.1f, 0.9f});
  notice->GetComponent<platform::Image>()->SetRaycastTarget(true);
  platform::Text* noticeText = WindowKit::Label(*WindowKit::Fill(*notice, "Text", 10), "No hints available", 50, WHITE);
  notice->AddComponent<platform::Button>()->AddClickListener([hud] { hud->HideNoHints(); });
  notice->SetActive(false);

  PopUpWindow* menu = MakeMenu(*hudNode);
  // Either layout may be the one on screen, so the New buttons of both are registered as openers.
  menu->SetOpeners({portrait.layout->FindDescendant("New"), landscape.layout->FindDescendant("New")});

  // The blockers lie in the pop-up layer, beneath its windows: above the table (and the HUD), so a
  // tap anywhere reaches them. The partial one leaves the bottom panel free.
  Node* layer = &popUpLayer;
  Node* full = layer->AddChild("TriggerFull");
  full->Stretch();
  Node* less = layer->AddChild("TriggerLess");
  less->Stretch();
  // Matches the portrait bottom panel's height given to MakeLayout above; change the two together.
  less->SetOffsetMin({0, 210});
  for (Node* blocker : {full, less}) {
    // The image is fully transparent, yet it gives the blocker a surface that can receive taps.
    blocker->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    blocker->AddComponent<platform::Button>()->AddClickListener([hud] { hud->triggerClick(); });
    // Each blocker in turn goes to the front of the child list, so the order ends as TriggerLess,
    // TriggerFull, then the windows, which are drawn above both.
    blocker->SetSiblingIndex(0);
    blocker->SetActive(false);
  }

  HUDController::Parts parts;
  parts.portraitLayout = portrait.layout;
  parts.landSpaceLayout = landscape.layout;
  parts.topPanelPortrait = portrait.topPanel;
  parts.triggerLess = less;
  parts.triggerFull = full;
  parts.noHintsDetected = {notice};
  parts.playModes = {portrait.mode, landscape.mode};
  parts.winnability = {portrait.winnability, landscape.winnability};
  parts.buttonAutoComplete = {portrait.autoComplete, landscape.autoComplete};
  parts.buttonsAction = portrait.actionButtons;
  // The list holds both layouts' buttons, four from each, and OnShortcut tests all eight, so a
  // button left disabled in the hidden layout blocks shortcuts too.
  parts.buttonsAction.insert(parts.buttonsAction.end(), landscape.actionButtons.begin(), landscape.actionButtons.end());
  parts.statusBars = {portrait.statusBar, landscape.statusBar};
  parts.bottomPanel = portrait.bottom;
  parts.bottomPanelLandscape = landscape.bottom;
  parts.popUpWindow = menu;
  parts.optionsButtons = {portrait.options, landscape.options};
  hud->SetParts(parts);
  hud->SetActions(actions, table);
  (void)noticeText;

  const bool vertical = table.IsVertical();
  // Exactly one layout starts active, chosen by the table's present orientation.
  portrait.layout->SetActive(vertical);
  landscape.layout->SetActive(!vertical);
  // From its start the HUD's canvas layout shows the layout of each orientation applied.
  auto* orientation = hudNode->AddComponent<SmartOrientationHUD>();
  orientation->portraitOnlyObjects = {portrait.layout};
  orientation->landscapeOnlyObjects = {landscape.layout};
  orientation->hud = hud;
  hud->UpdateGameMode();
  return *hud;
}

}  // namespace solitaire
