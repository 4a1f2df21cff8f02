#pragma once
// The component on a consent dialog's root node: which dialog it is, and its close. Close runs the
// dialog's closed callback once, however often it is called, and removes the dialog's nodes; a
// dialog removed another way (its scene unloaded) reports its close as well, so whoever waits on
// it always hears back, but runs none of its closing steps (nothing was answered). While open it scales its panel down
// to fit screens smaller than the panel.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class App;
}  // namespace platform

namespace solitaire {

class ConsentDialog : public platform::Component {
 public:
  enum class Kind { TermsOfService, Details };

  // "terms", "details".
  static std::string_view KindName(Kind kind);
  // The consent dialog open in the app (the latest opened), or null.
  static ConsentDialog* FindOpen(platform::App& app);

  // Called once by the dialog's builder: its kind, its panel (fitted to the screen), and what to run
  // when it closes.
  void Setup(Kind kind, platform::Node* panel, platform::Vec2 panelSize, std::function<void()> onClosed);
  Kind GetKind() const { return kind_; }
  bool IsClosed() const { return closed_; }
  // Adds a step run by Close just before the closed callback (the dialogs record their answers here).
  void AddClosing(std::function<void()> step);
  void Close();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ReportClose(bool runClosingSteps);

  Kind kind_ = Kind::TermsOfService;
  platform::Node* panel_ = nullptr;
  platform::Vec2 panelSize_{};
  std::vector<std::function<void()>> closing_;
  std::function<void()> onClosed_;
  bool closed_ = false;
};

}  // namespace solitaire
