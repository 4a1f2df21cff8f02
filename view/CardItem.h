#pragma once
// The view object of a card or of a pile holder. A pile is a chain: the holder (isRoot) at the
// bottom and every card a child node of the object beneath it, drawn at an offset from it. Each
// object knows the object below (parentCard), above (childCard) and its pile's holder (rootCard).
//
// Face state: `isOppened` is the card's state in the game and changes the moment it is asked for, so
// the rules and the saved game never see a card half turned; the flip (0.25 s, the face changing at
// its midpoint) and its short start delay are only how the change is drawn. Closing a card, or a new
// request, ends a flip in progress at once.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace solitaire {

class CardImage;
class CardMove;
class CardShakerAnim;
class ICardItemActions;

class CardItem : public platform::Component {
 public:
  static constexpr int limitCardPortrait = 22;
  static constexpr int limitCardLandSpace = 11;

  // The vertical step below a tableau card for a pile of `length` objects (holder included); `close`
  // picks the face-down step. `ratio` is the screen's long side over its short side.
  static float OffSetChildCard(int length, bool close, float ratio, bool portrait);

  // Sets id, face state, suit (-1 for holders) and rank (1..13, -1 for holders); a card takes the
  // current back and shows the face state at once; the node is named "Card id: <id>".
  void initCard(int id, bool isOpen, int suit, int rank);
  // The face state at once, without a flip.
  void openCard(bool isOpen);
  // The face state now, drawn as a flip starting after `delay` seconds (a card already in that state
  // just shows it).
  void openCardAnim(bool isOpen, float delay = 0);
  // The back shows the current card back (GameSettings.visualCardBacksSet).
  void UpdateCardBack();
  // Redraws the face from the current face set.
  void RedrawFace();
  // Whether the card takes touches (its face and back images are raycast targets).
  bool allowClick() const;
  void setAllowClick(bool allow);
  // Adds the touch handler reporting to `listener`.
  void attachListener(ICardItemActions* listener);

  bool clickable() const { return isOppened; }
  bool King() const { return Rank == 13; }
  bool Ace() const { return Rank == 1; }
  bool isRedSuit() const { return Suit == 0 || Suit == 1; }
  bool isBlackSuit() const { return Suit == 2 || Suit == 3; }
  bool hasChildCard() const { return childCard != nullptr; }
  // The cards above this object, bottom to top.
  std::vector<CardItem*> getChildCardsList() const;
  // The top of the chain that starts here (this object when nothing lies on it).
  CardItem* getChildestCard();
  // Follows parentCard up to the holder (the object itself for a holder or a detached card).
  CardItem* FirstCard();
  bool CardInFoundationStack();
  // The card lies on the waste and nothing lies on it.
  bool CanClick();
  void childCardNull() { childCard = nullptr; }
  // Ends a flip in progress, drawing the current face state.
  void FinishFlip();
  bool Flipping() const { return turn || flipDelay_ > 0; }
  // The side drawn now (a flip shows the old side until its midpoint).
  bool ShownOpen() const { return shownOpen_; }

  CardMove* Mover() const { return mover; }
  CardShakerAnim* Shaker() const { return shaker; }

  bool isRoot = false;    // false  a pile holder, not a card
  bool isTableu = false;  // false  kind of holder
  bool isFoundation = false;
  bool isDeck = false;                              //        the stock or the waste holder
  platform::Image* faceImage = nullptr;             // the face side (child node "Face")
  platform::Image* backImage = nullptr;             // the back side (child node "Back")
  CardImage* face = nullptr;                        // draws faceImage
  platform::Vec2 offsetForAllChilds{0, -40};        // next card's place while this one is face down
  platform::Vec2 offsetForAllChildsOpened{0, -90};  // next card's place while this one is face up
  CardItem* parentCard = nullptr;                   // the object below
  CardItem* childCard = nullptr;                    // the object above
  CardItem* rootCard = nullptr;                     // the holder of the pile
  int Id = 0;                                       // card id 1..52 or holder id
  bool isOppened = false;                           // face up
  int Suit = -1;                                    // 0..3, -1 for holders
  int Rank = -1;                                    // 1..13, -1 for holders
  bool turn = false;                                // a flip is being drawn
  bool turnOpen = false;                            // the side shown at the end of the flip
  float speed = 8;                                  // flip speed: a flip lasts 2 / speed seconds
  float time = 1;                                   // flip progress, 1 → -1

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind();
  void ShowSide(bool open);
  void SetFlipScale(float x);

  CardMove* mover = nullptr;
  CardShakerAnim* shaker = nullptr;
  bool shownOpen_ = false;
  bool faceDrawn_ = false;
  bool bound = false;
  float flipDelay_ = 0;
};

}  // namespace solitaire
