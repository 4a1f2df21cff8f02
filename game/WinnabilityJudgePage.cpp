// The winnability judge's back end on the web page, which is built without threads: the solver runs in
// a Web Worker (solitaire-judge.js, WinnabilityJudgeWorker.cpp) beside the page's frames. A table goes
// to it as bytes and its answer comes back as a message the browser delivers between frames; the frame
// only posts and collects. A worker cannot see a cancel flag without shared memory, so a newer table
// ends the worker that is still searching and starts a fresh one (its module is in the browser's
// cache by then).
#include "game/WinnabilityJudge.h"
#include "game/WinnabilityJudgeWire.h"
#include "platform/core/Log.h"

#include <emscripten.h>

#include <exception>

namespace solitaire {

namespace {

constexpr const char* WORKER_SCRIPT = "solitaire-judge.js";

class PageWorkerBackend final : public WinnabilityJudge::Backend {
 public:
  explicit PageWorkerBackend(std::size_t tableBytes) : tableBytes_(tableBytes) {}
  ~PageWorkerBackend() override { Stop(); }
  PageWorkerBackend(const PageWorkerBackend&) = delete;
  PageWorkerBackend& operator=(const PageWorkerBackend&) = delete;

  void Start(WinnabilityJudge::Job job) override {
    if (running_ != 0) Stop();  // the search still running is ended with its worker
    if (worker_ < 0) worker_ = emscripten_create_worker(WORKER_SCRIPT);
    judgewire::Request request;
    request.request = job.request;
    request.tableBytes = tableBytes_;
    request.position = std::move(job.position);
    request.options = job.options;
    request.options.cancel = nullptr;
    std::vector<char> bytes = judgewire::Encode(request);
    running_ = job.request;
    text_ = std::move(job.text);
    // The bytes are copied into the message: they need not outlive the call.
    emscripten_call_worker(worker_, "judge", bytes.data(), static_cast<int>(bytes.size()), &Answered, this);
  }

  void Cancel() override {
    if (running_ != 0) Stop();
  }

  std::optional<WinnabilityJudge::Judgement> Collect() override {
    std::optional<WinnabilityJudge::Judgement> got = std::move(ready_);
    ready_.reset();
    return got;
  }

 private:
  // Called by the browser with the worker's answer (never for a worker ended meanwhile).
  static void Answered(char* data, int size, void* self) {
    static_cast<PageWorkerBackend*>(self)->Take(data, static_cast<std::size_t>(size < 0 ? 0 : size));
  }

  void Take(const char* data, std::size_t size) {
    WinnabilityJudge::Judgement judgement;
    try {
      judgewire::Answer answer = judgewire::DecodeAnswer(data, size);
      if (answer.request != running_) return;  // an answer to an older table
      judgement.verdict = answer.verdict;
      judgement.milliseconds = answer.milliseconds;
      judgement.error = std::move(answer.error);
    } catch (const std::exception& error) {
      judgement.verdict = ProofSolver::Verdict::Undecided;
      judgement.error = error.what();
    }
    judgement.request = running_;
    judgement.position = std::move(text_);
    running_ = 0;
    ready_ = std::move(judgement);
  }

  void Stop() {
    if (worker_ >= 0) emscripten_destroy_worker(worker_);
    worker_ = -1;
    running_ = 0;
  }

  std::size_t tableBytes_;
  worker_handle worker_ = -1;
  std::uint64_t running_ = 0;  // the request being searched, 0 for none
  std::string text_;           // the table being searched, as the judgement reports it
  std::optional<WinnabilityJudge::Judgement> ready_;
};

}  // namespace

std::unique_ptr<WinnabilityJudge::Backend> WinnabilityJudge::PageWorker(std::size_t tableBytes) {
  if (!emscripten_run_script_int("typeof Worker === 'function' ? 1 : 0")) {
    platform::Log::Warning("WinnabilityJudge: this browser has no Web Worker; tables are not judged");
    return nullptr;
  }
  return std::make_unique<PageWorkerBackend>(tableBytes);
}

}  // namespace solitaire
