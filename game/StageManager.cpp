// [SECTION] life cycle of the game controller (see StageManager.h).
#include "game/StageManager.h"

#include <map>
#include "engine/CalendarParser.h"
#include "engine/Data.h"
#include "engine/DealMaker.h"
#include "engine/FormatError.h"
#include "engine/SolutionAsset.h"

#include "game/DailyChallenge.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "game/StatsSettings.h"
#include "game/StorageNotice.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "services/FrameworkPrefs.h"
#include "services/SoundSwitches.h"
#include "settings/GameSettings.h"
#include "settings/SettingsResources.h"
#include "settings/TextAsset.h"
#include "view/CardItemsDeck.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageView.h"
#include "view/TableSound.h"

namespace solitaire {

StageManager* StageManager::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<StageManager>() : nullptr;
}

DealContract StageManager::MakeDealContract() {
  DealContract contract;
  for (std::size_t row = 0; row < 7; ++row)
    for (std::size_t pile = 0; pile < 7; ++pile) contract[row][pile] = pile < row ? " " : (pile == row ? "1" : "0");
  return contract;
}

GameSettings& StageManager::Settings() const { return GameSettings::Instance(GetApp()); }

SolitaireStageViewHelperClass* StageManager::View() const { return viewer ? viewer->view : nullptr; }

void StageManager::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    Destroy();
    return;
  }
  commandUpdater = std::make_unique<CommandListUpdater>();
  managerLogic = std::make_unique<ManagerLogic>(Settings(), StatsSettings::Instance(GetApp()));
  managerLogic->SetOnCounted([this] {
    if (continueMode_) continueMode_->MarkCountedInMatch();
  });
  managerLogic->SetDisplay(&hud);
  GetApp().Instances().ClaimAs<ISettingsActions>(this);
  executor.SetUndoListener([this] {
    if (continueMode_) continueMode_->UndoCardInMatch();
  });
}

void StageManager::OnDestroy() {
  // Leaving the table (a quit, a signal, the end of a script, another scene) keeps the time played
  // since the last placement with the saved game, which is otherwise written at placements only.
  // The continue mode may be gone already (the scene's objects go in any order): the counters are
  // written in its stored form directly, beside the layout of the last placement.
  if (savesGame_ && !tableIsReplay_ && managerLogic && Settings().isGameStarted && !managerLogic->isGameWin) {
    PlayerPrefAPI prefs = PlayerPrefAPI::Current();
    if (!prefs.LoadDataInMatch().empty())
      prefs.SaveStatusInMatch(
          SavedGameReader::StatusJson({managerLogic->score, managerLogic->TimerWholeSeconds(), managerLogic->moves}));
  }
  GetApp().Instances().Release(this);
  GetApp().Instances().ReleaseAs<ISettingsActions>(this);
  if (CommandListUpdater::instanse == commandUpdater.get()) CommandListUpdater::instanse = nullptr;
}

void StageManager::Start() {
  GameSettings& settings = Settings();
  settings.isGameStarted = false;
  // The framework's sound switch silences the player too.
  if (platform::FrameworkStore* store = FrameworkPrefs::Find(GetApp()))
    if (Sound* player = TableSound::Player(GetApp())) player->SetSoundsSwitch(SoundSwitches::SoundsOn(*store));
  viewer = StageView::instance();
  continueMode_ = ContinueModeGame::instance();
  GetApp().GetTime().SetTargetFrameRate(45);
  const platform::Screen& screen = GetApp().GetScreen();
  float w = static_cast<float>(screen.Width());
  float h = static_cast<float>(screen.Height());
  float ratio = screen.IsPortrait() ? h / w : w / h;
  PuedoMostrarBanner = false;
  platform::Log::Info("------------------------------RATIO:" + std::to_string(ratio));
  PuedoMostrarBanner = static_cast<double>(ratio) >= 1.4;
}

void StageManager::OnNewGame() {
  if (!viewer) viewer = StageView::instance();
  if (!viewer) return;
  // Whatever was still playing on the old table (a solution replay, auto-complete) ends with it:
  // its remaining steps belong to the old deal.
  if (solutionRunning_ || autoCompleteRunning_) ResetActivity();
  hud.StopDance();
  viewer->UnblinkAll();
  if (auto* view = View()) view->RemoveCards();
  StartRoutine(InitGenegal());
}

std::optional<ManagerLogic::Modes> StageManager::ResumedModes() const {
  if (!continueMode_ || !continueMode_->ResumePending()) return std::nullopt;
  const SavedDeal& deal = continueMode_->savedDeal;
  // A saved game of an older version without its modes is played in those of the settings.
  ManagerLogic::Modes modes = ManagerLogic::ModesOf(Settings());
  if (deal.draw > 0) modes.oneCard = deal.draw == 1;
  if (deal.scoring >= 0) modes.scoring = deal.scoring;
  return modes;
}

