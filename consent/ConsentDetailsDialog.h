#pragma once
// The detailed consent dialog: sections stacked under one heading, then privacy-policy links and a
// "Close" button. A toggle section shows an on/off switch for its consent key (the stored answer, or
// its default when not asked yet) and writes the key at every flip and again on closing; a button
// section runs its button's action.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class App;
class ConsentStore;
}  // namespace platform

namespace solitaire {

class ConsentDialog;

struct ConsentSection {
  enum class Type { Toggle, Button };
  Type type = Type::Toggle;
  std::string key;                // ""     toggles: the consent key the switch writes
  std::string title;              // ""     the section's heading (a toggle's row label)
  std::string text;               // ""     the explanation under the heading
  bool defaultOn = true;          // true   toggles: the switch when the key was not asked yet
  std::string buttonLabel;        // ""     buttons: the button's label
  std::function<void()> onPress;  // none  buttons: what the button does
};

struct ConsentLink {
  std::string label;  // ""  the link's text
  std::string url;    // ""  the page it opens
};

class ConsentDetailsDialog {
 public:
  static constexpr const char* kTitle = "Privacy Settings";
  static constexpr const char* kLinksTitle = "Privacy Policies";
  static constexpr const char* kClose = "Close";

  // Opens the dialog over the app's current scene; `onClosed` runs once, after the toggles' answers
  // are stored.
  static ConsentDialog* Show(platform::App& app, std::shared_ptr<platform::ConsentStore> store,
                             std::vector<ConsentSection> sections, std::vector<ConsentLink> links,
                             std::function<void()> onClosed);
};

}  // namespace solitaire
