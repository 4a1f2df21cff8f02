// Speed of the rules engine: the solver on random deals, the per-call cost of the locator, moves,
// the drop rule, hints and the stock test, and the replay of one stored solution.
//
//   bench_engine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "engine/Data.h"
#include "engine/DealMaker.h"
#include "engine/Logic.h"
#include "engine/Solver.h"
#include "tools/DealVerifier.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace solitaire {
namespace {

using State = ContractCommand::State;

// Plays steps on a table state as the game's replay does.
void Play(Data& data, const std::vector<ContractCommand>& steps, std::size_t count) {
  for (std::size_t i = 0; i < count && i < steps.size(); ++i) {
    const ContractCommand& step = steps[i];
    switch (step.action) {
      case State::Move: data.Move(step.idFrom, step.idTo); break;
      case State::TurnCard: data.TurnCard(step.idFrom); break;
      case State::ReverseDeck: data.ReverseDeck(false); break;
      default:
        for (int d = 0; d < step.DrawCount(); ++d) data.GetNextDeckCard();
    }
  }
}

// Copies of the cards (a dealt Deck pile adopts the card objects it is given).
CardList Copies(const CardList& cards) {
  CardList copies;
  for (const CardPtr& card : cards) copies.push_back(card->Copy());
  return copies;
}

// A solved draw-one deal from a fixed seed.
const DealMaker::Attempt& SolvedDeal() {
  static const DealMaker::Attempt attempt = [] {
    DealMaker maker(true, 2024);
    DealMaker::Attempt made;
    do made = maker.Next();
    while (!made.solved);
    return made;
  }();
  return attempt;
}

// Tables part-way through the solved deal (after 1/4, 1/2 and 3/4 of its steps).
std::vector<std::shared_ptr<Data>> MidGameTables() {
  std::vector<std::shared_ptr<Data>> tables;
  const DealMaker::Attempt& deal = SolvedDeal();
  for (std::size_t quarter = 1; quarter <= 3; ++quarter) {
    auto data = std::make_shared<Data>(Copies(deal.deal));
    Play(*data, deal.solution, deal.solution.size() * quarter / 4);
    tables.push_back(data);
  }
  return tables;
}

void Solve(benchmark::State& state, bool oneCardSet) {
  Utils seeds(oneCardSet ? 1 : 3);
  std::int64_t solved = 0;
  for (auto _ : state) {
    Data deal{Utils(seeds.NextSeed())};
    Solver solver(deal, oneCardSet, false, seeds.NextSeed());
    solved += solver.SolveAndBuild() ? 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());  // items per second = deals per second
  state.counters["solved"] = benchmark::Counter(static_cast<double>(solved) / static_cast<double>(state.iterations()));
}

void BM_SolveDrawOne(benchmark::State& state) { Solve(state, true); }
void BM_SolveDrawThree(benchmark::State& state) { Solve(state, false); }

void BM_IdAnalizator(benchmark::State& state) {
  auto tables = MidGameTables();
  const Data& data = *tables[1];
  int id = 0;
  for (auto _ : state) {
    id = id % 56 + 1;  // the 52 cards and four foundation holders
    benchmark::DoNotOptimize(data.IdAnalizator(id <= 52 ? id : -100 - (id - 52)));
  }
}

void BM_Move(benchmark::State& state) {
  auto tables = MidGameTables();
  Data& data = *tables[1];
  // Moves the top card of tableau pile 0 to pile 1 and back, one Move per iteration.
  int card = data.Holder()[Data::COMMUNITY_MIN_INDEX].element.back()->id;
  bool there = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.Move(card, there ? -105 : -106));
    there = !there;
  }
}

void BM_CanAttach(benchmark::State& state) {
  auto tables = MidGameTables();
  Logic logic(tables[1], 1);
  std::vector<int> targets = {-101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    const CardList& pile = tables[1]->Holder()[c].element;
    if (!pile.empty()) targets.push_back(pile.back()->id);
  }
  std::size_t i = 0;
  int from = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(logic.CanAttach(from, targets[i]));
    if (++i == targets.size()) {
      i = 0;
      from = from % 52 + 1;
    }
  }
}

void BM_GetHints(benchmark::State& state) {
  auto tables = MidGameTables();
  std::vector<Logic> logics;
  for (const auto& table : tables) logics.emplace_back(table, 1);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(logics[i].GetHints());
    i = (i + 1) % logics.size();
  }
}

void HasHintInDeck(benchmark::State& state, bool oneCardSet) {
  auto data = std::make_shared<Data>(Copies(SolvedDeal().deal));  // the deal: 24 cards in the stock
  Logic logic(data, 1);
  for (auto _ : state) benchmark::DoNotOptimize(logic.HasHintInDeck(oneCardSet));
}

void BM_HasHintInDeckDrawOne(benchmark::State& state) { HasHintInDeck(state, true); }
void BM_HasHintInDeckDrawThree(benchmark::State& state) { HasHintInDeck(state, false); }

void BM_ReplaySolution(benchmark::State& state) {
  const DealMaker::Attempt& deal = SolvedDeal();
  for (auto _ : state) {
    Data data(Copies(deal.deal));
    Play(data, deal.solution, deal.solution.size());
    benchmark::DoNotOptimize(data.GetCountElementsInHolder(Data::THRON_MIN_INDEX));
  }
  state.counters["steps"] = static_cast<double>(deal.solution.size());
}

void BM_VerifySolution(benchmark::State& state) {
  const DealMaker::Attempt& deal = SolvedDeal();
  for (auto _ : state) benchmark::DoNotOptimize(DealVerifier::Verify(deal.deal, deal.solution, true));
}

BENCHMARK(BM_SolveDrawOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveDrawThree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdAnalizator);
BENCHMARK(BM_Move);
BENCHMARK(BM_CanAttach);
BENCHMARK(BM_GetHints);
BENCHMARK(BM_HasHintInDeckDrawOne);
BENCHMARK(BM_HasHintInDeckDrawThree);
BENCHMARK(BM_ReplaySolution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerifySolution)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace solitaire

BENCHMARK_MAIN();
