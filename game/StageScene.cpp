#include "game/StageScene.h"

#include "calendar/CalendarNameWindow.h"
#include "game/CalendarFlow.h"
#include "game/ContinueModeGame.h"
#include "game/DeviceOrientationHandler.h"
#include "game/GameFlowDispatcher.h"
#include "game/LoadingScene.h"
#include "game/QuitGame.h"
#include "game/SplashScreen.h"
#include "game/StageManager.h"
#include "game/StatsSettings.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "screens/BackScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "services/AdvertisementManager.h"
#include "services/LogoScene.h"
#include "settings/GameSettings.h"
#include "view/AdjustRectTransformForSafeArea.h"
#include "view/BackGround.h"
#include "view/BetweenDistanceCard.h"
#include "view/CardHeader.h"
#include "view/CardItem.h"
#include "view/CardItemsBuilder.h"
#include "view/CardItemsDeck.h"
#include "view/SmartOrientationStage.h"
#include "view/SmoothMovementManager.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageLayout.h"
#include "view/StageView.h"

namespace solitaire {
namespace {

CardItem* Holder(platform::Node& table, const char* name, bool tableau, bool foundation, bool deck,
                 platform::Vec2 childStep, platform::Vec2 openStep) {
  platform::Node* node = table.AddChild(name);
  node->SetSizeDelta(StageLayout::CARD_SIZE);
  auto* image = node->AddComponent<platform::Image>();
  image->SetColor({1, 1, 1, 0.15f});
  image->SetRaycastTarget(false);
  CardItem* holder = node->AddComponent<CardItem>();
  holder->isRoot = true;
  holder->isTableu = tableau;
  holder->isFoundation = foundation;
  holder->isDeck = deck;
  holder->offsetForAllChilds = childStep;
  holder->offsetForAllChildsOpened = openStep;
  node->AddComponent<CardHeader>();
  if (tableau) node->AddComponent<BetweenDistanceCard>();
  return holder;
}

// The start-up's last picture stays over the table until its cards are laid out (the first frames
// show the holders before the layout has placed them), at most a second.
class StartPictureRelease : public platform::Component {
 protected:
  void Update() override {
    const auto* view = SolitaireStageViewHelperClass::instance();
    if ((view && view->Dealt()) || GetApp().GetTime().TimeSeconds() - since_ > 1.0) {
      LogoScene::DropKeptCanvas(GetApp());
      Destroy();
    }
  }
  void Start() override { since_ = GetApp().GetTime().TimeSeconds(); }

