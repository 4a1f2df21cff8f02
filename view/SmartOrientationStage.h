#pragma once
// The table's canvas layout. On every apply of the orientation (and on a change of the screen within
// one orientation) it:
// - fits the canvas: the scaling of the orientation, and where that would leave less than the
//   least table on the safe part of the screen (tablets, near-square windows) the reference that
//   fits (StageLayout::CanvasFor);
// - lays out the anchors: for each of the thirteen holders four anchor objects, one per orientation
//   and playing hand, placed on the table of this size;
// - starts one holder step per entry (stock and waste, foundations, tableau), each taking the hand
//   setting now and, after holderStepDelay seconds, moving its holder to the anchor of the
//   orientation and hand, rescaling the cards and re-spacing the piles; steps of an earlier change
//   are not cancelled and finish with the values they took; they stop with this component;
// - restarts the one banner step: a second later the banner is hidden in landscape, and shown in
//   portrait when it is ready, allowed by the table's height and the device is no iPad (with the
//   log lines of each decision).

#include <array>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/routines/RoutineScheduler.h"
#include "widgets/CanvasSmartOrientation.h"

namespace solitaire {

class SolitaireStageViewHelperClass;

// What the table's layout asks of the game around it: the banner and the HUD's bottom panel.
class IStageOrientationHost {
 public:
  virtual ~IStageOrientationHost() = default;
  virtual bool IsBannerReady() const = 0;
  // The screen is tall enough for a banner (StageManager.PuedoMostrarBanner).
  virtual bool PuedoMostrarBanner() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The HUD's bottom panel slides; false when there is no HUD.
  virtual bool ToggleBottomPanel() = 0;
};

struct SmartTransformHand {
  platform::Weak<platform::Node> target;
  platform::Weak<platform::Node> portraitLeft, portraitRight, landscapeLeft, landscapeRight;
  // The anchor of that orientation and hand.
  platform::Node* Anchor(bool portrait, bool leftHand) const;
};

class SmartOrientationStage : public CanvasSmartOrientation {
 public:
  std::vector<SmartTransformHand> stackTransforms;            // stock, waste
  std::vector<SmartTransformHand> foundationTransforms;       // the four foundations
  std::vector<SmartTransformHand> tableuSmartHandTransforms;  // the seven tableau piles
  // Seconds from a change to the holder steps; 0 moves the holders in the frame of the change.
  float holderStepDelay = 1.0f;
  float bannerStepDelay = 1.0f;
  SolitaireStageViewHelperClass* view = nullptr;
  IStageOrientationHost* host = nullptr;

  // Makes the anchor objects for the view's holders (under an "Anchors" node of the table) and the
  // three lists; called once by the scene after the holders exist.
  void BuildAnchors();

  void OnDeviceOrientationChanged(bool vert) override;
  void ConvertSizeCard(bool isPortrait);
  void ToggleBottomPanel();

  // Holder steps still waiting, and whether a banner step is pending.
  int PendingHolderSteps() const { return pendingHolderSteps_; }
  bool BannerStepPending() const;

 protected:
  void Update() override;

 private:
  void FitCanvas(bool vert);
  void LayoutAnchors();
  void MoveHolder(const SmartTransformHand& entry, bool vert, bool leftHand);
  void FinishHolderStep(bool vert, bool leftHand);
  platform::Routine HolderStep(SmartTransformHand entry, bool vert, bool leftHand);
  platform::Routine BannerStep(bool show);

  platform::Node* anchors_ = nullptr;
  platform::RoutineId bannerStep_ = 0;
  int pendingHolderSteps_ = 0;
  int width_ = -1, height_ = -1;
  platform::Rect safe_{};
  std::vector<platform::Rect> cutouts_;
};

}  // namespace solitaire
