#pragma once
// The adapter through which the commands and the game controller drive the table view by ids
// (IViewBaseCommands), and through which the rules engine reads the table's live layout from the
// card objects on screen (ITableLayout). It resolves ids to card objects and forwards to the stage
// view and the stock/waste view.

#include <functional>

#include "commands/IViewBaseCommands.h"
#include "engine/ITableLayout.h"
#include "platform/scene/Component.h"

namespace solitaire {

class CardItem;
class CardItemsDeck;
class IViewHost;
class SolitaireStageViewHelperClass;

class StageView : public platform::Component, public IViewBaseCommands, public ITableLayout {
 public:
  static constexpr const char* NODE_NAME = "Stage View";

  // The scene's adapter, or null.
  static StageView* instance();

  // ---- IViewBaseCommands ----
  void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
            const std::array<int, 7>& tableau_stack_holder, const CardList& startingCards,
            const DealContract& dealContract) override;
  void Restart(const std::vector<int>& list, std::function<void()> callback) override;
  void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
  void TurnCard(int id, bool isOpen) override;
  void ShakeCard(int id) override;
  void BlinkCard(int id) override;
  void UnblinkAll() override;
  int ShiftDeck(bool forward) override;
  void TurnDeck(bool forward) override;

  // ---- ITableLayout ----
  bool Find(int id, LayoutObject& out) const override;
  int Top(int holderId) const override;
  int Count(int holderId) const override;
  void Pile(int holderId, std::vector<int>& out) const override;

  // The game around the view, whose readiness (ContinueModeGame.loadSuccess) gates the commands.
  IViewHost* host = nullptr;
  SolitaireStageViewHelperClass* view = nullptr;
  CardItemsDeck* cardsDeck = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Ready() const;
  static HolderKind KindOf(const CardItem* holder);
};

}  // namespace solitaire
