#pragma once
// The card dance of a won game, advanced at the fixed-rate step: 52 dance cards rise from the four
// foundations to the start of their tracks (waking, 2.6 s), circle along them (20 s), then fly out
// of the dance area (0.5 s) and the end callback runs. A stop flies them out at once.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "hud/DancerCard.h"
#include "hud/DancerData.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Node;
}

namespace solitaire {

class DanceManager : public platform::Component {
 public:
  static constexpr float autoStopTime = 20.0f;      // seconds of circling
  static constexpr float WAKE_UP_DECK_TIME = 2.0f;  // seconds over which the cards are woken
  static constexpr float START_FLY_TIME = 0.6f;     // seconds of each card's flight to its track
  static constexpr float WAKING_PHASE_TIME = 2.6f;  // the waking phase ends past this
  static constexpr int CARD_COUNT = 52;

  // Shows suit `suit` (0 diamonds … 3 spades) and rank `rank` (0 ace … 12 king) on a dance card.
  using FaceSetter = std::function<void(platform::Node& card, int suit, int rank)>;

  // The dance area (cards are its children, placed from its bottom-left corner) and the 52 cards.
  void SetParts(platform::Node* dancePlace, std::vector<platform::Node*> cards, FaceSetter setFace);
  // Stacks each suit's 13 cards on its rectangle (screen rectangles, diamonds, hearts, clubs,
  // spades) and takes the figure.
  void Init(const std::array<platform::Rect, 4>& rt, DancerData figure);
  void Run(std::function<void()> callback);
  // Flies the cards out from where they are; the end callback runs when they are out.
  void DanceStop();
  // Ends the dance at once: every dance card hidden and back at the origin, every phase over, the
  // end callback dropped unrun (a new deal leaves nothing of the dance on the table).
  void Abort();
  // Dance cards shown now (52 while the dance runs, 0 once it is over).
  int ShownCards() const;
  // One fixed-rate step of `dt` seconds (FixedUpdate calls it with the fixed step).
  void Step(float dt);

  bool IsAnimate() const { return isAnimate_; }
  bool IsWakingDeck() const { return isWakingDeck_; }
  bool IsCircleAnimate() const { return isCircleAnimate_; }
  bool IsOutsideFlying() const { return isOutsideFlying_; }
  double WorkAnimationTime() const { return double(workUs_) / 1e6; }
  const DancerData& Figure() const { return dancerData_; }
  const DancerCard& Card(int i) const { return danceCard_[i]; }
  // A dance card's position from the dance area's bottom-left corner.
  platform::Vec2 CardPosition(int i) const;
  platform::Vec2 AreaSize() const;
  // The end of a fly-out drawn for a card at `start` in an area of `size` (tests use it).
  platform::Vec2 DrawOutsidePosition(platform::Vec2 start, platform::Vec2 size);

 protected:
  void FixedUpdate() override;

 private:
  void WakingStep(float dt);
  void CirclingStep(float dt);
  void FlyOutStep(float t);
  void CreateFinalCardPosition();
  void DirectStop();
  void HideCards();
  void SetCardPosition(int i, platform::Vec2 p);
  platform::Vec2 ToArea(platform::Vec2 normalised) const;
  double NextRandom();

  platform::Weak<platform::Node> dancePlace_;
  std::vector<platform::Weak<platform::Node>> cardObj_;
  FaceSetter setFace_;
  DancerData dancerData_;
  std::array<DancerCard, CARD_COUNT> danceCard_{};
  std::function<void()> callback_;
  std::vector<platform::Vec2> startOutsizeCardPos_;
  std::vector<platform::Vec2> finalOutsizeCardPos_;
  bool isAnimate_ = false;
  bool isWakingDeck_ = false;
  bool isCircleAnimate_ = false;
  bool isOutsideFlying_ = false;
  bool inited_ = false;
  float startDeckCurrentTime_ = 0;
  std::int64_t workUs_ = 0;  // workAnimationTime in microseconds: fixed steps add up exactly
  int countCard_ = 0;
  std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

}  // namespace solitaire
