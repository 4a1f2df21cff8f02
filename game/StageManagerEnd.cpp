// [SECTION] auto-complete, the solution replay, the end of a game and leaving it (see StageManager.h).
#include "engine/CalendarParser.h"
#include "engine/FormatError.h"
#include "engine/SolutionCheck.h"
#include "game/DailyChallenge.h"
#include "game/GameFlowDispatcher.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/StageManager.h"
#include "game/StatsSettings.h"
#include "game/StorageNotice.h"
#include "game/StringsConvert.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/SmoothMovementManager.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageView.h"
#include "view/TableSound.h"

namespace solitaire {

using KlondikeConvert::StringsConvert;

// ---- auto-complete --------------------------------------------------------------------------------

void StageManager::AutoCompleteGame() {
  SolitaireStageViewHelperClass* view = View();
  if (!AcceptsInput() || !view || !IsRuleAprooveAutoComplete()) return;
  managerLogic->isAllowBlinkHint = false;
  viewer->UnblinkAll();
  commandUpdater->Reset();
  if (SmoothMovementManager* speeds = SmoothMovementManager::instance())
    speeds->SetMovingSpeed(SmoothMovementManager::Speed::AutoComplete);
  hud.VisibleButtonComplete(false);
  hud.SetTrigger(false, nullptr);
  autoCompleteRunning_ = true;
  // Each card goes to its best place as an ordinary scored, recorded, undoable move, whatever the
  // tap-to-move setting; the passes end when the tableau is empty or stop making progress.
  view->AutoMoveCard(
      [this](CardItem* card) {
        if (!card->parentCard || !card->isOppened || !solitaire->HasBetterPlace(card->Id)) return;
        managerLogic->StartCountGame();
        MoveByPlayer(card->Id, solitaire->GetBetterPlace(card->Id), card->parentCard->Id);
      },
      [this] {
        autoCompleteRunning_ = false;
        hud.HidePartialTrigger();
      });
}

// ---- the solution replay --------------------------------------------------------------------------

void StageManager::ShowSolution() { StartRoutine(SolutionRoutine()); }

platform::Routine StageManager::SolutionRoutine() {
  GeneralRestartGame();
  tableIsReplay_ = true;
  // From here until the player leaves the replay, the table takes no input: the replay's steps were
  // planned for the dealt table.
  solutionRunning_ = true;
  hud.SetSolutionLayout(true);
  // Left before it began (a new deal, a restart, the menu: each resets the activity), the replay
  // must not start on whatever table is there by then.
  const int started = activity;
  co_await platform::WaitSeconds(SOLUTION_WAIT);
  co_await platform::WaitUntil([this] { return View() && !View()->IsBusy(); });
  if (activity != started) co_return;
  if (SmoothMovementManager* speeds = SmoothMovementManager::instance())
    speeds->SetMovingSpeed(SmoothMovementManager::Speed::Solution1x);
  Settings().isSolutionMode = true;
  // The stored steps are checked by the rules on a copy of the dealt table first: the replay plays
  // the legal ones and ends as a failed replay where the first illegal one would have been.
  std::vector<ContractCommand> steps = solitaire->GetSolution();
  std::string why;
  int illegal = 0;
  try {
    illegal = SolutionCheck::FirstIllegalStep(
        CalendarParser::DeckParse(currentDeal_[0]), steps,
        managerLogic->IsOneCard() ? SolutionCheck::Draw::One : SolutionCheck::Draw::Three, why);
  } catch (const FormatError& error) {  // never: the deal on the table was read from this text
    illegal = 1;
    why = error.what();
  }
  if (illegal > 0) {
    platform::Log::Error("The deal's solution breaks the rules at step " + std::to_string(illegal) + " (" +
                         steps[static_cast<std::size_t>(illegal - 1)].ToString() + ": " + why +
                         "); the replay stops there");
    std::size_t keep = static_cast<std::size_t>(illegal - 1);
    // A turn recorded just before the move meant to uncover its card goes with that move.
    if (keep > 0 && steps[keep - 1].action == ContractCommand::State::TurnCard) --keep;
    steps.resize(keep);
  }
  CommandList commands = commandBuilder->ConvertContractCommandToICommand(steps, managerLogic->IsOneCard());
  hud.SetTrigger(false, nullptr);
  managerLogic->isAllowAutoComplete = false;
  managerLogic->isAllowFinish = false;
  if (commands.empty()) {  // nothing legal to play: the replay ends at once
    PopUpFailedSolution(illegal);
    co_return;
  }
  commandUpdater->ExecuteList(commands, nullptr, [this, illegal] {
    if (illegal > 0) {
      PopUpFailedSolution(illegal);
    } else {
      PopUpExitSolution();
    }
  });
}

void StageManager::PopUpExitSolution() {
  if (PopUpManager* popUps = PopUps())
    popUps->ShowDialog("DONE", "Would you like to start a new game?",
                       {ResultButtonData("New Game", 2, [this] { OnSolutionNewGame(); }),
                        ResultButtonData("Restart", 0, [this] { OnSolutionRestart(); })});
}

void StageManager::PopUpFailedSolution(int step) {
  if (PopUpManager* popUps = PopUps())
    popUps->ShowDialog("FAILED",
                       platform::TextTable::Compose(GetWorld(), "dialog.failed.info",
                                                    "The solution of this deal breaks the rules at step {step}. "
                                                    "Would you like to start a new game?",
                                                    {{"step", std::to_string(step)}}),
                       {ResultButtonData("New Game", 2, [this] { OnSolutionNewGame(); }),
                        ResultButtonData("Restart", 0, [this] { OnSolutionRestart(); })});
}

void StageManager::OnSolutionNewGame() {
  if (continueMode_) continueMode_->ClearAllDataCard(true);
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  managerLogic->SetStopStatsAndSetting();
  GeneralNewGame();
}

void StageManager::OnSolutionRestart() {
  if (continueMode_) continueMode_->ClearAllDataCard(true);
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  GeneralRestartGame();
}

// ---- the end of a won game ------------------------------------------------------------------------

void StageManager::RecordWin() {
  ManagerLogic& logic = *managerLogic;
  logic.isGameWin = true;
  logic.isAllowFinish = false;
  int type = logic.GetGameTypeIndex();
  int seconds = logic.TimerWholeSeconds();
  int best = StatsSettings::Instance(GetApp()).Get(StatsType::shortestTime, type);
  isBestTime = seconds < best || best == 0;
  platform::KeyValueStore::Transaction write(GameStore::Of(GetApp()));
  logic.AddScoreTimeBonus();
  logic.SetStopStatsAndSetting();
  logic.SetStatsStreak();
  logic.SetStatsScoreAndTime(logic.score, seconds, logic.moves);
  // A won challenge is credited to its day in the same write, before anything else can happen.
  const bool daily = DailyChallenge::CreditWin(GameStore::Of(GetApp()), Settings(), View());
  // A won game is never offered again.
  if (continueMode_) continueMode_->ClearAllDataCard(true);
  if (!write.Commit()) StorageNotice::WriteFailed(GetApp());
  if (daily) GameStore::Of(GetApp()).Save();
  platform::Log::Info("Game won: score " + std::to_string(logic.score) + ", " + std::to_string(seconds) + " s, " +
                      std::to_string(logic.moves) + " moves");
  StartRoutine(RunAfter([this] { OnGameCompleted(); }, END_DELAY));
}

void StageManager::OnGameCompleted() {
  if (!managerLogic->isGameWin) {
    RecordWin();
    return;
  }
  TableSound::Win(GetApp());
  hud.SetWinGame(true);
  hud.VisibleLayout(false);
  hud.SetSolutionLayout(false);
  if (PopUpManager* popUps = PopUps()) {
    popUps->ShowWin([this] { OnCardDance(); });
  } else {
    OnCardDance();  // no windows in this scene: the end of the game runs straight through
  }
}

void StageManager::OnCardDance() {
  if (!Settings().isCongratsScreenSet) {
    OnGameCompletedAction();
    return;
  }
  TableSound::Claps(GetApp());
  // Each suit's dance cards rise from the foundation that holds that suit (the holder of a suit is
  // fixed: -102 diamonds, -101 hearts, -103 clubs, -104 spades).
  static constexpr int SUIT_HOLDER[4] = {-102, -101, -103, -104};
  std::array<platform::Rect, 4> foundations{};
  SolitaireStageViewHelperClass* view = View();
  if (view) {
    for (int suit = 0; suit < 4; ++suit)
      if (CardItem* holder = view->FindCardItem(SUIT_HOLDER[suit])) foundations[suit] = holder->GetNode().WorldRect();
    // The table's cards make way for the dancers until the next deal lays out new ones.
    view->SetActiveCards(false);
  }
  hud.ShowDance(foundations, [this] { OnGameCompletedAction(); });
  // The figure counter moved on: the next win plays the next figure even if the app is closed now.
  PlayerPrefAPI::Current().Set();
}

void StageManager::OnGameCompletedAction() {
  if (Settings().isCalendarGame) {
    PopUpReturnToCalendar();
  } else {
    PopUpReturnToMenu();
  }
}

void StageManager::PopUpReturnToMenu() {
  int type = managerLogic->GetGameTypeIndex();
  const StatsSettings& stats = StatsSettings::Instance(GetApp());
  platform::Color white{1, 1, 1, 1};
  std::vector<ResultTextLineData> lines = {
      ResultTextLineData(std::to_string(managerLogic->score), white, false,
                         std::to_string(stats.Get(StatsType::topScore, type)), white),
      ResultTextLineData(StringsConvert::ConvertToMinutesSeconds(managerLogic->TimerWholeSeconds()), white, false,
                         StringsConvert::ConvertToMinutesSeconds(stats.Get(StatsType::shortestTime, type)), white),
      ResultTextLineData(std::to_string(managerLogic->moves), white, false,
                         std::to_string(stats.Get(StatsType::moves, type)), white)};
  if (PopUpManager* popUps = PopUps())
    popUps->ShowResult("", lines, managerLogic->isGameWin,
                       {ResultButtonData("New Game", 2, [this] { OnWinDealGame(); })});
}

void StageManager::PopUpReturnToCalendar() {
  platform::Log::Info("PopUpReturnToCalendar");
  if (!managerLogic->isGameWin) return;
  platform::Color white{1, 1, 1, 1};
  if (PopUpManager* popUps = PopUps())
    popUps->ShowScroll(
        "Total Score",
        {ResultTextLineData("Total Score", white, true, StringsConvert::ConvertToComaFormat(managerLogic->score),
                            platform::Color{0, 1, 0, 1}),
         ResultTextLineData("", white), ResultTextLineData("Pleace check your network connection", white)},
        managerLogic->isGameWin, {ResultButtonData("Continue", 1, [this] { OnReturnCalendarClose(); })});
}

void StageManager::OnWinDealGame() {
  Settings().randomDeal = false;
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  managerLogic->SetStopStatsAndSetting();
  hud.SetWinGame(false);
  hud.VisibleLayout(true);
  GeneralNewGame();
}

void StageManager::OnReturnCalendarClose() {
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  managerLogic->SetStopStatsAndSetting();
  GeneralBackToCalendar();
}

// ---- leaving a game -------------------------------------------------------------------------------

void StageManager::ResetActivity() {
  ++activity;
  hud.StopDance();
  executor.Reset();
  commandUpdater->Reset();
  commandUpdater->pause = false;
  if (viewer) viewer->UnblinkAll();
  if (auto* view = View()) {
    view->ResetView();
    view->StopAutoMove();
  }
  hud.SetSolutionLayout(false);
  hud.HideTriggers();
  autoCompleteRunning_ = false;
  solutionRunning_ = false;
  Settings().isSolutionMode = false;
}

void StageManager::GeneralNewGame() {
  managerLogic->RecordGameLeft();
  // A game left for a new deal carries its cumulative score to the next one (once won, the win
  // has carried it already).
  if (!managerLogic->isGameWin) managerLogic->SetStopStatsAndSetting();
  ResetActivity();
  hud.VisibleButtonComplete(false);
  if (auto* flow = GameFlowDispatcher::Instance()) {
    flow->NewGame();
  } else {
    OnNewGame();
  }
}

void StageManager::GeneralRestartGame() {
  managerLogic->RecordGameLeft();
  ResetActivity();
  hud.VisibleButtonComplete(false);
  if (auto* flow = GameFlowDispatcher::Instance()) {
    flow->RestartGame();
  } else {
    OnRestartGame();
  }
}

void StageManager::GeneralBackToMenu() {
  const bool replayTable = tableIsReplay_;
  ResetActivity();
  // The game goes on under the menu without its undo history; the saved game must agree.
  if (continueMode_) continueMode_->MarkUndoFloor();
  if (auto* flow = GameFlowDispatcher::Instance()) flow->FromManagerToMenu();
  DealAgainAfterReplay(replayTable);
}

void StageManager::DealAgainAfterReplay(bool replayTable) {
  // A solution replay stopped on the way to the menu or the calendar leaves the deal as dealt, not its
  // half-played table: that table is the solution's, not the player's, and one paused between a turn
  // and the move it prepares is a table no game can reach (a face-up card under another).
  if (!replayTable) return;
  // The same deal in the same modes, as the replay's own restart laid it out (a draw or scoring
  // changed in the settings meanwhile waits for the next deal). Nothing is saved: the saved game is
  // still the one the replay was started from, until the player places a card.
  OnRestartGame();
}

void StageManager::GeneralBackToCalendar() {
  const bool replayTable = tableIsReplay_;
  managerLogic->RecordGameLeft();
  ResetActivity();
  // The game stays on the table under the calendar without its undo history (the back key returns
  // to it); the saved game must agree, as on the way to the menu.
  if (continueMode_) continueMode_->MarkUndoFloor();
  Settings().isGameStarted = false;
  if (auto* flow = GameFlowDispatcher::Instance()) flow->FromManagerToCalendar();
  DealAgainAfterReplay(replayTable);
}

void StageManager::GeneralBackToSettings() {
  if (auto* flow = GameFlowDispatcher::Instance()) flow->FromManagerToSettings();
}

void StageManager::OnBreakGameReturnToCalendarClose() {
  Settings().isCalendarGame = false;
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  managerLogic->SetStopStatsAndSetting();
  GeneralBackToCalendar();
}

}  // namespace solitaire
