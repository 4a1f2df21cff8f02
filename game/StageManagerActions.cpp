// [SECTION] player actions and the engine-side context (see StageManager.h).
#include <stdexcept>

#include "commands/MoveHintCommand.h"
#include "commands/ShakeCardCommand.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/StageManager.h"
#include "game/StorageNotice.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/CardItemsDeck.h"
#include "view/SmoothMovementManager.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageView.h"
#include "view/TableSound.h"

namespace solitaire {
namespace {

// Called before the command it applies to is executed; with no movement manager in the scene the
// speed is left alone and the action still goes ahead.
void SetSpeed(SmoothMovementManager::Speed speed) {
  if (SmoothMovementManager* speeds = SmoothMovementManager::instance()) speeds->SetMovingSpeed(speed);
}

}  // namespace

// The gate in front of the player actions. Once it returns true, callers use solitaire,
// commandBuilder and continueMode_ without further null checks. managerLogic is dereferenced last
// and is not checked itself, so it must exist by the time the engine and the command builder do.
bool StageManager::AcceptsInput() const {
  const SolitaireStageViewHelperClass* view = View();
  return solitaire && commandBuilder && view && !view->IsBusy() && continueMode_ && continueMode_->LoadSuccess() &&
         !solutionRunning_ && !autoCompleteRunning_ && !managerLogic->isGameWin;
}

// Decides whether a command's engine half takes effect. Before the continue mode has loaded the
// engine is left as it is, except during the resume's replay, where engineReplay_ lets the steps
// through regardless.
bool StageManager::EngineActs() const { return engineReplay_ || (continueMode_ && continueMode_->LoadSuccess()); }

// Reads the view, not the engine; a parent the view cannot find counts as closed.
bool StageManager::ViewParentOpen(int parent_id) const {
  const SolitaireStageViewHelperClass* view = View();
  CardItem* parent = view ? view->FindCardItem(parent_id) : nullptr;
  return parent && parent->isOppened;
}

// Sends the card to the parent it still has, which is where the drag began. No command runs, so
// the engine, the undo history, the click log and the move counter stay untouched.
void StageManager::PutBack(int id) {
  SolitaireStageViewHelperClass* view = View();
  CardItem* card = view ? view->FindCardItem(id) : nullptr;
  if (card && card->parentCard) view->MoveCard(card, card->parentCard, false, nullptr);
}

// ---- ICardActions ---------------------------------------------------------------------------------

void StageManager::OnClickAnywhere() {
  if (!viewer || !managerLogic) return;
  viewer->UnblinkAll();
  // Blinking stops on every touch, but a touch made while input is refused must not start the
  // game's count.
  if (AcceptsInput()) managerLogic->StartCountGame();
}

// The one path for a tap, a drop and an auto-complete move. The caller has already asked the
// engine for a legal destination, so nothing is checked again here.
void StageManager::MoveByPlayer(int id, int dest, int parent_id) {
  // Read before the command runs, because the command may turn the parent over. The command and
  // the click log get the same value, so that a resume can rebuild the same undoable step.
  bool open = ViewParentOpen(parent_id);
  SetSpeed(SmoothMovementManager::Speed::Move);
  CommandPtr command = commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, dest, parent_id, open, true);
  // Logged before the command executes, so a save made when the placement commits already contains
  // this step.
  continueMode_->AddDataStep(id, dest, parent_id, open);
  executor.Execute(command, true);
  managerLogic->AddMoves();
}

void StageManager::OnClickCard(int id, int parent_id) {
  if (!AcceptsInput()) return;
  managerLogic->StartCountGame();
  // Tested after the count has started: with tap-to-move off, a tap still begins the game but
  // moves nothing.
  if (!Settings().isAutoTapMoveSet) return;
  // The view reports what the card lies on now; anything else would rebuild the wrong undo.
  CardItem* card = View()->FindCardItem(id);
  if (!card || !card->parentCard || card->parentCard->Id != parent_id || !card->isOppened) return;
  // Ends a hint playback that may still be running before the table changes under it.
  commandUpdater->Reset();
  if (solitaire->HasBetterPlace(id)) {
    MoveByPlayer(id, solitaire->GetBetterPlace(id), parent_id);
  } else {
    TableSound::MissCard(GetApp());
    executor.Execute(std::make_shared<ShakeCardCommand>(*viewer, id), false);
  }
}

