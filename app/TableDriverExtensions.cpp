/*
 * Gives the headless driver commands that touch the card table by id, and dump sections that
 * report the table's state. A command finds its card through the view, works out a point on it
 * that is not covered, and sends an ordinary tap or drag there, so input takes the same way as a
 * player's. The commands answer with an empty string on success and with the problem as text
 * otherwise. The dump sections look up the current view and stage manager each time and mostly
 * leave the output as it came when these do not exist. "view" and "engine" write their piles in
 * one shape, so a test can compare the two.
 */
#include "app/TableDriverExtensions.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ContinueModeGame.h"
#include "game/SettingsDump.h"
#include "game/StageManager.h"
#include "game/StorageNotice.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {

// The holder ids whose chains the view section walks. A holder left out here has neither its cards
// nor its tap points in the dump.
constexpr int kViewHolders[] = {-100, -300, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};

// Where a tap reaches this object: its centre, or the middle of the part the object above leaves visible.
platform::Vec2 VisiblePoint(CardItem& item) {
  // Example: a card spans y 0 to 100 and the one above it y -20 to 80. The centre, 50, is covered,
  // so the tap goes to the middle of the free strip from 80 to 100, at 90. For a sideways fan the
  // free strip is at the left: edges at x 0 and 20 give 10. The margin of 1 keeps a nearly aligned
  // card from counting as fanned; the centre is then used although it is covered.
  platform::Rect rect = item.GetNode().WorldRect();
  platform::Vec2 point = rect.Center();
  if (!item.childCard) return point;
  platform::Rect above = item.childCard->GetNode().WorldRect();
  if (!above.Contains(point)) return point;
  if (above.YMax() < rect.YMax() - 1) return {point.x, (above.YMax() + rect.YMax()) / 2};
  if (above.x > rect.x + 1) return {(rect.x + above.x) / 2, point.y};
  return point;
}

// Finds the active card or holder for a typed id, or returns null with the reason in problem. The
// string must be empty on entry, since the last line judges success by it; drag-card can pass one
// string twice because it returns as soon as the first lookup fails.
CardItem* Lookup(std::string_view word, std::string& problem) {
  long long id = 0;
  if (!platform::Driver::ParseInteger(word, id)) {
    problem = "'" + std::string(word) + "' is not a card id";
    return nullptr;
  }
  auto* view = SolitaireStageViewHelperClass::instance();
  CardItem* item = view ? view->FindCardItem(static_cast<int>(id)) : nullptr;
  if (!item || !item->GetNode().ActiveInHierarchy())
    problem = "no card or pile holder " + std::to_string(id) + " on the table";
  return problem.empty() ? item : nullptr;
}

// Each card becomes a two-element array such as [17, true]: the braces would make a JSON object
// only if their elements were pairs starting with a string.
nlohmann::ordered_json PileJson(const std::vector<std::pair<int, bool>>& cards) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [id, open] : cards) list.push_back({id, open});
  return list;
}

// The table is at rest: dealt and ready, nothing being laid out and no card on its way.
bool TableAtRest() {
  // No ContinueModeGame counts as loaded, while a missing manager, game or view means not at rest.
  // Where there is no table, settle therefore runs through all its frames and reports an error.
  StageManager* manager = StageManager::instance();
  ContinueModeGame* continueMode = ContinueModeGame::instance();
  auto* view = SolitaireStageViewHelperClass::instance();
  return manager && manager->GetSolitaire() && (!continueMode || continueMode->LoadSuccess()) && view &&
         !view->IsBusy() && !view->AnyCardAnimating();
}

constexpr int kSettleFrames = 1000;  // about 22 s of the table's 45 frames a second

}  // namespace

