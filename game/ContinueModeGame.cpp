/*
 * Keeps the table's game across scene starts by storing its layout, deal, click log and counters
 * and reading them back. At the end of the first frame SceneStart checks the stored records. A
 * sound save fills the members and sets resumePending_ for the next deal to take; otherwise
 * FreshStart waits for the new deal to land and has it saved. LoadContinueMatch lays the saved
 * game out and rebuilds the engine from it. Steps are logged in memory and reach the store with
 * the next SaveDataCardInMatch.
 */
#include "game/ContinueModeGame.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/CalendarParser.h"
#include "engine/FormatError.h"
#include "engine/LayoutCheck.h"
#include "game/DailyChallenge.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "game/StageManager.h"
#include "game/StoreFlush.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

// Null both when no app is current and when no such object is registered, so callers test the
// result before use.
ContinueModeGame* ContinueModeGame::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<ContinueModeGame>() : nullptr;
}

void ContinueModeGame::Awake() {
  // Only one object may hold the place: one whose claim is refused removes itself.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void ContinueModeGame::OnDestroy() { GetApp().Instances().Release(this); }

void ContinueModeGame::Start() { StartRoutine(SceneStart()); }

platform::Routine ContinueModeGame::SceneStart() {
  co_await platform::EndOfFrame();
  // CheckSavedGame sets the resume flags itself, so only its false answer needs a follow-up here;
  // an accepted save waits for LoadContinueMatch.
  if (!CheckSavedGame()) freshRoutine_ = StartRoutine(FreshStart());
}

platform::Routine ContinueModeGame::FreshStart() {
  // Ready the moment the first deal has landed (every card on its pile, none in flight), and at the
  // latest after FRESH_WAIT.
  const double until = GetApp().GetTime().TimeSeconds() + FRESH_WAIT;
  // The deadline is tested first, so a missing view or a card that never comes to rest cannot hold
  // the game off for good: a wait begun at 10.0 s ends at the first poll at or after 12.0 s.
  co_await platform::WaitUntil([this, until] {
    if (GetApp().GetTime().TimeSeconds() >= until) return true;
    const auto* view = SolitaireStageViewHelperClass::instance();
    return view && view->Dealt() && !view->IsBusy() && !view->AnyCardAnimating();
  });
  freshRoutine_ = 0;
  // When a saved game has been found, readiness and the click log belong to Resume; clearing the
  // log here would lose the steps it replays.
  if (!isDataInMatch) {
    SetLoadSuccess(true);
    dataUserClickCard.dataCardResumes.clear();
    // The dealt table is the saved game from now on: a first move cut off while its cards are
    // still moving comes back to this deal, not to another one.
    if (StageManager* manager = StageManager::instance()) manager->SaveDealtGame();
  }
}

// Reading the flag also clears it, so just one deal is treated as the resume. Later deals get
// false until CheckSavedGame accepts a save again.
bool ContinueModeGame::TakeResume() {
  bool take = resumePending_;
  resumePending_ = false;
  return take;
}

// ---- the saved-game check ----------------------------------------------------------------------------

namespace {

// The stored deal as read: both texts must be there; the two credit lists may be missing.
struct StoredDeal {
  // Optional so that a missing text can be told from an empty one: ParseSavedDeal rejects the
  // first and passes the second on.
  std::optional<std::string> data1;
  std::optional<std::string> data2;
  std::vector<int> thron;
  std::vector<int> community;
  // Starting at -1 makes a record without modes fall back to the settings' modes, just as an
  // out-of-range value does.
  int draw = -1;
  int scoring = -1;
  int countDeckTurn = 0;

  // The names must match those in SavedDeal::Fields, which SavedDealJson writes; a key renamed on
  // one side only would read as missing.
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

}  // namespace

// Gives nullopt for empty text, unreadable JSON or a missing deck or solution text. The numbers
// are repaired instead of rejected: draw 2 becomes -1, scoring 3 becomes -1 and countDeckTurn -4
// becomes 0. Whether the texts describe a real deal is left to CheckSavedGame.
std::optional<SavedDeal> ContinueModeGame::ParseSavedDeal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  StoredDeal stored;
  const platform::JsonReadResult read =
      platform::ReadJsonRecord(text, [&](platform::JsonReader& io) { stored.Fields(io); });
  if (!read.Ok() || !stored.data1 || !stored.data2) return std::nullopt;
  SavedDeal deal;
  deal.data1 = std::move(*stored.data1);
  deal.data2 = std::move(*stored.data2);
  deal.thron = std::move(stored.thron);
  deal.community = std::move(stored.community);
  // Modes out of range are not the game's: the settings' are taken instead.
  deal.draw = stored.draw == 1 || stored.draw == 3 ? stored.draw : -1;
  deal.scoring = stored.scoring >= 0 && stored.scoring <= 2 ? stored.scoring : -1;
  deal.countDeckTurn = std::max(0, stored.countDeckTurn);
  return deal;
}

std::string ContinueModeGame::SavedDealJson(const SavedDeal& deal) { return platform::ToJson(deal); }

namespace {

// The saved table by the rules every position of a game keeps (LayoutCheck), its cards read from
// its deal: "" when it keeps them.
std::string CheckSavedTable(const std::vector<DataCardResumeGroup>& layout, const CardList& deck) {
  // The layout says only which card lies where and whether it is face up, so the cards themselves
  // are looked up by id in the deck of the deal.
  std::map<int, CardPtr> cards;
  for (const CardPtr& card : deck) cards[card->id] = card;
  std::vector<LayoutCheck::Pile> piles;
  for (const DataCardResumeGroup& group : layout) {
    LayoutCheck::Pile pile{group.id, {}};
    for (const DataCardResume& card : group.dataCardResumes) pile.cards.emplace_back(card.id, card.isOpen);
    piles.push_back(std::move(pile));
  }
  return LayoutCheck::Check(piles, cards);
}

}  // namespace

// Returns the first problem found. Card ids must lie within 1 to 52 and be new to the set, so a
// set of 52 holds the whole pack exactly once; a card lying in two piles is reported at its second
// place. The loop asks only for known, unrepeated pile ids and does not report an absent pile.
std::string ContinueModeGame::CheckSavedGame(const std::vector<DataCardResumeGroup>& layout, const SavedDeal& deal) {
  static const std::set<int> piles = {-100, -300, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};
  std::set<int> seenPiles;
  std::set<int> cards;
  for (const DataCardResumeGroup& group : layout) {
    if (!piles.count(group.id)) return "unknown pile " + std::to_string(group.id);
    if (!seenPiles.insert(group.id).second) return "pile " + std::to_string(group.id) + " saved twice";
    for (const DataCardResume& card : group.dataCardResumes) {
      if (card.id < 1 || card.id > 52) return "unknown card " + std::to_string(card.id);
      if (!cards.insert(card.id).second) return "card " + std::to_string(card.id) + " saved twice";
    }
  }
  if (cards.size() != 52) return std::to_string(cards.size()) + " cards instead of 52";
  try {
    CardList deck = CalendarParser::DeckParse(deal.data1);
    CalendarParser::CheckDeck(deck);
    // Parsed for its exceptions alone: the result is dropped, but a solution text that raises
    // FormatError makes the save unusable.
    CalendarParser::SolutionCommandsParse(deal.data2);
    std::set<int> dealt;
    for (const CardPtr& card : deck) dealt.insert(card->id);
    // Equal sets guarantee that each card id of the layout has an entry in the map CheckSavedTable
    // builds from this deck.
    if (dealt != cards) return "the cards are not those of its deal";
    if (std::string broken = CheckSavedTable(layout, deck); !broken.empty()) return broken;
  } catch (const FormatError& error) {
    return std::string("its deal does not parse: ") + error.what();
  }
  return {};
}

// Members and store are emptied together, so the dropped game's undo floor and counted mark do not
// carry over to the fresh deal.
void ContinueModeGame::DropSavedGame(const std::string& why) {
  if (!why.empty()) platform::Log::Warning("Saved game dropped (" + why + "); a fresh deal is dealt");
  dataInMatch.clear();
  dataUserClickCard.dataCardResumes.clear();
  PlayerPrefAPI prefs = PlayerPrefAPI::Current();
  prefs.SaveDataInMatch("");
  // Written from the log just cleared, so the store holds a serialized empty log, not an empty
  // string.
  prefs.SaveDataUserClickCard(SavedGameReader::ClickLogJson(dataUserClickCard));
  GameStore::Current().SetString(DEAL_IN_MATCH_KEY, "");
  DailyChallenge::SaveIdentity(GameStore::Current(), GameSettings::Instance(GetApp()), false);
  undoFloor_ = 0;
  GameStore::Current().SetInt(UNDO_FLOOR_KEY, 0);
  countedInMatch_ = false;
  GameStore::Current().SetInt(COUNTED_IN_MATCH_KEY, 0);
}

// An empty layout text means there is no saved game and ends the check without a warning. An
// unreadable layout, a missing deal or a failed check drops the save. Apart from the click log,
// which DropSavedGame clears again, the members are filled only once all checks have passed.
bool ContinueModeGame::CheckSavedGame() {
  PlayerPrefAPI prefs = PlayerPrefAPI::Current();
  std::string layoutText = prefs.LoadDataInMatch();
  dataUserClickCard = SavedGameReader::ReadClickLog(prefs.LoadDataUserClickCard());
  if (layoutText.empty()) return false;
  std::optional<std::vector<DataCardResumeGroup>> layout = SavedGameReader::ReadLayout(layoutText);
  if (!layout) {
    DropSavedGame("");  // the reader has said why, in its one warning
    return false;
  }
  std::optional<SavedDeal> deal = ParseSavedDeal(GameStore::Current().GetString(DEAL_IN_MATCH_KEY));
  std::string problem = deal ? CheckSavedGame(*layout, *deal) : "no deal saved with it";
  if (!problem.empty()) {
    DropSavedGame(problem);
    return false;
  }
  dataInMatch = std::move(*layout);
  savedDeal = std::move(*deal);
  statusInMatch = SavedGameReader::ReadStatus(prefs.LoadStatusInMatch());
  // A floor beyond the log (a damaged value) keeps the whole log out of reach of undo.
  const int floor = GameStore::Current().GetInt(UNDO_FLOOR_KEY, 0);
  // A negative stored value becomes 0 before the cast to an unsigned type, then the log's length
  // caps it: floor 10 with 6 steps gives 6, floor -2 gives 0.
  undoFloor_ =
      std::min<std::size_t>(floor > 0 ? static_cast<std::size_t>(floor) : 0, dataUserClickCard.dataCardResumes.size());
  countedInMatch_ = GameStore::Current().GetInt(COUNTED_IN_MATCH_KEY, 0) == 1;
  isDataInMatch = true;
  resumePending_ = true;
  // The next deal of the table is the saved game's own, and a challenge's game resumes as that challenge.
  GameSettings::Instance(GetApp()).calendarData = {savedDeal.data1, savedDeal.data2};
  DailyChallenge::RestoreIdentity(GameStore::Current(), GameSettings::Instance(GetApp()));
  return true;
}

// ---- the records ---------------------------------------------------------------------------------------

void ContinueModeGame::AddDataStep(int id, int best_place_id, int parent_id, bool isOpen) {
  dataUserClickCard.dataCardResumes.push_back({id, best_place_id, parent_id, isOpen});
}

void ContinueModeGame::UndoCardInMatch() {
  // With a floor of 4, a log of 5 steps shrinks to 4 and stays there however often undo is called.
  // An empty log is covered too, as its size of 0 cannot exceed the floor.
  if (dataUserClickCard.dataCardResumes.size() > undoFloor_) dataUserClickCard.dataCardResumes.pop_back();
}

void ContinueModeGame::MarkCountedInMatch() {
  countedInMatch_ = true;
  GameStore::Current().SetInt(COUNTED_IN_MATCH_KEY, 1);
  StoreFlush::AfterWrite(GameStore::Current());
}

void ContinueModeGame::MarkUndoFloor() {
  // The floor is the log's current length, so steps added later can still be undone, down to this
  // point.
  undoFloor_ = dataUserClickCard.dataCardResumes.size();
  GameStore::Current().SetInt(UNDO_FLOOR_KEY, static_cast<int>(undoFloor_));
  StoreFlush::AfterWrite(GameStore::Current());
}

// The layout is rebuilt from the view's piles, with the two place fields at 0 because a pile entry
// needs only the card and its face. With stringEmpty the deal and the layout are stored as empty
// strings, but the click log is written as it stands, so a caller who wants it gone must clear it
// first, as ClearAllDataCard does.
void ContinueModeGame::SaveDataCardInMatch(bool stringEmpty) {
  ClearDataGroup();
  if (auto* view = SolitaireStageViewHelperClass::instance(); view && !stringEmpty) {
    for (const PileRecord& pile : view->SaveAllCardInMatch()) {
      DataCardResumeGroup group;
      group.id = pile.id;
      for (const PileEntry& card : pile.cards) group.dataCardResumes.push_back({card.id, 0, 0, card.isOpen});
      AddDataGroup(std::move(group));
    }
  }
  PlayerPrefAPI prefs = PlayerPrefAPI::Current();
  prefs.SaveDataUserClickCard(SavedGameReader::ClickLogJson(dataUserClickCard));
  std::string deal;
  if (StageManager* manager = StageManager::instance(); manager && !stringEmpty)
    deal = SavedDealJson(manager->CurrentDeal());
  // The deal goes first: a layout is never stored without the deal it belongs to.
  GameStore::Current().SetString(DEAL_IN_MATCH_KEY, deal);
  // An empty deal text tells SaveIdentity that no game is saved, which removes the stored
  // challenge as well.
  DailyChallenge::SaveIdentity(GameStore::Current(), GameSettings::Instance(GetApp()), !deal.empty());
  prefs.SaveDataInMatch(stringEmpty ? std::string() : SavedGameReader::LayoutJson(dataInMatch));
}

void ContinueModeGame::SaveTimeAndMove(int move, int timer, int score) {
  // The record takes score, timer, move: the reverse of the parameter order.
  statusInMatch = {score, timer, move};
  PlayerPrefAPI::Current().SaveStatusInMatch(SavedGameReader::StatusJson(statusInMatch));
}

// All records of the new game go into one transaction, so its layout is not stored beside the
// previous game's log, floor or counters. The challenge identity comes from the settings, which
// must already describe this deal when the call is made.
void ContinueModeGame::SaveDealtLayout(const std::vector<DataCardResumeGroup>& layout, const SavedDeal& deal) {
  platform::KeyValueStore& store = GameStore::Current();
  platform::KeyValueStore::Transaction write(store);
  dataUserClickCard.dataCardResumes.clear();
  dataInMatch = layout;
  undoFloor_ = 0;
  store.SetInt(UNDO_FLOOR_KEY, 0);
  countedInMatch_ = false;
  store.SetInt(COUNTED_IN_MATCH_KEY, 0);
  SaveTimeAndMove(0, 0, 0);
  PlayerPrefAPI prefs = PlayerPrefAPI::Current();
  prefs.SaveDataUserClickCard(SavedGameReader::ClickLogJson(dataUserClickCard));
  store.SetString(DEAL_IN_MATCH_KEY, SavedDealJson(deal));
  DailyChallenge::SaveIdentity(store, GameSettings::Instance(GetApp()), true);
  prefs.SaveDataInMatch(SavedGameReader::LayoutJson(dataInMatch));
  write.Commit();
  // Follows Commit, so the flush comes after the finished transaction.
  StoreFlush::AfterWrite(store);
}

// The transaction opened here encloses the writes of SaveTimeAndMove and SaveDataCardInMatch as
// well. The click log has to be cleared before SaveDataCardInMatch(true), which would otherwise
// store the old steps again.
void ContinueModeGame::ClearAllDataCard(bool resetGameData) {
  platform::KeyValueStore::Transaction write(GameStore::Current());
  if (resetGameData) {
    GameSettings& settings = GameSettings::Instance(GetApp());
    settings.calendarData = {"", ""};
    PlayerPrefAPI::Current().Set();
  }
  dataUserClickCard.dataCardResumes.clear();
  dataInMatch.clear();
  undoFloor_ = 0;
  GameStore::Current().SetInt(UNDO_FLOOR_KEY, 0);
  countedInMatch_ = false;
  GameStore::Current().SetInt(COUNTED_IN_MATCH_KEY, 0);
  SaveTimeAndMove(0, 0, 0);
  SaveDataCardInMatch(true);
  write.Commit();
  SetLoadSuccess(true);
  isDataInMatch = false;
  // Without this, a resume not yet taken would have the next deal lay out the emptied dataInMatch.
  resumePending_ = false;
}

// ---- the resume ----------------------------------------------------------------------------------------

void ContinueModeGame::LoadContinueMatch() { StartRoutine(Resume()); }

// Nothing is awaited, so the body runs through in one go; the co_return is what makes it a
// coroutine. Without a view or a manager the layout and the rebuild are skipped, yet the game is
// still marked ready.
platform::Routine ContinueModeGame::Resume() {
  auto* view = SolitaireStageViewHelperClass::instance();
  StageManager* manager = StageManager::instance();
  if (view && manager) {
    std::vector<PileRecord> piles;
    for (const DataCardResumeGroup& group : dataInMatch) {
      PileRecord pile;
      pile.id = group.id;
      for (const DataCardResume& card : group.dataCardResumes) pile.cards.push_back({card.id, card.isOpen});
      piles.push_back(std::move(pile));
    }
    view->LayOut(piles);
    // When the rebuild reports failure, the log is emptied so that its steps are not offered to
    // undo or saved again.
    if (!manager->RebuildFromSaved(dataInMatch, dataUserClickCard, savedDeal))
      dataUserClickCard.dataCardResumes.clear();
  }
  // The saved game is on the table, every card on its pile and the engine in step: the game is ready
  // at once.
  SetLoadSuccess(true);
  if (view) view->SetResuming(false);
  // A save with moves counts as already played even without the stored mark: no mark and 3 moves
  // pass true, no mark and 0 moves pass false.
  if (manager)
    manager->AddStatusGame(statusInMatch.score, statusInMatch.timer, statusInMatch.move,
                           countedInMatch_ || statusInMatch.move > 0);
  co_return;
}

}  // namespace solitaire
