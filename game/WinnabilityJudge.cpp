#include "game/WinnabilityJudge.h"

#include "platform/core/ThreadPriority.h"

#include "platform/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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

// The searches on one worker thread of this process, cancelled through the solver's cancel flag.
class ThreadBackend final : public WinnabilityJudge::Backend {
 public:
  ThreadBackend(std::size_t tableBytes, WinnabilityJudge::Search search)
      : tableBytes_(tableBytes), search_(std::move(search)) {
    worker_ = std::thread([this] { Work(); });  // throws std::system_error where threads cannot be had
  }

  ~ThreadBackend() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      cancel_.store(true);
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void Start(WinnabilityJudge::Job job) override {
    latest_.store(job.request);
    job.options.cancel = &cancel_;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cancel_.store(true);  // the running search stops at its next check
      pending_ = std::move(job);
    }
    wake_.notify_one();
  }

  void Cancel() override {
    std::lock_guard<std::mutex> lock(mutex_);
    latest_.store(0);  // whatever is running answers a table no longer asked about
    cancel_.store(true);
    pending_.reset();
  }

  std::optional<WinnabilityJudge::Judgement> Collect() override {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !ready_) return std::nullopt;
    std::optional<WinnabilityJudge::Judgement> got = std::move(ready_);
    ready_.reset();
    return got;
  }

 private:
  void Work() {
    // The search takes only the time the frame and everything else leave over.
    platform::RunCallingThreadWhenIdle();
    std::unique_ptr<ProofSolver> solver;
    for (;;) {
      WinnabilityJudge::Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
        if (stopping_) return;
        job = std::move(*pending_);
        pending_.reset();
        cancel_.store(false);  // this is the newest request: nothing newer has cancelled it yet
      }
      WinnabilityJudge::Judgement judgement;
      judgement.request = job.request;
      judgement.position = std::move(job.text);
      try {
        ProofSolver::Result result;
        if (search_) {
          result = search_(job.position, job.options);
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
      if (job.request == latest_.load()) ready_ = std::move(judgement);  // a stale answer is dropped
      // The solver's table is large (megabytes) and a table is judged only after a move: it is made
      // again for the next judgement instead of being held while the player thinks.
      if (!pending_) solver.reset();
    }
  }

  std::size_t tableBytes_;
  WinnabilityJudge::Search search_;

  std::mutex mutex_;  // guards pending_, ready_, stopping_
  std::condition_variable wake_;
  std::optional<WinnabilityJudge::Job> pending_;      // the newest job not yet taken by the worker
  std::optional<WinnabilityJudge::Judgement> ready_;  // the newest answer not yet collected
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};       // set to stop the running search
  std::atomic<std::uint64_t> latest_{0};  // the newest job's request number

  std::thread worker_;  // last: started once everything above exists
};

}  // namespace

std::unique_ptr<WinnabilityJudge::Backend> WinnabilityJudge::Threaded(std::size_t tableBytes, Search search) {
  try {
    return std::make_unique<ThreadBackend>(tableBytes, std::move(search));
  } catch (const std::system_error& error) {
    platform::Log::Warning(std::string("WinnabilityJudge: no worker thread (") + error.what() +
                           "); tables are not judged");
    return nullptr;
  }
}

#ifndef SOLITAIRE_JUDGE_PAGE_WORKER
// Only the web page's build has the page worker (WinnabilityJudgePage.cpp).
std::unique_ptr<WinnabilityJudge::Backend> WinnabilityJudge::PageWorker(std::size_t) { return nullptr; }
#endif

WinnabilityJudge::WinnabilityJudge(std::int64_t budget, std::size_t bytes, Search given) : budgetMs_(budget) {
#ifdef SOLITAIRE_JUDGE_PAGE_WORKER
  // The page has no threads: its Web Worker runs the solver (a test's own search cannot go there).
  (void)given;
  backend_ = PageWorker(bytes);
#else
  backend_ = Threaded(bytes, std::move(given));
#endif
}

WinnabilityJudge::~WinnabilityJudge() = default;  // the back end cancels and stops its worker

std::uint64_t WinnabilityJudge::Request(const Data::HolderArray& table, bool isOneCardSet, int recyclesLeft) {
  std::uint64_t request = ++nextRequest_;
  shown = Shown::Nothing;
  Job job;
  job.request = request;
  job.text = Describe(table);
  job.options.isOneCardSet = isOneCardSet;
  job.options.recyclesLeft = recyclesLeft;
  job.options.timeBudgetMs = budgetMs_;
  try {
    job.position = ProofSolver::FromTable(table);
  } catch (const std::exception& error) {
    // Nothing to search: the running judgement is stale all the same.
    if (backend_) backend_->Cancel();
    Judgement judgement;
    judgement.request = request;
    judgement.position = job.text;
    judgement.error = error.what();
    refused = std::move(judgement);
    return request;
  }
  if (backend_) backend_->Start(std::move(job));
  return request;
}

std::optional<WinnabilityJudge::Judgement> WinnabilityJudge::Poll() {
  std::optional<Judgement> got;
  if (refused) {
    got = std::move(refused);
    refused.reset();
  } else {
    if (!backend_) return std::nullopt;
    got = backend_->Collect();
    if (!got) return std::nullopt;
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

}  // namespace solitaire
