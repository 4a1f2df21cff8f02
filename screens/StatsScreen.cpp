/*
 * Builds the statistics window and fills it with six groups of game figures plus two totals of
 * daily results. Build makes the nodes once and stores the value labels in the component. Refresh
 * then writes texts into those labels, on enabling and again after a reset, so the labels must
 * exist before the window is first enabled. The figures come through ISettingsActions, and the
 * group number used for layout is also the index into the figures it returns. Resetting goes
 * through a question whose "Ok" clears the data, redraws and closes.
 */
#include "screens/StatsScreen.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ISettingsActions.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "widgets/ResultButtonData.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using Stat = ISettingsActions::Stat;

namespace {

using namespace WindowPalette;
constexpr Color TITLE{0.16f, 0.36f, 0.62f, 1};
// The position is the group number: even entries are draw one, odd ones draw three, and the pair
// chosen by g / 2 is the scoring. Refresh reads the figures with the same index, so reordering
// titles alone would put figures under the wrong heading.
constexpr const char* GROUP_TITLES[6] = {"Draw 1 · Standard", "Draw 3 · Standard",   "Draw 1 · Vegas",
                                         "Draw 3 · Vegas",    "Draw 1 · Cumulative", "Draw 3 · Cumulative"};
// The order must match LINE_KEYS, FigureNames and the texts array in Refresh, because all four are
// joined by index alone.
constexpr const char* LINE_LABELS[StatsScreen::LINES] = {
    "Best score", "Played", "Won", "Win rate", "Shortest time", "Winning streak", "Losing streak", "Best streak"};
constexpr const char* LINE_KEYS[StatsScreen::LINES] = {"stats.best",   "stats.played",   "stats.won",
                                                       "stats.rate",   "stats.shortest", "stats.winning",
                                                       "stats.losing", "stats.streak"};

// Pads to two digits, so 5 gives "05" while 12 stays "12".
std::string Digits2(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// Seconds as a clock: 00:05, 01:15, 1h:02:05.
std::string ClockText(int value) {
  std::string prefix;
  if (value >= 3600) {
    // Whole hours are taken off first and the rest is formatted as minutes and seconds. For 7325,
    // h is 2 and 125 remains, giving "2h:02:05".
    const int h = value / 3600;
    prefix = std::to_string(h) + "h:";
    value -= h * 3600;
  }
  // Also reached after hours were removed: 3605 leaves 5 and gives "1h:00:05".
  if (value < 60) return prefix + "00:" + Digits2(value);
  const int m = value / 60;
  return prefix + Digits2(m) + ":" + Digits2(value - m * 60);
}

// Looked up afresh for each use and may be null, so callers test the result before using it.
ISettingsActions* Actions(platform::App& app) { return app.Instances().Find<ISettingsActions>(); }

}  // namespace

// These strings are both the names of the value nodes and the keys in Shown, so a rename changes
// both.
const std::array<const char*, StatsScreen::LINES>& StatsScreen::FigureNames() {
  static const std::array<const char*, LINES> names = {"HighScore",    "GamesPlayed",    "GamesWon",      "WinRate",
                                                       "ShortestTime", "CurrentWinning", "CurrentLosing", "MaxWinning"};
  return names;
}

// Whole percent, rounded down: 2 won of 7 gives 200 / 7 = 28. Counts that can't form a rate
// (nothing played, more won than played, a negative win count) give -1, which Refresh takes as
// "leave the stored rate alone". The product is widened to long long so that a large win count
// can't overflow int before the division.
int StatsScreen::WinRate(int played, int won) {
  if (played < 1 || played < won || won < 0) return -1;
  return static_cast<int>(static_cast<long long>(won) * 100 / played);
}

// February follows the Gregorian rule: 2000 and 2024 have 29 days, 1900 has 28. A month outside 1
// to 12 is clamped, so 0 counts as January and 13 as December, which keeps the table index in
// range.
int StatsScreen::DaysInMonth(int month, int year) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[std::clamp(month, 1, 12) - 1];
}

