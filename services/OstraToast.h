#pragma once
// Short messages to the player (toasts), one at a time in the order asked, over the table and the
// game's windows and below the consent dialogs. The host is made at start-up from the record's
// `ToastPrefab` (the template TEMPLATE registered here); it is a screen root of its own, kept across
// scenes. A toast shows for its time, then hides over HIDE_SECONDS; both are counted in real seconds,
// so a paused game does not hold a toast on screen. Without a host a message is logged (once) and
// dropped.

#include <deque>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class App;
class Text;
class FadeGroup;
}  // namespace platform

namespace solitaire {

class OstraToast : public platform::Component {
 public:
  static constexpr const char* TEMPLATE = "ToastHost";
  static constexpr const char* TEXT_NODE = "Toast/Text";
  static constexpr int SORTING_ORDER = 990;  // under the consent dialogs (1000)
  static constexpr double HIDE_SECONDS = 1;
  static constexpr double FADE_SECONDS = 0.25;

  struct Pending {
    std::string msg;
    float time = 0;
  };

  // Registers the host's template.
  static void Register(platform::App& app);
  // The latest host made, or null.
  static OstraToast* instance();

  // Queues a toast (shown at once when none is showing). Through the instance; without one it is
  // dropped with one warning per run.
  static void ShowMessage(const std::string& msg, float time);
  void Show(const std::string& msg, float time);
  // A three-second toast, for a test button.
  static void TestMessage(const std::string& text) { ShowMessage(text, 3); }

  bool IsShowing() const { return isShowing; }
  // The animator's "show": true from the start of a toast until its hide begins.
  bool AnimatorShow() const { return show_; }
  const std::deque<Pending>& Queue() const { return queue; }
  std::string Shown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowNext();
  platform::Routine Run(Pending toast);
  void SetChildrenActive(bool active);

  std::deque<Pending> queue;
  bool isShowing = false;
  bool show_ = false;
  bool claimed_ = false;
  platform::Text* text_ = nullptr;
  platform::FadeGroup* fade_ = nullptr;
};

}  // namespace solitaire
