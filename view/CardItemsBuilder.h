#pragma once
// Makes card objects like the template card: a node of the template's size with the card's mover,
// shaker and touch handler, a "Face" child (the face picture) and a "Back" child (the back picture),
// put under `parent` in local coordinates.

#include "platform/core/Geometry.h"

namespace platform {
class Node;
}

namespace solitaire {

class CardItem;

class CardItemsBuilder {
 public:
  // The card object structure, `size` in local units, under `parent`; returns its CardItem.
  static CardItem* MakeCardNode(platform::Node& parent, platform::Vec2 size, const char* name);

  CardItemsBuilder(CardItem* originCard, platform::Node* parent) : cardOrigin(originCard), parentTransform(parent) {}
  // A new card set up with initCard(id, isOpen, suit, rank).
  CardItem* BuildNewCardItem(int id, bool isOpen, int suit, int rank);

  CardItem* cardOrigin;             // the template card
  platform::Node* parentTransform;  // where new cards are put
};

}  // namespace solitaire
