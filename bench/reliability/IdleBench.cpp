// One frame of the table scene at rest, headless (no drawing): a dealt table, no input, the clock
// running after the first move. bench_table covers the deal, a drag, the start and the save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/HeadlessSession.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/reliability/HarnessOptions.h"

namespace {

void BM_TableFrameIdle(benchmark::State& state) {
  std::ostringstream out;
  // Started as the reliability runners start the app: straight to the table.
  solitaire::SessionOptions options =
      reliability::SessionOptionsFor(std::filesystem::temp_directory_path() / "solitaire-bench-idle", 5);
  std::filesystem::remove_all(options.dataDir);
  auto session = std::make_unique<solitaire::HeadlessSession>(options, out, out);
  // Dealt, then one stock tap so the clock and the penalty alarm run as in a game in progress.
  platform::Driver& driver = session->GetDriver();
  driver.Execute("wait 2.5");
  if (driver.Execute("tap-card -100") == platform::Driver::Outcome::Failed) {
    state.SkipWithError("no dealt table to measure");
    return;
  }
  driver.Execute("wait 1");
  for (auto _ : state) session->Loop().StepFrame();
  state.counters["frames"] = static_cast<double>(state.iterations());
  session.reset();
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_TableFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
