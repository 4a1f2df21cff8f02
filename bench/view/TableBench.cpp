// The table scene's costs, headless (the software renderer is not attached, so drawing is excluded):
// one frame during the deal, during a drag, during a window drag and on an orientation flip, the start of the app up to
// the first dealt, playable frame, and the save after a committed placement.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/HeadlessSession.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/headless/HeadlessLoop.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace {

using solitaire::HeadlessSession;

std::filesystem::path Folder(const char* name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / (std::string("solitaire-bench-") + name);
  std::filesystem::remove_all(dir);
  return dir;
}

std::unique_ptr<HeadlessSession> Session(const char* name, std::ostringstream& out) {
  solitaire::SessionOptions options;
  options.dataDir = Folder(name);
  options.seed = 5;
  options.writeLogFile = false;
  // The table itself, without the start-up scenes (measured on their own in bench/app).
  options.firstScene = "Stage";
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  return std::make_unique<HeadlessSession>(options, out, out);
}

solitaire::SolitaireStageViewHelperClass& View(HeadlessSession& s) {
  return *s.GetApp().Instances().Find<solitaire::SolitaireStageViewHelperClass>();
}
solitaire::StageManager& Manager(HeadlessSession& s) { return *s.GetApp().Instances().Find<solitaire::StageManager>(); }

void BM_TableFrameDuringDeal(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("deal", out);
  session->Loop().RunFrames(150);
  for (auto _ : state) {
    if (!View(*session).IsDealing()) {
      state.PauseTiming();
      Manager(*session).OnRestartGame();
      session->Loop().StepFrame();
      state.ResumeTiming();
    }
    session->Loop().StepFrame();
  }
}
BENCHMARK(BM_TableFrameDuringDeal)->Unit(benchmark::kMicrosecond);

void BM_TableFrameDuringDrag(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("drag", out);
  session->Loop().RunFrames(150);
  platform::App& app = session->GetApp();
  // The top card of the last tableau pile, dragged in circles without letting go.
  solitaire::CardItem* card = View(*session).tableuStacks[6]->getChildestCard();
  platform::Vec2 start = card->GetNode().WorldPosition();
  app.GetInput().PushPointerDown(start);
  session->Loop().StepFrame();
  int step = 0;
  for (auto _ : state) {
    float dx = static_cast<float>((step++ % 40) * 10);
    app.GetInput().PushPointerMove({start.x - dx, start.y + dx});
    session->Loop().StepFrame();
  }
  app.GetInput().PushPointerUp(start);
  session->Loop().StepFrame();
}
BENCHMARK(BM_TableFrameDuringDrag)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame on which the table is dealt and takes input (the game time the
// deal and the readiness wait cover runs as fast as the frames do).
// One frame of the table at rest, with the winnability note on (the table's key is compared with the
// judged one, the judge polled) and off (range 0): the note's cost per frame.
void BM_TableFrameAtRest(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session(state.range(0) ? "rest-note" : "rest", out);
  solitaire::GameSettings::Instance(session->GetApp()).isWinnabilitySet = state.range(0) != 0;
  session->Loop().RunFrames(150);
  for (auto _ : state) session->Loop().StepFrame();
}
BENCHMARK(BM_TableFrameAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Frames while the judge searches on its thread: each judgement is started again as soon as it ends
// (the note switched off and on, outside the timing), so every timed frame polls a running search.
void BM_TableFrameWhileJudging(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("judging", out);
  solitaire::GameSettings& settings = solitaire::GameSettings::Instance(session->GetApp());
  // Three cards a draw and no turn of the stock: positions whose search runs longest.
  settings.isOneCardSet = false;
  session->Loop().RunFrames(150);
  for (auto _ : state) {
    if (Manager(*session).WinnabilityState() != "running") {
      state.PauseTiming();
      settings.isWinnabilitySet = false;
      session->Loop().StepFrame();
      settings.isWinnabilitySet = true;
      session->Loop().StepFrame();
      state.ResumeTiming();
    }
    session->Loop().StepFrame();
  }
}
BENCHMARK(BM_TableFrameWhileJudging)->Unit(benchmark::kMicrosecond);

// A window being dragged bigger and smaller: a new screen size every frame, so every frame lays the
// table out again for the new size (the orientation stays: the drag stays landscape).
void BM_TableFrameDuringWindowDrag(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("window-drag", out);
  platform::Screen& screen = session->GetApp().GetScreen();
  screen.SetSize(1920, 1080);
  session->Loop().RunFrames(150);
  int step = 0;
  for (auto _ : state) {
    int d = (step++ % 40) * 8;
    screen.SetSize(1600 + d, 1000 + d / 4);
    session->Loop().StepFrame();
  }
}
BENCHMARK(BM_TableFrameDuringWindowDrag)->Unit(benchmark::kMicrosecond);

// A flip across orientations after the quiet second: the frame that applies the new orientation and
// lays the table out for it.
void BM_TableFlipFrame(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("flip", out);
  platform::Screen& screen = session->GetApp().GetScreen();
  session->Loop().RunFrames(150);
  bool portrait = true;
  for (auto _ : state) {
    state.PauseTiming();
    session->Loop().RunFrames(50);  // past the quiet second
    portrait = !portrait;
    screen.SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
    state.ResumeTiming();
    session->Loop().StepFrame();
  }
}
BENCHMARK(BM_TableFlipFrame)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstPlayableFrame(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    std::ostringstream out;
    state.PauseTiming();
    solitaire::SessionOptions options;
    options.dataDir = Folder(("start" + std::to_string(n++ % 4)).c_str());
    options.seed = 5;
    options.writeLogFile = false;
    options.firstScene = "Stage";
    options.noLogo = true;
    options.consentRegion = platform::ConsentRegionOverride::Outside;
    state.ResumeTiming();
    auto session = std::make_unique<HeadlessSession>(options, out, out);
    for (int frame = 0; frame < 400; ++frame) {
      session->Loop().StepFrame();
      auto* manager = session->GetApp().Instances().Find<solitaire::StageManager>();
      if (manager && manager->AcceptsInput()) break;
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SaveAfterCommittedPlacement(benchmark::State& state) {
  std::ostringstream out;
  auto session = Session("save", out);
  session->Loop().RunFrames(150);
  solitaire::GameSettings::Instance(session->GetApp()).isGameStarted = true;
  View(*session).isNewGame = false;
  for (auto _ : state) Manager(*session).SaveCommit();
}
BENCHMARK(BM_SaveAfterCommittedPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
