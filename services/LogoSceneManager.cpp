#include "services/LogoSceneManager.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdvertisementManager.h"
#include "services/AnalyticsManager.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/LocalizationManager.h"
#include "services/LogoScene.h"
#include "services/MessageManager.h"
#include "services/NotificationsManager.h"
#include "services/OstraSettings.h"
#include "services/RateManager.h"
#include "services/StartOptions.h"

namespace solitaire {
namespace {

const std::string kEmpty;

}  // namespace

LogoSceneManager::LogoSceneManager() = default;
LogoSceneManager::~LogoSceneManager() = default;

LogoSceneManager* LogoSceneManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<LogoSceneManager>() : nullptr;
}

const OstraSettings* LogoSceneManager::settings() {
  if (!resolvedOnce_) {
    resolvedOnce_ = true;
    resolved_ = assignedSettings;
    platform::Resources& resources = GetApp().GetResources();
    if (!resolved_ && resources.Has<OstraSettings>(OstraSettings::RESOURCE_NAME))
      resolved_ = resources.Load<OstraSettings>(OstraSettings::RESOURCE_NAME);
    // A record that names no scene the app has (none, not a text, a name unknown) would leave the app
    // on the logo for good: it is no usable record.
    if (resolved_ && !GetApp().Scenes().Has(resolved_->sceneToLoad)) {
      platform::Log::Warning("framework settings: sceneToLoad \"" + resolved_->sceneToLoad.substr(0, 80) +
                             "\" is no scene of the app");
      resolved_.reset();
    }
    if (!resolved_) {
      platform::Log::Error("Nimbo Settings not found!");
      GetApp().Quit(-1);
    }
  }
  return resolved_.get();
}

const std::string& LogoSceneManager::sceneToLoad() {
  const OstraSettings* s = settings();
  return s ? s->sceneToLoad : kEmpty;
}

float LogoSceneManager::animationTime() {
  const OstraSettings* s = settings();
  return s ? s->animationTime : 0.0f;
}

bool LogoSceneManager::encryptedPlayerPrefs() {
  const OstraSettings* s = settings();
  return s && s->encryptedPlayerPrefs;
}

void LogoSceneManager::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    GetNode().Destroy();
    return;
  }
  if (const auto* options = GetApp().Instances().Find<StartOptions>()) skipWaits_ = options->skipWaits;
  startScene_ = GetApp().Scenes().ActiveScene();
  const OstraSettings* record = settings();
  if (!record) return;
  // 1. The framework store, sealed or not as the record says, before any module reads it.
  FrameworkPrefs::Open(GetApp(), *record);
  // The consent region's setting on desktop (the command line, when given, wins over it).
  platform::ConsentRegionOverride region = platform::ConsentRegionOverride::Auto;
  if (!platform::ParseConsentRegionOverride(record->consentRegion, region))
    platform::Log::Warning("framework settings: consentRegion \"" + record->consentRegion +
                           "\" is not auto, inside or outside; auto is used");
  platform::SetConsentRegionSetting(region);
  // 2. The pictures and the sound.
  ShowPictures();
}

void LogoSceneManager::OnDestroy() {
  audioSource_.reset();
  GetApp().Instances().Release(this);
}

void LogoSceneManager::ShowTableColour() {
  if (!backgroundImage) return;
  backgroundImage->SetSprite(nullptr);
  backgroundImage->SetColor(LogoScene::TABLE_COLOUR);
  if (logoImage) logoImage->GetNode().SetActive(false);
}

