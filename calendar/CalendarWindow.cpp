#include "calendar/CalendarWindow.h"

#include <string>

#include "art/ArtNames.h"
#include "calendar/CalendarLayoutView.h"
#include "calendar/CalendarScreen.h"
#include "calendar/CellView.h"
#include "calendar/SmartOrientationCalendar.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/OptionsKit.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;
constexpr Color PLAYABLE{0.12f, 0.30f, 0.55f, 1};  // the day number of a playable day
constexpr Color LOCKED{0.62f, 0.63f, 0.66f, 1};    // a day that cannot be played

// Where a layout puts its parts: the panel, the heading band (its left edge from the panel's left, 0
// across the whole panel, and its height, the arrows' side fitting in it), the grid (cell size and
// step, left edge and top from the panel's top left) and the column of the day label, ranking and
// buttons. Every button keeps a finger's width (48 dp) and a gap of 8 dp from the next one.
struct Geometry {
  const char* name;
  Vec2 panel;
  float headerX, headerHeight, arrow;
  float cell, step, gridX, gridTop;
  float infoX, infoTop, infoWidth;
  bool buttonsStacked;
};

// Portrait: the month band on top, the grid across the panel, the column under it.
constexpr Geometry PORTRAIT{"Portrait", {1068, 1620}, 0, 150, 130, 126, 147, 30, -240, 20, -1125, 1028, false};
// Landscape: the grid takes the panel's whole height on the left; the month band with its arrows
// heads the column at the side.
constexpr Geometry LANDSCAPE{"Landscape", {1880, 1060}, 1070, 150, 130, 126, 147, 36, -130, 1090, -170, 770, false};
constexpr Geometry TABLET{"Tablet", {1500, 1100}, 0, 150, 130, 110, 128, 40, -240, 960, -240, 500, true};

platform::SpriteRef Art(Node& node, std::string_view name) {
  platform::App* app = node.GetWorld().GetApp();
  return app ? WindowKit::Picture(*app, name) : nullptr;
}

platform::Image* Picture(Node& node, std::string_view name, Color fallback) {
  auto* image = node.AddComponent<platform::Image>();
  platform::SpriteRef sprite = Art(node, name);
  image->SetSprite(sprite);
  image->SetColor(sprite ? WHITE : fallback);
  image->SetRaycastTarget(false);
  return image;
}

// A button: a picture (or a plain block), a label, and its action.
platform::Button* MakeButton(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                             std::string_view picture, Color fallback, const std::string& label,
                             std::function<void()> action) {
  Node* node = WindowKit::Box(parent, name, anchor, position, size);
  platform::Image* image = Picture(*node, picture, fallback);
  image->SetRaycastTarget(true);
  if (!label.empty()) WindowKit::Label(*WindowKit::Fill(*node, "Label", 8), label, size.y * 0.4f, WHITE);
  auto* button = node->AddComponent<platform::Button>();
  button->AddClickListener(std::move(action));
  return button;
}

