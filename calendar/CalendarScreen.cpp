/*
 * Draws one month of daily challenges, keeps track of the chosen day and starts its deal. OnEnable
 * reads today's date and shows today's month through ShowMonth, which loads the results, fills the
 * cells, picks a day with Select and sets the arrows, ranking and Play buttons. IsPlayable decides
 * which cells can be chosen and whether Play works, so today's date has to be read before anything
 * is drawn. Clicks come back through the On... methods, which change the month or day and redraw.
 * Play copies the chosen day into the shared GameSettings before the flow starts the challenge;
 * the player name is kept there too.
 */
#include "calendar/CalendarScreen.h"

#include "platform/scene/TextTable.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>
#include <tuple>

#include "art/ArtNames.h"
#include "calendar/CalendarLayoutView.h"
#include "calendar/ICalendarFlow.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "widgets/WindowKit.h"

namespace solitaire {
namespace {

using Date = std::tuple<int, int, int>;  // year, month, day: compared in that order

// Capitals of the letters the game's languages write (UTF-8): ASCII, Latin-1, Latin Extended-A and
// Cyrillic; anything else is kept as it is (ß has no single capital and stays).
std::string Upper(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Appends one code point as UTF-8, in one, two or three bytes by its size. For example, 0xC9 (É)
  // becomes the bytes C3 89.
  auto put = [&out](char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      put(b >= 'a' && b <= 'z' ? b - 0x20 : b);
      ++i;
      continue;
    }
    // Longer characters pass through byte by byte, because neither their lead byte nor their
    // continuation bytes match the two-byte pattern 110xxxxx. A lead byte cut off at the end of
    // the text is copied too, so the next line but one never reads past the end.
    if ((b & 0xE0) != 0xC0 || i + 1 >= text.size()) {  // not a two-byte letter: copied untouched
      out += text[i++];
      continue;
    }
    // Joins the low 5 bits of the lead byte with the low 6 of the next. For é, C3 A9 gives (3 <<
    // 6) | 0x29 = 0xE9, and subtracting 0x20 below gives 0xC9, É.
    char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
    // 0xF7 is the division sign, which sits among the small letters but has no capital. 0xFF (ÿ)
    // is outside the range because its capital is not 0x20 below it.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
      c -= 0x20;  // à … þ
    } else if (c >= 0x430 && c <= 0x44F) {
      c -= 0x20;  // а … я
    } else if (c >= 0x450 && c <= 0x45F) {
      c -= 0x50;  // ѐ … џ
    } else if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
      // Capitals are even here, so only an odd code steps down: 0x101 (ā) becomes 0x100 (Ā). In
      // the next branch capitals are odd, so 0x13A (ĺ) becomes 0x139 (Ĺ). The ranges skip 0x138,
      // 0x149 and 0x178, which do not follow this pairing.
      if (c & 1) --c;  // pairs capital, small
    } else if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
      if (!(c & 1)) --c;  // pairs small after capital
    }
    put(c);
    i += 2;
  }
  return out;
}

}  // namespace

int CalendarScreen::FirstWeekday(int month, int year) {
  using namespace std::chrono;
  const weekday w{sys_days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / 1}};
  // c_encoding counts from Sunday 0, so the shift by 6 turns Sunday into 6, Monday (1 + 6) % 7
  // into 0 and Saturday (6 + 6) % 7 into 5.
  return static_cast<int>((w.c_encoding() + 6) % 7);  // Monday 0 ... Sunday 6
}

void CalendarScreen::ReadToday() {
  platform::App& app = GetApp();
  // Without a device the date fields keep what they held, at first 1 January 2020.
  if (!app.HasDevice()) return;
  const std::chrono::year_month_day today = app.GetDevice().GetClock().Today();
  todayYear_ = static_cast<int>(today.year());
  todayMonth_ = static_cast<int>(static_cast<unsigned>(today.month()));
  todayDay_ = static_cast<int>(static_cast<unsigned>(today.day()));
}

// Makes a new manager for each use, from the date fields ReadToday filled and the flow's store and
// deal lists, so flow must be set. The seed is drawn anew on each call, or is 0 without a device.
CalendarIOManager CalendarScreen::MakeIo() const {
  platform::App& app = GetApp();
  const std::chrono::year_month_day today{std::chrono::year(todayYear_),
                                          std::chrono::month(static_cast<unsigned>(todayMonth_)),
                                          std::chrono::day(static_cast<unsigned>(todayDay_))};
  const std::uint64_t seed = app.HasDevice() ? app.GetDevice().GetRandom().Next() : 0;
  return CalendarIOManager(flow->Store(), GameSettings::Instance(app), today, flow->DealList(true),
                           flow->DealList(false), seed);
}