void StageManager::OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id, CardItem* cardItem) {
  SolitaireStageViewHelperClass* view = View();
  CardItem* card = view ? view->FindCardItem(id) : nullptr;
  // The id must still lead to the very card object that was dragged; otherwise the drop is
  // ignored.
  if (!card || card != cardItem || !card->parentCard) return;
  // The view's current parent replaces the one passed in, so the move and its undo start from
  // where the card really lies.
  parent_id = card->parentCard->Id;
  // A refused drop cannot simply return as a refused tap does: the card would stay where it was
  // let go.
  if (!AcceptsInput()) {
    PutBack(id);
    return;
  }
  managerLogic->StartCountGame();
  commandUpdater->Reset();
  // Candidates are tried in the order given and the first legal one wins: if the first of three is
  // refused and the second accepted, the third is never tested.
  for (int near : nearest_cards_id) {
    // The list must hold neither the dragged card, nor its present parent, nor -1. The check
    // reaches only the candidates looked at before one accepts the card.
    if (near == id || near == parent_id || near == -1) throw std::logic_error("Invalid near card!");
    if (solitaire->CanAttach(id, near)) {
      MoveByPlayer(id, near, parent_id);
      return;
    }
  }
  TableSound::MissCard(GetApp());
  PutBack(id);
}

void StageManager::OnClickDeck() {
  TableSound::TouchCard(GetApp());
  if (!AcceptsInput() || solitaire->IsDeckEmpty()) return;
  managerLogic->StartCountGame();
  commandUpdater->Reset();
  if (auto* view = View()) view->isNewGame = false;
  SetSpeed(SmoothMovementManager::Speed::Deck);
  bool one = managerLogic->IsOneCard();
  // The last draw may be short: with 2 cards left in the stock, min(3, 2) gives a command for 2.
  int n = one ? 1 : std::min(3, solitaire->DeckRestCardsCount());
  CommandPtr command = one ? commandBuilder->CreateShiftDeckCommand() : commandBuilder->CreateShiftDeckCommand(n);
  // The pair -99, -99 marks a draw in the click log. The third value is the draw rule, not the
  // number of cards: a short draw of 2 is still logged as 3.
  continueMode_->AddDataStep(-99, -99, one ? 1 : 3, false);
  executor.Execute(command, true);
  managerLogic->AddMoves();
}

void StageManager::OnTurnDeck() {
  TableSound::TouchCard(GetApp());
  // The counterpart of OnClickDeck: that one needs cards in the stock, this one an empty stock.
  if (!AcceptsInput() || !solitaire->IsDeckEmpty()) return;
  managerLogic->StartCountGame();
  commandUpdater->Reset();
  // Standard scoring allows any number of turns; otherwise HasDeckTurn decides, and a refused turn
  // is neither logged nor counted as a move.
  if (managerLogic->IsStandard() || managerLogic->HasDeckTurn()) {
    if (auto* view = View()) view->isNewGame = false;
    SetSpeed(SmoothMovementManager::Speed::Deck);
    CommandPtr command = commandBuilder->CreateTurnDeckCommand();
    // Three zeros mark a stock turn in the click log, distinct from the -99 pair of a draw.
    continueMode_->AddDataStep(0, 0, 0, false);
    executor.Execute(command, true);
    managerLogic->AddMoves();
  } else {
    TableSound::MissCard(GetApp());
  }
}

// ---- IHUDActions ----------------------------------------------------------------------------------

