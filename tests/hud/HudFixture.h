#pragma once
// A headless app with the authored settings and the table scene's HUD and pop-up layer built over a
// canvas, wired to a recording IHUDActions and link, for the HUD and window tests.

#include <memory>
#include <string>
#include <vector>

#include "settings/GameSettings.h"
#include "hud/HUDController.h"
#include "hud/IHUDActions.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/PopUpManager.h"

namespace solitaire::test {

// Records every IHUDActions call by name, in order.
class RecordingActions : public IHUDActions {
 public:
  std::vector<std::string> calls;
  void OnBackToMenuPressed() override { calls.push_back("BackToMenu"); }
  void OnShowManualPressed() override { calls.push_back("ShowManual"); }
  void OnOptionsPressed() override { calls.push_back("Options"); }
  void OnSolutionPressed() override { calls.push_back("Solution"); }
  void OnNewGamePressed() override { calls.push_back("NewGame"); }
  void OnRestartPressed() override { calls.push_back("Restart"); }
  void OnDailyChallengePressed() override { calls.push_back("DailyChallenge"); }
  void OnStatisticPressed() override { calls.push_back("Statistic"); }
  void OnHintsPressed() override { calls.push_back("Hints"); }
  void OnUndoPressed() override { calls.push_back("Undo"); }
  void OnNoUsefulHintsPressed() override { calls.push_back("NoUsefulHints"); }
  void OnExitSolution() override { calls.push_back("ExitSolution"); }
};

class HudScene {
 public:
  explicit HudScene(int width = 1080, int height = 1920) : app(std::make_unique<platform::App>()) {
    app->GetScreen().SetSize(width, height);
    app->GetWorld().SetScreenSize({float(width), float(height)});
    app->GetResources().Register<GameSettings>(std::string(GameSettings::RESOURCE_NAME),
                                               std::make_shared<const GameSettings>(GameSettings::Authored()));
    canvas = app->GetWorld().CreateNode("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    link.clickAnywhere = [this] { ++touches; };
    link.hasHint = [this] { return hintAvailable; };
    link.visibleButtonComplete = [this] { ++completeChecks; };
    link.setSolutionPaused = [this](bool p) { paused = p; };
    link.setMovingSpeed = [this](SolutionSpeed s) { speed = int(s); };
    link.autoCompleteGame = [this] { ++autoCompletes; };
    link.clearAllDataCard = [this](bool) { ++clears; };
    link.isBestTime = [this] { return bestTime; };
    link.saveSettings = [this] { ++saves; };
    hud = &BuildHud(*canvas, actions, link);
    hud->SetInterstitialRequester([this] { ++interstitials; });
    Frames(2);
  }

  void Frames(int n, std::int64_t us = 20'000) {
    for (int i = 0; i < n; ++i) app->RunFrame(us);
  }
  // Runs frames of 1/50 s until `seconds` have passed.
  void Seconds(double seconds) { Frames(int(seconds * 50 + 0.5)); }
  GameSettings& Settings() { return GameSettings::Instance(*app); }
  PopUpManager& PopUps() { return *PopUpManager::Instance(*app); }

  std::unique_ptr<platform::App> app;
  platform::Node* canvas = nullptr;
  RecordingActions actions;
  HudStageLink link;
  HUDController* hud = nullptr;
  int touches = 0, completeChecks = 0, autoCompletes = 0, clears = 0, saves = 0, interstitials = 0, speed = 0;
  bool hintAvailable = true, paused = false, bestTime = false;
};

}  // namespace solitaire::test
