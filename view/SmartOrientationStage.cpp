/*
 * Places the pile holders for the screen's orientation and the player's hand. BuildAnchors makes
 * four anchor nodes per holder once; an orientation change then fits the canvas, puts the anchors
 * where StageLayout says, moves each holder onto its matching anchor, and rescales and respaces
 * the cards. The canvas must come first, because the anchors are computed from the view's size
 * under the new scale. Update watches for screen changes within one orientation, and a delayed
 * step shows or hides the banner.
 */
#include "view/SmartOrientationStage.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "settings/GameSettings.h"
#include "view/AdjustRectTransformForSafeArea.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageLayout.h"

namespace solitaire {

// The result can be null, as for an entry made without a holder, so callers test it.
platform::Node* SmartTransformHand::Anchor(bool portrait, bool leftHand) const {
  if (portrait) return (leftHand ? portraitLeft : portraitRight).Get();
  return (leftHand ? landscapeLeft : landscapeRight).Get();
}

void SmartOrientationStage::BuildAnchors() {
  if (!view || anchors_) return;
  anchors_ = view->GetNode().AddChild("Anchors");
  anchors_->Stretch();
  auto entry = [this](CardItem* holder, const std::string& name) {
    SmartTransformHand hand;
    // A missing holder still gives an entry, an empty one, so the places in the lists keep
    // matching the piles.
    if (!holder) return hand;
    hand.target = &holder->GetNode();
    holder->GetNode().SetAnchors({0, 1}, {0, 1});
    auto make = [&](const char* which) {
      platform::Node* anchor = anchors_->AddChild(name + " " + which);
      anchor->SetAnchors({0, 1}, {0, 1});
      anchor->SetSizeDelta({0, 0});
      return anchor;
    };
    hand.portraitLeft = make("portraitLeft");
    hand.portraitRight = make("portraitRight");
    hand.landscapeLeft = make("landscapeLeft");
    hand.landscapeRight = make("landscapeRight");
    return hand;
  };
  // The order counts: LayoutAnchors takes entry 0 as the stock and entry 1 as the waste.
  stackTransforms = {entry(view->stockStack, "Stock"), entry(view->containerStack, "Waste")};
  foundationTransforms.clear();
  for (std::size_t i = 0; i < 4; ++i)
    foundationTransforms.push_back(entry(view->foundationStacks[i], "Foundation " + std::to_string(i)));
  tableuSmartHandTransforms.clear();
  for (std::size_t i = 0; i < 7; ++i)
    tableuSmartHandTransforms.push_back(entry(view->tableuStacks[i], "Tableau " + std::to_string(i)));
}

void SmartOrientationStage::Update() {
  // A change of the screen within one orientation (a window resized, a safe area or cut-out set)
  // fits the table again the way an apply does; a flip waits for the orientation source.
  const platform::Screen& screen = GetApp().GetScreen();
  if (screen.Width() != width_ || screen.Height() != height_ || screen.SafeArea() != safe_ ||
      screen.Cutouts() != cutouts_)
    ChangeCanvasMatching(IsVerticalNow());
}

void SmartOrientationStage::FitCanvas(bool vert) {
  const platform::Screen& screen = GetApp().GetScreen();
  // These are the values Update compares with. They are stored before the scaler test, so a
  // missing scaler does not make an unchanged screen look new on every frame.
  width_ = screen.Width();
  height_ = screen.Height();
  safe_ = screen.SafeArea();
  cutouts_ = screen.Cutouts();
  platform::CanvasScaler* scaler = Scaler();
  if (!scaler) return;
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Only the area inside the insets decides the canvas: 1080 x 1920 pixels with 100 taken at the
  // top and 60 at the bottom counts as 1080 x 1760.
  auto px = AdjustRectTransformForSafeArea::PixelInsets(w, h, safe_, cutouts_);
  StageLayout::Canvas canvas =
      StageLayout::CanvasFor(static_cast<int>(w - px.left - px.right), static_cast<int>(h - px.bottom - px.top), vert);
  scaler->SetReferenceResolution(canvas.reference);
  // The matching of the orientation stays where the short side's 1080 units leave room for the
  // table; elsewhere the least table decides what is matched.
  const bool shortSideReference = (vert ? canvas.reference.x : canvas.reference.y) == 1080 &&
                                  (vert ? canvas.reference.y : canvas.reference.x) == 1920;
  if (!shortSideReference) scaler->SetMatchWidthOrHeight(canvas.match);
  if (auto* c = GetNode().GetComponent<platform::Canvas>()) c->Refresh();
  // The safe-area panels take their insets for the new scale before the table measures itself.
  for (auto* panel : GetApp().GetWorld().FindComponents<AdjustRectTransformForSafeArea>()) panel->Apply();
}

void SmartOrientationStage::LayoutAnchors() {
  if (!view || !anchors_) return;
  const platform::Vec2 size = view->GetNode().Size();
  // All four combinations are placed, each with the card scale of its own orientation, not just
  // the one in use.
  for (bool portrait : {true, false})
    for (bool leftHand : {true, false}) {
      const float scale = view->ConvertSizeCard(portrait).x;
      const StageLayout layout = StageLayout::Compute(size, portrait, leftHand, scale);
      auto put = [&](const SmartTransformHand& entry, platform::Vec2 at) {
        // The layout measures y downwards from the top edge while anchored positions grow upwards,
        // so a y of 300 becomes -300.
        if (platform::Node* anchor = entry.Anchor(portrait, leftHand)) anchor->SetAnchoredPosition({at.x, -at.y});
      };
      if (stackTransforms.size() >= 2) {
        put(stackTransforms[0], layout.stock);
        put(stackTransforms[1], layout.waste);
      }
      for (std::size_t i = 0; i < foundationTransforms.size() && i < 4; ++i)
        put(foundationTransforms[i], layout.foundations[i]);
      for (std::size_t i = 0; i < tableuSmartHandTransforms.size() && i < 7; ++i)
        put(tableuSmartHandTransforms[i], layout.tableau[i]);
    }
}

void SmartOrientationStage::MoveHolder(const SmartTransformHand& entry, bool vert, bool leftHand) {
  platform::Node* target = entry.target.Get();
  platform::Node* anchor = entry.Anchor(vert, leftHand);
  if (!target || !anchor) return;
  // World positions are used because the anchor hangs under the Anchors node and the holder does
  // not.
  target->SetWorldPosition(anchor->WorldPosition());
}

void SmartOrientationStage::FinishHolderStep(bool vert, bool leftHand) {
  if (!view) return;
  ConvertSizeCard(vert);
  // How far a tableau pile may run down before its last card would reach the bottom panel, in the
  // holder's own units: pile spacing closes longer piles up to fit.
  const platform::Vec2 scale = view->ConvertSizeCard(vert);
  const float bottom =
      view->GetNode().Size().y - (vert ? StageLayout::BOTTOM_MARGIN_PORTRAIT : StageLayout::BOTTOM_MARGIN_LANDSCAPE);
  // The first tableau anchor stands for all seven piles. Its y is negated to a distance from the
  // top, and half the scaled card height is taken off to get from the card's middle to its upper
  // edge.
  float top = 0;
  if (!tableuSmartHandTransforms.empty())
    if (platform::Node* anchor = tableuSmartHandTransforms[0].Anchor(vert, leftHand))
      top = -anchor->AnchoredPosition().y - StageLayout::CARD_SIZE.y * scale.y / 2;
  // With bottom 1600, top 400 and scale 0.5 the room is 2400 holder units. It is at least 1 for a
  // positive scale and 0 otherwise, and must be set before the spacing is worked out on the next
  // line.
  view->tableauRoom = scale.y > 0 ? std::max(1.0f, (bottom - top) / scale.y) : 0;
  view->SetDistanceBetweenCard(true);
  view->ComputeRadius();
}

// The entry is taken by value because the routine resumes after the wait, when the caller's loop
// is long over. Orientation and hand likewise stay as they were when the step was started.
platform::Routine SmartOrientationStage::HolderStep(SmartTransformHand entry, bool vert, bool leftHand) {
  co_await platform::WaitSeconds(holderStepDelay);
  MoveHolder(entry, vert, leftHand);
  FinishHolderStep(vert, leftHand);
  --pendingHolderSteps_;
}

void SmartOrientationStage::OnDeviceOrientationChanged(bool vert) {
  FitCanvas(vert);
  LayoutAnchors();
  const bool leftHand = GameSettings::Instance(GetApp()).isHandSet;
  std::vector<const SmartTransformHand*> entries;
  for (const auto* list : {&stackTransforms, &foundationTransforms, &tableuSmartHandTransforms})
    for (const SmartTransformHand& entry : *list) entries.push_back(&entry);
  // Without a delay the holders move at once and the finishing work runs a single time; with one,
  // each holder gets its own routine and each routine ends with that work.
  if (holderStepDelay <= 0) {
    // All holders in this frame; the rescale and re-spacing that each step ends with once.
    for (const SmartTransformHand* entry : entries) MoveHolder(*entry, vert, leftHand);
    FinishHolderStep(vert, leftHand);
  } else {
    for (const SmartTransformHand* entry : entries) {
      // Counted before the start, and taken back if no routine was started, so the count matches
      // the steps still to finish.
      ++pendingHolderSteps_;
      if (!StartRoutine(HolderStep(*entry, vert, leftHand))) --pendingHolderSteps_;
    }
  }
  // A step still waiting from an earlier change is dropped, so the latest orientation alone
  // decides about the banner.
  if (bannerStep_) StopRoutine(bannerStep_);
  bannerStep_ = StartRoutine(BannerStep(vert));
}

bool SmartOrientationStage::BannerStepPending() const {
  // The handle stays set after the routine has ended, so the scheduler is asked as well.
  return bannerStep_ && GetApp().Routines().IsRunning(bannerStep_);
}

// `show` is the portrait flag: landscape hides the banner without further tests, while portrait
// shows it only if the host is there, the banner is ready, the host allows it and the device is
// not an iPad.
platform::Routine SmartOrientationStage::BannerStep(bool show) {
  co_await platform::WaitSeconds(bannerStepDelay);
  if (!host) co_return;
  if (!show) {
    host->HideBanner();
    co_return;
  }
  if (!host->IsBannerReady()) co_return;
  const bool allowed = host->PuedoMostrarBanner();
  platform::Log::Info(std::string("PUEDO MOSTRAR BANNER: ") + (allowed ? "True" : "False"));
  if (!allowed) co_return;
  // True only when the model name begins with "iPad": "iPad13,4" matches, while a name with the
  // word further on does not.
  const bool iPad = GetApp().GetDevice().Model().rfind("iPad", 0) == 0;
  platform::Log::Info(std::string("DISPOSITIVO IPAD:") + (iPad ? "True" : "False"));
  if (iPad) {
    platform::Log::Info("Es un iPad, no muestro el banner");
    co_return;
  }
  platform::Log::Info("MUESTRO BANNER");
  host->ShowBanner();
}

void SmartOrientationStage::ConvertSizeCard(bool isPortrait) {
  if (view) view->ScaleCard(isPortrait);
}

void SmartOrientationStage::ToggleBottomPanel() {
  if (host) host->ToggleBottomPanel();
}

}  // namespace solitaire
