/*
 * Writes the judge's requests and answers as flat bytes and reads them back on the other side.
 * Writer appends 32-bit words to a byte vector; Reader walks a borrowed buffer with one position
 * that only moves forward. Each Encode has a decoder that must read the same fields in the same
 * order and widths, since nothing but the leading mark and the counts describes the layout. A
 * decoder finishes with End, so a message passes only if it is used up exactly.
 */
#include "game/WinnabilityJudgeWire.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace solitaire::judgewire {

namespace {

// Word writes the low byte first, so this mark appears in the message as the characters 1, Q, D,
// J. The two marks differ, so a message given to the wrong decoder is refused at its first word.
constexpr std::uint32_t REQUEST_MARK = 0x4a445131;  // "JDQ1"
constexpr std::uint32_t ANSWER_MARK = 0x4a444131;   // "JDA1"
constexpr std::size_t MAX_ERROR = 4096;

// The bits of a double as a 64-bit word and back (the web's standard library has no std::bit_cast).
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
double FromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

class Writer {
 public:
  void Word(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
  // Narrows to 32 bits, with negative numbers in two's complement: -1 becomes four 0xff bytes,
  // which Reader::Int turns back into -1.
  void Int(std::int64_t value) { Word(static_cast<std::uint32_t>(static_cast<std::int32_t>(value))); }
  void Long(std::uint64_t value) {
    Word(static_cast<std::uint32_t>(value));
    Word(static_cast<std::uint32_t>(value >> 32));
  }
  std::vector<char> bytes;
};

// Borrows the buffer, which must outlive the reader. at_ never passes size_, so size_ - at_ cannot
// wrap below zero.
class Reader {
 public:
  Reader(const char* data, std::size_t size) : data_(data), size_(size) {}
  std::uint32_t Word(const char* field) {
    if (size_ - at_ < 4) throw std::invalid_argument(std::string("judge message: cut short at ") + field);
    std::uint32_t value = 0;
    // The cast to unsigned char matters where char is signed: byte 0x80 would otherwise widen to
    // 0xffffff80 and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(data_[at_ + i])} << (8 * i);
    at_ += 4;
    return value;
  }
  int Int(const char* field) { return static_cast<std::int32_t>(Word(field)); }
  // Reads the value as signed, so 0xffffffff arrives as -1 and is refused. Callers size vectors
  // with the result, so the bound has to be checked before any allocation.
  int Count(const char* field, int most) {
    int n = Int(field);
    if (n < 0 || n > most) throw std::invalid_argument(std::string("judge message: bad ") + field);
    return n;
  }
  int Card(const char* field) { return Count(field, 51); }
  std::uint64_t Long(const char* field) {
    // The low half is read in a statement of its own because C++ does not fix the order in which
    // the two sides of | are evaluated.
    std::uint64_t low = Word(field);
    return low | std::uint64_t{Word(field)} << 32;
  }
  std::string Text(const char* field, std::size_t length) {
    // Compares with the bytes remaining; at_ + length could overflow for a huge length.
    if (size_ - at_ < length) throw std::invalid_argument(std::string("judge message: cut short at ") + field);
    std::string text(data_ + at_, length);
    at_ += length;
    return text;
  }
  void End() const {
    if (at_ != size_) throw std::invalid_argument("judge message: bytes left after its end");
  }

