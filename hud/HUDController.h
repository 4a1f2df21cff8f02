#pragma once
// The layer of buttons and counters over the table: the status bars (moves, time, score), the
// game-mode label, the bottom panel (New, Hints, Undo, Solution, Options, Back) with its new-game
// menu, the auto-complete button, the solution replay's controls and the two input blockers. It
// turns presses into IHUDActions calls and requests the HUD's interstitials. One per scene,
// reached through instance(); BuildHud makes it with its layouts.

#include <functional>
#include <string>
#include <vector>

#include "hud/IHUDTable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "widgets/IButtonInterstitial.h"

namespace platform {
class App;
class Button;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class HideBottomPanelAnim;
class IHUDActions;
class PopUpManager;
class PopUpWindow;
class StatusBar;

// The keyboard shortcuts a desktop player expects; the app maps its keys onto these.
enum class HudShortcut { Undo, Hint, NewGameMenu, DrawFromStock, Back };

class HUDController : public platform::Component, public IButtonInterstitial {
 public:
  // The HUD of the scene running now (App::Current()), or null when the scene has none.
  static HUDController* instance();
  static HUDController* instance(platform::App& app);

  // ---- wiring (BuildHud does this) ----
  // The buttons' actions and the table's side; neither is owned, both outlive the HUD.
  void SetActions(IHUDActions& actions, IHUDTable& table);
  // Replaces how an interstitial is requested (default: AdvertisementManager::ShowInterstitial
  // with level 0, no callback, kind Any). Tests count the requests through it.
  void SetInterstitialRequester(std::function<void()> requester) { requestInterstitial_ = std::move(requester); }
  // Replaces the new-game advertising of ShowAds (default: the banner and full-screen steps).
  void SetShowAdsHandler(std::function<void()> handler) { showAdsHandler_ = std::move(handler); }

  // ---- counters ----
  // Every label shows "DAILY", "RANDOM" or "WINNING" from GameSettings.
  void UpdateGameMode();
  // The quiet note beside the mode label: "Winnable", "Cannot be won", or "" for nothing.
  void SetWinnability(const std::string& text);
  const std::string& Winnability() const { return winnabilityText_; }
  void SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore);
  void ResetStatusBars();
  void SetMove(int moves);    // "Moves:{n}"
  void SetTime(int seconds);  // "Time:{mm}:{ss}", minutes at least two digits
  void SetScore(int score);   // "Score:{n}"

  // ---- buttons and layouts ----
  // Every action button becomes usable or greyed out.
  void VisibleButtonsAction(bool visible);
  // Shows the full-screen (isFull) or the partial blocker; a tap on it runs `action`. The callers
  // hide it again with HideTriggers or by switching the node off.
  void setTrigger(bool isFull, std::function<void()> action);
  void triggerClick();
  void HideTriggers();
  platform::Node* TriggerLess() const;
  platform::Node* TriggerFull() const;
  bool TriggerShown() const;
  // Shows or hides the layout of the current orientation; hidden means the win screen is up.
  void VisibleLayout(bool visible);
  void ToggleBottomPanel();
  // The solution replay's controls in place of the main buttons (and no top panel in portrait).
  void SetSolutionLayout(bool isSet);
  // Auto-complete buttons shown only when `visible` and the auto-complete setting is on.
  void VisibleButtonComplete(bool visible);
  // The advertising of a new game started from the win or calendar screens.
  void ShowAds() override;
  bool WinGame() const { return winGame_; }
  void SetWinGame(bool value) { winGame_ = value; }

  // ---- button handlers ----
  // Solution asks first when a game is under way (Ok starts the replay, Cancel leaves the game).
  static constexpr const char* SOLUTION_HEAD = "SOLUTION";
  static constexpr const char* SOLUTION_INFO =
      "Show the solution?\nThe deal starts again from the beginning\nand the moves of this game are lost.";
  void OnNewPressed();
  void OnDailyChallengeMenu();
  void OnRandomShuffleMenu();
  void OnWinningDealMenu();
  void OnRestartMenu();
  void OnStatsPressed();
  void OnHintsPressed();
  void OnUndoPressed();
  void OnSolutionPressed();
  void OnOptionsPressed();
  void OnManualPressed();
  void OnBackToMenuPressed();
  void OnPressAutoComplete();
  void OnExitSolutionPressed();
  void OnPauseSolutionPressed();
  void OnPlaySolutionPressed();
  void OnX2SolutionPressed();
  void OnX3SolutionPressed();
  // A desktop shortcut; ignored while a pop-up window is open or the HUD is hidden, except Back.
  // Returns whether it did something.
  bool OnShortcut(HudShortcut shortcut);

