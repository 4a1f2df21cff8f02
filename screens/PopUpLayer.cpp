/*
 * Builds the node tree of the pop-up layer and registers a builder for each window kind offered
 * here. Register runs a builder as soon as it is called, so the manager must have its holder by
 * then. A local builder lays out the nodes, gathers pointers to the texts, marks and button row,
 * and hands them to the screen component it adds to the window. Texts that depend on the game stay
 * empty and the cups hidden, because the data comes later, when the manager opens the window.
 */
#include "screens/PopUpLayer.h"

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/ColumnLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RowLayoutGroup.h"
#include "platform/ui/Text.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/IPopUpActions.h"
#include "screens/PickerScreen.h"
#include "screens/PopUpManager.h"
#include "screens/ResultTextLineIniter.h"
#include "screens/ResultWindowScreen.h"
#include "screens/RulesScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StatsScreen.h"
#include "screens/WinWindowsScreen.h"
#include "widgets/ParticleBurst.h"
#include "widgets/PopUpAnimator.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;

// A window object: stretched over the holder, a shade that takes every tap beneath it, and a
// centred panel with a heading band. Returns the panel.
Node* WindowFrame(Node& holder, const char* name, Vec2 panelSize, Node** windowOut, platform::Text** headOut) {
  Node* window = holder.AddChild(name);
  window->SetActive(false);  // made hidden: its components start when it is first shown
  window->Stretch();
  Node* shade = WindowKit::Fill(*window, "Shade");
  shade->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.55f});  // takes the taps beneath
  // Added after the shade, so the panel draws above it and its buttons get their taps before the
  // shade does.
  Node* panel = WindowKit::Box(*window, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  WindowKit::Backdrop(*panel, solitaire::ArtNames::kPanelWindow, PANEL);
  Node* header = panel->AddChild("Header");
  // Both anchors lie on the panel's top edge and the pivot is at the top, so the band hangs down
  // from that edge: as wide as the panel (size delta 0) and 130 high. Contents placed from the top
  // have to start below 130.
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, 130});
  WindowKit::Backdrop(*header, solitaire::ArtNames::kPanelHeader, HEADER);
  Node* head = WindowKit::Fill(*header, "Head", 12);
  *headOut = WindowKit::Label(*head, "", 60, WHITE);
  *windowOut = window;
  return panel;
}

// An empty strip along the panel's lower edge, `bottom` units above it; the buttons are added
// later by the window's screen. The size delta of -40 is taken off the panel's width, so the 960
// wide dialog gets a row of 920.
Node* ButtonRow(Node& panel, float bottom, float height) {
  Node* row = panel.AddChild("Buttons");
  row->SetAnchors({0, 0}, {1, 0});
  row->SetPivot({0.5f, 0});
  row->SetAnchoredPosition({0, bottom});
  row->SetSizeDelta({-40, height});
  auto* layout = row->AddComponent<platform::RowLayoutGroup>();
  layout->spacing = 28;  // 8 dp and more on a phone even in the landscape panel (scaled 0.85)
  layout->childAlignment = platform::Alignment::MiddleCenter;
  // The group sizes the buttons but does not stretch them over the spare room, so one button or
  // three keep their own width and stay centred together.
  layout->controlChildWidth = layout->controlChildHeight = true;
  layout->forceExpandWidth = layout->forceExpandHeight = false;
  return row;
}

// Heading, text and buttons all start empty and are filled for each question, so one window object
// serves every dialog.
Node* BuildDialogWindow(Node& holder) {
  Node* window = nullptr;
  platform::Text* head = nullptr;
  Node* panel = WindowFrame(holder, "DialogWindow", {960, 760}, &window, &head);
  Node* infoNode = panel->AddChild("Info");
  infoNode->Stretch();
  // Insets from the stretched panel: 50 at each side, 200 below for the buttons and 150 above for
  // the heading band. In the 960 by 760 panel this leaves the text 860 by 410, starting 20 below
  // the 130 high band.
  infoNode->SetOffsetMin({50, 200});
  infoNode->SetOffsetMax({-50, -150});
  platform::Text* info = WindowKit::Label(*infoNode, "", 46, INK);
  Node* buttons = ButtonRow(*panel, 40, WindowKit::RESULT_BUTTON_HEIGHT);
  // The parts are set while the window is still hidden, so the screen has them before it first
  // starts. MakeResultButton is passed as a function, to be called for each button needed.
  window->AddComponent<DialogWindowScreen>()->SetParts(head, info, buttons, WindowKit::MakeResultButton);
  return window;
}

