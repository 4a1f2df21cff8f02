/*
 * Builds a card as a node with a stretched face and back child, takes size and offsets from
 * cardOrigin, and leaves id, side, suit and rank to initCard.
 */
#include "view/CardItemsBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "view/CardImage.h"
#include "view/CardItem.h"
#include "view/CardMove.h"
#include "view/CardShakerAnim.h"

namespace solitaire {

CardItem* CardItemsBuilder::MakeCardNode(platform::Node& parent, platform::Vec2 size, const char* name) {
  platform::Node* node = parent.AddChild(name);
  node->SetSizeDelta(size);
  node->AddComponent<CardMove>();
  node->AddComponent<CardShakerAnim>();
  platform::Node* face = node->AddChild("Face");
  face->Stretch();
  face->AddComponent<platform::Image>()->SetColor({1, 1, 1, 1});
  face->AddComponent<CardImage>();
  platform::Node* back = node->AddChild("Back");
  back->Stretch();
  back->AddComponent<platform::Image>()->SetColor({0.75f, 0.2f, 0.2f, 1});
  // CardItem goes on last because its Bind looks only once for the two children, the mover and the
  // shaker.
  return node->AddComponent<CardItem>();
}

CardItem* CardItemsBuilder::BuildNewCardItem(int id, bool isOpen, int suit, int rank) {
  // cardOrigin may be null: the size is then 150 by 210 and the card keeps its default offsets.
  // parentTransform must be set, as it is dereferenced unchecked.
  platform::Vec2 size = cardOrigin ? cardOrigin->GetNode().SizeDelta() : platform::Vec2{150, 210};
  CardItem* card = MakeCardNode(*parentTransform, size, "Card");
  if (cardOrigin) {
    card->offsetForAllChilds = cardOrigin->offsetForAllChilds;
    card->offsetForAllChildsOpened = cardOrigin->offsetForAllChildsOpened;
  }
  card->GetNode().SetLocalPosition({0, 0});
  card->initCard(id, isOpen, suit, rank);
  return card;
}

}  // namespace solitaire