Node* StatsScreen::Build(Node& holder) {
  Node* window = nullptr;
  Node* panel = OptionsKit::Frame(holder, NODE_NAME, "STATISTICS", {1040, 1800}, {1860, 1040}, &window, "stats.title");
  auto* stats = window->AddComponent<StatsScreen>();
  Node* area = panel->AddChild("Groups");
  area->Stretch();
  area->SetOffsetMin({20, 300});
  area->SetOffsetMax({-20, -130});
  std::array<Node*, 6> groupNodes{};
  for (int g = 0; g < 6; ++g) {
    Node* group = area->AddChild("StatsGroup" + std::to_string(g));
    groupNodes[static_cast<std::size_t>(g)] = group;
    WindowKit::Backdrop(*WindowKit::Fill(*group, "Band", 8), "panel/row", {0.88f, 0.87f, 0.82f, 1});
    Node* title = group->AddChild("Title");
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetSizeDelta({0, 56});
    title->SetAnchoredPosition({0, -10});
    WindowKit::Label(*title, GROUP_TITLES[g], 36, TITLE)->SetKey("stats.group." + std::to_string(g + 1));
    for (int i = 0; i < LINES; ++i) {
      const float top = 0.82f;
      // The lines share the height from 0.82 down to 0.03, leaving the top for the title. With
      // eight lines a step is 0.79 / 8 = 0.09875, so the first spans 0.72125 to 0.82.
      const float step = (top - 0.03f) / LINES;
      // The caption gets the suffix "Label" so that its name differs from the value node beside
      // it.
      Node* label = group->AddChild(std::string(FigureNames()[static_cast<std::size_t>(i)]) + "Label");
      label->SetAnchors({0.06f, top - step * (i + 1)}, {0.62f, top - step * i});
      label->SetOffsetMin({0, 0});
      label->SetOffsetMax({0, 0});
      WindowKit::Label(*label, LINE_LABELS[i], 30, INK, platform::Alignment::MiddleLeft)->SetKey(LINE_KEYS[i]);
      Node* value = group->AddChild(FigureNames()[static_cast<std::size_t>(i)]);
      value->SetAnchors({0.62f, top - step * (i + 1)}, {0.94f, top - step * i});
      value->SetOffsetMin({0, 0});
      value->SetOffsetMax({0, 0});
      // Refresh and Shown use these pointers without a null check, so every cell has to be filled
      // here.
      stats->groups_[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] =
          WindowKit::Label(*value, "", 32, INK, platform::Alignment::MiddleRight);
    }
  }
  Node* totals = WindowKit::Box(*panel, "Totals", {0.5f, 0}, {0, 230}, {900, 80});
  Node* crowns = totals->AddChild("Crowns");
  crowns->SetAnchors({0, 0}, {0.5f, 1});
  crowns->SetOffsetMin({0, 0});
  crowns->SetOffsetMax({0, 0});
  stats->textCrowns_ = WindowKit::Label(*crowns, "", 40, INK);
  Node* tropy = totals->AddChild("Trophies");
  tropy->SetAnchors({0.5f, 0}, {1, 1});
  tropy->SetOffsetMin({0, 0});
  tropy->SetOffsetMax({0, 0});
  stats->textTropy_ = WindowKit::Label(*tropy, "", 40, INK);
  Node* buttons = WindowKit::Box(*panel, "ButtonsRow", {0.5f, 0}, {0, 100}, {900, 130});
  OptionsKit::TextButton(
      *buttons, "ResetStats", "Reset stats", 2, {420, 130}, [stats] { stats->OnResetStats(); }, 40, "stats.reset")
      ->GetNode()
      .SetAnchoredPosition({-230, 0});
  OptionsKit::TextButton(
      *buttons, "StatsBack", "Back", 1, {420, 130}, [stats] { stats->OnBack(); }, 40, "hud.back")
      ->GetNode()
      .SetAnchoredPosition({230, 0});
  // The node pointers are captured by value because the callback outlives this function's locals.
  window->GetComponent<OptionsPanel>()->onOrientation = [groupNodes, area, totals, crowns, tropy](bool vertical) {
    // Landscape: the totals at the two ends of the buttons' row, the groups taller.
    area->SetOffsetMin({20, vertical ? 300.0f : 180.0f});
    totals->SetAnchoredPosition({0, vertical ? 230.0f : 100.0f});
    totals->SetSizeDelta({vertical ? 900.0f : 1780.0f, 80});
    // In landscape the row is 1780 wide, so a quarter at either end gives 445 per total and leaves
    // 890 in the middle for the two buttons.
    crowns->SetAnchors({0, 0}, {vertical ? 0.5f : 0.25f, 1});
    tropy->SetAnchors({vertical ? 0.5f : 0.75f, 0}, {1, 1});
    crowns->SetOffsetMin({0, 0});
    crowns->SetOffsetMax({0, 0});
    tropy->SetOffsetMin({0, 0});
    tropy->SetOffsetMax({0, 0});
    const int columns = vertical ? 2 : 3;
    const int lines = 6 / columns;
    for (int g = 0; g < 6; ++g) {
      const float c = static_cast<float>(g % columns), r = static_cast<float>(g / columns);
      // Groups fill a grid row by row from the top; r is subtracted from 1 because anchors count
      // upwards. Group 4 in portrait (2 columns, 3 lines) has c = 0 and r = 2, so it takes the
      // left half of the bottom third. In landscape (3 columns, 2 lines) it has c = 1 and r = 1,
      // the middle of the lower row.
      groupNodes[static_cast<std::size_t>(g)]->SetAnchors({c / columns, 1.0f - (r + 1) / lines},
                                                          {(c + 1) / columns, 1.0f - r / lines});
      groupNodes[static_cast<std::size_t>(g)]->SetOffsetMin({6, 6});
      groupNodes[static_cast<std::size_t>(g)]->SetOffsetMax({-6, -6});
    }
  };
  return window;
}

