#pragma once
// The settings window ("SettingsWindow"): every choice of the settings record, each control named
// for the driver. Every opening shows what is in force (the controls are set from the settings each
// time the window is enabled). Choices act at once, except two: the draw mode applies from the next
// deal, and a scoring change is held as pending until the "GAME MODE CHANGED" question is answered
// with "Ok"; any other end of that question (Cancel, the back key) leaves the scoring as it was.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
class Image;
class Text;
}  // namespace platform

namespace solitaire {

class ScrollRows;
class SwitchScript;
struct GameSettings;

class SettingsScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "SettingsWindow";
  // The scoring panel's minimum height: with the cumulative reset, and without.
  static constexpr int PANEL_HEIGHT_CUMULATIVE = 600;
  static constexpr int PANEL_HEIGHT = 450;

  // The window object under `holder`, hidden.
  static platform::Node* Build(platform::Node& holder);

  // ---- handlers ----
  void OnSound();
  void OnPlayAutoTapMove();
  void OnPlayAutoHint();
  void OnAutoCompleteSet();
  void OnHand();
  void OnViewScore();      // moves and time
  void OnViewScoreOnly();  // the score counter
  void OnEffectSet();
  void OnWinnabilitySet();
  void OnAnimationCongratsScreen();
  void OnOrientation(int value);  // 0 automatic, 1 portrait, other landscape
  void OnNumberOfSuits(bool oneCardSet);
  void OnScoring(int value);  // 0 standard, 1 Vegas, other Vegas cumulative
  void OnOkChange();
  void OnCancelChange();
  void OnScoringReset();
  void OnOk();  // the cumulative reset confirmed
  void OnVisualPlayBackground();
  void OnVisualCardBacksSet();
  void OnVisualCardFacesSet();
  void OnHowToPlay();
  void ShowStats();
  void OnPrivacy();
  void OnBack();
  void OnClose();  // the challenge's draw mode restored
  // The language: "LanguagePicker" opens the list, whose entries are named by language code ("auto"
  // the system's); an entry chooses that language at once and closes the list.
  static constexpr const char* LANGUAGE_LIST = "LanguageList";
  static constexpr const char* AUTO_LANGUAGE = "auto";
  void OnLanguagePicker();
  void OnLanguage(const std::string& code);
  void CloseLanguageList();
  bool LanguageListShown() const;

  // ---- what is shown ----
  // Switch node name → on.
  std::vector<std::pair<std::string, bool>> SwitchStates() const;
  int ShownOrientation() const { return shownOrientation_; }
  bool ShownOneCard() const { return shownOneCard_; }
  int ShownScoring() const { return shownScoring_; }
  int PendingScoring() const { return pendingScoring_; }
  int PrevScoringMode() const { return prevScoringMode_; }
  int ScoringPanelHeight() const { return panelHeight_; }
  bool ResetShown() const;
  bool PrivacyShown() const;
  // The picture indexes the three thumbnails show (background, back, face set).
  std::array<int, 3> Thumbnails() const { return thumbs_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct SwitchRow {
    std::string name;
    bool GameSettings::*field;
    SwitchScript* control;
  };
  GameSettings& Settings() const;
  void InitControls();
  void Toggle(bool GameSettings::*field, bool feedback);
  void RefreshOrientation();
  void RefreshDraw();
  void RefreshScoring(int mode);
  void RefreshThumbnails();
  void RefreshLanguage();
  void Relayout();
  static int ModeOf(const GameSettings& settings);

  std::vector<SwitchRow> switches_;
  std::array<platform::Node*, 3> orientationMarks_{};  // portrait, landscape, automatic
  std::array<platform::Node*, 2> drawMarks_{};         // draw one, draw three
  std::array<platform::Node*, 3> scoringMarks_{};      // standard, Vegas, cumulative
  std::array<platform::Image*, 3> thumbImages_{};      // background, back, face set
  std::array<int, 3> thumbs_{};
  ScrollRows* rows_ = nullptr;
  platform::Text* languageLabel_ = nullptr;
  platform::Node* languageList_ = nullptr;
  std::size_t resetRow_ = 0;  // the line that holds the reset and privacy halves
  platform::Node* resetHalf_ = nullptr;
  platform::Node* privacyHalf_ = nullptr;
  int shownOrientation_ = 0;
  bool shownOneCard_ = false;
  int shownScoring_ = 0;
  int pendingScoring_ = -1;  // the scoring chosen while its question is open
  int prevScoringMode_ = 0;
  int panelHeight_ = PANEL_HEIGHT;
  bool questionOpen_ = false;
};

}  // namespace solitaire
