/*
 * Runs the cards of the table: builds, deals, moves, turns and removes them. Registered cards and
 * pile holders are kept by id in cardsOnStage, and a pile is a chain of parentCard and childCard
 * links hanging from a root holder, mirrored by nested nodes. Real moves go through MoveCard,
 * which relinks the chain at once through Attach and lets the picture follow; setOffset then fixes
 * the place and asks for a save. Init comes first; Reset restacks and deals again, while
 * RemoveCards empties the registry, so Init has to run before the next deal.
 */
#include "view/SolitaireStageViewHelperClass.h"

#include "view/BackGround.h"
#include "widgets/CanvasSmartOrientation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "settings/DailyResultKey.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "view/BetweenDistanceCard.h"
#include "view/CardItem.h"
#include "view/CardItemsBuilder.h"
#include "view/CardItemsDeck.h"
#include "view/CardMove.h"
#include "view/CardShakerAnim.h"
#include "view/HintGlow.h"
#include "view/ICardActions.h"
#include "view/PileLook.h"
#include "view/SmoothMovementManager.h"
#include "view/TableSound.h"
#include "widgets/SaluteAnimator.h"

namespace solitaire {

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<SolitaireStageViewHelperClass>() : nullptr;
}

void SolitaireStageViewHelperClass::Awake() {
  // The first helper to claim the place keeps it; a later one destroys itself, so instance() has
  // one answer.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void SolitaireStageViewHelperClass::OnDestroy() { GetApp().Instances().Release(this); }

// The four keys act here only while a deal is playing. One press lands the whole deal, and the
// return keeps two keys of one frame from landing it twice.
void SolitaireStageViewHelperClass::Update() {
  if (!dealing) return;
  const platform::Input& input = GetApp().GetInput();
  for (platform::Key key : {platform::Key::Undo, platform::Key::Hint, platform::Key::NewGame, platform::Key::Draw})
    if (input.GetKeyDown(key)) {
      LandDealNow();
      return;
    }
}

// [SECTION] set-up and restart ---------------------------------------------------------------------

void SolitaireStageViewHelperClass::Register(CardItem* item) {
  // The first entry of an id wins: a later card with the same id is logged but stays out of the
  // map, so loops over cardsOnStage do not reach it.
  if (!cardsOnStage.emplace(item->Id, item).second)
    platform::Log::Error("Card id " + std::to_string(item->Id) + " is registered twice");
}

void SolitaireStageViewHelperClass::Init(int, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                                         const std::array<int, 7>& tableau_stack_holder, const CardList& startingCards,
                                         const DealContract& contract) {
  // While this is set, setOffset only places cards: building the stock and dealing neither
  // re-space the piles nor save.
  isNewGame = true;
  UpdateViewSettings();
  if (originCard) originCard->GetNode().SetActive(true);
  CardItemsBuilder builder(originCard, &GetNode());
  Register(deckContainer->initDeck(deck_stack_holder));
  Register(deckContainer->initDeckFaceUp(-300));
  bool resume = host->TakeResume();
  platform::Vec2 scale = ConvertSizeCard(IsVertical());
  // Counts down because each card goes on top of the one before: startingCards[0] ends up as the
  // stock's top and is dealt first.
  for (int index = static_cast<int>(startingCards.size()) - 1; index >= 0; --index) {
    const Card& record = *startingCards[static_cast<std::size_t>(index)];
    CardItem* card = builder.BuildNewCardItem(record.id, record.isOpened, record.suit, record.rank);
    card->GetNode().SetLocalScale(scale);
    card->attachListener(this);
    card->openCard(false);
    Register(card);
    if (resume) {
      // For a resumed game the card is only parked under the stock's node, without pile links;
      // LayOut makes the links when it places the card.
      card->GetNode().SetParent(&stockStack->GetNode(), true);
      card->GetNode().SetLocalPosition({0, 0});
    } else {
      MoveCard(card, stockStack->getChildestCard(), false, nullptr);
    }
  }
  if (originCard) originCard->GetNode().SetActive(false);
  for (std::size_t i = 0; i < foundationStacks.size(); ++i) {
    foundationStacks[i]->initCard(foundation_stack_holder[i], false, -1, -1);
    Register(foundationStacks[i]);
  }
  for (std::size_t i = 0; i < tableuStacks.size(); ++i) {
    tableuStacks[i]->initCard(tableau_stack_holder[i], false, -1, -1);
    Register(tableuStacks[i]);
  }
  ComputeRadius();
  // Kept as a member because LandDealNow reads it cell by cell and Reset deals from it again.
  dealContract = contract;
  if (resume) {
    resuming = true;
    host->StartResume();
  } else {
    dealRoutine_ = StartRoutine(DealCards(dealContract, 0, nullptr));
  }
}

// Ends what could still shift the card: its move, its shake and the tweens of its node. Otherwise
// a move begun earlier could carry the card away from the place it is given next.
void SolitaireStageViewHelperClass::StopCard(CardItem* card) {
  if (card->Mover()) card->Mover()->Stop();
  if (card->Shaker()) card->Shaker()->StopShake(false);
  GetApp().Tweens().KillTweensOf(&card->GetNode());
}

// Takes the piles apart completely before rebuilding the stock, since a card relinked with its old
// childCard would drag its former run along. The callback runs when the new deal ends, whether it
// plays out or is landed early.
void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards, std::function<void()> callback) {
  isNewGame = true;
  if (dealRoutine_) StopRoutine(dealRoutine_);
  StopAutoMove();
  clickedLast.Reset();
  PileLook::Drop(*this);
  blinkCards.clear();
  platform::Node* offTable = bg ? bg : &GetNode();
  for (auto& [id, card] : cardsOnStage) {
    if (card->isRoot) {
      card->childCard = nullptr;
      continue;
    }
    StopCard(card);
    card->GetNode().SetParent(offTable, true);
    card->openCard(false);
    card->GetNode().SetLocalPosition({10000, 0});
    card->parentCard = nullptr;
    card->childCard = nullptr;
    card->rootCard = nullptr;
  }
  CardItem* top = stockStack;
  // With originCards {5, 9, 2}, card 2 goes on the holder, 9 on 2 and 5 on 9, so the first id of
  // the list is the first card dealt.
  for (int index = static_cast<int>(originCards.size()) - 1; index >= 0; --index) {
    CardItem* card = getCardById(originCards[static_cast<std::size_t>(index)]);
    MoveCard(card, top, false, nullptr);
    top = card;
  }
  SetActiveCards(true);
  dealRoutine_ = StartRoutine(DealCards(dealContract, 0, std::move(callback)));
}

