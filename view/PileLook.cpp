/*
 * Dresses the empty piles with pictures from the image settings and manages one shadow node for
 * the lifted card. Lift finds that node by name below the stage view, or makes it, and hangs it on
 * the card; Drop hides it and parks it under the view for the next drag. Since the parked node
 * still exists, being active is what tells that a card is lifted.
 */
#include "view/PileLook.h"

#include <string>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "settings/ImageSettings.h"
#include "view/CardItem.h"
#include "view/CardItemsDeck.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {

constexpr platform::Color kShown{1, 1, 1, 1};
constexpr platform::Color kHidden{1, 1, 1, 0};

void Show(CardItem* holder, platform::SpriteRef picture) {
  // A missing picture leaves the holder looking as it did.
  if (!holder || !picture) return;
  if (auto* image = holder->GetNode().GetComponent<platform::Image>()) {
    image->SetSprite(std::move(picture));
    image->SetColor(kShown);
  }
}

// The suit a foundation holder takes: its id's, or the id its place gives it before the first deal.
int SuitOfFoundation(const CardItem& holder, std::size_t index) {
  // Id -103 gives index 2, suit 2, clubs. A holder without a foundation id goes by its place:
  // index 1 stands for -102, so suit 0, diamonds. The index must therefore be 0 to 3.
  const int id = holder.Id <= -101 && holder.Id >= -104 ? holder.Id : -101 - int(index);
  // -101 takes hearts, -102 diamonds, -103 clubs, -104 spades (suits 0 diamonds, 1 hearts, 2 clubs,
  // 3 spades).
  constexpr int kSuitOf[] = {1, 0, 2, 3};
  return kSuitOf[-101 - id];
}

}  // namespace

void PileLook::Apply(SolitaireStageViewHelperClass& view) {
  platform::App& app = view.GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  const ImageSettings& images = ImageSettings::Instance(app);
  if (!images.art) return;
  for (CardItem* holder : view.tableuStacks) Show(holder, images.Picture(ArtNames::kHolderEmpty));
  for (std::size_t i = 0; i < view.foundationStacks.size(); ++i)
    if (CardItem* holder = view.foundationStacks[i])
      Show(holder, images.Picture(ArtNames::FoundationHolder(SuitOfFoundation(*holder, i))));
  if (view.containerStack)
    if (auto* image = view.containerStack->GetNode().GetComponent<platform::Image>()) image->SetColor(kHidden);
  if (CardItemsDeck* deck = view.deckContainer) {
    deck->sprire_refresh = images.Picture(ArtNames::kStockRefresh);
    deck->sprire_lock = images.Picture(ArtNames::kStockLock);
    // Shows the current state again, so the new pictures appear without changing whether the stock
    // counts as locked.
    deck->SetDeckImage(deck->DeckImageRefresh());
  }
}

platform::Node* PileLook::Shadow(const SolitaireStageViewHelperClass& view) {
  platform::Node* shadow = view.GetNode().FindDescendant(SHADOW_NODE, /*includeInactive=*/true);
  return shadow && shadow->ActiveSelf() ? shadow : nullptr;
}

void PileLook::Lift(CardItem& card) {
  platform::App& app = card.GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  platform::SpriteRef picture = ImageSettings::Instance(app).Picture(ArtNames::kCardShadow);
  if (!picture) return;
  auto* view = SolitaireStageViewHelperClass::instance();
  platform::Node* shadow = view ? view->GetNode().FindDescendant(SHADOW_NODE, /*includeInactive=*/true) : nullptr;
  // A shadow that is going away, for instance along with its card, cannot be reused, so a new one
  // is made.
  if (shadow && !shadow->IsDestroying()) {
    shadow->SetParent(&card.GetNode(), false);
  } else {
    shadow = card.GetNode().AddChild(SHADOW_NODE);
    auto* image = shadow->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
  }
  shadow->GetComponent<platform::Image>()->SetSprite(picture);
  // First among the card's children: drawn after everything beneath the card, before its own face
  // and the cards lying on it.
  shadow->SetAsFirstSibling();
  const float w = card.GetNode().SizeDelta().x;
  // For a card 200 wide the margin is 18 and the drop 8, so the offsets become (-10, -26) and (26,
  // 10): the same size as an unshifted shadow, moved 8 right and 8 down. They are set on each lift
  // because the card may differ from the last one.
  const float m = SHADOW_MARGIN * w, drop = SHADOW_DROP * w;
  shadow->SetAnchors({0, 0}, {1, 1});
  shadow->SetPivot({0.5f, 0.5f});
  shadow->SetLocalScale({1, 1});
  // Screen y grows upwards: the shadow falls below and to the right.
  shadow->SetOffsetMin({-m + drop, -m - drop});
  shadow->SetOffsetMax({m + drop, m - drop});
  shadow->SetActive(true);
}

void PileLook::Drop(SolitaireStageViewHelperClass& view) {
  platform::Node* shadow = view.GetNode().FindDescendant(SHADOW_NODE, /*includeInactive=*/true);
  if (!shadow) return;
  shadow->SetActive(false);
  // Taken off the card so that it does not depend on that card's lifetime and the next Lift can
  // find it.
  shadow->SetParent(&view.GetNode(), false);
}

}  // namespace solitaire
