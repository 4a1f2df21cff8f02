#include "services/LocalTestAdManager.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "services/AdvertisementManager.h"
#include "services/KeepAcrossScenes.h"
#include "widgets/WindowKit.h"

namespace solitaire {
namespace {

constexpr platform::Color kShade{0.05f, 0.06f, 0.10f, 0.96f};
constexpr platform::Color kPanel{0.16f, 0.20f, 0.32f, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kBanner{0, 0, 0, 1};
constexpr platform::Color kInk{0.12f, 0.14f, 0.22f, 1};  // text on the light window art

platform::Button* AddButton(platform::Node& parent, const std::string& name, const std::string& label,
                            platform::Vec2 position, int skin) {
  platform::Node* node = WindowKit::Box(parent, name, {0.5f, 0.5f}, position, {380, 130});
  node->AddComponent<platform::Image>()->SetColor(WindowKit::SkinColor(skin));
  platform::Node* text = WindowKit::Fill(*node, "Label", 8);
  WindowKit::Label(*text, label, 50, kWhite);
  return node->AddComponent<platform::Button>();
}

}  // namespace

platform::Node* LocalTestAdManager::OpenOverlay(const std::string& kind, const std::string& title) {
  platform::Node* root = GetWorld().CreateNode(AD_OVERLAY_NODE);
  root->AddComponent<KeepAcrossScenes>();
  root->AddComponent<platform::Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER);
  auto* scaler = root->AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  platform::Node* shade = WindowKit::Fill(*root, "Shade");
  shade->AddComponent<platform::Image>()->SetColor(kShade);  // takes every tap beneath the ad
  platform::Node* panel = WindowKit::Box(*root, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 900});
  WindowKit::Backdrop(*panel, "panel/window", kPanel);
  platform::Node* head = WindowKit::Box(*panel, "Title", {0.5f, 1}, {0, -120}, {800, 120});
  WindowKit::Label(*head, title, 64, kInk);
  platform::Node* note = WindowKit::Box(*panel, "Note", {0.5f, 0.5f}, {0, 80}, {780, 220});
  WindowKit::Label(*note, "A placeholder of the development build's ad provider.", 38, kInk);
  overlay_ = root;
  overlayKind_ = kind;
  return panel;
}

void LocalTestAdManager::CloseOverlay() {
  if (platform::Node* root = overlay_.Get()) root->Destroy();
  overlay_ = nullptr;
  overlayKind_.clear();
  zone_.clear();
}

void LocalTestAdManager::ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback callback) {
  ShowInterstitialByZone(InterstitialKindName(kind), std::move(callback));
}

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
    InterstitialCallback cb = std::move(interstitial_);
    interstitial_ = nullptr;
    CloseOverlay();
    if (cb) cb(AdResult::Closed);
  });
  platform::Log::Info("LocalTest: interstitial shown (zone " + zone + ")");
  if (interstitial_) interstitial_(AdResult::Shown);
}

void LocalTestAdManager::ShowRewardedVideo(RewardedAdCallback callback) {
  if (OverlayOpen()) {
    if (callback) callback(AdResult::NotReady, "virtual_currency", 1);
    return;
  }
  rewarded_ = std::move(callback);
  platform::Node* panel = OpenOverlay("rewarded", "Test rewarded video");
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
  if (banner_.Get()) return;
  // In screen pixels (a canvas without a scaler), so the strip is exactly the banner height.
  platform::Node* root = GetWorld().CreateNode(BANNER_NODE);
  root->AddComponent<KeepAcrossScenes>();
  root->AddComponent<platform::Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER - 1);
  const float height = float(AdvertisementManager::GetBannerHeightInPixels());
  const bool top = position == BannerPosition::top;
  platform::Node* strip = root->AddChild("Strip");
  strip->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  strip->SetPivot({0.5f, top ? 1.0f : 0.0f});
  strip->SetAnchoredPosition({0, 0});
  strip->SetSizeDelta({0, height});
  strip->AddComponent<platform::Image>()->SetColor(kBanner);
  platform::Node* text = WindowKit::Fill(*strip, "Label", 4);
  WindowKit::Label(*text, "Test banner", height * 0.4f, kWhite);
  banner_ = root;
}

void LocalTestAdManager::HideBanner() {
  if (platform::Node* root = banner_.Get()) root->Destroy();
  banner_ = nullptr;
}

void LocalTestAdManager::OnDestroy() {
  // A show still open ends as skipped: its caller is not left waiting.
  if (interstitial_) {
    InterstitialCallback cb = std::move(interstitial_);
    interstitial_ = nullptr;
    cb(AdResult::Skipped);
  }
  if (rewarded_) {
    RewardedAdCallback cb = std::move(rewarded_);
    rewarded_ = nullptr;
    cb(AdResult::Skipped, "virtual_currency", 1);
  }
  CloseOverlay();
  HideBanner();
  AdvertisementManager::UnregisterAdManager(this);
}

}  // namespace solitaire
