#pragma once
// The winnability judge's messages to and from the page's Web Worker: a table to search and the
// search's answer, as flat bytes (32-bit little-endian words), because a worker without shared memory
// sees only copies of what is posted to it. Decoding checks every count and card and throws
// std::invalid_argument naming the field at fault, so a damaged message is refused, never searched.

#include "engine/ProofSolver.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace solitaire::judgewire {

struct Request {
  std::uint64_t request = 0;   // the judge's request number, echoed in the answer
  std::size_t tableBytes = 0;  // the solver's transposition table
  ProofSolver::Position position;
  ProofSolver::Options options;  // the cancel flag does not travel
};

struct Answer {
  std::uint64_t request = 0;
  ProofSolver::Verdict verdict = ProofSolver::Verdict::Undecided;
  ProofSolver::Stop stop = ProofSolver::Stop::None;
  std::uint64_t nodes = 0;
  double milliseconds = 0;
  std::string error;  // why the search failed (the verdict is then Undecided)
};

std::vector<char> Encode(const Request& request);
std::vector<char> Encode(const Answer& answer);
Request DecodeRequest(const char* data, std::size_t size);
Answer DecodeAnswer(const char* data, std::size_t size);

}  // namespace solitaire::judgewire