// The position in the deal and the callback live in members, not in the coroutine, so that
// LandDealNow can stop the routine and finish from the same cell.
platform::Routine SolitaireStageViewHelperClass::DealCards(DealContract contract, float waitTime,
                                                           std::function<void()> callback) {
  // Set before any wait, so a key pressed during waitTime can already land the deal.
  dealing = true;
  dealNext_ = 0;
  dealCallback_ = std::move(callback);
  host->ActionButtons(false);
  GameSettings::Instance(GetApp()).countDeckTurn = 0;
  if (movementManager) movementManager->SetMovingSpeed(SmoothMovementManager::Speed::Deal);
  activeAutoMove = false;
  // The new-game sound waits for the game to be ready: the deal laid out while the saved game is
  // still being checked is silent.
  if (LoadSuccess()) TableSound::StartNew(GetApp());
  host->DealStarted();
  if (waitTime > 0) co_await platform::WaitSeconds(waitTime);
  host->BlockInput(true);
  // One card every DEAL_STEP on a schedule kept from card to card: a frame longer than the step
  // deals the cards that are due together instead of stretching the deal.
  const platform::Time& time = GetApp().GetTime();
  std::int64_t dueUs = time.TimeUs();
  while (dealNext_ < 49) {
    // Advanced before the wait below, so a deal stopped there goes on with the next cell and not
    // with the one just dealt.
    const std::size_t at = dealNext_++;
    // Goes through the contract pile by pile, seven cells each: at 9 it reads contract[2][1], the
    // third cell of the second pile, and deals to tableuStacks[1]. A "1" is dealt face up and a
    // "0" face down; other values deal nothing and take no time.
    const std::string& cell = contract[at % 7][at / 7];
    if (cell != "0" && cell != "1") continue;
    CardItem* top = stockStack->getChildestCard();
    if (!top->isRoot) DealOneCard(top, tableuStacks[at / 7]->getChildestCard(), cell == "1");
    // If the step were 30 ms and the routine woke from its first wait at 100 ms, cards two, three
    // and four would go out together, due up to 120 ms, followed by a wait of 20 ms.
    dueUs += std::llround(DEAL_STEP * 1e6);
    if (dueUs > time.TimeUs()) co_await platform::WaitSeconds(double(dueUs - time.TimeUs()) / 1e6);
  }
  dealRoutine_ = 0;
  EndDeal();
}

