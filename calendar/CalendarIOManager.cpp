/*
 * Turns the integers and deal strings in the key-value store into month rankings, medals and
 * playable daily deals, and writes changes back. Results flow from LoadMonthRanking through
 * CountMedals into the month summaries, and CreditDay runs the same load, changes one day and
 * saves the whole month. Deals flow through GetDayChallenge, which reuses a stored pair that
 * passes IsDealable and otherwise stores what DrawDeal finds. The results and the deals share the
 * store but use separate keys. Reading can also write: a damaged result is repaired while its
 * month is loaded.
 */
#include "calendar/CalendarIOManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CalendarParser.h"
#include "engine/Data.h"
#include "engine/DealMaker.h"
#include "engine/FormatError.h"
#include "engine/SolutionAsset.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/DailyResultKey.h"
#include "settings/MonthNames.h"

namespace solitaire {

const std::array<std::string, 12> CalendarIOManager::monthName = [] {
  std::array<std::string, 12> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(MONTH_NAMES[i]);
  return names;
}();

std::string CalendarIOManager::MonthName(int month) {
  return month >= 1 && month <= 12 ? monthName[static_cast<std::size_t>(month - 1)] : std::string();
}

std::string CalendarIOManager::MedalName(solitaire::MedalType medal) {
  switch (medal) {
    case solitaire::MedalType::Bronze: return "Bronze";
    case solitaire::MedalType::Silver: return "Silver";
    case solitaire::MedalType::Gold: return "Gold";
    case solitaire::MedalType::None: break;
  }
  return "None";
}

CalendarIOManager::CalendarIOManager(platform::KeyValueStore& store, const GameSettings& settings,
                                     std::chrono::year_month_day today, std::string_view dealsOneCard,
                                     std::string_view dealsThreeCards, std::uint64_t seed)
    : store_(store),
      settings_(settings),
      today_(today),
      dealsOneCard_(dealsOneCard),
      dealsThreeCards_(dealsThreeCards),
      seed_(seed) {}

// ---- keys ----

std::string CalendarIOManager::TwoChar(int n) { return DailyResultKey::TwoChar(n); }

std::string CalendarIOManager::ResultKey(int day, int month, int year) { return DailyResultKey::Of(day, month, year); }

// Uses the day itself, where the result key counts from day - 1, so the two kinds of key must not
// be built from one another. For 12 March 2024 the card line is under "12032024D1" and the
// solution line under "12032024D2".
std::string CalendarIOManager::DealKey(int day, int month, int year, bool solution) {
  return TwoChar(day) + TwoChar(month) + std::to_string(year) + (solution ? "D2" : "D1");
}

// A month outside 1-12 has 0 days, so the loops over a month's days do nothing for it and
// CreditDay refuses it. The calendar type handles leap years: February 2024 gives 29.
int CalendarIOManager::DaysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 0;
  using namespace std::chrono;
  return static_cast<int>(static_cast<unsigned>(
      year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(static_cast<unsigned>(month))))
          .day()));
}

// ---- results ----

bool CalendarIOManager::HasMonthRanking(int month, int year) const { return store_.HasKey(ResultKey(1, month, year)); }

// Although const, this may write to the store, because store_ is a reference. The array starts as
// zeros, so a damaged day needs no assignment here: a stored 7 on day 4 leaves element 3 at 0 and
// puts 4 on the list to be logged and rewritten.
CalendarIOManager::MonthRanking CalendarIOManager::LoadMonthRanking(int month, int year) const {
  MonthRanking ranking{};
  std::vector<int> damaged;
  const int days = DaysInMonth(month, year);
  for (int i = 0; i < days; ++i) {
    const int value = store_.GetInt(ResultKey(i + 1, month, year), 0);
    if (value >= 0 && value <= 2) {
      ranking[static_cast<std::size_t>(i)] = value;
    } else {
      damaged.push_back(i + 1);
    }
  }
  if (!damaged.empty()) {
    std::string list;
    for (int d : damaged) list += (list.empty() ? "" : ", ") + std::to_string(d);
    platform::Log::Warning("Daily results of " + std::to_string(year) + "-" + std::to_string(month) + ": days " + list +
                           " hold a value other than 0, 1, 2 and read as not won");
    // Stored as read, so the warning is given once, not at every reading.
    platform::KeyValueStore::Transaction write(store_);
    for (int d : damaged) store_.SetInt(ResultKey(d, month, year), 0);
    write.Commit();
  }
  return ranking;
}

