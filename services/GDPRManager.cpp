/*
 * Keeps the player's consent answers in a ConsentStore that Store() builds on first use and that
 * the open dialogs share through store_. TryShowGDPRConsent either runs its callback at once or
 * queues it and opens the terms dialog; the dialog's close reaches TermsClosed, which writes both
 * answers and then runs the queue. ShowGdprSeleccionar opens the details dialog over the same
 * store, so a change made there shows in the next query. Setters for the store, address and
 * product name should run before a dialog opens, because a dialog gets its store and links when it
 * is shown.
 */
#include "services/GDPRManager.h"

#include <utility>
#include <vector>

#include "consent/ConsentDetailsDialog.h"
#include "consent/ConsentDialog.h"
#include "consent/TermsOfServiceDialog.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"

namespace solitaire {

using platform::ConsentState;
using platform::ConsentStore;

GDPRManager::GDPRManager() = default;
GDPRManager::~GDPRManager() = default;

// The lookup goes through the app's instance registry, so the result is null without an app and
// also until Awake has claimed the place.
GDPRManager* GDPRManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<GDPRManager>() : nullptr;
}

void GDPRManager::Awake() {
  // A failed claim means another manager already holds the place; the whole node goes, with any
  // other components on it.
  if (!GetApp().Instances().Claim(this)) GetNode().Destroy();
}

void GDPRManager::OnDestroy() { GetApp().Instances().Release(this); }

// Every trailing slash goes, because the link builders add paths that start with one. An address
// of "/" ends up empty, which DefaultPrivacyPolicyLinks treats as no web site.
void GDPRManager::SetWebAddress(std::string baseAddress) {
  while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.pop_back();
  webAddress_ = std::move(baseAddress);
}

void GDPRManager::SetProductName(std::string productName) { productName_ = std::move(productName); }

void GDPRManager::SetStore(platform::FrameworkStore* store) {
  frameworkStore_ = store;
  // Dropping the cached wrapper makes the next Store() call build one over the new store. A dialog
  // already open still shares the old wrapper. Passing null brings back the fallback search in
  // Store().
  store_.reset();
}

void GDPRManager::SetPrivacyPolicyLinks(std::vector<solitaire::ConsentLink> links) { extraLinks_ = std::move(links); }

std::string GDPRManager::TermsOfServiceLink() const {
  return webAddress_ + "/GDPR/terms_conditions.php?appName=" + platform::EscapeForUrl(productName_);
}

std::string GDPRManager::PrivacyPolicyLink() const {
  return webAddress_ + "/GDPR/private_policy.php?appName=" + platform::EscapeForUrl(productName_);
}

// Picks the backing store once, in the order given store, registered instance, own memory store,
// and caches the wrapper. A framework store registered after that is not noticed until SetStore
// clears the cache. The method is const because the queries use it, hence the mutable members.
platform::ConsentStore& GDPRManager::Store() const {
  if (store_) return *store_;
  platform::FrameworkStore* store = frameworkStore_;
  if (!store) {
    if (platform::App* app = GetNode().GetWorld().GetApp()) store = app->Instances().Find<platform::FrameworkStore>();
  }
  if (!store) {
    platform::Log::Warning("GDPRManager: no framework store; consent answers are kept for this run only");
    ownStore_ = std::make_unique<platform::FrameworkStore>();
    store = ownStore_.get();
  }
  store_ = std::make_shared<ConsentStore>(*store);
  return *store_;
}

bool GDPRManager::IsGDPRApplicable() const { return platform::IsConsentRegion(); }

bool GDPRManager::IsTermsOfServiceAccepted() const { return Store().TermsOfService() == ConsentState::Yes; }

// NotAsked counts as no consent here, so ads are not personalised before the player has answered.
bool GDPRManager::IsAdsConsent() const { return Store().Get(ConsentStore::kAdsKey) == ConsentState::Yes; }

bool GDPRManager::IsAnalyticsConsent() const { return Store().Get(ConsentStore::kAnalyticsKey) == ConsentState::Yes; }

void GDPRManager::TryShowGDPRConsent(std::function<void()> callback) {
  ConsentStore& store = Store();
  const ConsentState analytics = store.Get(ConsentStore::kAnalyticsKey);
  const ConsentState ads = store.Get(ConsentStore::kAdsKey);
  const bool applicable = IsGDPRApplicable();
  // One missing answer is enough to ask again: inside the region, ads Yes with analytics NotAsked
  // still opens the dialog, and its close overwrites both.
  if (!applicable || (analytics != ConsentState::NotAsked && ads != ConsentState::NotAsked)) {
    if (callback) callback();
    return;
  }
  // A second call while the dialog is open waits for the same dialog.
  pendingCallbacks_.push_back(std::move(callback));
  // The callback is already queued at this point, so leaving early does not lose it.
  if (awaitingTerms_) return;

  platform::App* app = platform::App::Current();
  if (!app) app = GetNode().GetWorld().GetApp();
  if (!app) {
    // Nothing to show the dialog on: go on without an answer, so it is asked at the next start.
    platform::Log::Warning("GDPRManager: the consent dialog cannot be shown without a running app");
    // Nothing is stored on this path, so the callbacks run while the answers may still be
    // NotAsked.
    RunPendingCallbacks();
    return;
  }
  awaitingTerms_ = true;
  // Each dialog carries its own number. If dialog 1 reports its close again while dialog 2 is
  // open, 1 differs from 2 and TermsClosed ignores it.
  const int generation = ++generation_;
  solitaire::TermsOfServiceLinks links{TermsOfServiceLink(), PrivacyPolicyLink()};
  // The dialog can outlive this manager, so the closure tests the token before it touches the
  // captured pointer.
  std::weak_ptr<const void> alive = AliveToken();
  solitaire::TermsOfServiceDialog::Show(*app, store_, links, [this, generation, alive] {
    if (!alive.expired()) TermsClosed(generation);
  });
}