void StatsScreen::OnEnable() { Refresh(); }

// Without the actions object it returns early and the labels keep their previous texts.
void StatsScreen::Refresh() {
  platform::App& app = GetApp();
  ISettingsActions* actions = Actions(app);
  if (!actions) return;
  // Win rates are recomputed first, then everything is read.
  const auto played = actions->StatFigures(Stat::GamesPlayed);
  const auto won = actions->StatFigures(Stat::GamesWon);
  for (int t = 0; t < 6; ++t) {
    const int rate = WinRate(played[static_cast<std::size_t>(t)], won[static_cast<std::size_t>(t)]);
    // Must come before the WinRate figures are read below, or the window would show the rates from
    // before this update.
    if (rate >= 0) actions->SetStat(t, Stat::WinRate, rate);
  }
  const auto top = actions->StatFigures(Stat::TopScore);
  const auto rate = actions->StatFigures(Stat::WinRate);
  const auto time = actions->StatFigures(Stat::ShortestTime);
  const auto winning = actions->StatFigures(Stat::CurrentWinning);
  const auto losing = actions->StatFigures(Stat::CurrentLosing);
  const auto best = actions->StatFigures(Stat::MaxWinning);
  for (std::size_t t = 0; t < 6; ++t) {
    // Same order as FigureNames, since the index picks the label.
    const std::string texts[LINES] = {
        std::to_string(top[t]), std::to_string(played[t]),  std::to_string(won[t]),    std::to_string(rate[t]) + "%",
        ClockText(time[t]),     std::to_string(winning[t]), std::to_string(losing[t]), std::to_string(best[t])};
    for (std::size_t i = 0; i < LINES; ++i) groups_[t][i]->SetText(texts[i]);
  }
  // Cleared first, so that without a device both totals read 0 instead of keeping older counts.
  crowns_ = tropy_ = 0;
  if (app.HasDevice()) {
    const auto today = app.GetDevice().GetClock().Today();
    // The daily results are reached through a callback taking day, month, year, in that order.
    const Totals totals = DailyTotals(GameSettings::Instance(app).startYear, static_cast<int>(today.year()),
                                      static_cast<int>(static_cast<unsigned>(today.month())),
                                      [actions](int d, int m, int y) { return actions->DailyResult(d, m, y); });
    crowns_ = totals.crowns;
    tropy_ = totals.tropy;
  }
  platform::World& world = app.GetWorld();
  textCrowns_->SetText(
      platform::TextTable::Compose(world, "stats.crowns", "Crowns: {count}", {{"count", std::to_string(crowns_)}}));
  textTropy_->SetText(
      platform::TextTable::Compose(world, "stats.trophies", "Trophies: {count}", {{"count", std::to_string(tropy_)}}));
}

// Reads the texts back from the labels, so a rate comes as "28%" and a time as clock text, not as
// numbers.
std::vector<std::vector<std::pair<std::string, std::string>>> StatsScreen::Shown() const {
  std::vector<std::vector<std::pair<std::string, std::string>>> shown;
  for (const auto& group : groups_) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (std::size_t i = 0; i < LINES; ++i) lines.emplace_back(FigureNames()[i], group[i]->GetText());
    shown.push_back(std::move(lines));
  }
  return shown;
}

// Nothing is deleted here; that waits for OnOK. The button callbacks hold a bare pointer to this
// screen, so it must outlive the question.
void StatsScreen::OnResetStats() {
  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  if (!popUps) return;
  popUps->ShowDialog(
      "RESET STATS", "Delete all stats data.\nAre you sure?",
      {ResultButtonData("Ok", 2, [this] { OnOK(); }), ResultButtonData("Cancel", 0, [this] { OnCancel(); })});
}

void StatsScreen::OnOK() {
  if (ISettingsActions* actions = Actions(GetApp())) actions->ResetStats();
  // Redraws from the data after the reset. Where the played count is now 0, WinRate gives -1 and
  // no rate is written back.
  Refresh();
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

void StatsScreen::OnCancel() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

void StatsScreen::OnBack() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

}  // namespace solitaire
