/*
 * Registers the resources of the start-up scene and builds its two separate node trees: the logo
 * canvas and the root with the start-up and consent managers. RegisterResources has to run before
 * Build, because waking the root makes LogoSceneManager look up the settings record and the
 * pictures. The manager holds pointers to the canvas's images, and the canvas can outlive the
 * scene until DropKeptCanvas removes it.
 */
#include "services/LogoScene.h"

#include "services/OstraToast.h"

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "services/Dispatcher.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/KeepAcrossScenes.h"
#include "services/LogoArt.h"
#include "services/LogoSceneManager.h"
#include "services/LogoSound.h"
#include "services/NeverSleep.h"
#include "services/OstraSettings.h"
#include "services/OstraSettingsResource.h"

namespace solitaire {
namespace {

// On the logo canvas: when the scene goes, so do the logo's full-screen pictures.
class LogoPicturesRelease : public platform::Component {
 public:
  // Tied to the canvas rather than the scene, so the pictures also stay registered as drawn while
  // the canvas is kept, and are let go when it is destroyed.
  void OnDestroy() override { LogoArt::Release(GetApp()); }
};

}  // namespace

void LogoScene::RegisterResources(platform::App& app) {
  platform::Resources& resources = app.GetResources();
  // A record that is already registered is left in place; the toast template below is guarded in
  // the same way.
  if (!resources.Has<OstraSettings>(OstraSettings::RESOURCE_NAME)) OstraSettingsResource::Register(app);
  LogoArt::Register(app);
  LogoSound::Register(app);
  if (!resources.HasTemplate(OstraToast::TEMPLATE)) OstraToast::Register(app);
  // The function runs when the template is instantiated, which LogoSceneManager does once the
  // consent step is over, so the Dispatcher does not exist before then.
  resources.RegisterTemplate(MANAGERS_TEMPLATE, [](platform::World& world, platform::Node* parent) {
    platform::Node* group = world.CreateNode(LogoSceneManager::MANAGERS_NODE, parent);
    group->AddComponent<KeepAcrossScenes>();
    group->AddComponent<NeverSleep>();
    group->AddChild("Dispatcher")->AddComponent<Dispatcher>();
    return group;
  });
}

bool LogoScene::HasKeptCanvas(platform::App& app) { return app.GetWorld().Find(CANVAS_NODE, true) != nullptr; }

void LogoScene::RaiseKeptCanvas(platform::App& app) {
  if (platform::Node* canvas = app.GetWorld().Find(CANVAS_NODE, true)) canvas->SetAsLastSibling();
}

void LogoScene::DropKeptCanvas(platform::App& app) {
  if (platform::Node* canvas = app.GetWorld().Find(CANVAS_NODE, true)) canvas->Destroy();
}

void LogoScene::Build(platform::App& app) {
  platform::World& world = app.GetWorld();
  const platform::Vec2 screen{float(app.GetScreen().Width()), float(app.GetScreen().Height())};

  // The logo canvas, in screen pixels: the background stretched, the logo centred in a box of 60 %
  // of the shorter side.
  platform::Node* canvas = world.CreateNode(CANVAS_NODE);
  canvas->AddComponent<platform::Canvas>();
  canvas->AddComponent<LogoPicturesRelease>();
  platform::Node* background = canvas->AddChild("Background");
  background->Stretch();
  auto* backgroundImage = background->AddComponent<platform::Image>();
  backgroundImage->SetColor({1, 1, 1, 1});
  backgroundImage->SetRaycastTarget(false);
  platform::Node* logo = background->AddChild("Logo");
  logo->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  logo->SetPivot({0.5f, 0.5f});
  // LogoSceneManager reads this size as the limit when it fits the picture. On a 1080 by 1920
  // screen the box is 648 square, and the 1.25 logo ends up about 648 by 518.
  const float box = 0.6f * std::min(screen.x, screen.y);
  logo->SetSizeDelta({box, box});
  auto* logoImage = logo->AddComponent<platform::Image>();
  logoImage->SetRaycastTarget(false);

  // The kept root; its parts are set up before they wake.
  platform::Node* root = world.CreateNode(ROOT_NODE);
  // While the root is inactive the manager's Awake waits; run earlier, it would find no images to
  // fill and no managers template.
  root->SetActive(false);
  root->AddComponent<KeepAcrossScenes>();
  auto* manager = root->AddComponent<LogoSceneManager>();
  manager->ManagersPrefab = MANAGERS_TEMPLATE;
  manager->backgroundImage = backgroundImage;
  manager->logoImage = logoImage;
  platform::Node* consentNode = root->AddChild("GDPRManager");
  auto* consent = consentNode->AddComponent<GDPRManager>();
  root->SetActive(true);
  // Comes after the root wakes, since the manager's Awake opens the framework store with the
  // record's settings before the store is passed on here. Without a usable record the pointer is
  // null, and the consent manager is left unconfigured while the app quits.
  if (const OstraSettings* record = manager->settings()) {
    consent->SetWebAddress(record->consentWebAddress);
    consent->SetProductName(record->productName);
    consent->SetStore(&FrameworkPrefs::Of(app));
  }
}

}  // namespace solitaire
