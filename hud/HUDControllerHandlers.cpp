// The HUD's button handlers and its keyboard shortcuts.

#include "hud/HUDController.h"
#include "hud/IHUDActions.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "services/AdvertisementManager.h"
#include "settings/GameSettings.h"
#include "widgets/ButtonModel.h"
#include "widgets/PopUpKind.h"
#include "widgets/PopUpWindow.h"

namespace solitaire {

// ---- handlers ----

bool HUDController::PlayClicked() const { return popUpWindow_ && popUpWindow_->isOpened(); }

void HUDController::PlaceMenu() {
  // In portrait the menu opens at the left over the bottom panel; in landscape the foundations run
  // down the left side, so it opens right above the New button instead, clear of them.
  platform::Node& menu = popUpWindow_->GetNode();
  platform::Node* layout = ActiveLayout();
  platform::Node* opener = layout ? layout->FindDescendant("New") : nullptr;
  if (IsVertical() || !opener) {
    menu.SetAnchoredPosition({16, 240});
    return;
  }
  menu.SetAnchoredPosition({16, 240});
  menu.SetWorldPosition({opener->WorldRect().x, menu.WorldPosition().y});
}

void HUDController::HideMenu() {
  if (popUpWindow_) popUpWindow_->hide();
}

void HUDController::Touch() { table_->OnClickAnywhere(); }

void HUDController::ShowNoHints() {
  for (auto& n : noHintsDetected_)
    if (auto* node = n.Get()) {
      node->SetActive(true);
      node->SetAsLastSibling();
    }
  // The notice goes away by itself after a moment (or with the next tap on it).
  StopRoutine(noHintsRoutine_);
  noHintsRoutine_ = StartRoutine(HideNoHintsLater());
}

platform::Routine HUDController::HideNoHintsLater() {
  co_await platform::WaitSeconds(NO_HINTS_SECONDS);
  HideNoHints();
}

void HUDController::HideNoHints() {
  for (auto& n : noHintsDetected_)
    if (auto* node = n.Get()) node->SetActive(false);
}

void HUDController::OnNewPressed() {
  // The menu may have closed by itself (a press outside it, the back key): what is shown decides.
  if (popUpWindow_ && popUpWindow_->isOpened()) {
    HideMenu();
    playClicked_ = false;
    return;
  }
  Touch();
  if (popUpWindow_) {
    std::vector<ButtonModel> entries;
    // The calendar and the statistics come with their windows; until the app has them their
    // entries are left out rather than opening an empty window.
    IWindowStack* popUps = GetApp().Instances().Find<IWindowStack>();
    if (popUps && popUps->HasWindow(PopUpKind::Calendar))
      entries.push_back(ButtonModel().setTitle("Daily Challenge").setAction([this] { OnDailyChallengeMenu(); }));
    entries.push_back(ButtonModel().setTitle("Random Shuffle").setAction([this] { OnRandomShuffleMenu(); }));
    entries.push_back(ButtonModel().setTitle("Winning Deal").setAction([this] { OnWinningDealMenu(); }));
    entries.push_back(ButtonModel().setTitle("Restart This Game").setAction([this] { OnRestartMenu(); }));
    if (popUps && popUps->HasWindow(PopUpKind::Stats))
      entries.push_back(ButtonModel().setTitle("Stats").setAction([this] { OnStatsPressed(); }));
    popUpWindow_->show(entries);
    PlaceMenu();
  }
  playClicked_ = true;
}

void HUDController::OnDailyChallengeMenu() {
  playClicked_ = false;
  managerHUD_->OnDailyChallengePressed();
  HideMenu();
}

void HUDController::OnRandomShuffleMenu() {
  RequestInterstitial();
  playClicked_ = false;
  managerHUD_->OnNewGamePressed();
  table_->ClearAllDataCard(true);
  GameSettings& s = GameSettings::Instance(GetApp());
  s.randomDeal = true;
  s.isCalendarGame = false;
  HideMenu();
}

void HUDController::OnWinningDealMenu() {
  RequestInterstitial();
  playClicked_ = false;
  table_->ClearAllDataCard(true);
  GameSettings& s = GameSettings::Instance(GetApp());
  s.randomDeal = false;
  s.isCalendarGame = false;
  managerHUD_->OnNewGamePressed();
  HideMenu();
}

void HUDController::OnRestartMenu() {
  RequestInterstitial();
  playClicked_ = false;
  managerHUD_->OnRestartPressed();
  HideMenu();
}

void HUDController::OnStatsPressed() {
  playClicked_ = false;
  if (auto* popUps = GetApp().Instances().Find<IWindowStack>()) popUps->ShowStats();
  HideMenu();
}

void HUDController::OnHintsPressed() {
  playClicked_ = false;
  HideMenu();
  if (++countAdsHitHint_ > 1) {
    countAdsHitHint_ = 0;
    RequestInterstitial();
  }
  Touch();
  if (table_->HasHint()) {
    managerHUD_->OnHintsPressed();
  } else {
    ShowNoHints();
  }
}

void HUDController::OnUndoPressed() {
  playClicked_ = false;
  HideMenu();
  if (++countAdsHitUndo_ > 1) {
    countAdsHitUndo_ = 0;
    RequestInterstitial();
  }
  Touch();
  managerHUD_->OnUndoPressed();
  table_->VisibleButtonComplete();
}

void HUDController::OnSolutionPressed() {
  playClicked_ = false;
  HideMenu();
  // The replay deals the game again from its start: a game under way is only thrown away once the
  // player says so.
  IWindowStack* popUps = GetApp().Instances().Find<IWindowStack>();
  if (GameSettings::Instance(GetApp()).isGameStarted && popUps) {
    popUps->ShowDialog(SOLUTION_HEAD, SOLUTION_INFO,
                       {ResultButtonData("Ok", 1,
                                         [this, popUps] {
                                           popUps->Close();
                                           StartSolution();
                                         }),
                        ResultButtonData("Cancel", 2, [popUps] { popUps->Close(); })});
    return;
  }
  StartSolution();
}

void HUDController::StartSolution() {
  if (++countAdsSolution_ > 0) {
    countAdsSolution_ = 0;
    RequestInterstitial();
  }
  Touch();
  GameSettings::Instance(GetApp()).isSolutionMode = true;
  managerHUD_->OnSolutionPressed();
}

void HUDController::OnOptionsPressed() {
  playClicked_ = false;
  HideMenu();
  Touch();
  managerHUD_->OnOptionsPressed();
  AdvertisementManager::HideBanner();
}

void HUDController::OnManualPressed() {
  Touch();
  managerHUD_->OnShowManualPressed();
}

void HUDController::OnBackToMenuPressed() {
  Touch();
  managerHUD_->OnBackToMenuPressed();
}

void HUDController::OnPressAutoComplete() {
  for (auto& b : buttonAutoComplete_)
    if (auto* n = b.Get()) n->SetActive(false);
  table_->AutoCompleteGame();
}

void HUDController::OnExitSolutionPressed() { managerHUD_->OnExitSolution(); }

void HUDController::OnPauseSolutionPressed() { table_->SetSolutionPaused(true); }

void HUDController::OnPlaySolutionPressed() {
  table_->SetSolutionPaused(false);
  table_->SetSolutionSpeed(SolutionSpeed::Solution1x);
}

void HUDController::OnX2SolutionPressed() {
  table_->SetSolutionPaused(false);
  table_->SetSolutionSpeed(SolutionSpeed::Solution2x);
}

void HUDController::OnX3SolutionPressed() {
  table_->SetSolutionPaused(false);
  table_->SetSolutionSpeed(SolutionSpeed::Solution3x);
}

bool HUDController::OnShortcut(HudShortcut shortcut) {
  IWindowStack* popUps = GetApp().Instances().Find<IWindowStack>();
  if (shortcut == HudShortcut::Back) return false;  // the back key is BackScreen's
  // Shortcuts act like the buttons: not while a window or the main menu covers the table, the HUD
  // is hidden, the replay runs or the table is busy (the action buttons greyed out).
  if ((popUps && popUps->TableCovered()) || winGame_ || solutionLayout_ || TriggerShown()) return false;
  for (platform::Button* b : buttonsAction_)
    if (!b->Interactable()) return false;
  switch (shortcut) {
    case HudShortcut::Undo: OnUndoPressed(); return true;
    case HudShortcut::Hint: OnHintsPressed(); return true;
    case HudShortcut::NewGameMenu: OnNewPressed(); return true;
    case HudShortcut::DrawFromStock:
      HideMenu();  // a move starts
      table_->DrawFromStock();
      return true;
    case HudShortcut::Back: break;
  }
  return false;
}

}  // namespace solitaire
