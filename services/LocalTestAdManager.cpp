/*
 * Draws placeholder ads inside the app and reports their results through the callers' callbacks.
 * An interstitial and a rewarded video share one overlay slot, so while either is open a new
 * request gets NotReady. A show stores its callback, opens the overlay and adds buttons whose
 * handlers take the callback back, close the overlay and only then report. The banner lives on a
 * root of its own, independent of that slot. OnDestroy settles a pending callback, removes both
 * roots and unregisters the provider.
 */
#include "services/LocalTestAdManager.h"

#include "consent/ConsentWidgets.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AdvertisementManager.h"
#include "services/KeepAcrossScenes.h"

namespace solitaire {
namespace {

constexpr platform::Color kBanner{0, 0, 0, 1};

platform::Button* AddButton(platform::Node& panel, const std::string& name, const std::string& label,
                            platform::Vec2 position, int skin) {
  const platform::ArtCatalogue* art = ConsentWidgets::Art(*panel.GetWorld().GetApp()).get();
  return ConsentWidgets::TextButton(panel, art, name, label, skin, {0.5f, 0.5f}, position, {380, 130});
}

}  // namespace

// Callers check OverlayOpen first, because a second call would replace overlay_ and leave the
// earlier root with nothing here to close it. The caller adds the buttons to the returned panel.
platform::Node* LocalTestAdManager::OpenOverlay(const std::string& kind, const std::string& title) {
  // A screen root above the dialogs, with a shade that takes every tap beneath the ad.
  platform::Node* root = ConsentWidgets::Root(GetApp(), AD_OVERLAY_NODE);
  root->AddComponent<KeepAcrossScenes>();
  root->GetComponent<platform::Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER);
  platform::Node* panel = ConsentWidgets::Panel(*root, ConsentWidgets::Art(GetApp()).get(), {860, 900}, title);
  platform::Node* note = ConsentWidgets::Box(*panel, "Note", {0.5f, 0.5f}, {0, 60}, {780, 260});
  ConsentWidgets::Label(*note, "A placeholder of the development build's ad provider.", 40, ConsentWidgets::kInk);
  // From here OverlayOpen is true and both ready queries answer false. The reference is weak, so
  // it reads as null once the root is gone by other means.
  overlay_ = root;
  overlayKind_ = kind;
  return panel;
}

// With no overlay open this only clears the strings, so OnDestroy can call it unconditionally.
void LocalTestAdManager::CloseOverlay() {
  if (platform::Node* root = overlay_.Get()) root->Destroy();
  overlay_ = nullptr;
  overlayKind_.clear();
  zone_.clear();
}

void LocalTestAdManager::ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback callback) {
  ShowInterstitialByZone(InterstitialKindName(kind), std::move(callback));
}

// A refused request leaves the running ad, its callback and its zone untouched.
void LocalTestAdManager::ShowInterstitialByZone(const std::string& zone, InterstitialCallback callback) {
  if (OverlayOpen()) {
    if (callback) callback(AdResult::NotReady);
    return;
  }
  interstitial_ = std::move(callback);
  platform::Node* panel = OpenOverlay("interstitial", "Test interstitial");
  zone_ = zone;
  platform::Button* close = AddButton(*panel, "AdClose", "Close", {0, -300}, 0);
  close->AddClickListener([this] {
    // The callback moves to a local and the slot is freed before it is called, so it can start the
    // next ad from inside Closed. The member is emptied so that OnDestroy does not report this
    // show again.
    InterstitialCallback cb = std::move(interstitial_);
    interstitial_ = nullptr;
    CloseOverlay();
    if (cb) cb(AdResult::Closed);
  });
  platform::Log::Info("LocalTest: interstitial shown (zone " + zone + ")");
  // Shown is reported through the stored member, which stays in place for the later Closed or
  // Skipped.
  if (interstitial_) interstitial_(AdResult::Shown);
}

