#pragma once
// The privacy-consent manager of the framework's managers group. It answers whether consent law
// applies and what the player allowed (ads personalisation "Publicidad", analytics "Analiticas"),
// runs the start-up consent step (the terms-of-service dialog when the answers are not stored yet)
// and opens the detailed consent dialog from the settings screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "consent/ConsentDetailsDialog.h"
#include "platform/scene/Component.h"

namespace platform {
class ConsentStore;
class FrameworkStore;
}  // namespace platform

namespace solitaire {

// The stored answers by name ("NotAsked", "No", "Yes"), for logs and the driver's dump.
struct ConsentAnswers {
  std::string ads;             // "Publicidad"
  std::string analytics;       // "Analiticas"
  std::string termsOfService;  // the terms-of-service state
};

class GDPRManager : public platform::Component {
 public:
  // The heading of the detailed dialog's analytics section: our engine's analytics service.
  static constexpr const char* ANALYTICS_SERVICE_NAME = "Game Analytics";
  // The ad networks' privacy policies, the first of the detailed dialog's links: a page of the maker's
  // web site that lists the networks the ads manager uses (it changes with them, the app does not).
  static constexpr const char* AD_NETWORK_PRIVACY_PATH = "/GDPR/ad_networks.php";

  GDPRManager();
  ~GDPRManager() override;

  // The running manager of the current app, or null. A second manager destroys its object.
  static GDPRManager* Instance();

  // The maker's web site the links are built on (trailing '/' dropped); e.g. "https://example.com".
  void SetWebAddress(std::string baseAddress);
  const std::string& WebAddress() const { return webAddress_; }
  // The app's product name, as it appears (escaped) in the links.
  void SetProductName(std::string productName);
  // The framework store the answers live in (not owned; must outlive the manager). Without one the
  // manager uses the FrameworkStore placed in the app's instances, else (with a warning) a store in
  // memory for this run only.
  void SetStore(platform::FrameworkStore* store);
  // Replaces the detailed dialog's three privacy-policy links (ad network, game, more information).
  void SetPrivacyPolicyLinks(std::vector<solitaire::ConsentLink> links);

  // base + "/GDPR/terms_conditions.php?appName=" + escaped product name.
  std::string TermsOfServiceLink() const;
  // base + "/GDPR/private_policy.php?appName=" + escaped product name.
  std::string PrivacyPolicyLink() const;

  // The region test's verdict.
  bool IsGDPRApplicable() const;
  // The terms-of-service state is Yes.
  bool IsTermsOfServiceAccepted() const;
  // "Publicidad" is Yes.
  bool IsAdsConsent() const;
  // "Analiticas" is Yes.
  bool IsAnalyticsConsent() const;

  // The start-up consent step: outside the region, or with both answers stored, `callback` runs at
  // once; otherwise the terms dialog opens and, when it closes, both answers are written (Yes if the
  // terms were accepted, else No) and `callback` runs. Each call's callback runs exactly once, however
  // often the dialog reports its close; a call while the dialog is open waits for the same dialog.
  void TryShowGDPRConsent(std::function<void()> callback);
  // Opens the detailed consent dialog when consent law applies (and it is not open already).
  void ShowGdprSeleccionar();
  ConsentAnswers Answers() const;
  // A consent dialog is open over the app.
  bool IsDialogOpen() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::ConsentStore& Store() const;
  void TermsClosed(int generation);
  void RunPendingCallbacks();
  std::vector<solitaire::ConsentLink> DefaultPrivacyPolicyLinks() const;

  std::string webAddress_;
  std::string productName_;
  platform::FrameworkStore* frameworkStore_ = nullptr;
  mutable std::unique_ptr<platform::FrameworkStore> ownStore_;  // only when no store was given
  mutable std::shared_ptr<platform::ConsentStore> store_;       // shared with the open dialogs
  std::vector<solitaire::ConsentLink> extraLinks_;
  std::vector<std::function<void()>> pendingCallbacks_;  // ShowGDPRConsentCallback(s)
  int generation_ = 0;                                   // bumps per terms dialog; a stale or repeated close is ignored
  bool awaitingTerms_ = false;
};

}  // namespace solitaire
