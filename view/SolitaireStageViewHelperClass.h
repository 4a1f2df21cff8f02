#pragma once
// The table view: one card object per card and per pile holder, placed, animated and spaced on the
// screen, and the player's touches on cards turned into calls on the game controller (ICardActions).
// It never judges a move: the controller and the commands tell it what to show, by ids.
//
// Piles are chains of CardItems (see CardItem.h). A move re-attaches the card at once (so the table's
// layout, which the rules read, is always the game's state) and then only draws it travelling; the
// commit on arrival sets its final place, re-spaces the piles it touched and saves the game (once per
// frame, at its end). While the deal or a resume is being laid out the view takes no input.
//
// [SECTION] set-up and restart   [SECTION] moves   [SECTION] input   [SECTION] layout (StageViewLayout.cpp)

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "commands/IViewBaseCommands.h"
#include "engine/Card.h"
#include "platform/core/Geometry.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "view/CardHeader.h"
#include "view/ICardItemActions.h"
#include "view/IViewHost.h"

namespace platform {
class KeyValueStore;
}

namespace solitaire {

class CardItem;
class CardItemsBuilder;
class CardItemsDeck;
class CanvasSmartOrientation;
class ICardActions;
class SmoothMovementManager;

class SolitaireStageViewHelperClass : public platform::Component, public ICardItemActions {
 public:
  static constexpr const char* NODE_NAME = "Stage Vew Helper";
  static constexpr float rangeBetweenOpenCard = -90;
  static constexpr float rangeBetweenCloseCard = -40;
  static constexpr float DEAL_STEP = 0.03f;  // seconds between two dealt cards

  // The scene's view, or null.
  static SolitaireStageViewHelperClass* instance();

  // ---- set-up and restart ----
  // Builds the table for a new or resumed game (the registry must be empty: RemoveCards first).
  void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
            const std::array<int, 7>& tableau_stack_holder, const CardList& startingCards,
            const DealContract& contract);
  // The same deal again: every card back on the stock in `originCards` order (the first on top), dealt.
  void Reset(const std::vector<int>& originCards, std::function<void()> callback);
  // Lays a saved table out at once: each record's cards, bottom to top, with their face states.
  void LayOut(const std::vector<PileRecord>& piles);
  void RemoveCards();
  void SetActiveCards(bool isActive);
  void ResetView();
  void UpdateViewSettings();
  void ChangeCardFace();