// The heading row and the three value rows are all 900 wide and share the same column offsets,
// which is what keeps the columns aligned. Change an offset in one place and it must change in the
// other.
Node* BuildResultWindow(Node& holder) {
  Node* window = nullptr;
  ResultWindowScreen::Parts parts;
  Node* panel = WindowFrame(holder, "ResultWindow", {980, 1060}, &window, &parts.headText);
  // Column headings, then one row each for score, time and moves: this game's value and the best.
  const float top = -190;
  // `x` is the cell's left edge in its row; adding half the width gives the middle, where the box
  // is placed. The column at 300 with width 280 is centred on 440 and ends at 580, 20 short of the
  // next column at 600.
  auto cell = [&](Node& row, const char* name, float x, float width, float size, Color color,
                  platform::Alignment align) {
    Node* n = WindowKit::Box(row, name, {0, 0.5f}, {x + width / 2, 0}, {width, 110});
    return WindowKit::Label(*n, "", size, color, align);
  };
  Node* headings = WindowKit::Box(*panel, "Headings", {0.5f, 1}, {0, top}, {900, 80});
  cell(*headings, "This", 300, 280, 38, {0.35f, 0.38f, 0.45f, 1}, platform::Alignment::MiddleCenter)
      ->SetText("This game");
  cell(*headings, "Best", 600, 280, 38, {0.35f, 0.38f, 0.45f, 1}, platform::Alignment::MiddleCenter)->SetText("Best");
  const char* names[3] = {"ScoreRow", "TimeRow", "MovesRow"};
  const char* labels[3] = {"Score", "Time", "Moves"};
  // Addresses of the fields in `parts`, in the order of `names` and `labels`, so that the loop can
  // fill them by index. A further row needs an entry in all four arrays, a higher loop limit and
  // room in the panel.
  platform::Text** current[3] = {&parts.currentScoreText, &parts.currentTimeText, &parts.currentMovesText};
  platform::Text** best[3] = {&parts.bestScoreText, &parts.bestTimeText, &parts.bestMovesText};
  for (int i = 0; i < 3; ++i) {
    // Rows are 150 apart and 130 high, which leaves gaps of 20: with `top` at -190 they sit at
    // -310, -460 and -610.
    Node* row = WindowKit::Box(*panel, names[i], {0.5f, 1}, {0, top - 120 - 150.0f * i}, {900, 130});
    WindowKit::Backdrop(*row, solitaire::ArtNames::kPanelRow, {0.88f, 0.87f, 0.82f, 1});
    cell(*row, "Label", 20, 280, 50, INK, platform::Alignment::MiddleLeft)->SetText(labels[i]);
    *current[i] = cell(*row, "Current", 300, 280, 54, INK, platform::Alignment::MiddleCenter);
    *best[i] = cell(*row, "BestValue", 600, 280, 54, INK, platform::Alignment::MiddleCenter);
    Node* cup = WindowKit::Box(*row, "Cup", {1, 0.5f}, {-40, 0}, {64, 64});
    WindowKit::Backdrop(*cup, solitaire::ArtNames::kMarkCup, {0.95f, 0.75f, 0.2f, 1});
    cup->SetActive(false);
    // Pushed in row order, so index 0 is the score's cup, 1 the time's and 2 the moves'.
    // Reordering the rows changes which cup an index means.
    parts.cupMarks.push_back(cup);
  }
  parts.buttonsRT = ButtonRow(*panel, 50, WindowKit::RESULT_BUTTON_HEIGHT);
  parts.buttonPref = WindowKit::MakeResultButton;
  // The best-score burst, over the score row.
  Node* effect = WindowKit::Box(*panel, "HighScoreEffect", {0.5f, 1}, {0, top - 120}, {10, 10});
  // The effect node sits at top - 120 = -310, the same place as row 0; if the score row moves,
  // this offset has to move with it.
  auto* burst = effect->AddComponent<ParticleBurst>();
  burst->count = 48;
  burst->duration = 1.2f;
  burst->tint = {1.0f, 0.82f, 0.25f, 1};
  burst->SetPicture(WindowKit::Picture(*holder.GetWorld().GetApp(), solitaire::ArtNames::kParticleStar));
  effect->SetAsFirstSibling();  // beneath the heading and the rows: the sparks never cover a figure
  // Hidden separately from the window, so that showing the window does not by itself show the
  // burst.
  effect->SetActive(false);
  parts.eff_HighScrore = effect;
  window->AddComponent<ResultWindowScreen>()->SetParts(parts);
  return window;
}