CalendarLayoutView* BuildLayout(Node& window, CalendarScreen& screen, const Geometry& g) {
  Node* root = WindowKit::Fill(window, g.name);
  auto* layout = root->AddComponent<CalendarLayoutView>();
  Node* panel = WindowKit::Box(*root, "Panel", {0.5f, 0.5f}, {0, 0}, g.panel);
  WindowKit::Backdrop(*panel, ArtNames::kPanelWindow, PANEL);
  layout->calendarObj = panel;
  // A screen smaller than the panel (a tablet's, in canvas units) gets the panel scaled down to fit.
  auto* fit = root->AddComponent<OptionsPanel>();
  fit->portraitSize = fit->landscapeSize = g.panel;
  fit->panel = panel;

  // The heading band: the month and the two arrows.
  Node* header = panel->AddChild("Header");
  header->SetAnchors({g.headerX / g.panel.x, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, g.headerHeight});
  WindowKit::Backdrop(*header, ArtNames::kPanelHeader, HEADER);
  layout->infoMonthYearText = WindowKit::Label(*WindowKit::Fill(*header, "MonthYear", 12), "", 60, WHITE);
  layout->arrowPrev = &MakeButton(*header, "ArrowPrev", {0, 0.5f}, {g.arrow / 2 + 12, 0}, {g.arrow, g.arrow},
                                  ArtNames::kIconPrev, WHITE, "", [&screen] { screen.OnPrevMonthClick(); })
                           ->GetNode();
  layout->arrowNext = &MakeButton(*header, "ArrowNext", {1, 0.5f}, {-g.arrow / 2 - 12, 0}, {g.arrow, g.arrow},
                                  ArtNames::kIconNext, WHITE, "", [&screen] { screen.OnNextMonthClick(); })
                           ->GetNode();

  // The weekdays, Monday first, and the 6 x 7 grid.
  const char* weekdays[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  const float left = -g.panel.x / 2 + g.gridX + g.cell / 2;
  for (int col = 0; col < 7; ++col) {
    Node* n = WindowKit::Box(*panel, std::string("Weekday") + std::to_string(col), {0.5f, 1},
                             {left + g.step * col, g.gridTop + 45}, {g.cell, 60});
    WindowKit::Label(*n, weekdays[col], 36, col >= 5 ? Color{0.7f, 0.2f, 0.2f, 1} : INK)
        ->SetKey("calendar.weekday." + std::to_string(col + 1));
  }
  const platform::SpriteRef boardCurrent = Art(*panel, ArtNames::kCalendarCell);
  const platform::SpriteRef boardComplete = Art(*panel, ArtNames::kCalendarCellComplete);
  for (int i = 0; i < CalendarLayoutView::CELL_COUNT; ++i) {
    const int row = i / 7, col = i % 7;
    Node* cell = WindowKit::Box(*panel, "Cell" + std::to_string(i), {0.5f, 1},
                                {left + g.step * col, g.gridTop - g.cell / 2 - g.step * row}, {g.cell, g.cell});
    auto* hit = cell->AddComponent<platform::Image>();
    hit->SetColor({1, 1, 1, 0});
    cell->AddComponent<platform::FadeGroup>();
    auto* view = cell->AddComponent<CellView>();
    Node* bkg = WindowKit::Fill(*cell, "bkg");
    view->background = bkg->AddComponent<platform::Image>();
    view->background->SetRaycastTarget(false);
    view->boardCurrent = boardCurrent;
    view->boardComplete = boardComplete;
    Node* halo = WindowKit::Fill(*cell, "Halo", -10);
    Picture(*halo, ArtNames::kCalendarHalo, {1.0f, 0.8f, 0.2f, 0.6f});
    halo->SetActive(false);
    view->haloObj = halo;
    view->dateText = WindowKit::Label(*WindowKit::Fill(*cell, "Date"), "", g.cell * 0.42f, INK);
    view->colorDayShow = PLAYABLE;
    view->colorDayHide = LOCKED;
    view->button = cell->AddComponent<platform::Button>();
    view->button->AddClickListener([&screen, i] { screen.OnCellCick(i); });
    layout->cellObj.push_back(cell);
  }

  // The column: the chosen day, the ranking, the progress bar and its medal markers, the buttons.
  const float x = -g.panel.x / 2 + g.infoX + g.infoWidth / 2;
  Node* day = WindowKit::Box(*panel, "DayLabel", {0.5f, 1}, {x, g.infoTop - 35}, {g.infoWidth, 70});
  screen.txtDateTime.push_back(WindowKit::Label(*day, "", 50, HEADER));
  Node* medal = WindowKit::Box(*panel, "RankMedal", {0.5f, 1}, {x - g.infoWidth / 2 + 60, g.infoTop - 125}, {100, 100});
  layout->medalImage = Picture(*medal, ArtNames::Medal(0), WHITE);
  medal->SetActive(false);
  // The player's name opens the name editor; its box is a finger's height around the name line.
  Node* name = WindowKit::Box(*panel, "PlayerName", {0.5f, 1}, {x + 60, g.infoTop - 124}, {g.infoWidth - 120, 128});
  auto* nameHit = name->AddComponent<platform::Image>();
  nameHit->SetColor({1, 1, 1, 0});
  name->AddComponent<platform::Button>()->AddClickListener([&screen] { screen.OnEdit(); });
  Node* nameLine = WindowKit::Box(*name, "Name", {0.5f, 1}, {-30, -40}, {g.infoWidth - 180, 50});
  layout->playerNameText = WindowKit::Label(*nameLine, "", 38, INK);
  layout->playerNameText->SetVerbatim(true);  // the name as the player wrote it, never translated
  Node* pencil = WindowKit::Box(*name, "Edit", {1, 1}, {-30, -40}, {50, 50});
  WindowKit::Label(*pencil, "\u270E", 40, HEADER)->SetVerbatim(true);
  Node* rank = WindowKit::Box(*panel, "RankName", {0.5f, 1}, {x + 60, g.infoTop - 148}, {g.infoWidth - 120, 50});
  layout->rankText = WindowKit::Label(*rank, "", 38, HEADER);
  const float barWidth = g.infoWidth - 60;
  Node* bar = WindowKit::Box(*panel, "RankBar", {0.5f, 1}, {x, g.infoTop - 200}, {barWidth, 36});
  Picture(*bar, ArtNames::kBarBack, {0.8f, 0.8f, 0.8f, 1});
  layout->rectWidthFill = bar;
  Node* fill = WindowKit::Fill(*bar, "RankFill");
  layout->rankFills.push_back(Picture(*fill, ArtNames::kBarFill, {0.2f, 0.7f, 0.3f, 1}));
  Node* begin = WindowKit::Box(*bar, "BarStart", {0, 0.5f}, {0, 0}, {1, 1});
  layout->positionBeginMedal = begin;
  for (int m = 0; m < 3; ++m) {
    Node* marker = WindowKit::Box(*bar, "Marker" + std::to_string(m), {0, 0.5f}, {0, -30}, {44, 44});
    Picture(*marker, ArtNames::Medal(m + 1), {0.9f, 0.7f, 0.2f, 1});
    layout->rectMedals.push_back(marker);
  }
  Node* progress = WindowKit::Box(*panel, "RankProgress", {0.5f, 1}, {x, g.infoTop - 282}, {g.infoWidth, 50});
  layout->rankProgressText = WindowKit::Label(*progress, "", 40, INK);

  // Play and Close.
  const Vec2 size{g.buttonsStacked ? g.infoWidth - 40 : 360.0f, 130};
  const float top = g.infoTop - 310 - size.y / 2;
  const Vec2 playAt = g.buttonsStacked ? Vec2{x, top} : Vec2{x - 200, top};
  const Vec2 closeAt = g.buttonsStacked ? Vec2{x, top - size.y - 30} : Vec2{x + 200, top};
  screen.playButtons.push_back(MakeButton(*panel, "CalendarPlay", {0.5f, 1}, playAt, size, "button/1",
                                          WindowKit::SkinColor(1), "Play", [&screen] { screen.OnPlay(); }));
  MakeButton(*panel, "CalendarClose", {0.5f, 1}, closeAt, size, "button/2", WindowKit::SkinColor(2), "Close",
             [&screen] { screen.OnClose(); });
  return layout;
}

}  // namespace

Node* BuildCalendarWindow(Node& holder) {
  Node* window = holder.AddChild(CalendarScreen::NODE_NAME);
  window->SetActive(false);  // made hidden: the controller starts when the window is first shown
  window->Stretch();
  Node* shade = WindowKit::Fill(*window, "Shade");
  shade->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.55f});  // takes the taps beneath
  // The layout swap comes first, so the right layout is active before the controller draws.
  auto* orientation = window->AddComponent<SmartOrientationCalendar>();
  auto* screen = window->AddComponent<CalendarScreen>();
  CalendarLayoutView* portrait = BuildLayout(*window, *screen, PORTRAIT);
  CalendarLayoutView* landscape = BuildLayout(*window, *screen, LANDSCAPE);
  CalendarLayoutView* tablet = BuildLayout(*window, *screen, TABLET);
  for (CalendarLayoutView* layout : {portrait, landscape, tablet}) {
    screen->view.collection.push_back(layout);
    screen->layouts.push_back(layout);
  }
  orientation->portraitLayout = &portrait->GetNode();
  orientation->landscapeLayout = &landscape->GetNode();
  orientation->landscapeLayoutiPad = &tablet->GetNode();
  return window;
}

}  // namespace solitaire