platform::Routine StageManager::InitGenegal() {
  co_await platform::EndOfFrame();
  // The modes of this game are taken now and hold until the next deal.
  const std::optional<ManagerLogic::Modes> resumed = ResumedModes();
  pendingModes_ = resumed ? *resumed : ManagerLogic::ModesOf(Settings());
  // The stock recycles belong to the game: a resumed one has its own, a fresh one none yet.
  Settings().countDeckTurn = resumed ? continueMode_->savedDeal.countDeckTurn : 0;
  InitSolitaire();
  hud.ResetStatusBars();
  managerLogic->InitScoring(pendingModes_);
  if (managerLogic->IsStandard()) {
    hud.SetScore(0);
    hud.SetTime(0);
    hud.SetMove(0);
  }
  hud.SetBarsVisibility(Settings());
  commandBuilder = std::make_unique<ManagerUtils::CommandBuilder>(*solitaire, *this, *viewer,
                                                                  continueMode_ ? continueMode_->Gate() : nullptr,
                                                                  [this] { return managerLogic->IsStandard(); });
  InitViewer();
  if (CardItemsDeck* deck = CardItemsDeck::instance())
    deck->SetDeckImage(managerLogic->IsStandard() ? true : managerLogic->HasDeckTurn());
  // A deal during play is saved at once (the start's first deal is saved when the start is done,
  // since a saved game may still be on its way to the table until then). A resume is the saved game
  // itself, laid out and ready by now: saving it as a fresh deal would forget its steps.
  if (!resumed && continueMode_ && continueMode_->LoadSuccess()) SaveDealtGame();
}

namespace {

// A solvable deal made and solved here, in the deal list's form (card line, solution line), for when
// the app's deal lists are missing, empty or damaged: the table stays playable and the solution
// control keeps working. Random deals are solved about half the time in draw one and one time in
// twelve in draw three, at a few thousand attempts a second, so this costs milliseconds.
std::array<std::string, 2> MakeDeal(bool isOneCardSet, std::uint64_t seed) {
  platform::Log::Error("The deal list holds no usable deal; a deal is made and solved on the spot");
  DealMaker maker(isOneCardSet, seed);
  DealMaker::Attempt attempt = maker.Next();
  for (int tries = 1; !attempt.solved && tries < 1000; ++tries) attempt = maker.Next();
  // Without a solution after that many tries (never seen), the last deal is played without one.
  if (!attempt.solved) return {CalendarParser::DeckFormat(Data().CreateTotalDeck()), ""};
  return {CalendarParser::DeckFormat(attempt.deal), CalendarParser::SolutionCommandsFormat(attempt.solution)};
}

// Reads a deal in the deal list's form into `deck` and `solution`, both left untouched unless the
// whole deal reads: the card line a full deal by the table's rules (52 distinct cards with ids 1 … 52,
// face up only the seven tops of the tableau), the solution line steps of three numbers. Else false
// with the reason in `why`: such a deal is never dealt.
bool ReadDeal(const std::array<std::string, 2>& deal, CardList& deck, std::vector<ContractCommand>& solution,
              std::string& why) {
  try {
    CardList cards = CalendarParser::DeckParse(deal[0]);
    CalendarParser::CheckDeck(cards);
    std::vector<ContractCommand> steps = CalendarParser::SolutionCommandsParse(deal[1]);
    deck = std::move(cards);
    solution = std::move(steps);
    return true;
  } catch (const FormatError& error) {
    why = error.what();
    return false;
  }
}

}  // namespace

