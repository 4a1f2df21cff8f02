#pragma once
// Every window over the table or the menu opens and closes here. The manager keeps one window
// object per kind (made once with the scene, activated when shown, deactivated when closed) and a
// stack of open windows through its PopUpAnimator; the kinds that count for the back key add a
// BackScreen marker. Kinds whose window does not exist yet are skipped with a warning (their
// Has* query answers false, so callers can hide the controls that open them).

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "screens/PopUpHooks.h"
#include "widgets/ResultButtonData.h"
#include "screens/ResultTextLineData.h"

namespace platform {
class App;
class Node;
}  // namespace platform

namespace solitaire {

class BackScreen;
class DialogWindowScreen;
class PopUpAnimator;
class ResultWindowScreen;
class ScrollWindowScreen;
class WinWindowsScreen;

// The window kinds, one window object each.
enum class PopUpKind { Stats, Settings, CardBack, CardFace, PlayBackground, Rule, Calendar, Win, Result, Scroll, Dialog };

class PopUpManager : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "PopUpWindow";

  // The manager of the scene running now: the one registered, else the one on (or under) the node
  // named "PopUpWindow"; null when there is none.
  static PopUpManager* Instance();
  static PopUpManager* Instance(platform::App& app);

  // ---- window kinds ----
  void ShowStats();
  void ShowSettings();
  void ShowCardBack(std::function<void()> func);
  void ShowCardFace(std::function<void()> func);
  void ShowPlayBackground(std::function<void()> func);
  void ShowRule();
  void ShowCalendar();
  // The win effect; it closes itself after 4 s, which runs `func`.
  void ShowWin(std::function<void()> func);
  void ShowResult(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                  std::vector<ResultButtonData> buttonData);
  void ShowScroll(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                  std::vector<ResultButtonData> buttonData);
  // A heading, a text and one button per entry in order. It does not close itself: a button that
  // should close it calls Close().
  void ShowDialog(std::string headData, std::string infoData, std::vector<ResultButtonData> buttonData);
  // Closes the top window (sliding out) and removes one back-key marker.
  void Close();

  // ---- window objects ----
  // Places the window object of a kind (later screens register theirs). The node is deactivated
  // and put under the holder.
  void RegisterWindow(PopUpKind kind, platform::Node& window);
  bool HasWindow(PopUpKind kind) const;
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
  bool AnyWindowOpen() const;

  // Wiring done by the builder: the animator, the back-key markers.
  void SetParts(PopUpAnimator* animator, BackScreen* back);
  void SetHooks(PopUpHooks hooks) { hooks_ = std::move(hooks); }
  const PopUpHooks& Hooks() const { return hooks_; }
  // The orientation the windows follow (the hook, else the screen's shape).
  bool IsVertical() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Steps 1-3 of opening: the marker, the already-open test, the activation. Returns the window
  // object to slide in, or null when nothing is to be shown.
  platform::Node* Prepare(PopUpKind kind, bool countsForBack);

  platform::Weak<platform::Node> holder_;
  PopUpAnimator* animator_ = nullptr;
  BackScreen* back_ = nullptr;
  PopUpHooks hooks_;
  std::vector<platform::Weak<platform::Node>> windows_ = std::vector<platform::Weak<platform::Node>>(11);  // by PopUpKind
};

}  // namespace solitaire