  // ---- moves ----
  // Attaches `cardFrom` (with the cards on it) to the top of `cardTo`'s pile and draws it travelling
  // there (`animation`) or puts it there at once; `onDone` runs on arrival of an animated move.
  void MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation, std::function<void()> onDone);
  // The hint move: the card travels to `cardTo` and jumps back to its place.
  void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo);
  void TurnCard(CardItem* card, bool isOpen);
  void ShakeCard(CardItem* card);
  // Marks the card and every card above it ("Can't blink card is null!" without a card).
  void blinkStack(CardItem* card, bool b);
  void HighlightCard(CardItem* card) { blinkStack(card, true); }
  void UnblinkAll();
  // Auto-complete: passes over the tableau tops, `tap(card)` moving each; ends when the tableau is
  // empty or two passes put nothing more on the foundations, then calls `done`.
  void AutoMoveCard(std::function<void(CardItem*)> tap, std::function<void()> done);
  void StopAutoMove();
  bool AutoMoveRunning() const { return activeAutoMove; }
  platform::Vec2 GetOffset(CardItem* cardTo) const;
  void updateOffset(CardItem* card, bool anim);
  void setOffset(CardItem* cardFrom, CardItem* cardTo, platform::Vec2 offset);
  // The piles for saving: tableau 0..6, foundations 0..3, stock, waste.
  std::vector<PileRecord> SaveAllCardInMatch();
  // The daily challenge in play (the settings' calendarGameDay, calendarGameMonth, calendarGameYear)
  // won: the int 1 under the day's result key in `store`, once (a day already won keeps its value).
  // Returns whether the day is won now; false, with nothing written, when no real day is in play.
  bool SaveMedalCurrentMonth(platform::KeyValueStore& store);

  // ---- lookups and state ----
  // The object of that id; std::logic_error "Can't find card with id <id>" when there is none.
  CardItem* getCardById(int id) const;
  CardItem* FindCardItem(int id) const;
  const std::unordered_map<int, CardItem*>& Registry() const { return cardsOnStage; }
  bool IsDealing() const { return dealing; }
  // The cards of a deal (or a resume) are on the table.
  bool Dealt() const { return cardsOnStage.size() > 13; }
  // A tap or key during a deal (the scene's first, a new deal or a restart): every card still to deal
  // or in flight lands at once, and the table is ready as at the end of the deal. False otherwise.
  bool LandDealNow();
  bool IsResuming() const { return resuming; }
  void SetResuming(bool value) { resuming = value; }
  // The deal or a resume is being laid out: no input is taken.
  bool IsBusy() const { return dealing || resuming; }
  bool IsDragging() const { return clickedLast.Get() != nullptr; }
  bool CardInFlight(CardItem* card) const;
  // Any card travelling, flipping or shaking.
  bool AnyCardAnimating() const;
  bool LoadSuccess() const { return host->LoadSuccess(); }
  bool IsVertical() const;

  // ---- layout (StageViewLayout.cpp) ----
  float RatioResolution() const;
  platform::Vec2 ConvertSizeCard(bool isPortrait) const;
  void ScaleCard(bool isPortrait);
  void SetDistanceBetweenCard(bool resetLength);
  // The radius within which a dropped card looks for piles (1.5 tableau column steps).
  void ComputeRadius();

  // ---- ICardItemActions ----
  void pressByCard(CardItem* targetCard) override;
  void clickByCard(CardItem* clicked) override;
  void startDragCard(CardItem* clicked) override;
  void dragCard(platform::Vec3 position) override;
  void endDragCard(CardItem* clicked) override;
  void pressByDeck();
  // The drop candidates of a dragged card: foundation and tableau tops nearer than maxRadiusToAttach,
  // nearest first; the card's own pile never among them.
  std::vector<int> getNearestCards(CardItem* card) const;

  // ---- wiring (the scene sets these) ----
  IViewHost* host = nullptr;  // the game around the view (not owned)
  ICardActions* manager = nullptr;
  CardItem* originCard = nullptr;
  CardItemsDeck* deckContainer = nullptr;
  std::array<CardItem*, 4> foundationStacks{};
  std::array<CardItem*, 7> tableuStacks{};
  CardItem* stockStack = nullptr;
  CardItem* containerStack = nullptr;
  platform::Node* bg = nullptr;  // the background node (cards off the table)
  // The table's and the HUD's canvas layouts: UpdateViewSettings refreshes them, which is how a
  // changed setting (the playing hand) reaches the holders.
  std::vector<platform::Weak<CanvasSmartOrientation>> orientationLayouts;
  platform::Node* touchPoint = nullptr;
  platform::Vec2 sizeCardPortrait{142, 142};
  platform::Vec2 sizeCardLandSpace{120, 120};
  SmoothMovementManager* movementManager = nullptr;
  bool isNewGame = true;  // no tap or drag yet: commits neither re-space nor save
  float maxRadiusToAttach = 90;
  // How far a tableau pile may run down from its holder's top edge before its last card would reach
  // the HUD's bottom panel, in the holder's own units (cards included); 0 = no limit. Set by the
  // layout; pile spacing closes a longer pile up to fit.
  float tableauRoom = 0;
  DealContract dealContract{};

 protected:
  void Awake() override;
  void OnDestroy() override;
  // A game key pressed during the deal lands it (the key then acts on the dealt table).
  void Update() override;

 private:
  platform::Routine DealCards(DealContract contract, float waitTime, std::function<void()> callback);
  platform::Routine AutoMoveRoutine(std::function<void(CardItem*)> tap, std::function<void()> done);
  platform::Routine SaveAtEndOfFrame();
  void DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp, bool animation = true);
  void EndDeal();
  platform::Routine GiveButtonsBack();
  void Attach(CardItem* card, CardItem* cardTo);
  void Register(CardItem* item);
  void StopCard(CardItem* card);
  int FoundationCount() const;

  std::unordered_map<int, CardItem*> cardsOnStage;
  std::vector<platform::Weak<CardItem>> blinkCards;
  platform::Weak<CardItem> lastParent;
  platform::Weak<CardItem> clickedLast;
  platform::Weak<CardItem> hintCard;  // the card of the hint move under way
  bool activeAutoMove = false;
  bool dealing = false;
  bool resuming = false;
  bool saveDue_ = false;
  platform::RoutineId dealRoutine_ = 0;
  std::size_t dealNext_ = 0;            // the deal's next cell (pile i, row j as i * 7 + j)
  std::function<void()> dealCallback_;  // run when the deal has landed
  platform::RoutineId autoRoutine_ = 0;
};

}  // namespace solitaire
