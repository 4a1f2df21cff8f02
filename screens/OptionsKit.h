#pragma once
// Pieces shared by the settings, picker, rules and statistics windows: the window frame (a shade
// over the screen and a panel with a heading band, sized for the orientation), rows that scroll by
// a drag when they do not fit, the on/off switch with its sliding knob, and small buttons.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class App;
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class OptionsKit {
 public:
  // The window "name" under `holder` (hidden), its shade and panel; the panel is returned and the
  // heading label set to `title` (translated by `titleKey`). The panel follows the orientation
  // (OptionsPanel).
  static platform::Node* Frame(platform::Node& holder, const std::string& name, const std::string& title,
                               platform::Vec2 portraitSize, platform::Vec2 landscapeSize, platform::Node** window,
                               const std::string& titleKey = "");
  // A labelled button of a skin colour (0 blue, 1 green, 2 orange); its label translated by `key`.
  static platform::Button* TextButton(platform::Node& parent, const std::string& name, const std::string& label,
                                      int skin, platform::Vec2 size, std::function<void()> click, float fontSize = 40,
                                      const std::string& key = "");
  // The sound played on a settings choice, when the app has a sound player (it checks the setting).
  static void SoundUp(platform::App& app);
  static void SoundDown(platform::App& app);
  // The sound player's copy of the framework's sound switch.
  static void SetSoundsSwitch(platform::App& app, bool on);
  // The app's orientation for the windows.
  static bool Vertical(platform::App& app);
};

// Sizes the panel of its window for the orientation, each time it changes, and scales it down where
// the screen (its own node's rectangle) is smaller than the panel and a margin round it.
class OptionsPanel : public platform::Component {
 public:
  static constexpr float MARGIN = 6;
  platform::Vec2 portraitSize;
  platform::Vec2 landscapeSize;
  platform::Node* panel = nullptr;
  std::function<void(bool vertical)> onOrientation;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Fit();
  int vertical_ = -1;
};

// Rows laid out top to bottom in one or more columns inside the viewport node (its own node); rows
// that do not fit are reached by dragging the viewport up and down, and rows outside it are hidden.
// A layout element on the viewport whose minimum height exceeds rowHeight lets the rows grow up to
// that height to fill the viewport (set by screen proportions: tall rows on tablets).
class ScrollRows : public platform::Component, public platform::IDragHandler {
 public:
  struct Row {
    platform::Node* node = nullptr;
    bool wanted = true;  // shown at all (a control that does not apply now is left out)
  };
  std::vector<Row> rows;
  float rowHeight = 90;    // the height of a row when they all fit
  float minRowHeight = 0;  // rows shrink down to this to fit before they scroll (0: they never shrink)
  int columns = 1;

  void Layout();
  void ScrollTo(float offset);
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void OnDrag(const platform::PointerEvent& event) override;

 protected:
  void Update() override;

 private:
  int WantedCount() const;
  float RowHeight() const;   // the height the rows are given now
  float TallestRow() const;  // rowHeight, or the layout element's larger minimum height
  float offset_ = 0;
  float lastTallest_ = -1;
  platform::Vec2 lastSize_{-1, -1};
};

// An on/off switch with a knob that slides in 0.2 s; a tap during a slide reverses it.
class SwitchScript : public platform::Component {
 public:
  static constexpr float SPEED = 5;

  // The parts: the background image, the knob, the two background colours.
  void SetParts(platform::Image* back, platform::Node* knob);
  // At once to the state.
  void Init(bool isOn);
  // Slides to the state (nothing if it is in that state already).
  void SwitchTo(bool isOn);
  bool IsOn() const { return isSwitchOn_; }
  bool IsAnimating() const { return isAnimate_; }
  float Position() const { return position_; }

 protected:
  void Update() override;

 private:
  void ShowBack(bool on);
  void PlaceKnob();
  platform::Image* back_ = nullptr;
  platform::Node* knob_ = nullptr;
  float switchOnPosition_ = 0;
  float position_ = 0;
  bool isAnimate_ = false;
  bool isSwitchOn_ = false;
};

}  // namespace solitaire
