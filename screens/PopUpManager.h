#pragma once
// Every window over the table or the menu opens and closes here. Each window kind is registered
// once with the scene: its builder makes the window object (activated when shown, deactivated when
// closed), and the registration says from where it slides in and whether it counts for the back key.
// The manager keeps the stack of open windows through its PopUpAnimator; the kinds that count for
// the back key add a BackScreen marker. Kinds not registered are skipped with a warning (HasWindow
// answers false, so callers can hide the controls that open them).

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "screens/ResultTextLineData.h"
#include "widgets/PopUpAnimator.h"
#include "widgets/PopUpKind.h"
#include "widgets/ResultButtonData.h"

namespace platform {
class App;
class Node;
}  // namespace platform

namespace solitaire {

class BackScreen;
class DialogWindowScreen;
class IPopUpActions;
class ResultWindowScreen;
class ScrollWindowScreen;
class WinWindowsScreen;

// The window kinds, one window object each (Count: the number of kinds).
class PopUpManager : public platform::Component, public IWindowStack {
 public:
  static constexpr const char* NODE_NAME = "PopUpWindow";

  // The manager of the scene running now: the one registered, else the one on (or under) the node
  // named "PopUpWindow"; null when there is none.
  static PopUpManager* Instance();
  static PopUpManager* Instance(platform::App& app);

  using Direction = PopUpAnimator::Direction;
  // Makes a kind's window object under `holder` and returns it (null: the kind stays missing).
  using Builder = std::function<platform::Node*(platform::Node& holder)>;

  // ---- window kinds ----
  // Makes the kind's window object now (hidden, under the holder) and keeps how it opens: the side it
  // slides in from and whether it adds a back-key marker. A second registration replaces the first.
  void Register(PopUpKind kind, const Builder& builder, Direction direction, bool countsForBack);
  // Opens the kind's window: its back-key marker (even when it is open already), nothing more when it
  // is open already, else it is activated on top and slides in; `onClosed` runs once when it leaves
  // the stack. Returns the window object opened, or null.
  platform::Node* Show(PopUpKind kind, std::function<void()> onClosed = nullptr);

  // The game's names for the kinds that take no data.
  void ShowStats() override { Show(PopUpKind::Stats); }
  void ShowSettings() { Show(PopUpKind::Settings); }
  void ShowCardBack(std::function<void()> func) { Show(PopUpKind::CardBack, std::move(func)); }
  void ShowCardFace(std::function<void()> func) { Show(PopUpKind::CardFace, std::move(func)); }
  void ShowPlayBackground(std::function<void()> func) { Show(PopUpKind::PlayBackground, std::move(func)); }
  void ShowRule() { Show(PopUpKind::Rule); }
  void ShowCalendar() { Show(PopUpKind::Calendar); }
  // The win effect; it closes itself after 4 s, which runs `func`.
  void ShowWin(std::function<void()> func) { Show(PopUpKind::Win, std::move(func)); }
  // The windows that are filled with data before they slide in.
  void ShowResult(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                  std::vector<ResultButtonData> buttonData);
  void ShowScroll(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                  std::vector<ResultButtonData> buttonData);
  // A heading, a text and one button per entry in order. It does not close itself: a button that
  // should close it calls Close().
  void ShowDialog(std::string headData, std::string infoData, std::vector<ResultButtonData> buttonData) override;
  // Closes the top window (sliding out) and removes one back-key marker.
  void Close() override;

  // ---- window objects ----
  bool HasWindow(PopUpKind kind) const override;
  platform::Node* Window(PopUpKind kind) const;
  platform::Node* Holder() const { return holder_.Get(); }
  void SetHolder(platform::Node* holder) { holder_ = holder; }

  PopUpAnimator& Animator() const { return *animator_; }
  BackScreen* Back() const { return back_; }
  DialogWindowScreen* Dialog() const;
  ResultWindowScreen* Result() const;
  ScrollWindowScreen* Scroll() const;
  WinWindowsScreen* WinEffect() const;
  // Names of the open windows, bottom to top.
  std::vector<std::string> OpenWindowNames() const;
  bool AnyWindowOpen() const override;
  bool TableCovered() const override;
  // The kind of the window on top of the stack (Count when none is open).
  PopUpKind TopKind() const;

  // Wiring done by the builder: the animator, the back-key markers, the game's side.
  void SetParts(PopUpAnimator* animator, BackScreen* back);
  void SetActions(IPopUpActions& actions) { actions_ = &actions; }
  // What the windows ask of the game (set by the builder before any window opens).
  IPopUpActions& Actions() const { return *actions_; }
  // The orientation the windows follow (the game's, else the screen's shape).
  bool IsVertical() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Slot {
    platform::Weak<platform::Node> window;
    Direction direction = Direction::None;
    bool countsForBack = false;
  };
  const Slot& SlotOf(PopUpKind kind) const { return windows_[static_cast<std::size_t>(kind)]; }
  // Steps 1-3 of opening: the marker, the already-open test, the activation. Returns the window
  // object to slide in, or null when nothing is to be shown.
  platform::Node* Prepare(PopUpKind kind);
  // The last step: the slide in from the kind's side.
  void SlideIn(PopUpKind kind, platform::Node& window, std::function<void()> onClosed);

  platform::Weak<platform::Node> holder_;
  PopUpAnimator* animator_ = nullptr;
  BackScreen* back_ = nullptr;
  IPopUpActions* actions_ = nullptr;
  std::array<Slot, POP_UP_KIND_COUNT> windows_{};
};

}  // namespace solitaire