void StageManager::OnBackToMenuPressed() {
  if (Settings().isCalendarGame) {
    OnBreakGameReturnToCalendarClose();
  } else {
    GeneralBackToMenu();
  }
}

void StageManager::OnOptionsPressed() { GeneralBackToSettings(); }

void StageManager::OnSolutionPressed() {
  // The replay sets solutionRunning_ before its first wait, so a second press during the lead-in
  // does not start a second replay.
  if (!solitaire || (View() && View()->IsBusy()) || solutionRunning_) return;
  TableSound::Up(GetApp());
  if (viewer) viewer->UnblinkAll();
  ShowSolution();
}

void StageManager::OnNewGamePressed() {
  TableSound::Up(GetApp());
  GeneralNewGame();
}

void StageManager::OnRestartPressed() {
  // One write: the old game forgotten and the restarted deal saved in its place.
  platform::KeyValueStore::Transaction write(GameStore::Of(GetApp()));
  if (continueMode_) continueMode_->ClearAllDataCard(false);
  GeneralRestartGame();
  // Must follow the restart, since it saves the deal then on the table.
  SaveDealtGame();
  if (!write.Commit()) StorageNotice::WriteFailed(GetApp());
}

void StageManager::OnDailyChallengePressed() {
  if (Settings().isStandardSet) {
    OnBreakGameReturnToCalendarClose();
    return;
  }
  // Daily challenges are played in standard scoring: the same question as the main menu's.
  PopUpManager* popUps = PopUps();
  if (!popUps) return;
  popUps->ShowDialog(MainMenuScreen::CHANGE_SCORING_HEAD, MainMenuScreen::CHANGE_SCORING_INFO,
                     {ResultButtonData("Ok", 1,
                                       [this] {
                                         GameSettings& settings = Settings();
                                         // Standard is switched on and both Vegas flags off
                                         // together, so that only one scoring mode is set;
                                         // one-card draw is forced as well. Cancel changes none of
                                         // this.
                                         settings.isStandardSet = true;
                                         settings.isVegasSet = false;
                                         settings.isCumulativeVegasSet = false;
                                         settings.isOneCardSet = true;
                                         PlayerPrefAPI::Current().Set();
                                         OnBreakGameReturnToCalendarClose();  // closes the dialog first
                                       }),
                      ResultButtonData("Cancel", 2, [this] {
                        if (PopUpManager* open = PopUps()) open->Close();
                      })});
}

void StageManager::OnStatisticPressed() {
  if (PopUpManager* popUps = PopUps()) popUps->ShowStats();
}

void StageManager::OnUndoPressed() {
  TableSound::Up(GetApp());
  SolitaireStageViewHelperClass* view = View();
  // An undo during a drag could move the table under the card in the player's hand.
  if (!AcceptsInput() || !executor.HasCommands() || (view && view->IsDragging())) return;
  commandUpdater->Reset();
  if (view) view->isNewGame = false;
  SetSpeed(SmoothMovementManager::Speed::Undo);
  executor.Unexecute();
  managerLogic->AddMoves();
}

void StageManager::OnNoUsefulHintsPressed() {
  // Cleared first, because the result window is told through this flag whether the game was won.
  managerLogic->isGameWin = false;
  managerLogic->SetStopStatsAndSetting();
  hud.SetSolutionLayout(false);
  OnGameCompletedAction();
}

void StageManager::OnExitSolution() {
  // Holds the replay while the dialog is open. Both of its answers lead to ResetActivity, which
  // lifts the pause.
  commandUpdater->pause = true;
  PopUpExitSolution();
}

// ---- hints ----------------------------------------------------------------------------------------

std::vector<ContractCommand> StageManager::GetHints() const {
  if (!solitaire) return {};
  std::vector<ContractCommand> hints = solitaire->GetHints();
  if (!hints.empty()) return hints;
  // A draw is suggested only when the table itself offers no hint. It needs a closed stock card to
  // point at, so an empty stock yields no hint.
  if (solitaire->HasHintInDeck(managerLogic->IsOneCard()) && !solitaire->IsDeckEmpty()) {
    ContractCommand step;
    step.action = ContractCommand::State::ShiftDeckOnece;
    step.idFrom = solitaire->GetLastClosedCardInDeck();
    hints.push_back(step);
  }
  return hints;
}

