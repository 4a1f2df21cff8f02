#pragma once
// The real app in-process on the table scene, driven through the headless driver like a finger, with
// helpers that read the dump and check the table's invariants: the engine's piles equal the view's
// (the stock read from its top, then the waste) and the 52 cards lie on the table once each.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "game/ContinueModeGame.h"
#include "game/GameFlowDispatcher.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "settings/GameSettings.h"
#include "tests/support/DriverDump.h"
#include "tests/support/TempFolder.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire::test {

inline constexpr int kHolders[] = {-101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};

class TableSession {
 public:
  explicit TableSession(std::filesystem::path dataDir, std::uint64_t seed = 7, int width = 1080, int height = 1920) {
    SessionOptions options;
    options.width = width;
    options.height = height;
    options.dataDir = std::move(dataDir);
    options.seed = seed;
    options.writeLogFile = false;
    // The table directly, without the start-up scenes (which have tests of their own).
    options.firstScene = "Stage";
    options.noLogo = true;
    options.consentRegion = platform::ConsentRegionOverride::Outside;
    session = std::make_unique<HeadlessSession>(options, out, err);
  }

  // Carries out one driver line; fails the test when it cannot be carried out.
  void Run(const std::string& line) {
    auto outcome = session->GetDriver().Execute(line);
    ASSERT_NE(outcome, platform::Driver::Outcome::Failed) << line << ": " << session->GetDriver().LastError();
  }
  // Carries out one driver line that may be refused; its outcome.
  platform::Driver::Outcome Try(const std::string& line) { return session->GetDriver().Execute(line); }
  testsupport::DumpState Dump() { return testsupport::ReadDump(session->GetDriver()); }
  // The table part of the dump (view, engine, undoDepth, isGameWin), read from the objects: usable
  // while another section of the full dump cannot be written (the HUD's, with its layout hidden
  // after a win).
  testsupport::DumpState TableState() {
    testsupport::DumpState state;
    state.hasView = true;
    for (int holder : testsupport::kDumpHolders) {
      testsupport::Pile& cards = state.view[holder];
      CardItem* pile = View().FindCardItem(holder);
      for (CardItem* c = pile ? pile->childCard : nullptr; c; c = c->childCard) cards.push_back({c->Id, c->isOppened});
    }
    state.viewBusy = View().IsBusy();
    if (Manager().GetSolitaire()) {
      state.hasEngine = true;
      for (const auto& [holder, cards] : Manager().EnginePiles()) {
        testsupport::Pile& pile = state.engine[holder];
        for (const auto& [id, open] : cards) pile.push_back({id, open});
      }
    }
    state.undoDepth = static_cast<int>(Manager().Executor().Count());
    state.isGameWin = Manager().GetManagerLogic().isGameWin;
    return state;
  }
  platform::App& App() { return session->GetApp(); }
  platform::Driver& GetDriver() { return session->GetDriver(); }
  StageManager& Manager() { return *App().Instances().Find<StageManager>(); }
  SolitaireStageViewHelperClass& View() { return *App().Instances().Find<SolitaireStageViewHelperClass>(); }
  ContinueModeGame& Continue() { return *App().Instances().Find<ContinueModeGame>(); }
  GameSettings& Settings() { return GameSettings::Instance(App()); }
  // Ends the run the way a killed process does: no quit, no further frame.
  void Kill() { session.reset(); }

  // "" when engine and view hold the same table with 52 cards once each, else what differs.
  static std::string Disagreement(const testsupport::DumpState& state) {
    using testsupport::Describe;
    using testsupport::Pile;
    if (!state.hasEngine) {  // before the first deal: nothing on the table yet
      for (const auto& [holder, cards] : state.view)
        if (!cards.empty()) return "cards on the screen without a game";
      return "";
    }
    auto engine = [&state](int holder) {
      auto it = state.engine.find(holder);
      return it == state.engine.end() ? Pile{} : it->second;
    };
    std::multiset<int> ids;
    for (const auto& [holder, cards] : state.view)
      for (const auto& card : cards) ids.insert(card.id);
    // The deal (and a resume) is being laid out card by card, with input refused: the cards are all
    // there, the piles are compared once it is done.
    if (state.viewBusy)
      return ids.size() == 52 && std::set<int>(ids.begin(), ids.end()).size() == 52 ? "" : "cards lost during the deal";
    Pile deck(state.ViewPile(-100).rbegin(), state.ViewPile(-100).rend());
    for (const auto& card : state.ViewPile(-300)) deck.push_back(card);
    std::ostringstream problem;
    if (deck != engine(-100))
      problem << "stock/waste " << Describe(deck) << " vs engine " << Describe(engine(-100)) << "; ";
    for (int holder : kHolders)
      if (state.ViewPile(holder) != engine(holder))
        problem << holder << " view " << Describe(state.ViewPile(holder)) << " vs engine " << Describe(engine(holder))
                << "; ";
    std::multiset<int> all;
    for (int id = 1; id <= 52; ++id) all.insert(id);
    if (ids != all) problem << "the view does not hold the 52 cards once each; ";
    return problem.str();
  }

  // The open cards in the view, in the dump's order of the piles.
  static std::vector<int> OpenCards(const testsupport::DumpState& state) {
    std::vector<int> open;
    for (int holder : testsupport::kDumpHolders)
      for (const auto& card : state.ViewPile(holder))
        if (card.faceUp) open.push_back(card.id);
    return open;
  }

  std::ostringstream out, err;

 private:
  std::unique_ptr<HeadlessSession> session;
};

// How far a card at rest may lie from the place its pile gives it, in canvas units. The table's
// canvas is referenced to 1080x1920, so at the tests' screen a unit is one pixel; cards are drawn at
// whole pixels, and the closest spacing in a pile is 9 units (face-down cards of a long pile in
// landscape, CardItem::OffSetChildCard). A landing computes the card's place through screen
// coordinates of up to 1920, where one float step is 1.2e-4, so a card at rest can be off by a few
// such steps (-40.000015 for -40): a hundredth of a pixel is far above that and far below anything
// that shows.
inline constexpr float kPlaceTolerance = 0.01f;

// Whether a card lies at `place` within kPlaceTolerance on both axes.
inline ::testing::AssertionResult LiesAt(platform::Vec2 position, platform::Vec2 place) {
  if (std::abs(position.x - place.x) <= kPlaceTolerance && std::abs(position.y - place.y) <= kPlaceTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << position.x << ", " << position.y << "), its place is (" << place.x
                                       << ", " << place.y << ")";
}

inline std::filesystem::path FreshDir(const std::string& name) {
  std::filesystem::path dir = testsupport::ProcessTempPath("solitaire-table-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

// Plays the deal's solution through the driver, as a player would (a drag per move, a tap on the
// stock per draw or recycle), until `stop` says so after a step.
inline void PlaySolution(TableSession& table, const std::function<bool()>& stop) {
  for (const ContractCommand& step : table.Manager().GetSolitaire()->GetSolution()) {
    if (step.action == ContractCommand::State::Move) {
      table.Run("drag-card " + std::to_string(step.idFrom) + " " + std::to_string(step.idTo));
    } else if (step.action == ContractCommand::State::ShiftDeckOnece ||
               step.action == ContractCommand::State::ShiftDeckTwice ||
               step.action == ContractCommand::State::ShiftDeckThird ||
               step.action == ContractCommand::State::ReverseDeck) {
      table.Run("tap-card -100");
    } else {
      continue;
    }
    table.Run("wait 0.3");
    if (stop()) return;
  }
}

}  // namespace solitaire::test