 private:
  double since_ = 0;
};

// The table layout's view of the game: the banner through the advertising manager, the banner
// allowance and the bottom panel through the table's controller.
class StageOrientationHost : public platform::Component, public IStageOrientationHost {
 public:
  StageManager* manager = nullptr;
  bool IsBannerReady() const override { return AdvertisementManager::IsBannerReady(); }
  bool PuedoMostrarBanner() const override { return manager && manager->PuedoMostrarBanner; }
  void ShowBanner() override { AdvertisementManager::ShowBanner(); }
  void HideBanner() override { AdvertisementManager::HideBanner(); }
  bool ToggleBottomPanel() override { return manager && manager->Hud().ToggleBottomPanel(); }
};

}  // namespace

void StageScene::Build(platform::App& app) {
  // The splash scene runs these steps on a normal start; a table started directly runs them here.
  SplashScreen::PreparePrefs(app);
  platform::World& world = app.GetWorld();

  // The controllers first: the view and the HUD find them when they wake.
  platform::Node* control = world.CreateNode(StageManager::NODE_NAME);
  control->AddComponent<StatsSettings>();
  // The run's orientation source (kept across scenes): made here when no screen asked for it yet.
  DeviceOrientationHandler* orientation = DeviceOrientationHandler::instance();
  control->AddComponent<ContinueModeGame>();
  StageManager* manager = control->AddComponent<StageManager>();
  GameFlowDispatcher* flow = control->AddComponent<GameFlowDispatcher>();
  flow->stageManager = manager;

  platform::Node* canvas = world.CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  scaler->SetMode(platform::CanvasScaler::Mode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(
      StageLayout::CanvasFor(app.GetScreen().Width(), app.GetScreen().Height(), DeviceOrientationHandler::IsVertical())
          .reference);

  platform::Node* background = canvas->AddChild("Background");
  background->Stretch();
  auto* fill = background->AddComponent<platform::Image>();
  fill->SetColor({0.05f, 0.35f, 0.15f, 1});
  fill->SetRaycastTarget(false);
  background->AddComponent<BackGround>();

  platform::Node* table = canvas->AddChild(SolitaireStageViewHelperClass::NODE_NAME);
  table->Stretch();
  auto* speeds = table->AddComponent<SmoothMovementManager>();
  speeds->distMove = 3;
  auto* view = table->AddComponent<SolitaireStageViewHelperClass>();
  view->movementManager = speeds;
  view->bg = background;
  view->sizeCardPortrait = StageLayout::SIZE_CARD_PORTRAIT;
  view->sizeCardLandSpace = StageLayout::SIZE_CARD_LANDSPACE;
  view->host = manager;

  platform::Vec2 none{0, 0};
  const char* foundationNames[] = {"Foundation 0", "Foundation 1", "Foundation 2", "Foundation 3"};
  for (std::size_t i = 0; i < 4; ++i)
    view->foundationStacks[i] = Holder(*table, foundationNames[i], false, true, false, none, none);
  const char* tableauNames[] = {"Tableau 0", "Tableau 1", "Tableau 2", "Tableau 3",
                                "Tableau 4", "Tableau 5", "Tableau 6"};
  for (std::size_t i = 0; i < 7; ++i)
    view->tableuStacks[i] = Holder(*table, tableauNames[i], true, false, false, {0, -40}, {0, -90});
  view->containerStack = Holder(*table, "Waste", false, false, true, none, none);
  view->stockStack = Holder(*table, "Stock", false, false, true, none, none);
  view->stockStack->GetNode().GetComponent<platform::Image>()->SetRaycastTarget(true);
  auto* deck = view->stockStack->GetNode().AddComponent<CardItemsDeck>();
  deck->deckHiddenContainer = view->stockStack;
  deck->deckOpenedContainer = view->containerStack;
  deck->manager = manager;
  view->deckContainer = deck;
  view->manager = manager;
  view->originCard = CardItemsBuilder::MakeCardNode(*table, StageLayout::CARD_SIZE, "Origin Card");
  view->originCard->GetNode().SetActive(false);
  view->touchPoint = table->AddChild("Touch Point");
  view->touchPoint->SetSizeDelta({1, 1});

  platform::Node* adapterNode = canvas->AddChild(StageView::NODE_NAME);
  auto* adapter = adapterNode->AddComponent<StageView>();
  adapter->view = view;
  adapter->cardsDeck = deck;
  adapter->host = manager;

  StageHud::Build(*canvas, *manager);
  // The table and the HUD's two layouts keep inside the screen's safe area.
  table->AddComponent<AdjustRectTransformForSafeArea>();
  for (const char* layout : {"HUD/PortraitLayout", "HUD/LandscapeLayout"})
    if (platform::Node* node = canvas->Find(layout)) node->AddComponent<AdjustRectTransformForSafeArea>();
  // The calendar window, with the table's side of it.
  if (PopUpManager* popUps = PopUpManager::Instance(app)) {
    popUps->Register(PopUpKind::Calendar, CalendarFlow::BuildWindow, PopUpManager::Direction::Central, true);
    popUps->Register(PopUpKind::CalendarName, BuildCalendarNameWindow, PopUpManager::Direction::Central, true);
  }

  // The main menu over the table (below the pop-up layer), and the loading overlay above it all.
  MainMenuScreen::Build(*canvas, *flow);
  LoadingScene::Build(*canvas);

  // The back key: the pop-up layer's BackScreen closes what is on top; on the bare table it opens the
  // menu panel (the HUD's Back button), on the menu panel it leaves the app the device's way.
  // QuitGame covers the scene when it has no BackScreen.
  control->AddComponent<QuitGame>();
  platform::App* appPointer = &app;
  if (BackScreen* back = BackScreen::instance()) {
    back->onLeave = [appPointer] { QuitGame::Leave(*appPointer); };
    back->onTable = [manager] {
      manager->OnClickAnywhere();
      manager->OnBackToMenuPressed();
    };
  }

  if (LogoScene::HasKeptCanvas(app)) {
    LogoScene::RaiseKeptCanvas(app);
    control->AddComponent<StartPictureRelease>();
  }

  // The table's canvas layout follows the orientation source and the screen; the stage view
  // refreshes it and the HUD's with the view settings.
  auto* host = control->AddComponent<StageOrientationHost>();
  host->manager = manager;
  auto* layout = canvas->AddComponent<SmartOrientationStage>();
  layout->view = view;
  layout->host = host;
  // A flip moves the holders in the frame it is applied: the quiet second before it has already
  // let the window settle.
  layout->holderStepDelay = 0;
  layout->BuildAnchors();
  view->orientationLayouts.push_back(layout);
  if (platform::Node* hud = canvas->Find("HUD"))
    if (auto* hudLayout = hud->GetComponent<CanvasSmartOrientation>()) view->orientationLayouts.push_back(hudLayout);
  (void)orientation;
}

}  // namespace solitaire