// The common ending of a deal that played out and of one landed early. dealing is cleared first,
// so the callback finds the deal over.
void SolitaireStageViewHelperClass::EndDeal() {
  dealing = false;
  host->BlockInput(false);
  host->BlockPartial(false);
  if (auto callback = std::move(dealCallback_)) callback();
  dealCallback_ = nullptr;
  StartRoutine(GiveButtonsBack());
}

// A routine of its own because EndDeal is a plain function and cannot wait; the buttons come back
// a tenth of a second after the input does.
platform::Routine SolitaireStageViewHelperClass::GiveButtonsBack() {
  co_await platform::WaitSeconds(0.1);
  host->ActionButtons(true);
}

bool SolitaireStageViewHelperClass::LandDealNow() {
  // Any deal still playing: the scene's first one under the loading overlay, a new deal or a restart.
  if (!dealing || !dealRoutine_ || !GetApp().Routines().IsRunning(dealRoutine_)) return false;
  // The routine has to stop before the remaining cards are placed, or it would go on dealing from
  // the same dealNext_.
  StopRoutine(dealRoutine_);
  dealRoutine_ = 0;
  // The cards in flight arrive (turning face up where they should), then the rest go straight to
  // their piles in the deal's order.
  for (auto& [id, card] : cardsOnStage)
    if (!card->isRoot && card->Mover() && card->Mover()->IsMoving()) card->Mover()->Land();
  for (; dealNext_ < 49; ++dealNext_) {
    const std::string& cell = dealContract[dealNext_ % 7][dealNext_ / 7];
    if (cell != "0" && cell != "1") continue;
    CardItem* top = stockStack->getChildestCard();
    // The last argument places the card without a move, so no landing of it is left to arrive
    // after EndDeal.
    if (!top->isRoot) DealOneCard(top, tableuStacks[dealNext_ / 7]->getChildestCard(), cell == "1", false);
  }
  // Every flip ends on its side: the table is at rest from this frame on.
  for (auto& [id, card] : cardsOnStage)
    if (!card->isRoot) card->FinishFlip();
  if (deckContainer) deckContainer->updateDeckOffsets(false);
  EndDeal();
  return true;
}

void SolitaireStageViewHelperClass::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp, bool animation) {
  if (card->parentCard) card->parentCard->childCardNull();
  // The card is face up in the game from now on; the flip is drawn when it lands.
  if (isFaceUp) card->isOppened = true;
  if (!animation) {
    MoveCard(card, cardTo, false, nullptr);
    if (isFaceUp) card->openCard(true);
    return;
  }
  // Held weakly because the card may be destroyed before it lands.
  platform::Weak<CardItem> dealt(card);
  MoveCard(card, cardTo, true, [dealt, isFaceUp] {
    if (CardItem* c = dealt.Get(); c && isFaceUp) c->openCardAnim(true);
  });
}

// Puts the cards on the piles as recorded, from the holder upwards. An unknown pile id skips that
// pile; an unknown card is left out and the next one goes on the last card placed.
void SolitaireStageViewHelperClass::LayOut(const std::vector<PileRecord>& piles) {
  for (const PileRecord& pile : piles) {
    CardItem* below = FindCardItem(pile.id);
    if (!below) continue;
    for (const PileEntry& entry : pile.cards) {
      CardItem* card = FindCardItem(entry.id);
      if (!card || card->isRoot) continue;
      StopCard(card);
      // The side is set before anything is stacked on the card, because GetOffset picks the
      // spacing of the next card by whether this one is open.
      card->openCard(entry.isOpen);
      MoveCard(card, below, false, nullptr);
      below = card;
    }
  }
  if (deckContainer) deckContainer->updateDeckOffsets(false);
  SetDistanceBetweenCard(true);
}

void SolitaireStageViewHelperClass::RemoveCards() {
  if (dealRoutine_) StopRoutine(dealRoutine_);
  dealRoutine_ = 0;
  dealing = false;
  resuming = false;
  StopAutoMove();
  clickedLast.Reset();
  PileLook::Drop(*this);
  blinkCards.clear();
  for (auto& [id, card] : cardsOnStage) {
    if (card->isRoot) {
      card->childCard = nullptr;
      continue;
    }
    StopCard(card);
    card->parentCard = card->childCard = card->rootCard = nullptr;
    // Taken out of its pile first, so the holders, which stay on the table, have no discarded card
    // left under their nodes.
    card->GetNode().SetParent(bg ? bg : &GetNode(), true);
    card->GetNode().Destroy();
  }
  cardsOnStage.clear();
}

