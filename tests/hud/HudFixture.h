#pragma once
// A headless app with the authored settings and the table scene's HUD and pop-up layer built over a
// canvas, wired to recording fakes of the table's side (IHUDActions, IHUDTable, IPopUpActions), for
// the HUD and window tests.

#include <memory>
#include <string>
#include <vector>

#include "hud/HUDController.h"
#include "hud/IHUDActions.h"
#include "hud/IHUDTable.h"
#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/IPopUpActions.h"
#include "screens/PopUpLayer.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "tests/support/ManualOrientation.h"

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

// Records what the HUD and the windows ask of the table; the queries answer what the test sets.
class RecordingTable : public IHUDTable, public IPopUpActions {
 public:
  explicit RecordingTable(platform::App& app) : app_(app) {}
  void OnClickAnywhere() override { ++touches; }
  bool HasHint() const override { return hintAvailable; }
  void AutoCompleteGame() override { ++autoCompletes; }
  void VisibleButtonComplete() override { ++completeChecks; }
  void SetSolutionPaused(bool p) override { paused = p; }
  void SetSolutionSpeed(SolutionSpeed s) override { speed = int(s); }
  bool BannerAllowed() const override { return bannerAllowed; }
  void ClearAllDataCard(bool) override { ++clears; }
  void UpdateViewSettings() override { ++viewSettingsUpdates; }
  void DrawFromStock() override { ++draws; }
  bool IsVertical() const override { return source ? source->IsVerticalNow() : app_.GetScreen().IsPortrait(); }
  bool IsBestTime() const override { return bestTime; }
  void SaveSettings() override { ++saves; }
  void CreditDailyWin(int day, int month, int year) override { credited = {day, month, year}; }

  int touches = 0, completeChecks = 0, autoCompletes = 0, clears = 0, saves = 0, draws = 0, speed = 0;
  int viewSettingsUpdates = 0;
  bool hintAvailable = true, paused = false, bestTime = false, bannerAllowed = false;
  std::vector<int> credited;
  const platform::IOrientationSource* source = nullptr;  // the flag's source when set, else the screen

 private:
  platform::App& app_;
};

using testsupport::ManualOrientation;

class HudScene {
 public:
  // With withOrientationSource the scene has an orientation source (orientation), applied by hand.
  explicit HudScene(int width = 1080, int height = 1920, platform::Device* device = nullptr,
                    bool withOrientationSource = false)
      : app(std::make_unique<platform::App>(device)), table(*app) {
    app->GetScreen().SetSize(width, height);
    if (withOrientationSource) {
      auto source = std::make_shared<ManualOrientation>();
      source->vertical = height > width;
      orientation = source.get();
      app->Instances().Adopt<platform::IOrientationSource>(source);
      table.source = orientation;
    }
    app->GetWorld().SetScreenSize({float(width), float(height)});
    app->GetResources().Register<GameSettings>(std::string(GameSettings::RESOURCE_NAME),
                                               std::make_shared<const GameSettings>(GameSettings::Authored()));
    canvas = app->GetWorld().CreateNode("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    hud = &BuildHud(*canvas, actions, table, BuildPopUpLayer(*canvas, table).GetNode());
    hud->SetInterstitialRequester([this] { ++interstitials; });
    Frames(2);
  }

  void Frames(int n, std::int64_t us = 20'000) {
    for (int i = 0; i < n; ++i) app->RunFrame(us);
  }
  // Runs frames of 1/50 s until `seconds` have passed.
  void Seconds(double seconds) { Frames(int(seconds * 50 + 0.5)); }
  GameSettings& Settings() { return GameSettings::Instance(*app); }
  // Registers a plain window object for a kind whose screen comes later, the way its screen will.
  platform::Node& AddWindow(PopUpKind kind, const char* name, PopUpManager::Direction direction, bool countsForBack) {
    PopUps().Register(
        kind,
        [name](platform::Node& holder) {
          platform::Node* w = holder.AddChild(name);
          w->Stretch();
          return w;
        },
        direction, countsForBack);
    return *PopUps().Window(kind);
  }
  PopUpManager& PopUps() { return *PopUpManager::Instance(*app); }

  std::unique_ptr<platform::App> app;
  platform::Node* canvas = nullptr;
  RecordingActions actions;
  RecordingTable table;
  HUDController* hud = nullptr;
  ManualOrientation* orientation = nullptr;
  int interstitials = 0;
};

}  // namespace solitaire::test