// One line of the daily result, made to serve two layouts: a single text over the whole width, or
// a left and a right text with a cup between them. All the nodes exist from the start, and
// ResultTextLineIniter gets them to fill as the line's data asks.
Node* MakeTextLine(Node& parent) {
  Node* line = parent.AddChild("Line");
  line->SetSizeDelta({860, 90});
  auto* element = line->AddComponent<platform::LayoutElement>();
  // Gives the column a fixed height to stack by: three lines with its spacing of 8 take 3 * 90 + 2
  // * 8 = 286 of the 380 available.
  element->minHeight = element->preferredHeight = 90;
  Node* whole = WindowKit::Fill(*line, "Text0");
  Node* left = WindowKit::Box(*line, "Text1", {0, 0.5f}, {230, 0}, {420, 90});
  Node* right = WindowKit::Box(*line, "Text2", {1, 0.5f}, {-230, 0}, {420, 90});
  Node* cup = WindowKit::Box(*line, "Cup", {0.5f, 0.5f}, {0, 0}, {56, 56});
  WindowKit::Backdrop(*cup, solitaire::ArtNames::kMarkCup, {0.95f, 0.75f, 0.2f, 1});
  cup->SetActive(false);
  // The order is whole, left, right, cup. Each label goes on a node of its own, so the order in
  // which C++ evaluates these arguments does not matter.
  line->AddComponent<ResultTextLineIniter>()->SetParts(
      WindowKit::Label(*whole, "", 46, INK), WindowKit::Label(*left, "", 46, INK, platform::Alignment::MiddleLeft),
      WindowKit::Label(*right, "", 46, INK, platform::Alignment::MiddleRight), cup);
  return line;
}

// The heading is fixed, so it is set here and is not among the parts; the date, the title and the
// lines change with the challenge and are handed over.
Node* BuildDailyResultWindow(Node& holder) {
  Node* window = nullptr;
  platform::Text* head = nullptr;
  ScrollWindowScreen::Parts parts;
  Node* panel = WindowFrame(holder, "DailyResultWindow", {980, 1200}, &window, &head);
  head->SetText("Daily Challenge");
  parts.mainWindowRT = panel;
  Node* logo = WindowKit::Box(*panel, "WinLogo", {0.5f, 1}, {0, -230}, {150, 150});
  WindowKit::Backdrop(*logo, solitaire::ArtNames::Medal(3), {0.95f, 0.75f, 0.2f, 1});
  logo->SetActive(false);
  parts.winLogoObj = logo;
  parts.dateText = WindowKit::Label(*WindowKit::Box(*panel, "Date", {0.5f, 1}, {0, -350}, {900, 80}), "", 54, INK);
  parts.titleText = WindowKit::Label(*WindowKit::Box(*panel, "Title", {0.5f, 1}, {0, -440}, {900, 90}), "", 60, HEADER);
  // Placed by its middle: 380 high around -690 covers -500 to -880, just below the title, which
  // ends at -485.
  Node* lines = WindowKit::Box(*panel, "Lines", {0.5f, 1}, {0, -690}, {880, 380});
  auto* column = lines->AddComponent<platform::ColumnLayoutGroup>();
  column->spacing = 8;
  // Without this the column would share its spare height among the lines, and a short list would
  // be spread out.
  column->forceExpandHeight = false;
  parts.linesRT = lines;
  parts.linePref = MakeTextLine;
  parts.buttonsRT = ButtonRow(*panel, 50, WindowKit::RESULT_BUTTON_HEIGHT);
  parts.buttonPref = WindowKit::MakeResultButton;
  window->AddComponent<ScrollWindowScreen>()->SetParts(parts);
  return window;
}