void SolitaireStageViewHelperClass::SetActiveCards(bool isActive) {
  for (auto& [id, card] : cardsOnStage)
    if (!card->isRoot) card->GetNode().SetActive(isActive);
}

void SolitaireStageViewHelperClass::ResetView() { blinkCards.clear(); }

void SolitaireStageViewHelperClass::UpdateViewSettings() {
  platform::App& app = GetApp();
  const GameSettings& settings = GameSettings::Instance(app);
  if (bg)
    if (auto* background = bg->GetComponent<BackGround>()) background->SetBackGround(settings.visualPlayBackgroundSet);
  for (auto& [id, card] : cardsOnStage)
    if (!card->isRoot) card->UpdateCardBack();
  PileLook::Apply(*this);
  // The layouts are held weakly; one that no longer exists is skipped.
  for (const auto& layout : orientationLayouts)
    if (CanvasSmartOrientation* canvas = layout.Get()) canvas->Refresh();
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
  for (auto& [id, card] : cardsOnStage)
    if (!card->isRoot) card->RedrawFace();
}

// [SECTION] moves ----------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::Attach(CardItem* card, CardItem* cardTo) {
  // The old parent is cleared only if it still points to this card; otherwise its link to another
  // child would be lost.
  if (card->parentCard && card->parentCard->childCard == card) card->parentCard->childCardNull();
  card->parentCard = nullptr;
  card->GetNode().SetParent(&cardTo->GetNode(), true);
  CardItem* root = cardTo->isRoot ? cardTo : cardTo->rootCard;
  if (root) root->GetNode().SetAsLastSibling();
  cardTo->childCard = card;
  // Only the lowest card of a run gets a new parent node and the rest follow as nested nodes, but
  // each card stores its own rootCard. Moving a run of three therefore updates three cards.
  for (CardItem* c = card; c; c = c->childCard) {
    c->rootCard = root;
    c->setAllowClick(true);
  }
  card->parentCard = cardTo;
  if (deckContainer) deckContainer->updateDeckOffsets(true);
}

// The links change at once, so the game already sees the card in its new pile while the picture
// travels. onDone belongs to the landing of an animated move: a refused move or a placement
// without animation does not call it.
void SolitaireStageViewHelperClass::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                                             std::function<void()> onDone) {
  if (!cardFrom || !cardTo || cardFrom->isRoot) return;
  // The pile's top is where the card goes (the game's table appends to the pile the same way); a
  // target inside the card's own run would make a loop and is refused.
  if (cardTo->childCard && cardTo->childCard != cardFrom) cardTo = cardTo->getChildestCard();
  // For a run 9, 8, 7, a move of 9 onto 8 is redirected to the top card 7, which this walk finds
  // in the run, so nothing is changed.
  for (CardItem* c = cardFrom; c; c = c->childCard) {
    if (c == cardTo) {
      platform::Log::Error("Card " + std::to_string(cardFrom->Id) + " cannot move onto its own run");
      return;
    }
  }
  if (cardFrom->Shaker()) cardFrom->Shaker()->StopShake(false);
  GetApp().Tweens().KillTweensOf(&cardFrom->GetNode());
  // A hint move cut short by a real move: its landing, which gives the buttons back, will not come.
  if (hintCard.Get() == cardFrom) {
    hintCard.Reset();
    host->ActionButtons(true);
  }
  // The salute of a card that reaches a foundation from anywhere else, shown when it lands.
  CardItem* leaving = cardFrom->rootCard ? cardFrom->rootCard : cardFrom->FirstCard();
  // Both piles are read before Attach, which overwrites the rootCard of the moved card.
  CardItem* joining = cardTo->isRoot ? cardTo : cardTo->rootCard;
  bool salute = GameSettings::Instance(GetApp()).isEffectSet && joining && joining->isFoundation &&
                !(leaving && leaving->isFoundation);
  Attach(cardFrom, cardTo);
  // Spacing is handed up from the card below, starting at the holder, so whatever is stacked on
  // this card next uses the values of its new pile.
  cardFrom->offsetForAllChilds = cardTo->offsetForAllChilds;
  cardFrom->offsetForAllChildsOpened = cardTo->offsetForAllChildsOpened;
  platform::Vec2 offset = GetOffset(cardTo);
  if (!animation || !cardFrom->Mover()) {
    // A move still running would otherwise go on towards its old target after the card has been
    // placed.
    if (cardFrom->Mover()) cardFrom->Mover()->Stop();
    setOffset(cardFrom, cardTo, offset);
    return;
  }
  if (cardFrom->rootCard) cardFrom->rootCard->GetNode().SetAsLastSibling();
  // A travelling card takes no touches: a tap meant for what lies beneath it (the stock, most often)
  // must not land on it.
  for (CardItem* c = cardFrom; c; c = c->childCard) c->setAllowClick(false);
  platform::Weak<CardItem> from(cardFrom), to(cardTo);
  cardFrom->Mover()->Move(cardFrom->Id, &cardTo->GetNode(), offset, [this, from, to, onDone, salute] {
    CardItem* f = from.Get();
    CardItem* t = to.Get();
    if (f) {
      for (CardItem* c = f; c; c = c->childCard) c->setAllowClick(true);
      // Has to follow the loop, which allows clicks on the whole run without regard to the pile it
      // landed in.
      if (deckContainer) deckContainer->enableOnlyLast();
    }
    // The place the pile gives the card now: the waste fan may have changed while it travelled.
    if (f && t && f->parentCard == t) setOffset(f, t, GetOffset(t));
    if (f && salute) {
      SaluteAnimator* burst = f->GetNode().GetComponent<SaluteAnimator>();
      (burst ? *burst : SaluteAnimator::AddTo(f->GetNode())).Show(f->Suit);
    }
    if (onDone) onDone();
  });
}