void StageManager::InitSolitaire() {
  GameSettings& settings = Settings();
  platform::App& app = GetApp();
  CardList deck;
  std::vector<ContractCommand> solution;
  std::string why;
  bool dealt = false;
  if (!settings.calendarData[0].empty()) {
    dealt = ReadDeal(settings.calendarData, deck, solution, why);
    if (!dealt) {
      platform::Log::Warning("The deal record does not parse (" + why + "); a new deal is drawn");
      settings.calendarData = {"", ""};
    }
  }
  if (!dealt) {
    auto one = settings.textAssetOneCard ? settings.textAssetOneCard
                                         : app.GetResources().Load<TextAsset>(SettingsResources::DEALS_ONE_CARD);
    auto three = settings.textAssetThreeCards
                     ? settings.textAssetThreeCards
                     : app.GetResources().Load<TextAsset>(SettingsResources::DEALS_THREE_CARDS);
    std::uint64_t seed = app.HasDevice() ? app.GetDevice().GetRandom().Next() : 0;
    SolutionAsset asset(pendingModes_.oneCard, one ? one->text : "", three ? three->text : "", seed);
    // A drawn deal that breaks the table's rules is passed over for the next one of the list (the
    // list read round from there, at most once), so the table always shows what the engine holds.
    const int count = asset.Count();
    const int drawn = count > 0 ? asset.DrawIndex() : 0;
    for (int i = 0; i < count && !dealt; ++i) {
      const int k = (drawn + i) % count;
      std::array<std::string, 2> candidate = asset.GetAt(k);
      std::string problem;
      if (ReadDeal(candidate, deck, solution, problem)) {
        settings.calendarData = std::move(candidate);
        dealt = true;
      } else if (i == 0) {
        platform::Log::Warning("Deal " + std::to_string(k + 1) + " of the deal list cannot be dealt (" + problem +
                               "); the next good deal of the list is dealt");
      }
    }
    if (!dealt) {
      // The list gave nothing that can be dealt: a deal made here keeps the table playable.
      settings.calendarData = MakeDeal(pendingModes_.oneCard, seed);
      ReadDeal(settings.calendarData, deck, solution, why);
    }
    // A saved layout belongs to another deal now: it must never be resumed on this one.
    if (!continueMode_ || !continueMode_->HasDataInMatch()) {
      PlayerPrefAPI prefs = PlayerPrefAPI::Current();
      if (!prefs.LoadDataInMatch().empty()) prefs.SaveDataInMatch("");
    }
  }
  DailyChallenge::OnDeal(settings);
  PlayerPrefAPI::Current().Set();
  currentDeal_ = settings.calendarData;
  // The rules' random choices (a tapped card's place among equal ones, the order of hints) repeat
  // with the device's seed, like every other random source of the app.
  solitaire = app.HasDevice() ? std::make_unique<Solitaire>(deck, solution, app.GetDevice().GetRandom().DeriveSeed())
                              : std::make_unique<Solitaire>(deck, solution);
  solitaire->SetLayout(viewer);
}

void StageManager::InitViewer() {
  ConstantContainer ids = solitaire->GetStackHolderId();
  viewer->Init(ids.NULL_CARD(), ids.DECK_STACK_HOLDER(), ids.FOUNDATION_STACK_HOLDER(), ids.TABLEAU_STACK_HOLDER(),
               solitaire->GetStartingCards(), dealContract);
}

void StageManager::OnRestartGame() {
  if (!solitaire || !viewer) return;
  hud.StopDance();
  managerLogic->RestartScoring();
  // The same deal again, without the recycles made in it (saved with the restarted deal).
  Settings().countDeckTurn = 0;
  hud.ResetStatusBars();
  hud.SetScore(managerLogic->score);
  hud.SetTime(0);
  hud.SetMove(0);
  solitaire->Restart();
  if (auto* view = View()) view->ResetView();
  hud.SetSolutionLayout(false);
  viewer->Restart(solitaire->GetStartingCardsId(), nullptr);
  if (CardItemsDeck* deck = CardItemsDeck::instance())
    deck->SetDeckImage(managerLogic->IsStandard() ? true : managerLogic->HasDeckTurn());
}

void StageManager::Update() {
  savesGame_ = continueMode_ && continueMode_->LoadSuccess();
  UpdateWinnability();
  if (commandUpdater) commandUpdater->OnFrame(static_cast<int>(GetApp().GetTime().FrameCount()));
  // A list being played steps on frame counts: the loop keeps running frames while it plays.
  if (commandUpdater && commandUpdater->is_hints_anim && !commandUpdater->pause) GetApp().GetTime().WakeWithinUs(0);
  if (continueMode_ && continueMode_->LoadSuccess()) StorageNotice::ShowIfDue(GetApp());
  if (!solitaire || !Settings().isGameStarted || managerLogic->isGameWin) return;
  managerLogic->UpdateClock(GetApp().GetTime().DeltaUs(), [this] {
    if (!HasHint() || !viewer) return false;
    viewer->BlinkCard(GetRandomHint());
    return true;
  });
  // The window loop sleeps until the clock's next change.
  if (const std::int64_t next = managerLogic->NextClockChangeUs(); next >= 0) GetApp().GetTime().WakeWithinUs(next);
  CheckFinihUpdate();
}

void StageManager::CheckFinihUpdate() {
  if (managerLogic->isAllowAutoComplete && solitaire->IsCommunityHasAllOpenCard()) {
    managerLogic->isAllowAutoComplete = false;
    // Asked again when the delay ends: a table being dealt (its tableau still empty) or changed in the
    // meantime offers nothing, and the check starts over.
    StartRoutine(RunAfter(
        [this] {
          if (IsRuleAprooveAutoComplete() && !(View() && View()->IsBusy())) {
            hud.VisibleButtonComplete(true);
          } else {
            managerLogic->isAllowAutoComplete = true;
          }
        },
        END_DELAY));
  }
  // The win is recorded with the placement that completes the table (SaveCommit), once its last card
  // has landed; this catches a completing placement that committed no save.
  if (managerLogic->isAllowFinish && solitaire->IsComplete() && View() && !View()->AnyCardAnimating()) RecordWin();
}

