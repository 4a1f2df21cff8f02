#include "game/WinnabilityJudge.h"

#include "platform/core/ThreadPriority.h"

#include "platform/core/Log.h"

#include <exception>
#include <memory>
#include <system_error>

namespace solitaire {

namespace {

// The table as "pile: ids" groups, face-down cards marked with a "~".
std::string Describe(const Data::HolderArray& table) {
  std::string text;
  for (const Conteiner& pile : table) {
    if (!text.empty()) text += ' ';
    text += std::to_string(pile.id) + ":";
    for (std::size_t i = 0; i < pile.element.size(); ++i) {
      text += i == 0 ? "" : ",";
      if (!pile.element[i]->isOpened) text += '~';
      text += std::to_string(pile.element[i]->id);
    }
  }
  return text;
}

}  // namespace

WinnabilityJudge::WinnabilityJudge(std::int64_t budget, std::size_t bytes, Search given)
    : budgetMs_(budget), tableBytes_(bytes), search(std::move(given)) {
  try {
    worker = std::thread([this] { Work(); });
  } catch (const std::system_error& error) {
    // A build without threads (the web page): tables are not judged and the indicator stays empty.
    platform::Log::Warning(std::string("WinnabilityJudge: no worker thread (") + error.what() +
                           "); tables are not judged");
  }
}

WinnabilityJudge::~WinnabilityJudge() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    cancel.store(true);
  }
  wake.notify_all();
  if (worker.joinable()) worker.join();
}

std::uint64_t WinnabilityJudge::Request(const Data::HolderArray& table, bool isOneCardSet, int recyclesLeft) {
  std::uint64_t request = ++nextRequest_;
  latest.store(request);
  shown = Shown::Nothing;
  Job job;
  job.request = request;
  job.text = Describe(table);
  job.options.isOneCardSet = isOneCardSet;
  job.options.recyclesLeft = recyclesLeft;
  job.options.timeBudgetMs = budgetMs_;
  job.options.cancel = &cancel;
  try {
    job.position = ProofSolver::FromTable(table);
  } catch (const std::exception& error) {
    // Nothing to search: the running judgement is stale all the same.
    std::lock_guard<std::mutex> lock(mutex_);
    cancel.store(true);
    pending.reset();
    Judgement judgement;
    judgement.request = request;
    judgement.position = job.text;
    judgement.error = error.what();
    refused = std::move(judgement);
    return request;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancel.store(true);  // the running search stops at its next check
    pending = std::move(job);
  }
  wake.notify_one();
  return request;
}

std::optional<WinnabilityJudge::Judgement> WinnabilityJudge::Poll() {
  std::optional<Judgement> got;
  if (refused) {
    got = std::move(refused);
    refused.reset();
  } else {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !ready) return std::nullopt;
    got = std::move(ready);
    ready.reset();
  }
  if (got->request != nextRequest_) return std::nullopt;  // an answer to an older table
  if (!got->error.empty()) {
    platform::Log::Error("WinnabilityJudge: the judgement failed: " + got->error);
    shown = Shown::Nothing;
  } else if (got->verdict == ProofSolver::Verdict::Winnable) {
    shown = Shown::Winnable;
  } else if (got->verdict == ProofSolver::Verdict::NotWinnable) {
    shown = Shown::CannotBeWon;
  } else {
    shown = Shown::Nothing;
  }
  return got;
}

const char* WinnabilityJudge::Text(Shown value) {
  switch (value) {
    case Shown::Winnable: return "Winnable";
    case Shown::CannotBeWon: return "Cannot be won";
    case Shown::Nothing: return "";
  }
  return "";
}

void WinnabilityJudge::Work() {
  // The search takes only the time the frame and everything else leave over.
  platform::RunCallingThreadWhenIdle();
  std::unique_ptr<ProofSolver> solver;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake.wait(lock, [this] { return stopping_ || pending.has_value(); });
      if (stopping_) return;
      job = std::move(*pending);
      pending.reset();
      cancel.store(false);  // this is the newest request: nothing newer has cancelled it yet
    }
    Judgement judgement;
    judgement.request = job.request;
    judgement.position = std::move(job.text);
    try {
      ProofSolver::Result result;
      if (search) {
        result = search(job.position, job.options);
      } else {
        if (!solver) solver = std::make_unique<ProofSolver>(tableBytes_);
        result = solver->Solve(job.position, job.options);
      }
      judgement.verdict = result.verdict;
      judgement.milliseconds = result.milliseconds;
    } catch (const std::exception& error) {
      judgement.verdict = ProofSolver::Verdict::Undecided;
      judgement.error = error.what();
    } catch (...) {
      judgement.verdict = ProofSolver::Verdict::Undecided;
      judgement.error = "unknown error";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (job.request == latest.load()) ready = std::move(judgement);  // a stale answer is dropped
    // The solver's table is large (megabytes) and a table is judged only after a move: it is made
    // again for the next judgement instead of being held while the player thinks.
    if (!pending) solver.reset();
  }
}

}  // namespace solitaire
