#pragma once
// The game controller of the table scene. Per deal it owns the rules engine, the command builder and
// the undo history; it keeps the counters (ManagerLogic), receives every player action from the view
// (ICardActions) and the HUD (IHUDActions), is the context of the engine-side commands
// (IManagerBaseCommands), and runs the game from deal to result. It also answers what the HUD
// (IHUDTable), the windows (IPopUpActions) and the view (IViewHost) ask of the game.
//
// Engine and screen always hold the same table: every change goes through one command tree that
// changes both, player actions are refused (a dragged card put back) while the deal or a resume is
// laid out, before the game is ready, during the solution replay, auto-complete and after a win; and
// a resumed game's engine is rebuilt from the saved deal, its click log and its saved layout.
//
// [SECTION] life cycle (StageManager.cpp)   [SECTION] player actions (StageManagerActions.cpp)
// [SECTION] end of game and leaving (StageManagerEnd.cpp)   [SECTION] resume (StageManagerResume.cpp)
// [SECTION] what the HUD, the windows and the view ask (StageManagerLinks.cpp)

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/CommandBuilder.h"
#include "commands/CommandExecutor.h"
#include "commands/CommandListUpdater.h"
#include "commands/IManagerBaseCommands.h"
#include "commands/IViewBaseCommands.h"
#include "engine/ContractCommand.h"
#include "engine/Solitaire.h"
#include "game/ContinueModeGame.h"
#include "game/ManagerLogic.h"
#include "game/StageHud.h"
#include "game/WinnabilityJudge.h"
#include "hud/IHUDActions.h"
#include "hud/IHUDTable.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "screens/IPopUpActions.h"
#include "screens/ISettingsActions.h"
#include "view/ICardActions.h"
#include "view/IViewHost.h"

namespace solitaire {

class PopUpManager;
class SolitaireStageViewHelperClass;
class StageView;
struct GameSettings;

class StageManager : public platform::Component,
                     public ICardActions,
                     public IHUDActions,
                     public IManagerBaseCommands,
                     public IHUDTable,
                     public IPopUpActions,
                     public ISettingsActions,
                     public IViewHost {
 public:
  static constexpr const char* NODE_NAME = "StageManager";
  static constexpr double END_DELAY = 0.5;      // seconds before auto-complete is offered / a win runs
  static constexpr double SOLUTION_WAIT = 1.6;  // seconds between the restart and the replay

  // The scene's controller, or null.
  static StageManager* instance();
  // The deal pattern: pile c gets c face-down cards and one face-up card.
  static DealContract MakeDealContract();

  // ---- life cycle ----
  void OnNewGame();
  void OnRestartGame();
  // The dealt table of the deal in play becomes the saved game (no steps, zero counters), in one
  // write: leaving before the first move lands comes back to this deal.
  void SaveDealtGame();
  // The win's end: the win window, then the dance and the result (the win itself was recorded by
  // RecordWin with the placement that completed the game; one still unrecorded is recorded first).
  void OnGameCompleted();
  void OnCardDance();
  void OnGameCompletedAction();
  void PopUpReturnToMenu();
  void PopUpReturnToCalendar();
  void PopUpExitSolution();
  // The end of a replay stopped at `step`, the first step of the stored solution the rules forbid.
  void PopUpFailedSolution(int step);
  void OnWinDealGame();
  void OnReturnCalendarClose();
  void OnSolutionNewGame();
  void OnSolutionRestart();
  void GeneralNewGame();
  void GeneralRestartGame();
  void GeneralBackToMenu();
  void GeneralBackToCalendar();
  void GeneralBackToSettings();
  void OnBreakGameReturnToCalendarClose();
  void ResetActivity();
  // The resumed counters; `counted`: the game was counted as played when it began (it goes on as a
  // started game and is not counted again).
  void AddStatusGame(int score, int timer, int move, bool counted);
  void ResetAllowAutoComplete(bool allow);
  bool IsRuleAprooveAutoComplete() const;
  // Waits 0.7 s; hides the auto-complete button again when the table no longer allows it.
  void VisibleButtonComplete() override;
  void OnComplete80();

  // ---- ICardActions (OnClickAnywhere is also the HUD's touch, IHUDTable) ----
  void OnClickCard(int id, int parent_id) override;
  void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id, CardItem* cardItem) override;
  void OnClickDeck() override;
  void OnTurnDeck() override;
  void OnClickAnywhere() override;

