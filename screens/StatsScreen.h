#pragma once
// The statistics window ("StatsWindow"): one group per game type ("StatsGroup0" … "StatsGroup5",
// draw one/three × standard, Vegas, cumulative Vegas) with best score, games played and won, win
// rate, shortest time and the three streaks; the daily challenges' crowns (won days) and trophies
// (months: 3 when every day is won, else 1 from 10 won days); "ResetStats" behind a question, and
// "StatsBack". The figures are read again at every opening.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class ISettingsActions;

class StatsScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "StatsWindow";
  static constexpr int LINES = 8;
  // The child names of a group's figures, in order.
  static const std::array<const char*, LINES>& FigureNames();

  static platform::Node* Build(platform::Node& holder);

  // The win rate in whole percent of `won` out of `played` (exact, truncated); -1 when it is not
  // recomputed (nothing played, or more won than played).
  static int WinRate(int played, int won);
  // Crowns and trophies of the daily results from January of `startYear` to the month of `today`
  // (year, month); `result(day, month, year)` reads one day's stored value.
  struct Totals {
    int crowns = 0;
    int tropy = 0;
  };
  template <class Result>
  static Totals DailyTotals(int startYear, int todayYear, int todayMonth, const Result& result);
  static int DaysInMonth(int month, int year);

  void OnResetStats();
  void OnOK();
  void OnCancel();
  void OnBack();

  // The texts shown: per group, figure name → text.
  std::vector<std::vector<std::pair<std::string, std::string>>> Shown() const;
  int Crowns() const { return crowns_; }
  int Tropy() const { return tropy_; }

 protected:
  void OnEnable() override;

 private:
  void Refresh();
  std::array<std::array<platform::Text*, LINES>, 6> groups_{};
  platform::Text* textCrowns_ = nullptr;
  platform::Text* textTropy_ = nullptr;
  int crowns_ = 0;
  int tropy_ = 0;
};

template <class Result>
StatsScreen::Totals StatsScreen::DailyTotals(int startYear, int todayYear, int todayMonth, const Result& result) {
  Totals totals;
  for (int year = startYear; year <= todayYear; ++year) {
    const int lastMonth = year < todayYear ? 12 : todayMonth;
    for (int month = 1; month <= lastMonth; ++month) {
      const int days = DaysInMonth(month, year);
      int won = 0;
      for (int day = 1; day <= days; ++day)
        if (result(day, month, year) == 1) ++won;
      totals.crowns += won;
      if (won == days) {
        totals.tropy += 3;
      } else if (won >= 10) {
        totals.tropy += 1;
      }
    }
  }
  return totals;
}

}  // namespace solitaire
