#pragma once
// Judges away from the frame whether the table can still be won, without ever holding up a frame.
// The main thread asks with Request after a move (the table is copied); a request cancels the
// judgement still running. The search (ProofSolver, with a time budget) runs where the platform can
// run it beside the frame: on a worker thread of this process, or, on the web page (built without
// threads), in a Web Worker of its own (the solver alone, built as a second small module; see
// WinnabilityJudgePage.cpp). The answer waits in a hand-over slot; the main thread collects it with
// Poll, once a frame, which never waits for the search. Only the answer to the newest request is
// shown: "Winnable", "Cannot be won", or nothing while it is undecided, still running, or when the
// judgement failed (a failure is logged once, when polled).

#include "engine/Data.h"
#include "engine/ProofSolver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

  // The search the worker thread runs; the default is a ProofSolver of `tableBytes` made on the worker.
  // (The page's worker always runs a ProofSolver of `tableBytes`.)
  using Search = std::function<ProofSolver::Result(const ProofSolver::Position&, const ProofSolver::Options&)>;

  static constexpr std::int64_t DEFAULT_BUDGET_MS = 2000;

  explicit WinnabilityJudge(std::int64_t budgetMs = DEFAULT_BUDGET_MS,
                            std::size_t tableBytes = ProofSolver::DEFAULT_TABLE_BYTES, Search search = {});
  ~WinnabilityJudge();  // cancels the running judgement and stops the worker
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

  // One table to judge, as the back ends get it.
  struct Job {
    std::uint64_t request = 0;
    ProofSolver::Position position;
    ProofSolver::Options options;  // without a cancel flag: the back end brings its own
    std::string text;
  };
  // Where the searches run. Start hands over the newest job (the one running, if any, is cancelled
  // and its answer never comes); Collect returns the newest finished answer, never waiting.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual void Start(Job job) = 0;
    virtual void Cancel() = 0;
    virtual std::optional<Judgement> Collect() = 0;
  };

 private:
  // The back ends; each returns null (with a warning logged) where its platform cannot have it.
  static std::unique_ptr<Backend> Threaded(std::size_t tableBytes, Search search);
  static std::unique_ptr<Backend> PageWorker(std::size_t tableBytes);

  std::int64_t budgetMs_;
  std::unique_ptr<Backend> backend_;  // null where no search can run beside the frame

  // Main thread only.
  std::uint64_t nextRequest_ = 0;
  Shown shown = Shown::Nothing;
  std::optional<Judgement> refused;  // a table that could not be judged at all, reported by Poll
};

}  // namespace solitaire
