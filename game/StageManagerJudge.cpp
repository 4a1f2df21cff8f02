// The table's winnability note: after every change of the table the position goes to the judge on its
// worker thread (a newer position cancels the judgement running), and its answer is shown beside the
// mode label. The frame only copies the table and polls; it never waits for the search.
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "settings/GameSettings.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

namespace {

// The position as a key: every pile's cards with their faces, the draw count and the recycles left.
std::string TableKey(const std::vector<std::pair<int, std::vector<std::pair<int, bool>>>>& piles, bool oneCard,
                     int recyclesLeft) {
  std::string key = std::to_string(oneCard ? 1 : 3) + "/" + std::to_string(recyclesLeft);
  for (const auto& [holder, cards] : piles) {
    key += '|' + std::to_string(holder) + ':';
    for (const auto& [id, open] : cards) {
      key += std::to_string(open ? id : -id);
      key += ',';
    }
  }
  return key;
}

}  // namespace

void StageManager::UpdateWinnability() {
  if (!Settings().isWinnabilitySet) {
    judge_.reset();
    judgedTable_.clear();
    lastJudgement_.reset();
    hud.SetWinnability("");
    return;
  }
  if (!judge_) judge_ = std::make_unique<WinnabilityJudge>(JUDGE_BUDGET_MS, JUDGE_TABLE_BYTES);
  SolitaireStageViewHelperClass* view = View();
  const bool atRest = view && !view->AnyCardAnimating() && !view->IsDragging();
  // Not during the solution replay: its steps turn a card just before the move that uncovers it, so
  // a replay paused between the two rests on a table no game can reach.
  if (solitaire && managerLogic && continueMode_ && continueMode_->LoadSuccess() && atRest &&
      !managerLogic->isGameWin && !solutionRunning_) {
    const int recycles = managerLogic->RecyclesLeft();
    std::string key = TableKey(EnginePiles(), managerLogic->IsOneCard(), recycles);
    if (key != judgedTable_) {
      judgedTable_ = std::move(key);
      judgeRequest_ = judge_->Request(solitaire->GetTable()->Holder(), managerLogic->IsOneCard(),
                                      recycles < 0 ? ProofSolver::UNLIMITED_RECYCLES : recycles);
      lastJudgement_.reset();
    }
  }
  std::optional<WinnabilityJudge::Judgement> judged = judge_->Poll();
  if (judged && judged->request == judgeRequest_) lastJudgement_ = std::move(judged);
  // The worker's answer is collected here: an idle window loop looks again every 50 ms meanwhile.
  if (!lastJudgement_) GetApp().GetTime().WakeWithinUs(50'000);
  // A won table needs no note.
  const bool won = managerLogic && managerLogic->isGameWin;
  hud.SetWinnability(won ? "" : WinnabilityJudge::Text(judge_->Current()));
}

std::string StageManager::WinnabilityState() const {
  if (!judge_) return "off";
  if (!lastJudgement_) return "running";
  if (!lastJudgement_->error.empty()) return "failed";
  switch (lastJudgement_->verdict) {
    case ProofSolver::Verdict::Winnable: return "winnable";
    case ProofSolver::Verdict::NotWinnable: return "cannot be won";
    case ProofSolver::Verdict::Undecided: break;
  }
  return "undecided";
}

}  // namespace solitaire
