#pragma once
// Judges on one worker thread whether the table can still be won, without ever holding up a frame.
// The main thread asks with Request after a move (the table is copied); a request cancels the
// judgement still running. The worker searches with a time budget (ProofSolver) and leaves its answer
// in a hand-over slot; the main thread collects it with Poll, once a frame, which never waits for the
// worker. Only the answer to the newest request is shown: "Winnable", "Cannot be won", or nothing
// while it is undecided, still running, or when the judgement failed (a failure is logged once, when
// polled).

#include "engine/Data.h"
#include "engine/ProofSolver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace solitaire {

class WinnabilityJudge {
 public:
  enum class Shown { Nothing, Winnable, CannotBeWon };

  struct Judgement {
    std::uint64_t request = 0;  // the number Request returned
    ProofSolver::Verdict verdict = ProofSolver::Verdict::Undecided;
    double milliseconds = 0;
    std::string position;  // what was judged, as the table's card ids pile by pile
    std::string error;     // why the judgement failed (the verdict is then Undecided)
  };

  // The search the worker runs; the default is a ProofSolver of `tableBytes` made on the worker.
  using Search = std::function<ProofSolver::Result(const ProofSolver::Position&, const ProofSolver::Options&)>;

  static constexpr std::int64_t DEFAULT_BUDGET_MS = 2000;

  explicit WinnabilityJudge(std::int64_t budgetMs = DEFAULT_BUDGET_MS,
                            std::size_t tableBytes = ProofSolver::DEFAULT_TABLE_BYTES, Search search = {});
  ~WinnabilityJudge();  // cancels the running judgement and joins the worker
  WinnabilityJudge(const WinnabilityJudge&) = delete;
  WinnabilityJudge& operator=(const WinnabilityJudge&) = delete;

  // Main thread: judge this table (draw one or three; recycles left, ProofSolver::UNLIMITED_RECYCLES
  // for none counted). Cancels the judgement running. Returns the request's number.
  std::uint64_t Request(const Data::HolderArray& table, bool isOneCardSet, int recyclesLeft);
  // Main thread, once a frame: the newest judgement finished since the last poll, if any. Never waits:
  // when the worker is handing an answer over at that very moment, the next frame collects it.
  std::optional<Judgement> Poll();
  // What the indicator shows for the newest request (as of the last poll).
  Shown Current() const { return shown; }
  static const char* Text(Shown shown);  // "Winnable", "Cannot be won", ""

 private:
  struct Job {
    std::uint64_t request = 0;
    ProofSolver::Position position;
    ProofSolver::Options options;
    std::string text;
  };

  void Work();

  std::int64_t budgetMs_;
  std::size_t tableBytes_;
  Search search;

  std::mutex mutex_;  // guards pending, ready, stopping
  std::condition_variable wake;
  std::optional<Job> pending;      // the newest request not yet taken by the worker
  std::optional<Judgement> ready;  // the newest answer not yet polled
  bool stopping_ = false;
  std::atomic<bool> cancel{false};       // set to stop the running search
  std::atomic<std::uint64_t> latest{0};  // the newest request's number

  // Main thread only.
  std::uint64_t nextRequest_ = 0;
  Shown shown = Shown::Nothing;
  std::optional<Judgement> refused;  // a table that could not be judged at all, reported by Poll

  std::thread worker;  // last: started once everything above exists (none where threads cannot be had)
};

}  // namespace solitaire