void RegisterTableDriverExtensions(platform::Driver& driver) {
  driver.RegisterCommand("settle", [](platform::Driver& d, std::string_view arguments) -> std::string {
    if (!platform::Driver::Words(arguments).empty()) return "settle takes nothing";
    // At rest on two frames in a row: what a landing or the deal's end hands back (the touches of the
    // cards, the buttons) is handed back on the frame after.
    int restingFrames = 0;
    // The check follows the step, so even a table already at rest takes two frames. Rest, busy,
    // rest, rest counts 1, 0, 1, 2 and ends on the fourth frame.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
      if (!d.Loop().StepFrame()) return {};  // the app is quitting
      restingFrames = TableAtRest() ? restingFrames + 1 : 0;
      if (restingFrames == 2) return {};
    }
    return "the table did not come to rest in " + std::to_string(kSettleFrames) + " frames";
  });
  driver.RegisterCommand("tap-card", [](platform::Driver& d, std::string_view arguments) -> std::string {
    auto words = platform::Driver::Words(arguments);
    if (words.size() != 1) return "tap-card takes one card or pile holder id";
    std::string problem;
    CardItem* item = Lookup(words[0], problem);
    if (!item) return problem;
    d.TapAt(VisiblePoint(*item));
    return {};
  });
  driver.RegisterCommand("drag-card", [](platform::Driver& d, std::string_view arguments) -> std::string {
    auto words = platform::Driver::Words(arguments);
    if (words.size() != 2) return "drag-card takes a card id and a target id";
    std::string problem;
    CardItem* card = Lookup(words[0], problem);
    if (!card) return problem;
    CardItem* target = Lookup(words[1], problem);
    if (!target) return problem;
    platform::Vec2 from = VisiblePoint(*card);
    // The grab is the offset from the card's position to the point touched. Adding it to the
    // target's position makes the card itself land there, not the finger: a card at (100, 200)
    // held at (100, 230) and bound for (400, 300) is released at (400, 330).
    platform::Vec2 grab = from - card->GetNode().WorldPosition();
    platform::Vec2 to = target->getChildestCard()->GetNode().WorldPosition() + grab;
    d.DragBetween(from, to, 0.25);
    return {};
  });

  // A dump section is handed only the app, so the driver is captured for its conversion to pixels.
  driver.RegisterDumpSection("view", [d = &driver](platform::App&, nlohmann::ordered_json& out) {
    auto* view = SolitaireStageViewHelperClass::instance();
    if (!view) return;
    nlohmann::ordered_json piles = nlohmann::ordered_json::object();
    for (int holderId : kViewHolders) {
      std::vector<std::pair<int, bool>> cards;
      // The chain runs from the holder through childCard, so the cards are listed from the bottom
      // up. A missing holder still gets its key, with an empty list.
      if (CardItem* holder = view->FindCardItem(holderId))
        for (CardItem* c = holder->childCard; c; c = c->childCard) cards.emplace_back(c->Id, c->isOppened);
      piles[std::to_string(holderId)] = PileJson(cards);
    }
    // Where a tap reaches each holder and card on the table (screenshot pixels), as tap-card taps: what
    // a test outside the process (the web page's) touches.
    nlohmann::ordered_json taps = nlohmann::ordered_json::object();
    auto addTap = [&](CardItem* item) {
      // Missing and inactive objects get no entry, matching tap-card, which refuses them.
      if (!item || !item->GetNode().ActiveInHierarchy()) return;
      const platform::Vec2 at = d->ToPixels(VisiblePoint(*item));
      taps[std::to_string(item->Id)] = {std::lround(at.x), std::lround(at.y)};
    };
    for (int holderId : kViewHolders) {
      CardItem* holder = view->FindCardItem(holderId);
      addTap(holder);
      for (CardItem* c = holder ? holder->childCard : nullptr; c; c = c->childCard) addTap(c);
    }
    out = {{"piles", piles}, {"taps", taps}, {"busy", view->IsBusy()}, {"animating", view->AnyCardAnimating()}};
  });
  driver.RegisterDumpSection("engine", [](platform::App&, nlohmann::ordered_json& out) {
    StageManager* manager = StageManager::instance();
    if (!manager || !manager->GetSolitaire()) return;
    nlohmann::ordered_json piles = nlohmann::ordered_json::object();
    for (const auto& [holder, cards] : manager->EnginePiles()) piles[std::to_string(holder)] = PileJson(cards);
    out = {{"piles", piles}};
  });
  driver.RegisterDumpSection("counters", [](platform::App&, nlohmann::ordered_json& out) {
    StageManager* manager = StageManager::instance();
    if (!manager) return;
    ManagerLogic& logic = manager->GetManagerLogic();
    out = {{"moves", logic.moves}, {"time", logic.TimerWholeSeconds()}, {"score", logic.score}};
  });
  SettingsDump::Register(driver);
  driver.RegisterDumpSection("loadSuccess", [](platform::App&, nlohmann::ordered_json& out) {
    if (ContinueModeGame* continueMode = ContinueModeGame::instance()) out = continueMode->LoadSuccess();
  });
  driver.RegisterDumpSection("isGameStarted", [](platform::App& app, nlohmann::ordered_json& out) {
    // The settings are read only once their resource is registered; before that the output stays
    // as it came.
    if (app.GetResources().Has<GameSettings>(GameSettings::RESOURCE_NAME))
      out = GameSettings::Instance(app).isGameStarted;
  });
  driver.RegisterDumpSection("isGameWin", [](platform::App&, nlohmann::ordered_json& out) {
    if (StageManager* manager = StageManager::instance()) out = manager->GetManagerLogic().isGameWin;
  });
  driver.RegisterDumpSection("storage", [](platform::App& app, nlohmann::ordered_json& out) {
    // An empty notice means none was shown, and is written as null.
    std::string shown = StorageNotice::Shown(app);
    out = {{"persistent", StorageNotice::Persistent(app)},
           {"notice", shown.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(shown)}};
  });
  driver.RegisterDumpSection("undoDepth", [](platform::App&, nlohmann::ordered_json& out) {
    if (StageManager* manager = StageManager::instance()) out = manager->Executor().Count();
  });
  // Whether the game can still be won: the state shown, the position judged and the time it took.
  driver.RegisterDumpSection("winnability", [](platform::App&, nlohmann::ordered_json& out) {
    StageManager* manager = StageManager::instance();
    if (!manager) return;
    // There may be no judgement yet. Position and milliseconds are then null, while state and
    // shown are written all the same.
    const auto& judged = manager->LastJudgement();
    out = {{"state", manager->WinnabilityState()},
           {"shown", WinnabilityJudge::Text(manager->WinnabilityShown())},
           {"position", judged ? nlohmann::ordered_json(judged->position) : nlohmann::ordered_json()},
           {"milliseconds", judged ? nlohmann::ordered_json(judged->milliseconds) : nlohmann::ordered_json()}};
  });
}

}  // namespace solitaire
