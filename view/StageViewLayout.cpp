// The stage view's layout rules: screen ratio, card scale, holder places and pile spacing.
#include <algorithm>

#include "platform/app/App.h"
#include "settings/GameSettings.h"
#include "view/BetweenDistanceCard.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageLayout.h"
#include "widgets/RatioResolution.h"

namespace solitaire {

bool SolitaireStageViewHelperClass::IsVertical() const {
  // Before it is wired (while the scene is built) the screen's shape.
  return host ? host->IsVertical() : GetApp().GetScreen().IsPortrait();
}

float SolitaireStageViewHelperClass::RatioResolution() const {
  const platform::Screen& screen = GetApp().GetScreen();
  return solitaire::RatioResolution::Of(screen.Width(), screen.Height());
}

platform::Vec2 SolitaireStageViewHelperClass::ConvertSizeCard(bool isPortrait) const {
  // The scale is relative to the holder's own unscaled width. A missing holder or a width of zero
  // falls back to 150, so the divisions below are defined. With that width, the default sizes give
  // 142 / 150 = 0.947 in portrait and 120 / 150 = 0.8 in landscape.
  float unit = foundationStacks[0] ? foundationStacks[0]->GetNode().SizeDelta().x : StageLayout::CARD_SIZE.x;
  if (unit <= 0) unit = StageLayout::CARD_SIZE.x;
  float s = 1;
  if (isPortrait) {
    s = std::min(sizeCardPortrait.x, sizeCardPortrait.y) / unit;
  } else {
    s = sizeCardLandSpace.x / unit;
    // The screen-height check applies only to a landscape card width above 199, so the default of
    // 120 skips it.
    if (sizeCardLandSpace.x > 199) {
      const platform::Screen& screen = GetApp().GetScreen();
      float H = static_cast<float>(screen.Height());
      float cardHeight = originCard ? originCard->GetNode().SizeDelta().y : StageLayout::CARD_SIZE.y;
      float t = s * cardHeight * 4;
      if (t > H - 0.15f * H) {
        float r = t / (H - 0.1f * H);
        s = r < 1 ? RatioResolution() : r;
      }
    }
    // The cap of 1.2 holds for landscape only; the portrait scale is used as computed.
    s = std::min(s, 1.2f);
  }
  return {s, s};
}

void SolitaireStageViewHelperClass::ScaleCard(bool isPortrait) {
  // One scale serves every pile, worked out before the first holder changes. Holders not yet set
  // are skipped, so this can run on a partly wired table.
  platform::Vec2 scale = ConvertSizeCard(isPortrait);
  for (CardItem* holder : tableuStacks)
    if (holder) holder->GetNode().SetLocalScale(scale);
  for (CardItem* holder : foundationStacks)
    if (holder) holder->GetNode().SetLocalScale(scale);
  if (containerStack) containerStack->GetNode().SetLocalScale(scale);
  if (stockStack) stockStack->GetNode().SetLocalScale(scale);
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool resetLength) {
  for (CardItem* holder : tableuStacks) {
    if (!holder) continue;
    // Spacing belongs to a component on the holder's node; a holder without one is left alone.
    if (auto* spacing = holder->GetNode().GetComponent<BetweenDistanceCard>()) {
      if (resetLength) {
        // The stored length must be zeroed before Respace, so that the call does not start from
        // the old value. Without a reset, the component's own check is run instead and the length
        // is not touched here.
        spacing->length = 0;
        spacing->Respace(false);
      } else {
        spacing->CheckDistanceCard(false);
      }
    }
  }
}

void SolitaireStageViewHelperClass::ComputeRadius() {
  // Until the first two columns exist the radius keeps its previous value, 90 at the start.
  if (!tableuStacks[0] || !tableuStacks[1]) return;
  // Uses world positions, as getNearestCards does, so the two distances are comparable. Columns
  // 150 apart give a radius of 225. It must be called again whenever the columns move or the table
  // is rescaled, or drops are judged by the old spacing.
  maxRadiusToAttach =
      1.5f * platform::Distance(tableuStacks[0]->GetNode().WorldPosition(), tableuStacks[1]->GetNode().WorldPosition());
}

}  // namespace solitaire
