#pragma once
// The main menu over the table: a panel (node "MainMenu") shown while GameSettings.isMenu is set,
// with the entries Play, Daily Challenge, Settings and Statistics; an entry whose window does not
// exist in this scene (no calendar, settings or statistics window registered with the PopUpManager)
// is not shown. The handlers below are what the entries call; the scene's router is reached through
// IMainMenuFlow, given by the table scene (the menu knows nothing of the game controller).

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "widgets/CanvasSmartOrientation.h"

namespace platform {
class Node;
}

namespace solitaire {

class IMainMenuFlow;

class MainMenuScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "MainMenu";
  static constexpr const char* CHANGE_SCORING_HEAD = "CHANGE SCORING";
  static constexpr const char* CHANGE_SCORING_INFO =
      "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to continue?";

  // The panel, hidden, as a child of `canvas` placed below the pop-up layer (so the menu's dialogs
  // open above it); its entries go to `flow` (not owned; it must outlive the scene).
  static MainMenuScreen* Build(platform::Node& canvas, IMainMenuFlow& flow);

  // ---- the entries' handlers ----
  void PlayGame();
  void ShowSettings();
  // In standard scoring to the calendar; otherwise the change-scoring dialog first.
  void ShowCallendar();
  // Daily challenges are played in standard scoring.
  bool IsCalendarApproveGame() const;
  // "CHANGE SCORING" with "Ok" (colour 1, OnOk) and "Cancel" (colour 2, OnCancel).
  void PopUpChangeScoring();
  // Standard scoring on, both Vegas scorings off, draw one; closes the dialog; to the calendar.
  void OnOk();
  void OnCancel();
  void ShowStats();
  // Testing aids: the calendar start becomes 1 November 2016 (in memory); the settings reset.
  void OnDebug();
  void OnDebugSettingsClear();
  bool IsShow2x() const { return false; }
  void Show2x(bool /*isShow*/) {}

  // The entries shown now, top to bottom, by label.
  std::vector<std::string> VisibleEntries() const;
  bool IsShown() const;

 protected:
  void Update() override;

 private:
  void Refresh(bool shown);
  struct Entry {
    platform::Node* node = nullptr;
    std::string label;
    int window = -1;                  // the PopUpKind the entry needs, -1 for none
    platform::Node* panel = nullptr;  // the layout it belongs to
  };
  struct Panel {
    platform::Node* node = nullptr;
    int columns = 1;
  };
  std::vector<Entry> entries_;
  std::vector<Panel> panels_;
  IMainMenuFlow* flow_ = nullptr;
  bool shown_ = false;
};

// The menu's two whole layouts, swapped on every apply of the orientation: the portrait layout is
// active exactly in portrait, the landscape layout exactly in landscape.
class SmartOrientationMainMenu : public OrientationFollower {
 public:
  platform::Weak<platform::Node> portraitLayout;
  platform::Weak<platform::Node> landscapeLayout;
  void OnVerticalOrientationChanged(bool vert);

 protected:
  void OrientationApplied(bool vert) override { OnVerticalOrientationChanged(vert); }
};

}  // namespace solitaire