// Writes as many elements as the month has days and ignores the rest of the 31. Since day 1 is
// among them, saving an all-zero month still makes HasMonthRanking true and so can bring the month
// into the tournament list.
void CalendarIOManager::SaveMonthRanking(int month, int year, const MonthRanking& monthRanking) {
  platform::KeyValueStore::Transaction write(store_);
  const int days = DaysInMonth(month, year);
  for (int i = 0; i < days; ++i)
    store_.SetInt(ResultKey(i + 1, month, year), monthRanking[static_cast<std::size_t>(i)]);
  write.Commit();
}

// Adds the values instead of counting won days, so a day stored as 2 adds 2 to the sum.
int CalendarIOManager::CountMedals(const MonthRanking& medal) {
  int sum = 0;
  for (int v : medal) sum += v;
  return sum;
}

bool CalendarIOManager::CreditDay(int day, int month, int year, int points) {
  // Guards the index day - 1 below and also rejects an invalid month, whose length is 0.
  if (day < 1 || day > DaysInMonth(month, year)) return false;
  MonthRanking ranking = LoadMonthRanking(month, year);
  // A reference into the array, so the assignment below is what SaveMonthRanking writes. A day at
  // 1 stays 1 even when points is 2. With points 0 an unwon day stays unwon and the result is
  // false, yet the month is written all the same.
  int& value = ranking[static_cast<std::size_t>(day - 1)];
  if (value == 0) value = points;
  SaveMonthRanking(month, year, ranking);
  return value != 0;
}

// ---- medals ----

solitaire::MedalType CalendarIOManager::MedalType(int earn, int monthCount) const {
  // Counts the thresholds reached from the front, so the list has to be in ascending order; a
  // threshold equal to earn counts as reached. With 10, 20, 30, a monthCount of 1 and earn 20, the
  // loop stops at i = 2. The cap of 3 keeps a longer list from casting to a value past the third
  // medal step.
  const std::vector<int>& t = settings_.calendarRankLevelUp;
  std::size_t i = 0;
  while (i < t.size() && !(t[i] * monthCount > earn)) ++i;
  return static_cast<solitaire::MedalType>(std::min<std::size_t>(i, 3));
}

// Stops at the same threshold as MedalType: with 10, 20, 30 and earn 20 it returns 30 - 20 = 10.
int CalendarIOManager::MedalToNextType(int earn, int monthCount) const {
  const std::vector<int>& t = settings_.calendarRankLevelUp;
  for (int threshold : t)
    if (threshold * monthCount > earn) return threshold * monthCount - earn;
  return 0;
}

// ---- months ----

CalendarMonthData CalendarIOManager::CreateTournamentData(int month, int year) const {
  const int total = DaysInMonth(month, year);
  const int earn = CountMedals(LoadMonthRanking(month, year));
  return {year, month, MedalType(earn, 1), earn, total};
}

std::vector<CalendarMonthData> CalendarIOManager::InitTournament() const {
  std::vector<CalendarMonthData> list;
  const int lastYear = static_cast<int>(today_.year());
  const int lastMonth = static_cast<int>(static_cast<unsigned>(today_.month()));
  int month = FIRST_MONTH;
  int year = FIRST_YEAR;
  // Bounds both loops below, so the search for a first ranked month ends even when the store holds
  // none. A default-constructed today has year 0, which gives an empty list.
  auto notPast = [&] { return year < lastYear || (year == lastYear && month <= lastMonth); };
  auto step = [&] {
    if (++month == 13) {
      month = 1;
      ++year;
    }
  };
  while (notPast() && !HasMonthRanking(month, year)) step();
  // The first month without a ranking ends the list. With October and November 2019 and January
  // 2020 ranked, the list holds the first two; January is reachable through GetMonthRankingData,
  // which sums it by itself.
  while (notPast() && HasMonthRanking(month, year)) {
    list.push_back(CreateTournamentData(month, year));
    step();
  }
  return list;
}