// Only the picture moves: the pile links stay as they are, and on landing the card is put back at
// its offset on parentCard. That is why a card without a parent cannot be shown as a hint.
void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo) {
  if (!cardFrom || !cardTo || cardFrom->isRoot || !cardFrom->parentCard || !cardFrom->Mover()) return;
  // A card still travelling to its place is not shown as a hint: the hint's move would replace the
  // travel, and with it the landing that commits (and saves) the placement.
  if (cardFrom->Mover()->IsMoving()) return;
  cardFrom->setAllowClick(false);
  if (cardFrom->rootCard) cardFrom->rootCard->GetNode().SetAsLastSibling();
  host->ActionButtons(false);
  platform::Weak<CardItem> from(cardFrom);
  platform::Weak<CardItem> to(cardTo->getChildestCard());
  // Remembered so that MoveCard can tell when a real move replaces the hint and give the buttons
  // back in its stead.
  hintCard = cardFrom;
  cardFrom->Mover()->Move(cardFrom->Id, &cardTo->getChildestCard()->GetNode(), GetOffset(cardTo->getChildestCard()),
                          [this, from, to] {
                            hintCard.Reset();
                            if (CardItem* f = from.Get(); f && f->parentCard) {
                              f->GetNode().SetLocalPosition(GetOffset(f->parentCard));
                              f->setAllowClick(true);
                              if (deckContainer) deckContainer->enableOnlyLast();
                              // Back in its place, the card and where it can go glow for a blink.
                              HintGlow::Show(f->GetNode());
                              if (CardItem* t = to.Get()) HintGlow::Show(t->GetNode());
                            }
                            // Outside the check on the card, so the buttons return even if the
                            // card was destroyed on the way.
                            host->ActionButtons(true);
                          });
}

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool isOpen) {
  if (!card || card->isRoot) return;
  // Only a closed card being opened gets the animated flip; closing a card, or opening one that is
  // open already, sets the side directly.
  if (isOpen && !card->isOppened) {
    bool solution = GameSettings::Instance(GetApp()).isSolutionMode;
    card->openCardAnim(true, solution ? 0.23f : 0.02f);
  } else {
    card->openCard(isOpen);
  }
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
  if (!card || card->isRoot || !card->Shaker()) return;
  if (CardInFlight(card)) return;  // a travelling card would be pulled back to where it started
  card->Shaker()->Shake();
}

// Adds the card and everything stacked on it to the blink list. Passing false adds nothing and
// removes nothing; UnblinkAll empties the list. A null card throws even when b is false.
void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool b) {
  if (!card) throw std::logic_error("Can't blink card is null!");
  if (!b) return;
  for (CardItem* c = card; c; c = c->childCard) blinkCards.emplace_back(c);
}