bool CalendarScreen::IsPlayable(int day, int month, int year) const {
  // The inner max keeps clamp's upper bound from falling below 1, which std::clamp does not allow.
  // A start day of 31 in a 30-day month becomes 30.
  const GameSettings& s = GameSettings::Instance(GetApp());
  // A stored start day beyond its month's length counts as the month's last day.
  const int startDay =
      std::clamp(s.startDay, 1, std::max(1, CalendarIOManager::DaysInMonth(s.startMonth, s.startYear)));
  const Date date{year, month, day};
  const Date start{s.startYear, s.startMonth, startDay};
  const Date today{todayYear_, todayMonth_, todayDay_};
  // Tested before the start date, so today can be played even when the stored start lies later.
  if (date == today) return true;
  if (date > today) return false;
  return date >= start;
}

// ---- showing ---------------------------------------------------------------------------------------

void CalendarScreen::OnEnable() {
  playing_ = false;
  if (!flow) return;
  isCalendarPanel = true;
  view.ShowMainPanel(true);
  view.InitView();
  cellBaseShift = 0;
  // Must come before the month is set and Refresh runs: the shown month, the playable cells and
  // the next arrow all depend on today's date.
  ReadToday();
  currentMonth = todayMonth_;
  currentYear = todayYear_;
  selectedDay_ = selectedMonth_ = selectedYear_ = 0;
  Refresh();
  // Comes after Refresh, because choosing a day there writes cellCurrentDay into the settings.
  flow->SaveSettings();
}

void CalendarScreen::OnDisable() {
  // OnChalengePlay sets playing_ before it calls the flow, so a window hidden by starting a game
  // sends no notice. The flag is then cleared for the next showing.
  if (flow && !playing_) flow->CalendarClosed();
  playing_ = false;
}

void CalendarScreen::ShowMonth(bool readTournament) {
  if (!flow) return;
  GameSettings& settings = GameSettings::Instance(GetApp());
  CalendarIOManager io = MakeIo();
  if (io.HasMonthRanking(currentMonth, currentYear)) {
    medalRanking = io.LoadMonthRanking(currentMonth, currentYear);
  } else {
    // A month with no stored results starts as all zeros and is stored that way at once. The fill
    // also wipes the values left from the month shown before.
    medalRanking.fill(0);
    io.SaveMonthRanking(currentMonth, currentYear, medalRanking);
  }
  if (readTournament) tournamentData = io.InitTournament();
  view.HideAllCells();
  title_ = Upper(ShownMonthName(currentMonth) + " " + std::to_string(currentYear));
  view.ShowMonthYear(title_);

  // The days: day d in cell d - 1 + the weekday of the 1st.
  cellBaseShift = FirstWeekday(currentMonth, currentYear);
  const int days = CalendarIOManager::DaysInMonth(currentMonth, currentYear);
  for (int d = 1; d <= days; ++d) {
    // The largest case, a 31-day month starting on Sunday, has shift 6 and puts day 31 in cell 36,
    // inside the 42 cells.
    const int c = d - 1 + cellBaseShift;
    view.CellObjSetActive(c, true);
    view.CellViewHideComponents(c);
    view.CellViewSetDate(c, d);
    view.CellViewSetActiveCell(c, IsPlayable(d, currentMonth, currentYear));
  }

  // The results, and the day chosen: the latest playable day not yet won.
  for (int c = 0; c < CELL_COUNT; ++c) view.CellViewShowHalo(c, false);
  // Index of the day to choose, or -1 for none. The loop runs upward and overwrites it at each
  // playable day with result 0, so the last one wins: with days 1 to 10 playable and only day 10
  // won, it ends at 8, which is day 9.
  int s = -1;
  const bool challengeShown =
      settings.isCalendarGame && settings.calendarGameMonth == currentMonth && settings.calendarGameYear == currentYear;
  for (int i = 0; i < days; ++i) {
    const int c = i + cellBaseShift;
    const int v = medalRanking[static_cast<std::size_t>(i)];
    if (view.CellViewIsActiveCell(c)) {
      if (v == 0) s = i;
      if (v == 1 || v == 2) {
        // Only the won day that matches the challenge held in the settings gets the animated
        // medal; other won days get the still one.
        if (challengeShown && settings.calendarGameDay == i + 1) {
          view.CellViewAnimateGoldMedal(c);
        } else {
          view.CellViewShowGoldMedal(c);
        }
      }
    }
  }
  // The old index belongs to the month drawn before, and the halos are already off, so Select must
  // not treat it as the previous choice.
  prevClickCellIndex = -1;
  selectedDay_ = selectedMonth_ = selectedYear_ = 0;
  if (s != -1) {
    Select(s + cellBaseShift);
  } else {
    ShowDayLabels(0);
  }

  // The arrows: back to the start month, on to today's month.
  prevArrow_ = std::make_tuple(currentYear, currentMonth) > std::make_tuple(settings.startYear, settings.startMonth);
  // The year is compared before the month, so December 2023 comes before January 2024 although 12
  // is greater than 1.
  nextArrow_ = std::make_tuple(currentYear, currentMonth) < std::make_tuple(todayYear_, todayMonth_);
  view.ShowArrows(prevArrow_, nextArrow_);
  isMonthRankingPanel = true;
  ShowRanking();
  // Needed even though Select does it too: when no day was chosen, this is what disables Play.
  UpdatePlay();
}