  // ---- IHUDActions ----
  void OnBackToMenuPressed() override;
  void OnShowManualPressed() override {}
  void OnOptionsPressed() override;
  void OnSolutionPressed() override;
  void OnNewGamePressed() override;
  void OnRestartPressed() override;
  void OnDailyChallengePressed() override;
  void OnStatisticPressed() override;
  void OnHintsPressed() override;
  void OnUndoPressed() override;
  void OnNoUsefulHintsPressed() override;
  void OnExitSolution() override;

  // ---- IManagerBaseCommands ----
  void Move(int idFrom, int idTo) override;
  void TurnCard(int id) override;
  void ShiftDeck() override;
  void UndoShiftDeck() override;
  void ReverseDeck(bool isOpenCard) override;
  void Score(int score) override;
  void SetThronCardMove(int id, bool isMoved) override;
  void SetCommunityCardMove(int id, bool isMoved) override;

  // ---- hints, auto-complete, replay ----
  bool HasHint() const override;
  std::vector<ContractCommand> GetHints() const;
  int GetRandomHint() const;
  void AutoCompleteGame() override;
  void ShowSolution();
  // Rebuilds one recorded step as an undoable command (the resume's replay; see StageManagerResume).
  void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen);
  // The resume: the engine from the saved deal, the click log replayed on it into the undo history,
  // its piles set to the saved layout, the score flags restored. False when the log did not lead to
  // the saved table (the history is then dropped; the table is still the saved one).
  bool RebuildFromSaved(const std::vector<DataCardResumeGroup>& layout, const DataCardResumeGroup& clickLog,
                        const SavedDeal& deal);

  // ---- IHUDTable (the rest of it) ----
  void SetSolutionPaused(bool paused) override;
  void SetSolutionSpeed(SolutionSpeed speed) override;
  bool BannerAllowed() const override { return PuedoMostrarBanner; }
  void ClearAllDataCard(bool reset) override;  // IPopUpActions too
  void UpdateViewSettings() override;
  void DrawFromStock() override;
  bool IsVertical() const override;  // IPopUpActions and IViewHost too

  // ---- IPopUpActions ----
  bool IsBestTime() const override { return isBestTime; }
  void SaveSettings() override;  // ISettingsActions too
  void CreditDailyWin(int day, int month, int year) override;

  // ---- ISettingsActions (StageManagerSettings.cpp) ----
  void ApplyViewSettings() override;
  void ChangeCardFace() override;
  void ResetCumulativeScore() override;
  void StartWithNewModes() override;
  void AllowAutoComplete() override;
  Figures StatFigures(Stat stat) const override;
  void SetStat(int gameType, Stat stat, int value) override;
  void ResetStats() override;
  int DailyResult(int day, int month, int year) const override;

  // ---- IViewHost ----
  bool LoadSuccess() const override;
  bool TakeResume() override;
  void StartResume() override;
  void SaveAfterCommit() override { SaveCommit(); }
  void BlockInput(bool on) override;
  void BlockPartial(bool on) override;
  void ActionButtons(bool on) override { hud.VisibleButtonsAction(on); }
  void DealStarted() override;

  // ---- state ----
  Solitaire* GetSolitaire() const { return solitaire.get(); }
  ManagerLogic& GetManagerLogic() { return *managerLogic; }
  CommandExecutor& Executor() { return executor; }
  CommandListUpdater& Updater() { return *commandUpdater; }
  StageHud& Hud() { return hud; }
  bool GetBestTime() const { return isBestTime; }
  // The deal being played and the score flags of its cards (what the saved game keeps).
  SavedDeal CurrentDeal() const;
  // The saved game after a committed placement: layout, click log, deal and counters in one write
  // (only once the game is ready and has been touched). The placement that completes the game
  // records the win instead, in the same write: statistics, carried score, and the saved game
  // forgotten, so an exit at any moment after it never loses the win nor offers the table again.
  void SaveCommit();
  // Player input is taken now (the deal is laid out, the game is ready, no replay, auto-complete or win).
  bool AcceptsInput() const;
  bool SolutionRunning() const { return solutionRunning_; }
  bool AutoCompleteRunning() const { return autoCompleteRunning_; }
  // The engine's piles in the view's form: holder → [id, face up] bottom to top; the Deck pile as one.
  std::vector<std::pair<int, std::vector<std::pair<int, bool>>>> EnginePiles() const;

  // ---- whether the game can still be won ----
  // The judge's budget per position, and its transposition table: small enough that the game stays
  // well inside its memory bound while a judgement runs.
  static constexpr std::int64_t JUDGE_BUDGET_MS = 1500;
  static constexpr std::size_t JUDGE_TABLE_BYTES = std::size_t{16} << 20;
  // Once a frame: sends the table to the judge when it has changed and is at rest, collects the
  // answer and shows it on the HUD (nothing while undecided or with the setting off).
  void UpdateWinnability();
  // The shown state: "off", "running", "winnable", "cannot be won" or "undecided".
  std::string WinnabilityState() const;
  const std::optional<WinnabilityJudge::Judgement>& LastJudgement() const { return lastJudgement_; }
  WinnabilityJudge::Shown WinnabilityShown() const {
    return judge_ ? judge_->Current() : WinnabilityJudge::Shown::Nothing;
  }

  bool PuedoMostrarBanner = false;  // false  the screen is tall enough for a banner
  bool isBestTime = false;          // false  the last won game beat the best time of its type
  DealContract dealContract = MakeDealContract();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DealAgainAfterReplay(bool replayTable);
  platform::Routine InitGenegal();
  // The modes of the saved game about to be resumed (none for a fresh deal).
  std::optional<ManagerLogic::Modes> ResumedModes() const;
  platform::Routine RunAfter(std::function<void()> runnable, double seconds);
  platform::Routine SolutionRoutine();
  platform::Routine VisibleButtonCompleteRoutine();
  void InitSolitaire();
  // The win of the completed table: the clock stops, the time bonus and statistics are recorded and
  // the saved game is forgotten; the win window follows END_DELAY later.
  void RecordWin();
  void InitViewer();
  void CheckFinihUpdate();
  bool EngineActs() const;
  bool ViewParentOpen(int parent_id) const;
  void PutBack(int id);
  void MoveByPlayer(int id, int dest, int parent_id);
  GameSettings& Settings() const;
  SolitaireStageViewHelperClass* View() const;
  PopUpManager* PopUps() const;
  ContinueModeGame* Continue() const;

  StageHud hud;
  StageView* viewer = nullptr;
  ContinueModeGame* continueMode_ = nullptr;
  std::unique_ptr<Solitaire> solitaire;
  CommandExecutor executor;
  std::unique_ptr<CommandListUpdater> commandUpdater;
  std::unique_ptr<ManagerUtils::CommandBuilder> commandBuilder;
  std::unique_ptr<ManagerLogic> managerLogic;
  std::array<std::string, 2> currentDeal_;  // deck and solution text of the deal on the table
  bool solutionRunning_ = false;
  bool savesGame_ = false;  // the continue mode was ready at the last frame
  bool autoCompleteRunning_ = false;
  bool engineReplay_ = false;         // the resume replays the click log on the engine alone
  int activity = 0;                   // +1 whenever the game's activity is reset (ResetActivity)
  ManagerLogic::Modes pendingModes_;  // the modes of the deal being set up
  // From a solution replay's restart of the deal until the table is saved again, the saved game is
  // still the one the replay was started from, and the counters on the table are not its own.
  bool tableIsReplay_ = false;

  // Whether the game can still be won, judged off the main thread after every change of the table.
  std::unique_ptr<WinnabilityJudge> judge_;                   // null while the setting is off
  std::string judgedTable_;                                   // the table (and stock rule) last sent to the judge
  std::uint64_t judgeRequest_ = 0;                            // the number of that request
  std::optional<WinnabilityJudge::Judgement> lastJudgement_;  // the newest answer shown
};

}  // namespace solitaire
