// [SECTION] what the settings, picker and statistics windows ask of the game (ISettingsActions).
#include <string>

#include "game/ContinueModeGame.h"
#include "game/GameFlowDispatcher.h"
#include "game/GameStore.h"
#include "game/StageManager.h"
#include "game/StatsSettings.h"
#include "platform/app/App.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/DailyResultKey.h"
#include "settings/GameSettings.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {}  // namespace

void StageManager::ApplyViewSettings() {
  UpdateViewSettings();
  hud.SetBarsVisibility(Settings());
}

void StageManager::ChangeCardFace() {
  if (SolitaireStageViewHelperClass* view = View()) view->ChangeCardFace();
}

void StageManager::ResetCumulativeScore() {
  GameSettings& settings = Settings();
  settings.scoreComulativeVegasOne = 0;
  settings.scoreComulativeVegasThree = 0;
  // The running game's score holds the pot it started from: it is reset too, or the game's end
  // would carry the old pot back.
  if (managerLogic && managerLogic->IsCumulative()) managerLogic->score = 0;
  hud.SetScore(0);
  SaveSettings();
  SaveCommit();
}

void StageManager::StartWithNewModes() {
  GameSettings& settings = Settings();
  settings.isCriticalChanges = true;
  settings.isMenu = false;
  ClearAllDataCard(true);
  settings.calendarData = {"", ""};
  if (settings.isCalendarGame) {
    // The same challenge again, in the new modes: its deal is the one on the table.
    settings.isCriticalChanges = false;
    settings.calendarData = currentDeal_;
    managerLogic->RecordGameLeft();
    ResetActivity();
    hud.VisibleButtonComplete(false);
    OnNewGame();
  } else if (auto* flow = GameFlowDispatcher::Instance()) {
    managerLogic->RecordGameLeft();
    if (!managerLogic->isGameWin) managerLogic->SetStopStatsAndSetting();
    ResetActivity();
    hud.VisibleButtonComplete(false);
    flow->FromSettingsToGame();
  }
  SaveSettings();
}

void StageManager::AllowAutoComplete() {
  if (managerLogic) managerLogic->isAllowAutoComplete = true;
}

ISettingsActions::Figures StageManager::StatFigures(Stat stat) const {
  Figures figures{};
  StatsSettings& stats = StatsSettings::Instance(GetApp());
  for (int t = 0; t < GAME_TYPES; ++t)
    figures[static_cast<std::size_t>(t)] = stats.Get(static_cast<StatsType>(stat), t);
  return figures;
}

void StageManager::SetStat(int gameType, Stat stat, int value) {
  StatsSettings::Instance(GetApp()).UpdateStats(gameType, static_cast<StatsType>(stat), value);
}

void StageManager::ResetStats() {
  StatsSettings& stats = StatsSettings::Instance(GetApp());
  stats.ResetAllStats();
  // The game on the table was counted when it started; after the reset it is counted again, so it
  // cannot be won without having been played.
  if (managerLogic && Settings().isGameStarted && !managerLogic->isGameWin)
    stats.UpdateStats(managerLogic->GetGameTypeIndex(), StatsType::gamesPlayed, 1);
}

int StageManager::DailyResult(int day, int month, int year) const {
  return GameStore::Of(GetApp()).GetInt(DailyResultKey::Of(day, month, year), 0);
}

}  // namespace solitaire