bool StageManager::HasHint() const { return !GetHints().empty(); }

int StageManager::GetRandomHint() const {
  std::vector<ContractCommand> hints = GetHints();
  if (hints.empty()) return -1;
  std::size_t pick = 0;
  // Relies on an exclusive upper bound: 3 hints ask for Range(0, 3), and an answer of 3 would
  // index past the end. Without a device the first hint is taken.
  if (GetApp().HasDevice())
    pick = static_cast<std::size_t>(GetApp().GetDevice().GetRandom().Range(0, static_cast<int>(hints.size())));
  return hints[pick].idFrom;
}

void StageManager::OnHintsPressed() {
  if (!AcceptsInput()) return;
  managerLogic->StartCountGame();
  commandUpdater->Reset();
  CommandList list;
  for (const ContractCommand& step : GetHints()) {
    // GetHints returns a draw step only on its own, so leaving here drops no move hints.
    if (step.action == ContractCommand::State::ShiftDeckOnece) {
      viewer->BlinkCard(step.idFrom);
      managerLogic->isAllowBlinkHint = false;
      return;
    }
    if (step.action == ContractCommand::State::Move)
      list.push_back(std::make_shared<MoveHintCommand>(*viewer, step.idFrom, step.idTo));
  }
  if (list.empty()) return;
  SetSpeed(SmoothMovementManager::Speed::Hint);
  // The trigger's callback cuts the playback short; if the list runs to its end, its own callback
  // hides the trigger instead.
  hud.SetTrigger(false, [this] {
    commandUpdater->Reset();
    hud.HidePartialTrigger();
  });
  commandUpdater->ExecuteList(list, nullptr, [this] { hud.HidePartialTrigger(); });
}

// ---- IManagerBaseCommands -------------------------------------------------------------------------

void StageManager::Move(int idFrom, int idTo) {
  if (EngineActs()) solitaire->Move(idFrom, idTo);
}

void StageManager::TurnCard(int id) {
  if (EngineActs()) solitaire->TurnCard(id);
}

void StageManager::ShiftDeck() {
  if (EngineActs()) solitaire->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
  if (EngineActs()) solitaire->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
  // The replay repeats turns already counted during play, so the turn counter, the sound and the
  // deck image are left out.
  if (engineReplay_) {
    solitaire->ReverseDeck(isOpenCard);
    return;
  }
  if (!EngineActs()) return;
  GameSettings& settings = Settings();
  // The flag gives the direction: false raises the turn count and true lowers it, so from 2 a turn
  // gives 3 and the opposite call returns it to 2.
  if (isOpenCard) {
    TableSound::Up(GetApp());
    settings.countDeckTurn -= 1;
  } else {
    TableSound::Down(GetApp());
    settings.countDeckTurn += 1;
  }
  PlayerPrefAPI::Current().Set();
  if (CardItemsDeck* deck = CardItemsDeck::instance())
    deck->SetDeckImage(managerLogic->IsStandard() ? true : managerLogic->HasDeckTurn());
  solitaire->ReverseDeck(isOpenCard);
}

void StageManager::Score(int score) {
  // The resume's replay rebuilds the undo history with its points; the score itself is the saved one.
  if (engineReplay_) return;
  managerLogic->AddScore(score);
}

// Not gated by EngineActs as Move and TurnCard are: the flag is set whenever a command asks, so
// the engine must already exist.
void StageManager::SetThronCardMove(int id, bool isMoved) { solitaire->SetThronCardMove(id, isMoved); }

void StageManager::SetCommunityCardMove(int id, bool isMoved) { solitaire->SetCommunityCardMove(id, isMoved); }

}  // namespace solitaire