void LogoSceneManager::ShowPictures() {
  const OstraSettings& record = *resolved_;
  logoClip_ = record.logoSoundClip;
  // A start without the logo never shows it: the table's colour until the table comes.
  if (skipWaits_) {
    ShowTableColour();
    return;
  }
  platform::Resources& resources = GetApp().GetResources();
  auto sprite = [&resources](const std::string& name) -> platform::SpriteRef {
    if (name.empty()) return nullptr;
    if (!resources.Has<platform::Sprite>(name)) {
      platform::Log::Warning("start-up scene: no picture \"" + name + "\"");
      return nullptr;
    }
    return resources.Load<platform::Sprite>(name);
  };
  if (backgroundImage) {
    platform::Node& background = backgroundImage->GetNode();
    background.SetActive(false);
    if (auto picture = sprite(record.logoBackgroundSprite)) backgroundImage->SetSprite(picture);
    if (logoImage) {
      if (auto picture = sprite(record.logoCorporationSprite)) {
        logoImage->SetSprite(picture);
        // Fitted inside its box, keeping the picture's proportions.
        platform::Node& logo = logoImage->GetNode();
        const platform::Vec2 box = logo.SizeDelta();
        const float aspect = picture->bitmap && picture->bitmap->height > 0
                                 ? float(picture->bitmap->width) / float(picture->bitmap->height)
                                 : 1.0f;
        const float w = std::min(box.x, box.y * aspect);
        logo.SetSizeDelta({w, w / aspect});
      }
    }
    background.SetActive(true);
  }
}

void LogoSceneManager::PlayLogoSound() {
  if (logoClip_.empty()) return;
  platform::Resources& resources = GetApp().GetResources();
  if (!resources.Has<platform::AudioClip>(logoClip_)) {
    platform::Log::Warning("start-up scene: no sound \"" + logoClip_ + "\"");
    return;
  }
  auto* device = GetApp().Instances().Find<platform::AudioDevice>();
  if (!device || !device->IsOpen()) return;  // no audio output in this run: the logo shows silently
  auto clip = resources.Load<platform::AudioClip>(logoClip_);
  if (!clip) return;
  audioSource_ = device->CreateSource();
  audioSource_->Play(device->Prepare(*clip));
}

void LogoSceneManager::Start() {
  const OstraSettings* record = settings();
  if (!record) return;
  PlayLogoSound();
  // 1. The toast host, when the record names one.
  if (!record->ToastPrefab.empty()) {
    if (!GetApp().GetResources().Instantiate(record->ToastPrefab, GetWorld(), &GetNode()))
      platform::Log::Warning("start-up scene: the toast host \"" + record->ToastPrefab + "\" cannot be made");
  }
  // The texts' table comes first of the managers, before the consent step, so that the consent
  // dialogs already show in the player's language; the rest of the group follows consent.
  if (record->LoadLocalizationManager && !GetNode().GetComponentInChildren<LocalizationManager>(true)) {
    auto* texts = GetNode().AddChild("LocalizationManager")->AddComponent<LocalizationManager>();
    texts->settings = resolved_;
  }
  // 2. Nothing to launch: the app stays on the logo.
  if (record->sceneToLoad.empty()) return;
  StartRoutine(Sequence());
}

platform::Routine LogoSceneManager::Sequence() {
  // At least the logo's first frame: the texts' table made in Start loads at the start of the next
  // one, and the consent dialogs show in the player's language.
  co_await platform::WaitSeconds(Wait(animationTime()));
  if (!resolved_->splashPanel.empty()) {
    ShowSplash();
  } else {
    LoadGDPR();
  }
}

void LogoSceneManager::ShowSplash() {
  platform::Node* parent = backgroundImage ? backgroundImage->GetNode().Parent() : &GetNode();
  platform::Node* panel = GetApp().GetResources().Instantiate(resolved_->splashPanel, GetWorld(), parent);
  if (!panel) {
    platform::Log::Warning("start-up scene: the splash panel \"" + resolved_->splashPanel + "\" cannot be made");
    LoadGDPR();
    return;
  }
  splashPanel_ = panel;
  if (auto* button = panel->GetComponentInChildren<platform::Button>(true)) {
    button->AddClickListener([this] { LoadGDPR(); });
  } else {
    StartRoutine(SplashTimeout());
  }
}

platform::Routine LogoSceneManager::SplashTimeout() {
  co_await platform::WaitSeconds(Wait(animationTime()));
  LoadGDPR();
}

