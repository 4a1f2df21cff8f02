/*
 * Moves 52 dance cards through three phases, one fixed step at a time. SetParts gives the nodes,
 * Init lays them out and takes a figure, Run starts the waking phase, and Step advances the phases
 * whose flags are set. workUs_ holds the time spent in the current phase and returns to 0 at each
 * change. The fly-out ends in DirectStop, which hides the cards and runs the callback. Init has to
 * come before each Run, since Run resets neither the cards' awake state nor the figure's turn
 * times.
 */
#include "hud/DanceManager.h"

#include <algorithm>
#include <cmath>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"

namespace solitaire {

void DanceManager::SetParts(platform::Node* dancePlace, std::vector<platform::Node*> cards, FaceSetter setFace) {
  dancePlace_ = dancePlace;
  cardObj_.assign(cards.begin(), cards.end());
  setFace_ = std::move(setFace);
}

platform::Vec2 DanceManager::AreaSize() const {
  platform::Node* area = dancePlace_.Get();
  return area ? area->Size() : platform::Vec2{0, 0};
}

platform::Vec2 DanceManager::ToArea(platform::Vec2 n) const {
  const platform::Vec2 size = AreaSize();
  return {n.x * size.x, n.y * size.y};
}

platform::Vec2 DanceManager::CardPosition(int i) const {
  // Only the upper end is checked, so i must not be negative; a missing node reads as (0, 0).
  platform::Node* card = i < static_cast<int>(cardObj_.size()) ? cardObj_[i].Get() : nullptr;
  return card ? card->AnchoredPosition() : platform::Vec2{0, 0};
}

void DanceManager::SetCardPosition(int i, platform::Vec2 p) {
  if (platform::Node* card = i < static_cast<int>(cardObj_.size()) ? cardObj_[i].Get() : nullptr)
    card->SetAnchoredPosition(p);
}

// The figure must already be measured by DancerData::Init, which is not called here: an unmeasured
// track puts its circling cards at (0, 0).
void DanceManager::Init(const std::array<platform::Rect, 4>& rt, DancerData figure) {
  platform::Node* area = dancePlace_.Get();
  countCard_ = 0;
  for (int s = 0; s < 4; ++s)
    for (int rank = 0; rank < 13; ++rank) {
      platform::Node* card = countCard_ < static_cast<int>(cardObj_.size()) ? cardObj_[countCard_].Get() : nullptr;
      if (card) {
        // The rectangles are on the screen; the cards take their size in the dance area's units.
        platform::Vec2 size{rt[s].width, rt[s].height};
        if (area) {
          const platform::Vec2 low = area->WorldToLocal({rt[s].x, rt[s].y});
          const platform::Vec2 high = area->WorldToLocal({rt[s].x + rt[s].width, rt[s].y + rt[s].height});
          size = {std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
        }
        card->SetSizeDelta(size);
        if (area) card->SetAnchoredPosition(area->WorldToLocal(rt[s].Center()));
        // On top of the cards before it, as on the foundation.
        card->SetAsLastSibling();
        if (setFace_) setFace_(*card, s, rank);
      }
      // Counted even when the node is missing, so the index stays suit * 13 + rank: suit 2, rank 5
      // is card 31.
      ++countCard_;
    }
  countCard_ = 0;
  // Puts the cards back to sleep; a card still awake from an earlier dance would not be given a
  // new flight.
  danceCard_ = {};
  dancerData_ = std::move(figure);
  inited_ = true;
  startOutsizeCardPos_.assign(CARD_COUNT, {0, 0});
  finalOutsizeCardPos_.assign(CARD_COUNT, {0, 0});
}

void DanceManager::Run(std::function<void()> callback) {
  callback_ = std::move(callback);
  if (platform::Node* area = dancePlace_.Get()) area->SetActive(true);
  for (auto& c : cardObj_)
    if (auto* n = c.Get()) n->SetActive(true);
  startDeckCurrentTime_ = 0;
  workUs_ = 0;
  isAnimate_ = true;
  isWakingDeck_ = true;
  isCircleAnimate_ = false;
  isOutsideFlying_ = false;
}

void DanceManager::FixedUpdate() { Step(GetApp().GetTime().FixedDeltaTime()); }

void DanceManager::Step(float dt) {
  if (!isAnimate_) return;
  workUs_ += std::llround(double(dt) * 1e6);
  if (isWakingDeck_) {
    WakingStep(dt);
    if (workUs_ > std::llround(WAKING_PHASE_TIME * 1e6)) {
      isWakingDeck_ = false;
      workUs_ = 0;
      isCircleAnimate_ = true;
    }
  }
  // Not an else: the step that ends the waking also takes the first circling step, and the step
  // that ends the circling draws the fly-out at time 0.
  if (isCircleAnimate_) {
    CirclingStep(dt);
    if (workUs_ > std::llround(double(autoStopTime) * 1e6)) {
      CreateFinalCardPosition();
      workUs_ = 0;
      isCircleAnimate_ = false;
      isOutsideFlying_ = true;
    }
  }
  if (isOutsideFlying_) FlyOutStep(static_cast<float>(WorkAnimationTime()));
}

void DanceManager::WakingStep(float dt) {
  startDeckCurrentTime_ = std::min(startDeckCurrentTime_ + dt, WAKE_UP_DECK_TIME);
  // The share of each track's cards awake, 0 to 1 over 2 s: at 1 s a track of 13 has int(6.5) = 6
  // awake. The last card wakes at 2 s and flies for 0.6 s, which fills the 2.6 s phase.
  const float p = startDeckCurrentTime_ * 0.5f;
  for (int i = 0; i < dancerData_.Count(); ++i) {
    const int from = dancerData_.FirstCard(i);
    const int n = dancerData_.CardCount(i);
    const int to = std::min(from + static_cast<int>(p * static_cast<float>(n)), CARD_COUNT);
    const platform::Vec2 start =
        dancerData_.TrackPoints(i).empty() ? platform::Vec2{0, 0} : ToArea(dancerData_.TrackPoints(i).front());
    for (int j = from; j < to; ++j)
      if (!danceCard_[j].IsAwake()) danceCard_[j].SetFlyToStart(CardPosition(j), start, START_FLY_TIME);
    for (int j = from; j < to; ++j)
      if (danceCard_[j].IsFlyingToStart()) SetCardPosition(j, danceCard_[j].NextFrameToStart(dt));
  }
}

void DanceManager::CirclingStep(float dt) {
  for (int i = 0; i < dancerData_.Count(); ++i) {
    const int from = dancerData_.FirstCard(i);
    const int n = dancerData_.CardCount(i);
    dancerData_.AddTimeToCircle(i, dt);
    const float u = dancerData_.NormalizeCircleTime(i);
    // In the first turn a card waits at the track's start until its place has passed point 0. With
    // 4 cards and u = 0.5 the reversed fractions are 0.25, 1, 0.75 and 0.5: cards 0 and 1 move,
    // the other two wait. After a whole turn all n move.
    const int m = dancerData_.IsLoop(i) ? n : static_cast<int>(static_cast<float>(n) * u);
    const std::vector<platform::Vec2> points = DancerData::RevertPivots(dancerData_.GetTrackPivots(i, u));
    for (int k = 0; k < m && k < static_cast<int>(points.size()) && from + k < CARD_COUNT; ++k)
      SetCardPosition(from + k, ToArea(points[k]));
  }
}

double DanceManager::NextRandom() {
  platform::App* app = dancePlace_ ? dancePlace_->GetWorld().GetApp() : nullptr;
  if (app && app->HasDevice()) return app->GetDevice().GetRandom().Value();
  // Without a device a xorshift generator takes over; its state must not be 0, or it would stay 0.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return double(state_ >> 11) / double(1ull << 53);
}

platform::Vec2 DanceManager::DrawOutsidePosition(platform::Vec2 start, platform::Vec2 size) {
  const float w = size.x, h = size.y;
  if (w <= 0 || h <= 0) return {0, 0};
  platform::Vec2 end;
  do {
    const double rx = NextRandom(), ry = NextRandom();
    // A card in the right half draws x from 0 to 2w, one in the left half from -w to w, so it
    // leans towards its nearer side; y works alike, and a point inside the area is drawn again.
    end.x = start.x > w / 2 ? static_cast<float>(rx * 2 * w) : static_cast<float>(-w + rx * 2 * w);
    end.y = start.y > h / 2 ? static_cast<float>(ry * 2 * h) : static_cast<float>(-h + ry * 2 * h);
  } while (end.x > 0 && end.x < w && end.y > 0 && end.y < h);
  return end;
}

void DanceManager::CreateFinalCardPosition() {
  const platform::Vec2 size = AreaSize();
  startOutsizeCardPos_.assign(CARD_COUNT, {0, 0});
  finalOutsizeCardPos_.assign(CARD_COUNT, {0, 0});
  for (int i = 0; i < CARD_COUNT; ++i) {
    // The start is frozen here because FlyOutStep blends from it, not from where the card has got
    // to.
    startOutsizeCardPos_[i] = CardPosition(i);
    finalOutsizeCardPos_[i] = DrawOutsidePosition(startOutsizeCardPos_[i], size);
  }
}

void DanceManager::FlyOutStep(float t) {
  const float k = std::clamp(2 * t, 0.0f, 1.0f);
  for (int i = 0; i < CARD_COUNT; ++i) {
    const platform::Vec2 a = startOutsizeCardPos_[i], b = finalOutsizeCardPos_[i];
    SetCardPosition(i, {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
  }
  if (k >= 1) DirectStop();
}

void DanceManager::DanceStop() {
  if (!isAnimate_) return;  // nothing is dancing: nothing to fly out
  CreateFinalCardPosition();
  workUs_ = 0;
  isCircleAnimate_ = false;
  isOutsideFlying_ = true;
}

void DanceManager::HideCards() {
  for (auto& c : cardObj_)
    if (auto* n = c.Get()) {
      n->SetActive(false);
      n->SetAnchoredPosition({0, 0});
    }
  isAnimate_ = isWakingDeck_ = isCircleAnimate_ = isOutsideFlying_ = false;
  startDeckCurrentTime_ = 0;
  workUs_ = 0;
}

void DanceManager::Abort() {
  callback_ = nullptr;
  HideCards();
}

int DanceManager::ShownCards() const {
  int shown = 0;
  for (const auto& c : cardObj_)
    if (platform::Node* n = c.Get(); n && n->ActiveInHierarchy()) ++shown;
  return shown;
}

void DanceManager::DirectStop() {
  HideCards();
  // Moved out before the call, so the callback can start a new dance with a callback of its own
  // and not have it cleared afterwards.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback();
}

}  // namespace solitaire