platform::Routine StageManager::RunAfter(std::function<void()> runnable, double seconds) {
  co_await platform::WaitSeconds(seconds);
  if (runnable) runnable();
}

bool StageManager::IsRuleAprooveAutoComplete() const { return solitaire && solitaire->IsCommunityHasAllOpenCard(); }

void StageManager::VisibleButtonComplete() { StartRoutine(VisibleButtonCompleteRoutine()); }

platform::Routine StageManager::VisibleButtonCompleteRoutine() {
  co_await platform::WaitSeconds(0.7);
  if (!IsRuleAprooveAutoComplete()) {
    hud.VisibleButtonComplete(false);
    managerLogic->isAllowAutoComplete = true;
  }
}

void StageManager::ResetAllowAutoComplete(bool allow) { managerLogic->isAllowAutoComplete = allow; }

void StageManager::AddStatusGame(int score, int timer, int move, bool counted) {
  managerLogic->SetBeginMove(move);
  managerLogic->SetBeginTimer(timer);
  managerLogic->score = score;
  hud.SetScore(score);
  // A resumed game counted as played when it began goes on as a started game and is not counted
  // again by the next action (which starts its clock again).
  if (counted) managerLogic->ResumeStarted();
}

void StageManager::OnComplete80() {
  if (!solitaire || !commandBuilder || !AcceptsInput()) return;
  CommandList commands =
      commandBuilder->ConvertContractCommandToICommand(solitaire->GetSolution(), managerLogic->IsOneCard());
  for (std::size_t i = 0; i + 5 < commands.size(); ++i) executor.Execute(commands[i], true);
}

SavedDeal StageManager::CurrentDeal() const {
  SavedDeal deal;
  deal.data1 = currentDeal_[0];
  deal.data2 = currentDeal_[1];
  if (solitaire) {
    for (int id = 1; id <= 52; ++id) {
      if (solitaire->GetThronCardMove(id)) deal.thron.push_back(id);
      if (solitaire->GetCommunityCardMove(id)) deal.community.push_back(id);
    }
  }
  if (managerLogic) {
    deal.draw = managerLogic->IsOneCard() ? 1 : 3;
    deal.scoring = managerLogic->GameModes().scoring;
  }
  deal.countDeckTurn = Settings().countDeckTurn;
  return deal;
}

void StageManager::SaveCommit() {
  if (!continueMode_ || !continueMode_->LoadSuccess() || !Settings().isGameStarted || managerLogic->isGameWin) return;
  platform::KeyValueStore::Transaction write(GameStore::Of(GetApp()));
  if (managerLogic->isAllowFinish && solitaire && solitaire->IsComplete()) {
    RecordWin();
  } else {
    continueMode_->SaveDataCardInMatch(false);
    continueMode_->SaveTimeAndMove(managerLogic->moves, managerLogic->TimerWholeSeconds(), managerLogic->score);
  }
  tableIsReplay_ = false;
  // A failed write leaves the last complete saved game in the store; the next placement writes the
  // whole state again.
  if (!write.Commit()) StorageNotice::WriteFailed(GetApp());
}

void StageManager::SaveDealtGame() {
  if (!continueMode_ || !solitaire) return;
  // The engine's dealt piles in the saved layout's form and order: tableau, foundations, the stock
  // bottom to top (the engine's Deck pile lists it from its top), the empty waste.
  std::map<int, std::vector<std::pair<int, bool>>> piles;
  for (const auto& [holder, cards] : EnginePiles()) piles[holder] = cards;
  std::vector<DataCardResumeGroup> layout;
  auto add = [&layout](int id, const std::vector<std::pair<int, bool>>& cards) {
    DataCardResumeGroup group;
    group.id = id;
    for (const auto& [card, open] : cards) group.dataCardResumes.push_back({card, 0, 0, open});
    layout.push_back(std::move(group));
  };
  for (int holder : Data::COMMUNITY_PIVOTS) add(holder, piles[holder]);
  for (int holder : Data::THRON_PIVOTS) add(holder, piles[holder]);
  const auto& deck = piles[Data::DECK_PIVOT];
  add(Data::DECK_PIVOT, std::vector<std::pair<int, bool>>(deck.rbegin(), deck.rend()));
  add(-300, {});
  continueMode_->SaveDealtLayout(layout, CurrentDeal());
  tableIsReplay_ = false;
}

}  // namespace solitaire