void SolitaireStageViewHelperClass::UnblinkAll() {
  HintGlow::HideAll(GetApp());
  // The walk only looks for destroyed cards and logs once for the first it finds; the list is
  // cleared either way.
  for (const auto& entry : blinkCards) {
    if (entry.Expired()) {
      platform::Log::Error("Detected null reference in blink cards. List forced cleared!");
      break;
    }
  }
  blinkCards.clear();
}

// The place is relative to the card below, whose side decides the spacing; the first card on a
// holder sits at zero. With (0, -10) for closed and (0, -30) for open cards, a pile of closed,
// closed, open, open gets the y values 0, -10, -10, -30.
platform::Vec2 SolitaireStageViewHelperClass::GetOffset(CardItem* cardTo) const {
  if (!cardTo || cardTo->isRoot) return {0, 0};
  return cardTo->isOppened ? cardTo->offsetForAllChildsOpened : cardTo->offsetForAllChilds;
}

void SolitaireStageViewHelperClass::updateOffset(CardItem* card, bool anim) {
  if (!card || !card->parentCard) return;
  platform::Vec2 offset = GetOffset(card->parentCard);
  if (anim && card->Mover()) {
    // A card already travelling is given a new goal instead of a new move, which would replace its
    // landing and the work waiting there. A resting card starts a move with no callback, and other
    // kinds of move are left alone.
    if (card->Mover()->GetMoveType() == CardMove::MoveType::Clicked) {
      card->Mover()->Retarget(&card->parentCard->GetNode(), offset);
    } else if (card->Mover()->GetMoveType() == CardMove::MoveType::None) {
      card->Mover()->Move(card->Id, &card->parentCard->GetNode(), offset, nullptr);
    }
    return;
  }
  card->GetNode().SetLocalPosition(offset);
}

void SolitaireStageViewHelperClass::setOffset(CardItem* cardFrom, CardItem* cardTo, platform::Vec2 offset) {
  cardFrom->GetNode().SetLocalPosition(offset);
  // Ends here for a new game or before loading has succeeded, so those placements cause no save.
  if (!LoadSuccess() || isNewGame) return;
  for (CardItem* root : {cardTo->rootCard ? cardTo->rootCard : cardTo, cardFrom->rootCard}) {
    if (root && root->isTableu)
      if (auto* spacing = root->GetNode().GetComponent<BetweenDistanceCard>()) spacing->CheckDistanceCard(false);
  }
  // The flag gathers the placements of one frame: if ten cards are placed, the first starts the
  // routine and the other nine find it set, giving one save.
  if (!saveDue_) {
    saveDue_ = true;
    StartRoutine(SaveAtEndOfFrame());
  }
}

platform::Routine SolitaireStageViewHelperClass::SaveAtEndOfFrame() {
  co_await platform::EndOfFrame();
  // Cleared before the save, so a placement made during it can ask for another one.
  saveDue_ = false;
  host->SaveAfterCommit();
}

// Returns false without writing when the date is out of range. The day is checked against 31 for
// any month, so 31 with month 2 passes.
bool SolitaireStageViewHelperClass::SaveMedalCurrentMonth(platform::KeyValueStore& store) {
  const GameSettings& settings = GameSettings::Instance(GetApp());
  const int day = settings.calendarGameDay, month = settings.calendarGameMonth, year = settings.calendarGameYear;
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1) return false;
  const std::string key = DailyResultKey::Of(day, month, year);
  // A value other than 0 stored for that day is kept, and the method still returns true.
  if (store.GetInt(key, 0) == 0) store.SetInt(key, 1);
  return true;
}

// Lists the seven tableau piles, four foundations, the stock and containerStack, 13 in all. A
// missing holder or one without a CardHeader is left out, so piles should be matched by id, as
// LayOut does, and not by position.
std::vector<PileRecord> SolitaireStageViewHelperClass::SaveAllCardInMatch() {
  std::vector<PileRecord> piles;
  piles.reserve(13);
  auto list = [&piles](CardItem* holder) {
    if (!holder) return;
    if (auto* header = holder->GetNode().GetComponent<CardHeader>()) {
      // Bound to its holder again before each reading, so the list does not depend on an earlier
      // set-up of the header.
      header->Init(holder->Id, holder);
      piles.push_back(header->GetAllChildCard());
    }
  };
  for (CardItem* holder : tableuStacks) list(holder);
  for (CardItem* holder : foundationStacks) list(holder);
  list(stockStack);
  list(containerStack);
  return piles;
}

}  // namespace solitaire