// Does not use WindowFrame: there is no panel, heading or button here, just a title and a burst
// over a shade lighter than the other windows have, so the table stays visible behind it.
Node* BuildWinWindow(Node& holder) {
  Node* window = holder.AddChild("WinWindow");
  window->SetActive(false);  // made hidden: it clears the saved game only when shown
  window->Stretch();
  Node* shade = WindowKit::Fill(*window, "Shade");
  shade->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.25f});
  // The burst first, so the title draws over its stars.
  Node* effect = WindowKit::Box(*window, "WinEffect", {0.5f, 0.5f}, {0, 120}, {10, 10});
  auto* burst = effect->AddComponent<ParticleBurst>();
  burst->count = 72;
  burst->duration = 2.5f;
  burst->speed = 700;
  burst->size = 44;
  burst->tint = {1.0f, 0.85f, 0.35f, 1};
  burst->SetPicture(WindowKit::Picture(*holder.GetWorld().GetApp(), solitaire::ArtNames::kParticleStar));
  // Same anchor and offset as the burst, so the stars fly out from behind the middle of the title.
  Node* title = WindowKit::Box(*window, "Title", {0.5f, 0.5f}, {0, 120}, {1000, 200});
  WindowKit::Label(*title, "You Won!", 120, {1, 0.86f, 0.3f, 1});
  window->AddComponent<WinWindowsScreen>()->SetEffect(burst);
  return window;
}

}  // namespace

PopUpManager& BuildPopUpLayer(Node& canvas, IPopUpActions& actions) {
  Node* layer = canvas.AddChild(PopUpManager::NODE_NAME);
  layer->Stretch();
  Node* holder = layer->AddChild("Holder");
  holder->Stretch();
  auto* manager = layer->AddComponent<PopUpManager>();
  auto* animator = layer->AddComponent<PopUpAnimator>();
  auto* back = layer->AddComponent<BackScreen>();
  // Has to come before the first Register, which builds under this holder; without one it would
  // store an empty window and the kind would count as missing.
  manager->SetHolder(holder);
  manager->SetParts(animator, back);
  manager->SetActions(actions);
  // The window kinds: a kind, the builder of its window, the side it slides in from, and whether it
  // counts for the back key. A new kind of window adds its line here.
  using Direction = PopUpManager::Direction;
  // The last argument decides whether Prepare adds a back-key marker when the window opens.
  manager->Register(PopUpKind::Dialog, BuildDialogWindow, Direction::FromRight, false);
  manager->Register(PopUpKind::Result, BuildResultWindow, Direction::FromLeft, false);
  manager->Register(PopUpKind::Scroll, BuildDailyResultWindow, Direction::FromLeft, false);
  manager->Register(PopUpKind::Win, BuildWinWindow, Direction::Central, false);
  manager->Register(PopUpKind::Settings, SettingsScreen::Build, Direction::FromLeft, true);
  manager->Register(PopUpKind::Stats, StatsScreen::Build, Direction::FromDown, true);
  manager->Register(PopUpKind::Rule, RulesScreen::Build, Direction::FromRight, true);
  // The picker's Build also takes a kind, so a lambda that captures nothing fits it to the
  // one-argument Builder. Each of the three pickers gets a window object of its own.
  manager->Register(
      PopUpKind::PlayBackground, [](Node& h) { return PickerScreen::Build(h, PickerScreen::Kind::Background); },
      Direction::FromLeft, true);
  manager->Register(
      PopUpKind::CardBack, [](Node& h) { return PickerScreen::Build(h, PickerScreen::Kind::CardBack); },
      Direction::FromLeft, true);
  manager->Register(
      PopUpKind::CardFace, [](Node& h) { return PickerScreen::Build(h, PickerScreen::Kind::CardFace); },
      Direction::FromLeft, true);
  return *manager;
}

}  // namespace solitaire
