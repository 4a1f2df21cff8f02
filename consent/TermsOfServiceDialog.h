#pragma once
// The terms-of-service dialog of the start-up consent step: a welcome text, links to the terms of
// service and the privacy policy (opened in the browser), "Accept", and "Not Now" or the close cross
// to go on without accepting. Accepting records the terms state Yes, the other ways No; then the
// dialog closes and reports it.

#include <functional>
#include <memory>
#include <string>

namespace platform {
class App;
class ConsentStore;
}  // namespace platform

namespace solitaire {

class ConsentDialog;

struct TermsOfServiceLinks {
  std::string termsOfService;  // ""  the page the "Terms of Service" link opens
  std::string privacyPolicy;   // ""  the page the "Privacy Policy" link opens
};

class TermsOfServiceDialog {
 public:
  static constexpr const char* kTitle = "Welcome!";
  static constexpr const char* kText =
      "Before you play, please take a moment to read our Terms of Service and Privacy Policy. They explain "
      "how we use data to show you ads and to make the game better. By tapping \"Accept\" you agree to "
      "them. You can change your privacy choices at any time in the settings.";
  static constexpr const char* kTermsLink = "Terms of Service";
  static constexpr const char* kPrivacyLink = "Privacy Policy";
  static constexpr const char* kAccept = "Accept";
  static constexpr const char* kDecline = "Not Now";

  // Opens the dialog over the app's current scene. `onClosed` runs once, after the answer is stored.
  static ConsentDialog* Show(platform::App& app, std::shared_ptr<platform::ConsentStore> store,
                             const TermsOfServiceLinks& links, std::function<void()> onClosed);
};

}  // namespace solitaire