  // ---- state, read by the dump and tests ----
  // The new-game menu is open.
  bool PlayClicked() const;
  bool IsBottomPanelShown() const { return isBottomPanelShown_; }
  bool NoHintsShown() const;
  // Hides the no-hint notice (it hides itself NO_HINTS_SECONDS after it was shown).
  void HideNoHints();
  static constexpr double NO_HINTS_SECONDS = 2.0;
  int CountAdsNewGame() const { return countAdsNewGame_; }
  // Real seconds the game waits for a new-game ad's result before it goes on.
  static constexpr double AD_WATCHDOG_SECONDS = 60;
  int CountAdsHitHint() const { return countAdsHitHint_; }
  int CountAdsHitUndo() const { return countAdsHitUndo_; }
  int CountAdsSolution() const { return countAdsSolution_; }
  const std::vector<StatusBar*>& StatusBars() const { return statusBars_; }
  PopUpWindow* Menu() const { return popUpWindow_; }
  // The layout shown for the current orientation (null while the win screen hides it).
  platform::Node* ActiveLayout() const;

  // ---- layout parts (BuildHud fills these) ----
  struct Parts {
    platform::Node* portraitLayout = nullptr;
    platform::Node* landSpaceLayout = nullptr;
    platform::Node* topPanelPortrait = nullptr;
    platform::Node* triggerLess = nullptr;
    platform::Node* triggerFull = nullptr;
    std::vector<platform::Node*> noHintsDetected;
    std::vector<platform::Text*> playModes;
    std::vector<platform::Text*> winnability;  // beside the mode label
    std::vector<platform::Node*> buttonAutoComplete;
    std::vector<platform::Button*> buttonsAction;
    std::vector<StatusBar*> statusBars;
    HideBottomPanelAnim* bottomPanel = nullptr;
    HideBottomPanelAnim* bottomPanelLandscape = nullptr;
    PopUpWindow* popUpWindow = nullptr;
    std::vector<platform::Node*> optionsButtons;  // shown only once the settings window exists
  };
  void SetParts(const Parts& parts);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HideMenu();
  // Puts the new-game menu where it covers no pile it must leave free.
  void PlaceMenu();
  // The solution replay itself (the interstitial, the touch, the replay).
  void StartSolution();
  void Touch();
  void RequestInterstitial();
  bool IsVertical() const;
  void DefaultShowAds();
  // The pause of the new-game ad: a number per ad, so a late result of an earlier one changes nothing.
  int PauseForAd();
  void EndAdPause(int pause);
  platform::Routine AdWatchdog(int pause);
  void ShowNoHints();
  // Controls that open windows the app does not have yet are hidden.
  void RefreshWindowControls();
  platform::Routine HideNoHintsLater();

  IHUDActions* managerHUD_ = nullptr;
  IHUDTable* table_ = nullptr;
  std::function<void()> requestInterstitial_;
  std::function<void()> showAdsHandler_;
  std::function<void()> actionForTrigger_;

  platform::Weak<platform::Node> portraitLayout_, landSpaceLayout_, topPanelPortrait_, triggerLess_, triggerFull_;
  std::vector<platform::Weak<platform::Node>> noHintsDetected_;
  std::vector<platform::Text*> playModes_;
  std::vector<platform::Text*> winnability_;
  std::string winnabilityText_;
  std::vector<platform::Weak<platform::Node>> buttonAutoComplete_;
  std::vector<platform::Button*> buttonsAction_;
  std::vector<platform::Weak<platform::Node>> optionsButtons_;
  std::vector<StatusBar*> statusBars_;
  HideBottomPanelAnim* bottomPanel_ = nullptr;
  HideBottomPanelAnim* bottomPanelLandscape_ = nullptr;
  PopUpWindow* popUpWindow_ = nullptr;

  bool playClicked_ = false;  // the new-game menu is open
  bool winGame_ = false;      // the layouts are hidden for the win screen
  bool isBottomPanelShown_ = true;
  bool solutionLayout_ = false;
  platform::RoutineId noHintsRoutine_ = 0;
  int countAdsNewGame_ = 0;
  int adPause_ = 0;
  bool adPaused_ = false;
  int signalListener_ = -1;
  int countAdsHitHint_ = 0;
  int countAdsHitUndo_ = 0;
  int countAdsSolution_ = 0;
};

// Adds the HUD to `canvas` (after what the canvas holds already, so it draws above the table built
// before it) and its two input blockers to `popUpLayer` (the pop-up layer, which draws last, so the
// blockers lie over the HUD and beneath the windows), wires the HUD to `actions` and `table` (not
// owned; both must outlive the scene), and returns the HUD. The "Stage" scene factory calls it once,
// after building the pop-up layer.
HUDController& BuildHud(platform::Node& canvas, IHUDActions& actions, IHUDTable& table, platform::Node& popUpLayer);

}  // namespace solitaire