void CalendarScreen::Select(int cellIndex) {
  const int day = view.CellViewGetDate(cellIndex);
  // A cell without a date leaves the earlier choice as it was.
  if (day < 1) return;
  // The old halo goes off before the new one goes on, so choosing the same cell again still leaves
  // it lit.
  if (prevClickCellIndex >= 0) view.CellViewShowHalo(prevClickCellIndex, false);
  view.CellViewShowHalo(cellIndex, true);
  prevClickCellIndex = cellIndex;
  GameSettings::Instance(GetApp()).cellCurrentDay = cellIndex;
  selectedDay_ = day;
  selectedMonth_ = currentMonth;
  selectedYear_ = currentYear;
  ShowDayLabels(day);
  UpdatePlay();
}

std::string CalendarScreen::ShownMonthName(int month) {
  return platform::TextTable::Lookup(GetApp().GetWorld(), "calendar.month." + std::to_string(month),
                                     CalendarIOManager::MonthName(month));
}

std::string CalendarScreen::ShownMedalName(MedalType medal) {
  // No medal yet says nothing: the bar shows how far the first one is.
  if (medal == MedalType::None) return "";
  std::string name = CalendarIOManager::MedalName(medal);
  std::string key = "calendar.medal." + name;
  // Only the key is lowered; the name keeps its case as the fallback text. The cast to unsigned
  // char matters because tolower is undefined for negative values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Upper(platform::TextTable::Lookup(GetApp().GetWorld(), key, name));
}