void LogoSceneManager::LoadGDPR() {
  // A second press of the splash button (or a second route here) asks nothing more.
  if (consentStarted_) return;
  consentStarted_ = true;
  platform::Log::Info("LoadGDPR");
  ++consentRequests_;
  GDPRManager* consent = GDPRManager::Instance();
  if (!consent) {
    platform::Log::Warning("start-up scene: no consent manager; going on without the consent step");
    OnConsentClosed();
    return;
  }
  platform::Weak<LogoSceneManager> self(this);
  askingConsent_ = true;
  consent->TryShowGDPRConsent([self] {
    if (LogoSceneManager* manager = self.Get()) manager->OnConsentClosed();
  });
  askingConsent_ = false;
}

void LogoSceneManager::OnConsentClosed() {
  if (!managers_ && !ManagersPrefab.empty()) {
    platform::Node* group = GetApp().GetResources().Instantiate(ManagersPrefab, GetWorld(), &GetNode());
    if (!group) platform::Log::Error("start-up scene: the managers group \"" + ManagersPrefab + "\" cannot be made");
    managers_ = group;
    if (group) AddFrameworkModules(*group);
  }
  // The player has just answered the consent dialog (the callback did not come inside the request):
  // the logo is not shown a second time and the table follows at once; otherwise the logo stays for
  // the managers' second before the launch.
  if (consentStarted_ && !askingConsent_) {
    ShowTableColour();
    StartRoutine(LaunchNextFrame());
    return;
  }
  StartRoutine(LaunchLater());
}

// The modules the record switches on, each on a node of its own in the managers group.
void LogoSceneManager::AddFrameworkModules(platform::Node& group) {
  const OstraSettings* record = settings();
  if (!record) return;
  if (record->LoadAdvertisementModule && !group.GetComponentInChildren<AdvertisementManager>(true)) {
    auto* ads = group.AddChild("AdvertisementManager")->AddComponent<AdvertisementManager>();
    ads->settings = resolved_;
  }
  if (record->LoadAnalyticsModule && !group.GetComponentInChildren<AnalyticsManager>(true)) {
    auto* analytics = group.AddChild("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analytics->settings = resolved_;
  }
  if (record->LoadNotificationsModule && !group.GetComponentInChildren<NotificationsManager>(true)) {
    auto* reminders = group.AddChild("NotificationsManager")->AddComponent<NotificationsManager>();
    reminders->settings = resolved_;
  }
  if (record->LoadRateManager && !group.GetComponentInChildren<RateManager>(true)) {
    auto* rate = group.AddChild("RateManager")->AddComponent<RateManager>();
    rate->settings = resolved_;
  }
}

// The managers just made start at the beginning of the next frame (they hear the launch's message).
platform::Routine LogoSceneManager::LaunchNextFrame() {
  co_await platform::NextFrame();
  Launch();
}

platform::Routine LogoSceneManager::LaunchLater() {
  // At least a frame even without the waits: the managers just made start first, and hear the launch.
  co_await platform::WaitSeconds(Wait(1.0));
  Launch();
}

void LogoSceneManager::Launch() {
  if (yaLanzado || sceneToLoad().empty()) return;
  // A scene loaded over the start-up scene before the launch (a script's load-scene) has taken its
  // place: the start-up does not pull the app away from it.
  if (GetApp().Scenes().ActiveScene() != startScene_) {
    platform::Log::Info("start-up: scene \"" + GetApp().Scenes().ActiveScene() + "\" was loaded first; no launch");
    yaLanzado = true;
    return;
  }
  MessageManager::Of(GetApp()).PostNotification(TRACK_BASE_MESSAGE, AliveToken());
  // The logo canvas stays on screen until the table scene is built, so no blank frame comes
  // between them (the splash scene draws nothing of its own over it; LogoScene::DropKeptCanvas).
  if (backgroundImage)
    if (platform::Node* canvas = backgroundImage->GetNode().Parent()) canvas->KeepAcrossScenes();
  GetApp().Scenes().Load(sceneToLoad());
  yaLanzado = true;
}

void LogoSceneManager::LoadTransparency() { platform::Log::Info("LoadTransparency NUEVO"); }

void LogoSceneManager::OnAuthorizationRequestDone() {
  platform::Log::Info("OnAuthorizationRequestDone llamamos GDPR");
  LoadGDPR();
}

}  // namespace solitaire
