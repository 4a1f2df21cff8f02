#include "game/LoadingScene.h"

#include <cmath>
#include <string>

#include "game/ContinueModeGame.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {

constexpr platform::Color kShade{0.02f, 0.10f, 0.05f, 0.45f};

}  // namespace

LoadingScene* LoadingScene::Build(platform::Node& canvas) {
  platform::Node* veil = canvas.AddChild(NODE_NAME);
  veil->Stretch();
  auto* shade = veil->AddComponent<platform::Image>();
  shade->SetRaycastTarget(true);  // the table and the HUD take no touch until the game is ready
  auto* loading = veil->AddComponent<LoadingScene>();
  loading->shade_ = shade;
  for (int i = 0; i < 3; ++i) {
    platform::Node* dot = veil->AddChild("Dot" + std::to_string(i));
    dot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dot->SetPivot({0.5f, 0.5f});
    dot->SetAnchoredPosition({(i - 1) * 60.0f, 0});
    dot->SetSizeDelta({32, 32});
    loading->dots_[i] = dot->AddComponent<platform::Image>();
    loading->dots_[i]->SetColor({1, 1, 1, 0.4f});
    loading->dots_[i]->SetRaycastTarget(false);
  }
  loading->Show(false);
  return loading;
}

void LoadingScene::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shade_) shade_->SetColor(shown ? kShade : platform::Color{kShade.r, kShade.g, kShade.b, 0});
  for (platform::Image* dot : dots_)
    if (dot) dot->GetNode().SetActive(shown);
}

void LoadingScene::OnPointerClick(const platform::PointerEvent&) {
  auto* view = SolitaireStageViewHelperClass::instance();
  // Before the first card leaves (the table shows a frame or two ahead of its deal) the tap is kept
  // for the deal.
  if (view && !view->LandDealNow()) landPending_ = true;
}

bool LoadingScene::LiftIfReady() {
  ContinueModeGame* continueMode = ContinueModeGame::instance();
  if (lifted_) return true;
  if (!continueMode || !continueMode->LoadSuccess()) return false;
  lifted_ = true;
  platform::Log::Info("Loading overlay lifted: the table takes input");
  GetNode().Destroy();
  return true;
}

void LoadingScene::Start() { StartRoutine(LiftAtEndOfFrame()); }

platform::Routine LoadingScene::LiftAtEndOfFrame() {
  // The game becomes ready in the frame's routines (the deal's last card has come to rest): the
  // overlay goes at the end of that frame, not a frame later.
  do co_await platform::EndOfFrame();
  while (!LiftIfReady());
}

void LoadingScene::Update() {
  const double now = GetApp().GetTime().TimeSeconds();
  if (shownAt_ < 0) shownAt_ = now - GetApp().GetTime().DeltaTime();
  eplapsedTime = static_cast<float>(now - shownAt_);
  ContinueModeGame* continueMode = ContinueModeGame::instance();
  if (eplapsedTime >= MAX_SECONDS && continueMode && !continueMode->LoadSuccess()) continueMode->SetLoadSuccess(true);
  if (LiftIfReady()) return;
  auto* view = SolitaireStageViewHelperClass::instance();
  if (landPending_ && view && view->IsDealing()) {
    landPending_ = false;
    view->LandDealNow();
  }
  const bool moving = view && (view->IsDealing() || view->AnyCardAnimating());
  Show(!moving && eplapsedTime >= SHOW_AFTER);
  if (!shown_) return;
  // The dots pulse one after another, a full round a second.
  for (int i = 0; i < 3; ++i) {
    const float phase = eplapsedTime * 6.2831853f - i * 1.2f;
    if (dots_[i]) dots_[i]->SetAlpha(0.35f + 0.5f * (0.5f + 0.5f * std::sin(phase)));
  }
}

}  // namespace solitaire
