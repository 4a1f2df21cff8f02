// The web page's winnability worker: a module of its own holding the solver only, loaded by the page
// into a Web Worker (solitaire-judge.js), so a search runs beside the page's frames. The page posts one
// table at a time to `judge` and gets the answer back; it cancels a search by ending the worker.
#include "game/WinnabilityJudgeWire.h"

#include <emscripten.h>

#include <exception>
#include <memory>

namespace {

// Made for the first table and kept: the worker's memory cannot shrink, so a freed table would only
// be cleared again for the next search.
std::unique_ptr<solitaire::ProofSolver> solver;
std::size_t solverBytes = 0;

void Respond(const solitaire::judgewire::Answer& answer) {
  std::vector<char> bytes = solitaire::judgewire::Encode(answer);
  emscripten_worker_respond(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void judge(char* data, int size) {
  using namespace solitaire;
  judgewire::Answer answer;
  try {
    judgewire::Request request = judgewire::DecodeRequest(data, static_cast<std::size_t>(size < 0 ? 0 : size));
    answer.request = request.request;
    if (!solver || solverBytes != request.tableBytes) {
      solver.reset();
      solver = std::make_unique<ProofSolver>(request.tableBytes);
      solverBytes = request.tableBytes;
    }
    ProofSolver::Result result = solver->Solve(request.position, request.options);
    answer.verdict = result.verdict;
    answer.stop = result.stop;
    answer.nodes = result.nodes;
    answer.milliseconds = result.milliseconds;
  } catch (const std::exception& error) {
    answer.verdict = ProofSolver::Verdict::Undecided;
    answer.error = error.what();
  } catch (...) {
    answer.verdict = ProofSolver::Verdict::Undecided;
    answer.error = "unknown error";
  }
  Respond(answer);
}