std::string CalendarScreen::DayLabel(int day) {
  // The language's order of day and month ("{month} {day}" in the base language, "{day} {month}"
  // where the day comes first), with the month's form inside a date (the genitive "марта").
  platform::World& world = GetApp().GetWorld();
  std::string text = platform::TextTable::Lookup(world, "calendar.dayLabel", "{month} {day}");
  // Looks for the form used inside a date first and falls back to the plain month name when there
  // is none.
  const std::string month = platform::TextTable::Lookup(world, "calendar.monthOfDate." + std::to_string(currentMonth),
                                                        ShownMonthName(currentMonth));
  const std::string number = std::to_string(std::min(day, CalendarIOManager::DaysInMonth(currentMonth, currentYear)));
  // Replaces the first occurrence of each field wherever the pattern puts it. "{month} {day}"
  // becomes "March {day}", then "March 15"; a field missing from the pattern is skipped.
  for (const auto& [field, value] : {std::pair<std::string_view, const std::string&>{"{month}", month},
                                     std::pair<std::string_view, const std::string&>{"{day}", number}})
    if (const std::size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
  return text;
}

// Day 0 blanks the labels. There is one label per layout, and all are set so that a change of
// orientation shows the same day.
void CalendarScreen::ShowDayLabels(int day) {
  const std::string text = day > 0 ? DayLabel(day) : std::string();
  for (platform::Text* label : txtDateTime)
    if (label) label->SetText(text);
}

void CalendarScreen::ShowRanking() {
  const GameSettings& settings = GameSettings::Instance(GetApp());
  CalendarIOManager io = MakeIo();
  CalendarInfoData info = io.GetMonthRankingData(currentMonth, currentYear, tournamentData);
  const int medal = static_cast<int>(info.Medal());
  platform::SpriteRef picture;
  if (medal > 0) {
    const ImageSettings& images = ImageSettings::Instance(GetApp());
    // Takes the picture name from the image settings when the list reaches this medal, else the
    // built-in art name. With no medal the picture stays empty.
    const std::string name = static_cast<std::size_t>(medal) < images.medal.size()
                                 ? images.medal[static_cast<std::size_t>(medal)]
                                 : ArtNames::Medal(medal);
    picture = WindowKit::Picture(GetApp(), name);
  }
  // Negative values are shown as 0, so -1 of 20 reads "0/20".
  progress_ = std::to_string(std::max(0, info.Earn())) + "/" + std::to_string(std::max(0, info.Total()));
  view.ShowRankingPanel(settings.playerName, isMonthRankingPanel, picture, ShownMedalName(info.Medal()), progress_);
}

bool CalendarScreen::CanPlay() const {
  return selectedDay_ > 0 && IsPlayable(selectedDay_, selectedMonth_, selectedYear_);
}

void CalendarScreen::UpdatePlay() {
  const bool can = CanPlay();
  for (platform::Button* button : playButtons)
    if (button) button->SetInteractable(can);
}

// ---- the controls ----------------------------------------------------------------------------------

void CalendarScreen::OnCellCick(int clickCellIndex) {
  // The range test comes first so that the view is never asked about a cell outside the grid.
  if (clickCellIndex < 0 || clickCellIndex >= CELL_COUNT || !view.CellViewIsActiveCell(clickCellIndex)) return;
  Select(clickCellIndex);
}

void CalendarScreen::OnPrevMonthClick() {
  // The flag comes from the last ShowMonth and keeps the calendar from stepping back past the
  // start month.
  if (!prevArrow_) return;
  // From January 2024 the month drops to 0, which becomes December 2023.
  if (--currentMonth == 0) {
    currentMonth = 12;
    --currentYear;
  }
  ShowMonth(false);
}

void CalendarScreen::OnNextMonthClick() {
  if (!nextArrow_) return;
  if (++currentMonth == 13) {
    currentMonth = 1;
    ++currentYear;
  }
  ShowMonth(false);
}

void CalendarScreen::OnPlay() {
  if (!flow || !CanPlay()) return;
  GameSettings& settings = GameSettings::Instance(GetApp());
  flow->ShowTableControls();
  playing_ = true;
  flow->ClearSavedGame();
  // The chosen day becomes the challenge in play, with its fixed deal in the deal record.
  CalendarIOManager io = MakeIo();
  // StartChallenge takes no arguments, so the deal, the date and the card setting must all be in
  // the settings before OnChalengePlay runs.
  settings.calendarData = io.GetDayChallenge(selectedDay_, selectedMonth_, selectedYear_);
  settings.isCalendarGame = true;
  settings.calendarGameDay = selectedDay_;
  settings.calendarGameMonth = selectedMonth_;
  settings.calendarGameYear = selectedYear_;
  settings.calendarTryEarnPoints = 1;
  settings.calendarIsOneCardSet = settings.isOneCardSet;
  flow->ShowAds();
  OnChalengePlay();
}

void CalendarScreen::OnChalengePlay() {
  if (!flow) return;
  // Set here as well as in OnPlay, because this method is public and can start the challenge by
  // itself.
  playing_ = true;
  flow->StartChallenge();
}

void CalendarScreen::OnClose() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

void CalendarScreen::BackToMenu() {
  if (flow) flow->ShowTableControls();
  OnClose();
}

void CalendarScreen::OnRanking(bool isMonth) {
  isMonthRankingPanel = isMonth;
  ShowRanking();
}

void CalendarScreen::OnChalengeBack() {
  isCalendarPanel = true;
  view.ShowMainPanel(true);
}

// ---- the player name -------------------------------------------------------------------------------

bool CalendarScreen::IsValidName(const std::string& name) {
  // An empty name passes, since it holds no character outside the list. Accented letters fail, as
  // the list is plain ASCII.
  return name.find_first_not_of(NAME_CHARACTERS) == std::string::npos;
}

void CalendarScreen::OnEdit() {
  // Starts from the stored name, so saving without typing keeps it.
  editName = GameSettings::Instance(GetApp()).playerName;
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Show(PopUpKind::CalendarName);
}

void CalendarScreen::OnInputField(const std::string& line) { editName = line; }

bool CalendarScreen::OnSave() {
  // Checked before the editor is closed, so a refused name leaves it open with the stored name
  // unchanged.
  if (!IsValidName(editName)) return false;
  // The editor closes (when it is the window on top: the calendar itself stays open).
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp()); popUps && popUps->TopKind() == PopUpKind::CalendarName)
    popUps->Close();
  GameSettings& settings = GameSettings::Instance(GetApp());
  if (editName.empty()) editName = settings.playerName;
  settings.playerName = editName;
  // Without a flow the name changes in the settings only and is not written to the store.
  if (flow) {
    flow->Store().SetString("Name", settings.playerName);
    flow->Store().Save();
  }
  // Redraws the ranking panel, which also carries the player's name.
  ShowRanking();
  return true;
}

}  // namespace solitaire