void LocalTestAdManager::ShowRewardedVideo(RewardedAdCallback callback) {
  if (OverlayOpen()) {
    if (callback) callback(AdResult::NotReady, "virtual_currency", 1);
    return;
  }
  rewarded_ = std::move(callback);
  platform::Node* panel = OpenOverlay("rewarded", "Test rewarded video");
  // Watching gives two reports in a fixed order, Rewarded and then Closed, whereas Skip gives
  // Skipped alone. The overlay is already closed at the first report.
  AddButton(*panel, "AdWatch", "Watch", {-210, -300}, 1)->AddClickListener([this] {
    RewardedAdCallback cb = std::move(rewarded_);
    rewarded_ = nullptr;
    CloseOverlay();
    if (cb) {
      cb(AdResult::Rewarded, "virtual_currency", 1);
      cb(AdResult::Closed, "virtual_currency", 1);
    }
  });
  AddButton(*panel, "AdSkip", "Skip", {210, -300}, 2)->AddClickListener([this] {
    RewardedAdCallback cb = std::move(rewarded_);
    rewarded_ = nullptr;
    CloseOverlay();
    if (cb) cb(AdResult::Skipped, "virtual_currency", 1);
  });
  platform::Log::Info("LocalTest: rewarded video shown");
}

void LocalTestAdManager::ShowMediationTest() { platform::Log::Info("LocalTest: no mediation test on this provider"); }

void LocalTestAdManager::ShowConsentWindow() { platform::Log::Info("LocalTest: no consent window on this provider"); }

void LocalTestAdManager::ShowBanner(BannerPosition position) {
  // A banner that is up stays where it is, even if another position is asked for; HideBanner has
  // to come first to move it.
  if (banner_.Get()) return;
  // In screen pixels (a canvas without a scaler), so the strip is exactly the banner height.
  platform::Node* root = GetWorld().CreateNode(BANNER_NODE);
  root->AddComponent<KeepAcrossScenes>();
  // One below the ad overlay, 2999 against 3000, so a full-screen ad covers the banner.
  root->AddComponent<platform::Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER - 1);
  const float height = float(AdvertisementManager::GetBannerHeightInPixels());
  const bool top = position == BannerPosition::top;
  platform::Node* strip = root->AddChild("Strip");
  // The anchors span the full width on one screen edge and the pivot sits on that same edge, so
  // the strip grows inward. With a height of 100 at the bottom it covers 0 to 100, and the zero
  // width delta adds nothing to the span.
  strip->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  strip->SetPivot({0.5f, top ? 1.0f : 0.0f});
  strip->SetAnchoredPosition({0, 0});
  strip->SetSizeDelta({0, height});
  strip->AddComponent<platform::Image>()->SetColor(kBanner);
  platform::Node* text = strip->AddChild("Label");
  text->Stretch();
  ConsentWidgets::Label(*text, "Test banner", height * 0.4f, ConsentWidgets::kWhite);
  banner_ = root;
}

void LocalTestAdManager::HideBanner() {
  if (platform::Node* root = banner_.Get()) root->Destroy();
  banner_ = nullptr;
}

void LocalTestAdManager::OnDestroy() {
  // A show still open ends as skipped: its caller is not left waiting.
  if (interstitial_) {
    // Here the callback runs before CloseOverlay, so while the overlay still stands a new request
    // made from it gets NotReady and does not open an ad on a provider that is going away.
    InterstitialCallback cb = std::move(interstitial_);
    interstitial_ = nullptr;
    cb(AdResult::Skipped);
  }
  if (rewarded_) {
    RewardedAdCallback cb = std::move(rewarded_);
    rewarded_ = nullptr;
    cb(AdResult::Skipped, "virtual_currency", 1);
  }
  // Both roots are kept across scene loads, so they are removed here explicitly.
  CloseOverlay();
  HideBanner();
  AdvertisementManager::UnregisterAdManager(this);
}

}  // namespace solitaire
