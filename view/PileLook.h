#pragma once
// How the empty places of the table look: each tableau holder a faint outline, each foundation the
// faint sign of the suit it takes, the waste no picture of its own (it is only where the drawn cards
// land, so it must not look like a fifth foundation), and the stock its refresh picture while it can
// be turned over and its lock picture once no recycle is left. A card being dragged is lifted: a
// soft shadow under it, drawn above every card it passes over, gone when the drag ends.

namespace platform {
class Node;
}

namespace solitaire {

class CardItem;
class SolitaireStageViewHelperClass;

class PileLook {
 public:
  static constexpr const char* SHADOW_NODE = "Drag Shadow";
  // The shadow's reach beyond the card on every side, as a part of the card's width; the art's
  // shadow picture has the same margins, so its corners are drawn at their own size.
  static constexpr float SHADOW_MARGIN = 0.09f;
  // Where the shadow falls: down and to the right of the lifted card, as a part of its width.
  static constexpr float SHADOW_DROP = 0.04f;

  // Gives the holders and the stock their pictures from the app's art (nothing without it).
  static void Apply(SolitaireStageViewHelperClass& view);
  // Puts the shadow under `card` (first in its drawing, so the card and what lies on it cover it).
  static void Lift(CardItem& card);
  // Takes the shadow away from whatever card holds it.
  static void Drop(SolitaireStageViewHelperClass& view);
  // The shadow node under the dragged card, or null when nothing is lifted.
  static platform::Node* Shadow(const SolitaireStageViewHelperClass& view);
};

}  // namespace solitaire