CalendarInfoData CalendarIOManager::GetMonthRankingData(int month, int year,
                                                        const std::vector<CalendarMonthData>& tournamentData) const {
  const CalendarMonthData* found = nullptr;
  for (const CalendarMonthData& data : tournamentData)
    if (data.Year() == year && data.Month() == month) found = &data;
  // A month after a gap in the run (or before it) is summed from its own results.
  const CalendarMonthData own = found ? *found : CreateTournamentData(month, year);
  return {own.Medal(), MedalToNextType(own.Earn(), 1), own.Earn(), own.Total()};
}

// ---- deals ----

bool CalendarIOManager::IsDealable(const std::array<std::string, 2>& deal) {
  if (deal[0].empty()) return false;
  // The parsed values are thrown away; what matters is whether parsing or the deck check throws.
  // FormatError means "not dealable", and another kind of exception goes on to the caller.
  try {
    CalendarParser::CheckDeck(CalendarParser::DeckParse(deal[0]));
    CalendarParser::SolutionCommandsParse(deal[1]);
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

std::array<std::string, 2> CalendarIOManager::GetDayChallenge(int day, int month, int year) {
  const std::string cardsKey = DealKey(day, month, year, false);
  const std::string solutionKey = DealKey(day, month, year, true);
  // Both keys must exist. Half a pair is treated like no deal and is overwritten below without a
  // warning.
  if (store_.HasKey(cardsKey) && store_.HasKey(solutionKey)) {
    std::array<std::string, 2> stored = {store_.GetString(cardsKey), store_.GetString(solutionKey)};
    if (IsDealable(stored)) return stored;
    platform::Log::Warning("The stored deal of " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                           std::to_string(day) + " is damaged; the day's deal is drawn again");
  }
  std::array<std::string, 2> deal = DrawDeal();
  platform::KeyValueStore::Transaction write(store_);
  store_.SetString(cardsKey, deal[0]);
  store_.SetString(solutionKey, deal[1]);
  write.Commit();
  return deal;
}

std::array<std::string, 2> CalendarIOManager::DrawDeal() {
  SolutionAsset asset(settings_.isOneCardSet, dealsOneCard_, dealsThreeCards_, seed_);
  const int count = asset.Count();
  if (count > 0) {
    // A damaged entry of the list is passed over for the next good one.
    const int drawn = asset.DrawIndex();
    // Begins at the drawn entry and wraps round, trying each one once: with 5 entries and 3 drawn,
    // the order is 3, 4, 0, 1, 2.
    for (int i = 0; i < count; ++i) {
      std::array<std::string, 2> candidate = asset.GetAt((drawn + i) % count);
      if (IsDealable(candidate)) return candidate;
    }
  }
  // Reached when the list is empty and also when none of its entries passes IsDealable.
  platform::Log::Error("The deal list holds no usable deal; the day's deal is made and solved on the spot");
  DealMaker maker(settings_.isOneCardSet, seed_);
  DealMaker::Attempt attempt = maker.Next();
  // Counting starts at 1 because one attempt is already made, so at most 1000 deals are tried
  // before giving up.
  for (int tries = 1; !attempt.solved && tries < 1000; ++tries) attempt = maker.Next();
  // The last resort still returns a full card line, but with an empty solution line.
  if (!attempt.solved) return {CalendarParser::DeckFormat(Data().CreateTotalDeck()), ""};
  return {CalendarParser::DeckFormat(attempt.deal), CalendarParser::SolutionCommandsFormat(attempt.solution)};
}

}  // namespace solitaire
