#pragma once
// The saved game of the table scene: the table layout (one record per pile, rewritten after every
// committed placement), the click log (the player's steps, appended by each action and trimmed by
// each undo) and the counters, under the keys "DataInMatch", "ClickCard" and "StatusInMatch"; and the
// readiness flag `loadSuccess` (shared with the commands through the RestoreGate) that holds the game
// off until the fresh start or the resume has finished.
//
// Beside them, under "DealInMatch" (a key of the table's own), the deal the saved game was dealt
// from and the cards' score flags: a resume rebuilds the rules engine from that deal, replays the
// click log on it and sets its piles to the saved layout, so the engine and the screen hold the same
// table and restart and the solution replay show the interrupted game's own deal. A saved game
// whose records are damaged, name unknown cards or do not hold the 52 cards once each, or that lacks
// its deal, is dropped with one warning and a fresh deal is dealt.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/RestoreGate.h"
#include "game/DataCardResumeGroup.h"
#include "game/StatusInMatch.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Component.h"

namespace solitaire {

// What "DealInMatch" holds: the deal of the saved game and the score flags of its cards.
struct SavedDeal {
  std::string data1;           // ""  deck text of the deal
  std::string data2;           // ""  solution text of the deal
  std::vector<int> thron;      // {}  cards already credited for a foundation
  std::vector<int> community;  // {}  cards already credited for a tableau pile
  // The game's own modes, taken when it was dealt (-1: not saved, the settings' are taken) and the
  // stock recycles made in it.
  int draw = -1;          // -1  1 draw one, 3 draw three
  int scoring = -1;       // -1  0 standard, 1 Vegas, 2 Vegas cumulative
  int countDeckTurn = 0;  // 0   stock recycles of this game

  template <class Io>
  void Fields(Io& io) {
    io("data1", data1);
    io("data2", data2);
    io("thron", thron);
    io("community", community);
    io("draw", draw);
    io("scoring", scoring);
    io("countDeckTurn", countDeckTurn);
  }
};

class ContinueModeGame : public platform::Component {
 public:
  static constexpr const char* DEAL_IN_MATCH_KEY = "DealInMatch";
  // How many of the click log's first steps can no longer be undone (an int): the undo history is
  // emptied while the game goes on (the way to the menu), and a resume must not bring it back.
  static constexpr const char* UNDO_FLOOR_KEY = "UndoFloorInMatch";
  // 1 once the saved game has been counted as played (its first action began), even while that
  // action's cards were still moving and the layout still showed the dealt table.
  static constexpr const char* COUNTED_IN_MATCH_KEY = "CountedInMatch";
  static constexpr double FRESH_WAIT = 2.0;   // the longest a fresh start waits for its deal to land

  // The scene's object, or null.
  static ContinueModeGame* instance();

  bool LoadSuccess() const { return gate_->loadSuccess; }
  bool HasDataInMatch() const { return isDataInMatch; }
  // The saved game is about to be laid out on the table (the next deal is its resume).
  bool ResumePending() const { return resumePending_; }
  // The game on the table has just been counted as played: stored (and flushed) beside the saved
  // game, so a resume of its dealt layout does not count it a second time.
  void MarkCountedInMatch();
  void SetLoadSuccess(bool value) { gate_->loadSuccess = value; }
  // The flag as the commands read it.
  std::shared_ptr<const RestoreGate> Gate() const { return gate_; }
  // True once, when a saved game waits to be laid out by the next deal of the table.
  bool TakeResume();

  // Appends a step to the click log (nothing is written here).
  void AddDataStep(int id, int best_place_id, int parent_id, bool isOpen);
  // Drops the click log's last step (the undo listener); never one below the undo floor.
  void UndoCardInMatch();
  // The undo history was emptied while the game goes on: every step logged so far stays, and none
  // of them can be undone, now or after a resume. Written at once.
  void MarkUndoFloor();
  // The number of first steps of the click log that cannot be undone.
  std::size_t UndoFloor() const { return undoFloor_; }
  // Rebuilds the layout from the table and writes the click log, the layout ("" with stringEmpty)
  // and the saved deal.
  void SaveDataCardInMatch(bool stringEmpty);
  // Writes the counters.
  void SaveTimeAndMove(int move, int timer, int score);
  void ClearDataGroup() { dataInMatch.clear(); }
  void AddDataGroup(DataCardResumeGroup group) { dataInMatch.push_back(std::move(group)); }
  // Saves a freshly dealt table of `deal` as the saved game: that layout, no steps, zero counters.
  void SaveDealtLayout(const std::vector<DataCardResumeGroup>& layout, const SavedDeal& deal);
  // Forgets the saved game (and, with resetGameData, the deal record) in one write; the game is
  // ready after it.
  void ClearAllDataCard(bool resetGameData);
  // The resume: lays the saved game out, then the game is ready with the saved counters.
  void LoadContinueMatch();

  // The saved-game check of the scene start, done now (the scene start runs it at the end of its
  // first frame). Returns whether a saved game is to be resumed.
  bool CheckSavedGame();

  // The checks of a saved game against its deal: "" when sound, else what is wrong.
  static std::string CheckSavedGame(const std::vector<DataCardResumeGroup>& layout, const SavedDeal& deal);
  static std::optional<SavedDeal> ParseSavedDeal(const std::string& text);
  static std::string SavedDealJson(const SavedDeal& deal);

  std::vector<DataCardResumeGroup> dataInMatch;  // {}  the table layout, one group per pile
  StatusInMatch statusInMatch;                   //     the saved counters
  DataCardResumeGroup dataUserClickCard;         // {}  the click log
  SavedDeal savedDeal;                           //     the deal of the saved game

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine SceneStart();
  platform::Routine FreshStart();
  platform::Routine Resume();
  // Forgets a saved game that cannot be resumed, with one warning saying `why` (none when empty).
  void DropSavedGame(const std::string& why);

  std::shared_ptr<RestoreGate> gate_ = std::make_shared<RestoreGate>();
  bool isDataInMatch = false;    // a saved game was found at scene start and is being (or was) resumed
  bool resumePending_ = false;   // that saved game has not been laid out yet
  std::size_t undoFloor_ = 0;    // first steps of the click log that cannot be undone
  bool countedInMatch_ = false;  // the saved game was already counted as played
  platform::RoutineId freshRoutine_ = 0;
};

}  // namespace solitaire