 private:
  const char* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<char> Encode(const Request& request) {
  Writer out;
  out.Word(REQUEST_MARK);
  out.Long(request.request);
  out.Long(request.tableBytes);
  out.Int(request.options.isOneCardSet ? 1 : 0);
  out.Int(request.options.recyclesLeft);
  out.Long(request.options.nodeBudget);
  out.Long(static_cast<std::uint64_t>(request.options.timeBudgetMs));
  out.Long(static_cast<std::uint64_t>(request.options.boldNodes));
  out.Long(request.options.boldRoundNodes);
  out.Int(request.options.boldNoise);
  const ProofSolver::Position& p = request.position;
  // No pile count is written. The decoder loops over the tableau of a default-made Position, so
  // both modules must be built with the same number of piles; the same goes for home and ids.
  for (const ProofSolver::Position::Pile& pile : p.tableau) {
    out.Int(pile.down);
    out.Int(static_cast<std::int64_t>(pile.cards.size()));
    for (int card : pile.cards) out.Int(card);
  }
  for (int home : p.home) out.Int(home);
  out.Int(static_cast<std::int64_t>(p.talon.size()));
  for (int card : p.talon) out.Int(card);
  out.Int(p.drawn);
  for (int id : p.ids) out.Int(id);
  // A member of a local is not moved on return by itself; without std::move the whole vector would
  // be copied.
  return std::move(out.bytes);
}

Request DecodeRequest(const char* data, std::size_t size) {
  Reader in(data, size);
  if (in.Word("mark") != REQUEST_MARK) throw std::invalid_argument("judge message: not a request");
  Request request;
  request.request = in.Long("request");
  request.tableBytes = static_cast<std::size_t>(in.Long("tableBytes"));
  request.options.isOneCardSet = in.Count("isOneCardSet", 1) == 1;
  request.options.recyclesLeft = in.Int("recyclesLeft");
  if (request.options.recyclesLeft < ProofSolver::UNLIMITED_RECYCLES)
    throw std::invalid_argument("judge message: bad recyclesLeft");
  request.options.nodeBudget = in.Long("nodeBudget");
  request.options.timeBudgetMs = static_cast<std::int64_t>(in.Long("timeBudgetMs"));
  request.options.boldNodes = static_cast<std::int64_t>(in.Long("boldNodes"));
  request.options.boldRoundNodes = in.Long("boldRoundNodes");
  request.options.boldNoise = in.Int("boldNoise");
  ProofSolver::Position& p = request.position;
  for (ProofSolver::Position::Pile& pile : p.tableau) {
    pile.down = in.Count("pile down", 52);
    pile.cards.resize(static_cast<std::size_t>(in.Count("pile size", 52)));
    // A pile of 3 cards may have down from 0 to 3; 4 is refused.
    if (pile.down > static_cast<int>(pile.cards.size())) throw std::invalid_argument("judge message: bad pile down");
    for (int& card : pile.cards) card = in.Card("pile card");
  }
  for (int& home : p.home) home = in.Count("home", 13);
  p.talon.resize(static_cast<std::size_t>(in.Count("talon size", 52)));
  for (int& card : p.talon) card = in.Card("talon card");
  // The talon has to be read first, since its size is the limit here: 24 cards allow 0 to 24.
  p.drawn = in.Count("drawn", static_cast<int>(p.talon.size()));
  for (int& id : p.ids) id = in.Int("ids");
  in.End();
  return request;
}

std::vector<char> Encode(const Answer& answer) {
  Writer out;
  out.Word(ANSWER_MARK);
  out.Long(answer.request);
  out.Int(static_cast<int>(answer.verdict));
  out.Int(static_cast<int>(answer.stop));
  out.Long(answer.nodes);
  out.Long(Bits(answer.milliseconds));
  // Cut to the limit DecodeAnswer accepts, so a 5000-byte error arrives as its first 4096 bytes
  // and the answer is not refused for its length.
  std::size_t length = std::min(answer.error.size(), MAX_ERROR);
  out.Int(static_cast<std::int64_t>(length));
  out.bytes.insert(out.bytes.end(), answer.error.begin(), answer.error.begin() + static_cast<std::ptrdiff_t>(length));
  return std::move(out.bytes);
}

Answer DecodeAnswer(const char* data, std::size_t size) {
  Reader in(data, size);
  if (in.Word("mark") != ANSWER_MARK) throw std::invalid_argument("judge message: not an answer");
  Answer answer;
  answer.request = in.Long("request");
  // The bounds 2 and 4 are the highest enumerator numbers accepted; a Verdict or Stop value added
  // above them is refused until they are raised here.
  answer.verdict = static_cast<ProofSolver::Verdict>(in.Count("verdict", 2));
  answer.stop = static_cast<ProofSolver::Stop>(in.Count("stop", 4));
  answer.nodes = in.Long("nodes");
  answer.milliseconds = FromBits(in.Long("milliseconds"));
  answer.error = in.Text("error", static_cast<std::size_t>(in.Count("error length", MAX_ERROR)));
  in.End();
  return answer;
}

}  // namespace solitaire::judgewire
