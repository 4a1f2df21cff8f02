// The table's calls on the scene's HUD.
#include "game/StageHud.h"

#include "game/StageManager.h"
#include "hud/DanceIniter.h"
#include "hud/HUDController.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "screens/PopUpLayer.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "view/CardImage.h"

namespace solitaire {
namespace {

// Looked up afresh on each call and null without a HUD, so callers test it before use.
HUDController* Hud() { return HUDController::instance(); }
DanceIniter* Dance() {
  platform::App* app = platform::App::Current();
  return app ? DanceIniter::instance(*app) : nullptr;
}

// A dance card shows the face the table's own card of that suit and rank shows.
void DanceCardFace(platform::Node& card, int suit, int rank) {
  // Only a card without an Image gets one: white, to leave the face untinted, and taking no taps.
  if (!card.GetComponent<platform::Image>()) {
    auto* image = card.AddComponent<platform::Image>();
    image->SetColor({1, 1, 1, 1});
    image->SetRaycastTarget(false);
  }
  CardImage* face = card.GetComponent<CardImage>();
  (face ? *face : *card.AddComponent<CardImage>()).SetCard(suit, rank);
}

}  // namespace

bool StageHud::Available() { return true; }

void StageHud::Build(platform::Node& canvas, StageManager& manager) {
  // The dance area lies over the table and beneath the HUD and the windows.
  BuildDance(canvas, DanceCardFace);
  // The pop-up layer comes before the HUD because BuildHud needs its node.
  PopUpManager& popUps = BuildPopUpLayer(canvas, manager);
  BuildHud(canvas, manager, manager, popUps.GetNode());
}

void StageHud::SetScore(int score) {
  if (auto* h = Hud()) h->SetScore(score);
}
void StageHud::SetTime(int seconds) {
  if (auto* h = Hud()) h->SetTime(seconds);
}
void StageHud::SetMove(int moves) {
  if (auto* h = Hud()) h->SetMove(moves);
}
void StageHud::ResetStatusBars() {
  if (auto* h = Hud()) h->ResetStatusBars();
}
void StageHud::SetBarsVisibility(const GameSettings& settings) {
  // Moves and time share one switch: with isMoveTimeSet false and isScoreSet true, only the score
  // is shown.
  if (auto* h = Hud()) h->SetBarsVisibility(settings.isMoveTimeSet, settings.isMoveTimeSet, settings.isScoreSet);
}
void StageHud::SetWinnability(const std::string& text) {
  if (auto* h = Hud()) h->SetWinnability(text);
}

void StageHud::UpdateGameMode() {
  if (auto* h = Hud()) h->UpdateGameMode();
}
void StageHud::VisibleButtonsAction(bool visible) {
  if (auto* h = Hud()) h->VisibleButtonsAction(visible);
}
void StageHud::SetTrigger(bool isFull, std::function<void()> action) {
  if (auto* h = Hud()) h->setTrigger(isFull, std::move(action));
}
void StageHud::HideTriggers() {
  if (auto* h = Hud()) h->HideTriggers();
}
void StageHud::HidePartialTrigger() {
  // Leaves the full-screen blocker as it is, unlike HideTriggers.
  if (auto* h = Hud())
    if (platform::Node* less = h->TriggerLess()) less->SetActive(false);
}
void StageHud::VisibleLayout(bool visible) {
  if (auto* h = Hud()) h->VisibleLayout(visible);
}
void StageHud::SetSolutionLayout(bool isSet) {
  if (auto* h = Hud()) h->SetSolutionLayout(isSet);
}
void StageHud::VisibleButtonComplete(bool visible) {
  if (auto* h = Hud()) h->VisibleButtonComplete(visible);
}
void StageHud::SetWinGame(bool value) {
  if (auto* h = Hud()) h->SetWinGame(value);
}

// The result says whether a HUD was there to ask, not whether the panel is now open.
bool StageHud::ToggleBottomPanel() {
  HUDController* h = Hud();
  if (h) h->ToggleBottomPanel();
  return h != nullptr;
}

void StageHud::ShowDance(const std::array<platform::Rect, 4>& foundations, std::function<void()> finished) {
  // Cancels a celebration still running, so its finishing action can't fire into the new one.
  StopDance();
  HUDController* h = Hud();
  if (!h) {
    if (finished) finished();
    return;
  }
  // Each celebration has its own flag, shared by danceFinished_ and every copy of finish. A late
  // call from an older one finds its own flag set and does nothing.
  auto done = std::make_shared<bool>(false);
  danceFinished_ = done;
  auto finish = [done, finished = std::move(finished)] {
    if (*done) return;
    *done = true;
    // The flag is already set here, so a call back into finish from these steps returns at once.
    // The HUD and dance are looked up again because they may have changed since the start, and
    // finished runs last, with the blockers already off.
    if (auto* hud = Hud()) hud->HideTriggers();
    if (auto* dance = Dance()) dance->Hide();
    if (finished) finished();
  };
  // The blocker and the dance each get a copy of finish; whichever calls first wins. The blocker
  // is set first, so a tap can end the celebration even without a DanceIniter.
  h->setTrigger(true, finish);
  if (DanceIniter* dance = Dance()) dance->Show(foundations[0], foundations[1], foundations[2], foundations[3], finish);
}

void StageHud::StopDance() {
  // Set before Stop, so a finish call arriving during or after it does nothing. The reset drops
  // only this object's share; the copies of finish keep the flag alive.
  if (danceFinished_) *danceFinished_ = true;
  danceFinished_.reset();
  if (DanceIniter* dance = Dance()) dance->Stop();
}

bool StageHud::DancePlaying() const {
  DanceIniter* dance = Dance();
  return dance && dance->Playing();
}

}  // namespace solitaire
