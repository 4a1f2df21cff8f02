/*
 * Draws a card's two sides, turns between them, and walks the chain for questions about its pile.
 * openCardAnim stores the new state at once and arms a delay or a flip; Update then counts the
 * delay down, narrows the old side, swaps the sides and widens the new one. openCard cancels all
 * of that and draws the state directly, which is how initCard and FinishFlip use it.
 */
#include "view/CardItem.h"

#include <cmath>
#include <string>

#include "platform/app/App.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "view/CardImage.h"
#include "view/CardMove.h"
#include "view/CardShakerAnim.h"
#include "view/CardTouchHandler.h"

namespace solitaire {

float CardItem::OffSetChildCard(int length, bool close, float ratio, bool portrait) {
  int limit = ratio > 1.5f ? limitCardPortrait : limitCardLandSpace;
  // Full steps hold below the limit in portrait, and up to 10 objects in either orientation.
  if ((portrait && length < limit) || length <= 10) return close ? -40.0f : -90.0f;
  // Longer piles get steps that shrink with the length, capped at the full ones. In landscape with
  // 12 objects an open step is 9 * -99 / 12 = -74.25 and a closed one 9 * -40 / 24 = -15.
  float a = portrait ? (ratio <= 1.5f ? 13.0f : 50.0f) : 9.0f;
  if (close) {
    float d = a * -40.0f / (2.0f * static_cast<float>(length));
    return std::fabs(d) > 40.0f ? -40.0f : d;
  }
  float c = a * -90.0f * 1.1f / static_cast<float>(length);
  return std::fabs(c) > 90.0f ? -90.0f : c;
}

void CardItem::Awake() { Bind(); }

void CardItem::Bind() {
  // Awake and initCard both call this, and whichever comes first does the lookup. Children added
  // afterwards are not found.
  if (bound) return;
  bound = true;
  if (platform::Node* f = GetNode().Find("Face")) {
    faceImage = f->GetComponent<platform::Image>();
    face = f->GetComponent<CardImage>();
  }
  if (platform::Node* b = GetNode().Find("Back")) backImage = b->GetComponent<platform::Image>();
  mover = GetNode().GetComponent<CardMove>();
  shaker = GetNode().GetComponent<CardShakerAnim>();
}

void CardItem::initCard(int id, bool isOpen, int suit, int rank) {
  Bind();
  Id = id;
  isOppened = isOpen;
  Suit = suit;
  Rank = rank;
  if (!isRoot) {
    UpdateCardBack();
    openCard(isOpen);
  }
  GetNode().SetName("Card id: " + std::to_string(id));
}

void CardItem::openCard(bool isOpen) {
  isOppened = isOpen;
  turn = false;
  flipDelay_ = 0;
  time = 1;
  SetFlipScale(1);
  ShowSide(isOpen);
}

void CardItem::openCardAnim(bool isOpen, float delay) {
  isOppened = isOpen;
  if (shownOpen_ == isOpen && !turn) return;
  turnOpen = isOpen;
  if (turn) return;  // the flip under way now ends on the new side
  flipDelay_ = delay > 0 ? delay : 0;
  turn = flipDelay_ <= 0;
  time = 1;
}

void CardItem::FinishFlip() {
  if (!turn && flipDelay_ <= 0) return;
  openCard(isOppened);
}

void CardItem::ShowSide(bool open) {
  shownOpen_ = open;
  // The face is drawn the first time the card shows open, so one that stays face down needs no
  // face picture. Rank counts from 1 and SetCard from 0, so a king's 13 goes in as 12.
  if (open && !faceDrawn_ && face && !isRoot) {
    face->SetCard(Suit, Rank - 1);
    faceDrawn_ = true;
  }
  if (faceImage) faceImage->GetNode().SetActive(open);
  if (backImage) backImage->GetNode().SetActive(!open);
}

void CardItem::RedrawFace() {
  // A face-down card only loses its mark here and is redrawn when it next opens.
  faceDrawn_ = false;
  if (shownOpen_) ShowSide(true);
}

void CardItem::SetFlipScale(float x) {
  for (platform::Image* image : {faceImage, backImage})
    if (image) image->GetNode().SetLocalScale({x, 1});
}

void CardItem::Update() {
  if (flipDelay_ > 0) {
    flipDelay_ -= GetApp().GetTime().DeltaTime();
    if (flipDelay_ > 0) {
      // The time is in microseconds, and the added one makes up for the fraction lost in the cast.
      GetApp().GetTime().WakeWithinUs(static_cast<std::int64_t>(flipDelay_ * 1e6f) + 1);  // the flip's start
      return;
    }
    flipDelay_ = 0;
    turn = true;
    time = 1;
  }
  if (!turn) return;
  // The drawn width is the distance of time from 0. At speed 8 with frames of 0.05 s it goes 1,
  // 0.6, 0.2, -0.2, so the sides swap on the third frame.
  time -= GetApp().GetTime().DeltaTime() * speed;
  if (time > 0) {
    SetFlipScale(time);
    return;
  }
  // Tested on every frame of the second half, so a turnOpen changed after the midpoint still
  // shows.
  if (shownOpen_ != turnOpen) ShowSide(turnOpen);
  if (time < -1) {
    time = 1;
    turn = false;
    SetFlipScale(1);
    // The last word is isOppened, so the flip ends on the state the game holds.
    ShowSide(isOppened);
    return;
  }
  SetFlipScale(-time);
}

void CardItem::UpdateCardBack() {
  if (!backImage) return;
  platform::App& app = GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  const ImageSettings& images = ImageSettings::Instance(app);
  int index = GameSettings::Instance(app).visualCardBacksSet;
  if (index < 0 || index >= static_cast<int>(images.cardbackHiResolurion.size())) return;
  if (platform::SpriteRef back = images.Picture(images.cardbackHiResolurion[static_cast<std::size_t>(index)]))
    backImage->SetSprite(back);
}

bool CardItem::allowClick() const {
  return (faceImage && faceImage->RaycastTarget()) || (backImage && backImage->RaycastTarget());
}

void CardItem::setAllowClick(bool allow) {
  if (faceImage) faceImage->SetRaycastTarget(allow);
  if (backImage) backImage->SetRaycastTarget(allow);
}

void CardItem::attachListener(ICardItemActions* listener) {
  auto* handler = GetNode().GetComponent<CardTouchHandler>();
  // An existing handler is reused, so a second listener replaces the first.
  if (!handler) handler = GetNode().AddComponent<CardTouchHandler>();
  handler->targetCard = this;
  handler->view = listener;
}

std::vector<CardItem*> CardItem::getChildCardsList() const {
  std::vector<CardItem*> list;
  for (CardItem* c = childCard; c; c = c->childCard) list.push_back(c);
  return list;
}

CardItem* CardItem::getChildestCard() {
  CardItem* top = this;
  while (top->childCard) top = top->childCard;
  return top;
}

CardItem* CardItem::FirstCard() {
  CardItem* first = this;
  while (first->parentCard) first = first->parentCard;
  return first;
}

bool CardItem::CardInFoundationStack() {
  int id = FirstCard()->Id;
  // The bottom of the chain decides, so a detached card is tested by its own id and fails.
  return id <= -101 && id >= -104;
}

bool CardItem::CanClick() { return FirstCard()->Id == -300 && childCard == nullptr; }

}  // namespace solitaire