void GDPRManager::TermsClosed(int generation) {
  if (!awaitingTerms_ || generation != generation_) return;
  awaitingTerms_ = false;
  ConsentStore& store = Store();
  // The region is tested again at close. Inside it, closing the dialog without accepted terms
  // gives No; accepted terms, or a region test that no longer applies, give Yes.
  const ConsentState answer =
      IsGDPRApplicable() && store.TermsOfService() != ConsentState::Yes ? ConsentState::No : ConsentState::Yes;
  // Both answers are written before the callbacks run, so a callback that asks IsAdsConsent sees
  // the new value.
  store.Set(ConsentStore::kAdsKey, answer);
  store.Set(ConsentStore::kAnalyticsKey, answer);
  platform::Log::Info("GDPR consent: " + std::string(platform::ConsentStateName(answer)));
  RunPendingCallbacks();
}

void GDPRManager::RunPendingCallbacks() {
  // The queue is moved to a local first, since a callback may call TryShowGDPRConsent again and
  // add to the member while this loop runs.
  auto callbacks = std::move(pendingCallbacks_);
  pendingCallbacks_.clear();
  for (auto& callback : callbacks)
    if (callback) callback();
}

void GDPRManager::ShowGdprSeleccionar() {
  if (!IsGDPRApplicable()) return;
  platform::App* app = platform::App::Current();
  if (!app) app = GetNode().GetWorld().GetApp();
  if (!app) return;
  // Only an open details dialog stops a second one; an open dialog of another kind does not.
  if (solitaire::ConsentDialog* open = solitaire::ConsentDialog::FindOpen(*app);
      open && open->GetKind() == solitaire::ConsentDialog::Kind::Details)
    return;
  // Called for its side effect: it fills store_, which is handed to the dialog below and could
  // otherwise still be null.
  Store();

  std::vector<solitaire::ConsentSection> sections(2);
  sections[0].type = solitaire::ConsentSection::Type::Toggle;
  sections[0].key = std::string(ConsentStore::kAdsKey);
  sections[0].title = "Ads Personalization";
  sections[0].text =
      "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but "
      "they will no longer be tailored toward you.";
  sections[0].defaultOn = true;
  sections[1].type = solitaire::ConsentSection::Type::Button;
  sections[1].title = ANALYTICS_SERVICE_NAME;
  sections[1].text =
      "The collected data allows us to optimize the gameplay and update the game with new enjoyable content. "
      "You can see your collected data or change your settings from the dashboard.";
  sections[1].buttonLabel = "Open Analytics Dashboard";
  sections[1].onPress = [] { platform::Log::Info("GDPR: Open Analytics Dashboard pressed"); };

  std::vector<solitaire::ConsentLink> links = extraLinks_;
  // Links that were set replace the whole default list; the two are not merged.
  if (links.empty()) links = DefaultPrivacyPolicyLinks();
  std::weak_ptr<const void> alive = AliveToken();
  solitaire::ConsentDetailsDialog::Show(*app, store_, std::move(sections), std::move(links), [this, alive] {
    if (alive.expired()) return;
    // The answer is read back from the store, not passed by the dialog, and is used only for the
    // log.
    const ConsentState ads = Store().Get(ConsentStore::kAdsKey);
    platform::Log::Info("GDPR ads personalization: " + std::string(platform::ConsentStateName(ads)));
  });
}

std::vector<solitaire::ConsentLink> GDPRManager::DefaultPrivacyPolicyLinks() const {
  if (webAddress_.empty())
    return {{"Ad Network Privacy Policy", "about:blank"},
            {"Game Privacy Policy", PrivacyPolicyLink()},
            {"More About Your Privacy", "about:blank"}};
  return {{"Ad Network Privacy Policy", webAddress_ + AD_NETWORK_PRIVACY_PATH},
          {"Game Privacy Policy", PrivacyPolicyLink()},
          {"More About Your Privacy", webAddress_ + "/"}};
}

ConsentAnswers GDPRManager::Answers() const {
  ConsentStore& store = Store();
  return {std::string(platform::ConsentStateName(store.Get(ConsentStore::kAdsKey))),
          std::string(platform::ConsentStateName(store.Get(ConsentStore::kAnalyticsKey))),
          std::string(platform::ConsentStateName(store.TermsOfService()))};
}

// Either kind of consent dialog counts. The app comes from this node's world, without the
// App::Current lookup that the show methods try first.
bool GDPRManager::IsDialogOpen() const {
  platform::App* app = GetNode().GetWorld().GetApp();
  return app && solitaire::ConsentDialog::FindOpen(*app) != nullptr;
}

}  // namespace solitaire
