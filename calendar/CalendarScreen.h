#pragma once
// The calendar window's controller: the month grid of the daily challenges from the calendar start
// to today, the won days, the month's progress toward the medals, the day chosen and the Play that
// starts its fixed deal. Everything here is rebuilt each time the window is shown.
//
// The chosen day (this window's state, kept by date) is apart from the challenge in play (the
// settings' calendarGameDay/Month/Year, set only by Play): choosing a day never moves a credit, and
// Play acts only on a chosen playable day (else it is disabled). Wins are credited when the game is
// won; the calendar only shows them.

#include <array>
#include <string>
#include <vector>

#include "calendar/CalendarIOManager.h"
#include "calendar/ViewCollection.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace solitaire {

class CalendarLayoutView;
class ICalendarFlow;

class CalendarScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "CalendarWindow";
  static constexpr int CELL_COUNT = 42;
  // The characters a player name may hold.
  static constexpr const char* NAME_CHARACTERS = "1234567890QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";

  ViewCollection view;                         // the layouts, driven as one
  std::vector<CalendarLayoutView*> layouts;    // the same views, for the dump
  std::vector<platform::Text*> txtDateTime;    // labels of the chosen day
  std::vector<platform::Button*> playButtons;  // Play of each layout
  ICalendarFlow* flow = nullptr;               // not owned
  int cellBaseShift = 0;
  int currentMonth = 0;
  int currentYear = 0;
  CalendarIOManager::MonthRanking medalRanking{};
  std::vector<CalendarMonthData> tournamentData;
  bool isMonthRankingPanel = true;
  std::string editName;
  bool isCalendarPanel = true;
  int prevClickCellIndex = -1;

  // ---- the controls ----
  void OnCellCick(int clickCellIndex);
  void OnPrevMonthClick();
  void OnNextMonthClick();
  void OnPlay();
  void OnClose();
  void BackToMenu();
  void OnOkGetMedal() { OnClose(); }
  void OnCancel() { OnClose(); }
  void OnCallendar() { OnClose(); }
  void OnRanking(bool isMonth);
  void OnChalengeBack();
  void OnChalengePlay();
  void OnEdit();
  void OnInputField(const std::string& line);
  // False (nothing changes) when the name holds a character other than a letter or a digit.
  bool OnSave();
  static bool IsValidName(const std::string& name);

  // ---- what is shown ----
  // The chosen day of the shown month (0: none) and whether Play can start it.
  int SelectedDay() const { return selectedDay_; }
  int SelectedMonth() const { return selectedMonth_; }
  int SelectedYear() const { return selectedYear_; }
  bool CanPlay() const;
  bool IsPlayable(int day, int month, int year) const;
  std::string Title() const { return title_; }
  bool PrevArrow() const { return prevArrow_; }
  bool NextArrow() const { return nextArrow_; }
  std::string Progress() const { return progress_; }
  // Shown again from the current settings and store (what opening the window does).
  void Refresh() { ShowMonth(true); }
  // Weekday of the 1st of a month, Monday 0 ... Sunday 6.
  static int FirstWeekday(int month, int year);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The shown month drawn again; the tournament list is read again only when asked (a month step
  // changes no result, so it keeps the list read when the window opened).
  void ShowMonth(bool readTournament);
  CalendarIOManager MakeIo() const;
  void ShowRanking();
  void ShowDayLabels(int day);
  // The chosen day of the shown month as the language writes a date: "March 15", "15 марта".
  std::string DayLabel(int day);
  // The month's name in the language shown (the base name until the translations are loaded).
  std::string ShownMonthName(int month);
  // The medal's name in capitals in the language shown; "" for no medal.
  std::string ShownMedalName(MedalType medal);
  void Select(int cellIndex);
  void UpdatePlay();
  void ReadToday();

  int todayDay_ = 1, todayMonth_ = 1, todayYear_ = 2020;
  int selectedDay_ = 0, selectedMonth_ = 0, selectedYear_ = 0;
  std::string title_;
  std::string progress_;
  bool prevArrow_ = false;
  bool nextArrow_ = false;
  bool playing_ = false;  // Play closes the window: no "closed" notice then
};

}  // namespace solitaire
