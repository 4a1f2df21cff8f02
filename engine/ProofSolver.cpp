#include "engine/ProofSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace solitaire {

namespace {

using State = ContractCommand::State;
using Clock = std::chrono::steady_clock;

constexpr int PILES = 7;
constexpr int PILE_CAPACITY = 32;  // a pile in play holds at most 6 face-down cards and a run of 13
constexpr int TALON_CAPACITY = 52;
constexpr int CARDS = 52;
// Suit of the foundation in containers 1 … 4 (-101 hearts, -102 diamonds, -103 clubs, -104 spades).
constexpr int SUIT_OF_THRON[4] = {1, 0, 2, 3};
constexpr int THRON_OF_SUIT[4] = {1, 0, 2, 3};  // suit → foundation 0 … 3 (the same table reversed)

// Rank and suit of every card number, looked up: the search asks for them in its innermost loops.
struct CardFacts {
  std::uint8_t rank[CARDS];
  std::uint8_t suit[CARDS];
  constexpr CardFacts() : rank{}, suit{} {
    for (int card = 0; card < CARDS; ++card) {
      rank[card] = static_cast<std::uint8_t>(card % 13 + 1);
      suit[card] = static_cast<std::uint8_t>(card / 13);
    }
  }
};
constexpr CardFacts FACTS{};

int RankOf(int card) { return FACTS.rank[card]; }
int SuitOf(int card) { return FACTS.suit[card]; }
bool IsRedSuit(int suit) { return suit <= 1; }
int CardOf(int rank, int suit) { return suit * 13 + rank - 1; }

// The search's own table: small, flat and copied by value from parent to child.
struct Table {
  std::uint8_t len[PILES];
  std::uint8_t down[PILES];  // the first down[i] cards of pile i lie face down
  std::uint8_t pile[PILES][PILE_CAPACITY];
  std::uint8_t home[4];  // cards home per suit
  std::uint8_t talonLen;
  std::uint8_t drawn;    // talon[0 … drawn) is the waste, talon[drawn - 1] its top
  std::int8_t recycles;  // recycles left; -1 unlimited
  std::uint8_t talon[TALON_CAPACITY];

  int Top(int p) const { return pile[p][len[p] - 1]; }
  int HomeCount() const { return home[0] + home[1] + home[2] + home[3]; }
  // Turns the pile's new top when the cards above it have left.
  void Uncover(int p) {
    if (len[p] > 0 && down[p] == len[p]) down[p] = static_cast<std::uint8_t>(len[p] - 1);
  }
  void TakeTalon(int index) {
    std::memmove(talon + index, talon + index + 1, static_cast<std::size_t>(talonLen - index - 1));
    --talonLen;
  }
};

// One move of the search. Talon moves play talon[q - 1] after drawing up to q (recycling first when
// `recycle`); every other move names piles.
enum class Kind : std::uint8_t { TableauHome, TableauTableau, TalonHome, TalonTableau, HomeTableau };

struct Move {
  Kind kind;
  std::uint8_t from;   // pile (tableau moves) or suit (HomeTableau)
  std::uint8_t index;  // first card of the moved run (TableauTableau)
  std::uint8_t to;     // destination pile
  std::uint8_t q;      // talon: cards drawn once the played card is on top
  std::uint8_t recycle;
  std::uint8_t prep;   // a preparing move (see Need)
  std::int16_t score;  // order of trial, highest first
};

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

struct TableKey {
  std::uint64_t a;
  std::uint64_t b;
};

// Random words for the key: one per (place in a pile, card), per (place in the talon, card), and per
// face-down count, drawn once from a fixed seed.
struct KeyWords {
  std::uint64_t pile[PILE_CAPACITY][CARDS];
  std::uint64_t talon[TALON_CAPACITY][CARDS];
  std::uint64_t down[PILE_CAPACITY + 1];
  std::uint64_t rest[4][14];
  KeyWords() {
    std::uint64_t x = 0x0123456789abcdefULL;
    auto next = [&x] { return Mix(x += 0x9e3779b97f4a7c15ULL); };
    for (auto& row : pile)
      for (auto& word : row) word = next();
    for (auto& row : talon)
      for (auto& word : row) word = next();
    for (auto& word : down) word = next();
    for (auto& row : rest)
      for (auto& word : row) word = next();
  }
};

const KeyWords& Words() {
  static const KeyWords words;
  return words;
}

// How the drawn count enters the key. Draw one without a recycle limit: not at all, every talon card
// can be brought up whatever has been drawn. Draw three without a limit: a count that is a multiple
// of three, or the whole talon, reaches exactly what a fresh pass reaches (every third card and the
// last), so those counts are one.
enum class DrawnKey : std::uint8_t { Exact, Ignored, ThreeCycle };

int DrawnInKey(const Table& t, DrawnKey mode) {
  switch (mode) {
    case DrawnKey::Ignored: return 0;
    case DrawnKey::ThreeCycle: return t.drawn % 3 == 0 || t.drawn == t.talonLen ? 0 : t.drawn;
    case DrawnKey::Exact: break;
  }
  return t.drawn;
}

DrawnKey DrawnKeyOf(const ProofSolver::Options& options) {
  if (options.recyclesLeft >= 0) return DrawnKey::Exact;
  return options.isOneCardSet ? DrawnKey::Ignored : DrawnKey::ThreeCycle;
}

// The canonical key: the piles as a multiset (each pile hashed alone, the hashes mixed and added, so
// the order of the piles and where the empty ones are make no difference), then the foundations, the
// talon in order with its drawn count (see DrawnKey), and the recycles left when they are limited.
TableKey KeyOf(const Table& t, DrawnKey drawnKey) {
  const KeyWords& w = Words();
  TableKey key{0, 0};
  for (int p = 0; p < PILES; ++p) {
    if (t.len[p] == 0) continue;
    std::uint64_t h = w.down[t.down[p]];
    for (int i = 0; i < t.len[p]; ++i) h += w.pile[i][t.pile[p][i]];
    key.a += Mix(h ^ 0x5851f42d4c957f2dULL);
    key.b += Mix(h + 0x14057b7ef767814fULL);
  }
  std::uint64_t rest = w.rest[0][t.home[0]] ^ w.rest[1][t.home[1]] ^ w.rest[2][t.home[2]] ^ w.rest[3][t.home[3]];
  rest ^= (static_cast<std::uint64_t>(DrawnInKey(t, drawnKey)) << 16 | static_cast<std::uint64_t>(t.talonLen) << 8 |
           static_cast<std::uint8_t>(t.recycles));
  for (int i = 0; i < t.talonLen; ++i) rest += w.talon[i][t.talon[i]];
  key.a += Mix(rest ^ 0x2545f4914f6cdd1dULL);
  key.b += Mix(rest + 0x61c8864680b583ebULL);
  return key;
}

bool SafeHome(int card, const std::uint8_t* home) {
  int rank = RankOf(card);
  int suit = SuitOf(card);
  if (rank <= 2) return true;
  bool red = IsRedSuit(suit);
  int other1 = red ? 2 : 0;
  int other2 = red ? 3 : 1;
  if (home[other1] < rank - 1 || home[other2] < rank - 1) return false;
  if (rank == 3) return true;  // the lower-by-two cards are aces, which never lie on a tableau card
  int twin = suit ^ 1;         // the other suit of the same colour: 0 ↔ 1, 2 ↔ 3
  return home[twin] >= rank - 2;
}

bool Fits(int card, int onto) {
  return RankOf(onto) - RankOf(card) == 1 && IsRedSuit(SuitOf(onto)) != IsRedSuit(SuitOf(card));
}

// The tops that draws bring up, for the search (no allocation): calls visit(q, recycle).
template <class Visit>
void ForEachReach(int n, int p, bool one, bool mayRecycle, Visit&& visit) {
  if (n == 0) return;
  if (one) {
    for (int q = std::max(p, 1); q <= n; ++q) visit(q, false);
    if (mayRecycle) {
      for (int q = 1; q < p; ++q) visit(q, true);
    }
    return;
  }
  if (p > 0) visit(p, false);
  for (int q = p; q < n;) {
    q = std::min(q + 3, n);
    visit(q, false);
  }
  if (!mayRecycle) return;
  for (int q = 0; q < n;) {
    q = std::min(q + 3, n);
    bool reachedThisPass = q == p || (q > p && ((q - p) % 3 == 0 || q == n));
    if (!reachedThisPass) visit(q, true);
  }
}

}  // namespace

// ----------------------------------------------------------------------------------------------------

struct ProofSolver::Search {
  // A preparing move changes nothing that pays by itself: a run moved off a face-up card (it pays when
  // that card is then used), a pile emptied (when a king then goes there), a card taken back from a
  // foundation (when a card then goes onto it, or the foundation's next card down is taken back too),
  // a talon card put on the tableau while every talon card is in reach (when a card then goes onto
  // it). A winning line can always be reordered so that every preparing move is followed by a move
  // that uses it or by another preparing move: a move that neither uses it nor depends on it can be
  // made first. So after a preparing move only those moves are tried, and the position with that need
  // is a node of its own in the transposition table.
  struct Need {
    std::int8_t pile = -1;  // none
    bool orFrom = false;    // a move from `pile` uses it too
    std::int8_t suit = -1;  // a card taken back from this foundation uses it too
    std::int8_t card = -1;  // the top of `pile` the need is about; once it has gone home the need is met
  };

  Need NeedOf(const Table& t, const Move& m) const {
    Need need;
    if (!m.prep) return need;
    switch (m.kind) {
      case Kind::TableauTableau:
        need.pile = static_cast<std::int8_t>(m.from);
        if (m.index > 0) {
          need.orFrom = true;
          need.card = static_cast<std::int8_t>(t.pile[m.from][m.index - 1]);
        }
        break;
      case Kind::HomeTableau:
        need.pile = static_cast<std::int8_t>(m.to);
        need.suit = static_cast<std::int8_t>(m.from);
        need.card = static_cast<std::int8_t>(CardOf(t.home[m.from], m.from));
        break;
      case Kind::TalonTableau:
        need.pile = static_cast<std::int8_t>(m.to);
        need.card = static_cast<std::int8_t>(t.talon[m.q - 1]);
        break;
      default: break;
    }
    return need;
  }

  static bool Meets(const Move& m, const Need& need, bool bold) {
    if (need.pile < 0 || (m.prep && !bold)) return true;
    bool onto = (m.kind == Kind::TableauTableau || m.kind == Kind::TalonTableau || m.kind == Kind::HomeTableau) &&
                m.to == need.pile;
    bool from = need.orFrom && (m.kind == Kind::TableauTableau || m.kind == Kind::TableauHome) && m.from == need.pile;
    bool below = m.kind == Kind::HomeTableau && m.from == need.suit;
    return onto || from || below;
  }

  struct Frame {
    Table table;
    Move via;   // the move from the parent (unused at the root)
    Need need;  // what the next move must do
    std::uint32_t moveBegin, moveEnd, next;
    std::uint32_t autoBegin, autoEnd;  // the safe moves played on arrival
  };

  static constexpr std::size_t MOVE_ARENA = std::size_t{1} << 18;
  static constexpr std::size_t MOVES_PER_NODE_MAX = 52 * 8 + PILES * PILE_CAPACITY * PILES + 4 * PILES;
  static constexpr int PROBES = 64;

  explicit Search(std::size_t tableBytes) {
    std::size_t slots = 1;
    while (slots * 2 * sizeof(std::uint64_t) <= tableBytes) slots *= 2;
    if (slots < 1024) slots = 1024;
    slotMask = slots - 1;
    slotTable = AllocateSlots(slots);  // zero: no position of any epoch
    frames.resize(MAX_DEPTH + 1);
    moves.resize(MOVE_ARENA);
    autos.resize(static_cast<std::size_t>(CARDS + MAX_DEPTH + 64));
  }

  // --- transposition table ----------------------------------------------------------------------------
  // The table is probed at random, once or twice for every position generated, and those probes are
  // about a third of the search time: on Linux it asks for large pages, so that a probe is more often
  // one cache miss without a page-table walk as well.
  struct SlotsFree {
    void operator()(std::uint64_t* slots) const { std::free(slots); }
  };
  using Slots = std::unique_ptr<std::uint64_t[], SlotsFree>;
  static Slots AllocateSlots(std::size_t slots) {
    std::size_t bytes = slots * sizeof(std::uint64_t);
    void* memory = nullptr;
#ifdef __linux__
    constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
    if (bytes >= LARGE_PAGE && posix_memalign(&memory, LARGE_PAGE, bytes) == 0) {
      madvise(memory, bytes, MADV_HUGEPAGE);
    }
#endif
    if (memory == nullptr) memory = std::malloc(bytes);
    if (memory == nullptr) throw std::bad_alloc();
    std::memset(memory, 0, bytes);
    return Slots(static_cast<std::uint64_t*>(memory));
  }

  enum class Insert { New, Seen, Full };

  void NewEpoch() {
    if (++epoch == 256) {
      std::memset(slotTable.get(), 0, (slotMask + 1) * sizeof(std::uint64_t));
      epoch = 1;
    }
  }

  bool Known(const TableKey& key) const {
    std::uint64_t tag = (key.b & 0x00ffffffffffffffULL) | (static_cast<std::uint64_t>(epoch) << 56);
    std::size_t slot = static_cast<std::size_t>(key.a) & slotMask;
    for (int i = 0; i < PROBES; ++i) {
      std::uint64_t entry = slotTable[(slot + static_cast<std::size_t>(i)) & slotMask];
      if ((entry >> 56) != epoch) return false;
      if (entry == tag) return true;
    }
    return false;
  }

  Insert Remember(const TableKey& key) {
    std::uint64_t tag = (key.b & 0x00ffffffffffffffULL) | (static_cast<std::uint64_t>(epoch) << 56);
    std::size_t slot = static_cast<std::size_t>(key.a) & slotMask;
    for (int i = 0; i < PROBES; ++i) {
      std::uint64_t& entry = slotTable[(slot + static_cast<std::size_t>(i)) & slotMask];
      if ((entry >> 56) != epoch) {
        entry = tag;
        ++stored;
        return Insert::New;
      }
      if (entry == tag) return Insert::Seen;
    }
    return Insert::Full;
  }

  // --- rules --------------------------------------------------------------------------------------------
  static void Apply(Table& t, const Move& m) {
    switch (m.kind) {
      case Kind::TableauHome: {
        int card = t.Top(m.from);
        ++t.home[SuitOf(card)];
        --t.len[m.from];
        t.Uncover(m.from);
        break;
      }
      case Kind::TableauTableau: {
        int count = t.len[m.from] - m.index;
        std::memcpy(&t.pile[m.to][t.len[m.to]], &t.pile[m.from][m.index], static_cast<std::size_t>(count));
        t.len[m.to] = static_cast<std::uint8_t>(t.len[m.to] + count);
        t.len[m.from] = m.index;
        t.Uncover(m.from);
        break;
      }
      case Kind::TalonHome:
      case Kind::TalonTableau: {
        int card = t.talon[m.q - 1];
        t.TakeTalon(m.q - 1);
        t.drawn = static_cast<std::uint8_t>(m.q - 1);
        if (m.recycle && t.recycles > 0) --t.recycles;
        if (m.kind == Kind::TalonHome) {
          ++t.home[SuitOf(card)];
        } else {
          t.pile[m.to][t.len[m.to]++] = static_cast<std::uint8_t>(card);
        }
        break;
      }
      case Kind::HomeTableau: {
        int card = CardOf(t.home[m.from], m.from);
        --t.home[m.from];
        t.pile[m.to][t.len[m.to]++] = static_cast<std::uint8_t>(card);
        break;
      }
    }
  }

  // Plays every safe move from the tableau tops (and, when every talon card is in reach, from the
  // talon); appends them to `autos` from autoTop.
  bool AutoPlay(Table& t) {
    bool again = true;
    while (again) {
      again = false;
      for (int i = 0; anyDrawn && i < t.talonLen; ++i) {
        int card = t.talon[i];
        if (t.home[SuitOf(card)] != RankOf(card) - 1 || !SafeHome(card, t.home)) continue;
        if (autoTop >= autos.size()) return false;
        Move m{Kind::TalonHome,
               0,
               0,
               0,
               static_cast<std::uint8_t>(i + 1),
               static_cast<std::uint8_t>(i + 1 < t.drawn),
               0,
               0};
        Apply(t, m);
        autos[autoTop++] = m;
        again = true;
        break;
      }
      for (int p = 0; p < PILES; ++p) {
        if (t.len[p] == 0) continue;
        int card = t.Top(p);
        if (t.home[SuitOf(card)] != RankOf(card) - 1 || !SafeHome(card, t.home)) continue;
        if (autoTop >= autos.size()) return false;
        Move m{Kind::TableauHome, static_cast<std::uint8_t>(p), 0, 0, 0, 0, 0, 0};
        Apply(t, m);
        autos[autoTop++] = m;
        again = true;
      }
    }
    return true;
  }

  // A cheap proof of loss: a card of the tableau or the talon that can never leave its place (every
  // card must leave it to go home). The cards that may leave grow to a fixed point from these rules; in
  // whatever order the cards really leave, the first one outside the set (the lowest of a run that
  // moves) would have had its reason inside it, so a card outside the set never goes home.
  // - A tableau card is carried along when the face-up card it lies on leaves and it fits on that card
  //   (a face-down card is turned only once every card above it has gone).
  // - A card goes home as a top (every card above it has left first) once every lower card of its
  //   suit has gone home first: each of those has left its own place (and everything above it) before.
  // - A card goes onto a card one rank higher of the other colour that is a top then: one of the
  //   foundations (taken back), a tableau card with every card above it gone (never one beneath the
  //   moving card), or a talon card that has left the talon first.
  // - A king may always leave (an empty pile is given up on).
  // - A talon card must come up first. In draw one every card can. In draw three a card comes up when
  //   the draws of a pass reach it now (or after a recycle), as the last card, under a card just played
  //   (the card after it has left), or in a later pass once enough cards before it have left to bring
  //   it to every third place: a pass reaches the places 3k + 2 counted from its start, and between
  //   passes only cards that have left shift the places.
  static bool Doomed(const Table& t, bool isOneCardSet) {
    std::int8_t pileOf[CARDS];
    std::int8_t indexOf[CARDS];
    std::memset(pileOf, -1, sizeof pileOf);
    int tableauCards = 0;
    for (int p = 0; p < PILES; ++p) {
      tableauCards += t.len[p];
      for (int i = 0; i < t.len[p]; ++i) {
        pileOf[t.pile[p][i]] = static_cast<std::int8_t>(p);
        indexOf[t.pile[p][i]] = static_cast<std::int8_t>(i);
      }
    }
    bool inTalon[CARDS] = {};
    for (int j = 0; j < t.talonLen; ++j) inTalon[t.talon[j]] = true;
    bool comesUp[TALON_CAPACITY] = {};  // the talon cards that the draws of now bring up
    if (isOneCardSet) {
      for (int j = 0; j < t.talonLen; ++j) comesUp[j] = true;
    } else {
      ForEachReach(t.talonLen, t.drawn, false, true, [&](int q, bool) { comesUp[q - 1] = true; });
    }
    bool leaves[CARDS] = {};
    int freeFrom[PILES];  // every card at this index or above may leave
    for (int p = 0; p < PILES; ++p) freeFrom[p] = t.len[p];
    // Whether `card` can be a top to move onto while the card at (p, i) has not left (p < 0: a talon card).
    auto target = [&](int card, int p, int i) {
      if (t.home[SuitOf(card)] >= RankOf(card)) return true;  // on its foundation: may be taken back
      if (inTalon[card]) return leaves[card];
      int q = pileOf[card];
      if (q == p && indexOf[card] < i) return false;
      return freeFrom[q] <= indexOf[card] + 1;
    };
    // Whether every lower card of the suit can have gone home before the card at (p, i) goes.
    auto lowerHome = [&](int card, int p, int i) {
      int suit = SuitOf(card);
      for (int r = RankOf(card) - 1; r > t.home[suit]; --r) {
        int lower = CardOf(r, suit);
        if (!leaves[lower]) return false;
        int q = pileOf[lower];
        if (q < 0) continue;  // in the talon
        if ((q == p && indexOf[lower] < i) || freeFrom[q] > indexOf[lower] + 1) return false;
      }
      return true;
    };
    auto goes = [&](int card, int p, int i) {
      int rank = RankOf(card);
      int other = IsRedSuit(SuitOf(card)) ? 2 : 0;
      return rank == 13 || target(CardOf(rank + 1, other), p, i) || target(CardOf(rank + 1, other + 1), p, i);
    };
    int count = 0;
    for (bool changed = true; changed;) {
      changed = false;
      for (int p = 0; p < PILES; ++p) {
        for (int i = 0; i < t.len[p]; ++i) {
          int card = t.pile[p][i];
          if (leaves[card]) continue;
          bool carried = i > t.down[p] && leaves[t.pile[p][i - 1]] && Fits(card, t.pile[p][i - 1]);
          bool home = freeFrom[p] <= i + 1 && lowerHome(card, p, i);
          if (!carried && !home && !goes(card, p, i)) continue;
          leaves[card] = true;
          ++count;
          changed = true;
          while (freeFrom[p] > 0 && leaves[t.pile[p][freeFrom[p] - 1]]) --freeFrom[p];
        }
      }
      int leftBefore = 0;  // talon cards before j that may leave
      for (int j = 0; j < t.talonLen; ++j) {
        int card = t.talon[j];
        if (leaves[card]) {
          ++leftBefore;
          continue;
        }
        bool up = comesUp[j] || j + 1 == t.talonLen || (j + 1 < t.talonLen && leaves[t.talon[j + 1]]) ||
                  leftBefore >= (j + 1) % 3;
        if (!up || (!lowerHome(card, -1, 0) && !goes(card, -1, 0))) continue;
        leaves[card] = true;
        ++leftBefore;
        ++count;
        changed = true;
      }
    }
    return count < tableauCards + t.talonLen;
  }

  static int DownCount(const Table& t) {
    int count = 0;
    for (int p = 0; p < PILES; ++p) count += t.down[p];
    return count;
  }

  static bool Won(const Table& t) {
    if (t.HomeCount() == CARDS) return true;
    if (t.talonLen != 0) return false;
    for (int p = 0; p < PILES; ++p) {
      if (t.down[p] != 0) return false;
    }
    return true;  // every card face up in runs and no talon: the lowest card wanted is always on top
  }

  // Generates the moves of `t` at moveTop, ordered best first; false when the arena is full.
  bool Generate(const Table& t, const Need& need, std::uint32_t& begin, std::uint32_t& end) {
    if (moveTop + MOVES_PER_NODE_MAX > moves.size()) return false;
    begin = static_cast<std::uint32_t>(moveTop);
    auto add = [&](Move m) { moves[moveTop++] = m; };

    int firstEmpty = -1;
    for (int p = 0; p < PILES; ++p) {
      if (t.len[p] == 0 && firstEmpty < 0) firstEmpty = p;
    }
    bool mayRecycle = t.recycles != 0;
    // The piles that take each card: a bit per pile whose top is one rank higher of the other colour,
    // and the first empty pile's bit for a king.
    std::uint8_t accepts[CARDS] = {};
    for (int d = 0; d < PILES; ++d) {
      if (t.len[d] == 0) continue;
      int top = t.Top(d);
      int rank = RankOf(top);
      if (rank == 1) continue;
      int first = IsRedSuit(SuitOf(top)) ? 2 : 0;
      accepts[CardOf(rank - 1, first)] |= static_cast<std::uint8_t>(1u << d);
      accepts[CardOf(rank - 1, first + 1)] |= static_cast<std::uint8_t>(1u << d);
    }
    if (firstEmpty >= 0) {
      for (int s = 0; s < 4; ++s) accepts[CardOf(13, s)] |= static_cast<std::uint8_t>(1u << firstEmpty);
    }

    // Where the movable runs start, and whether a king (not already at the bottom of a pile) could go
    // to an empty pile now.
    bool kingWaits = false;
    bool movable[CARDS] = {};  // the bold phase: cards one move can carry now
    int runStart[PILES];
    for (int p = 0; p < PILES; ++p) {
      int len = t.len[p];
      runStart[p] = len;
      if (len == 0) continue;
      int start = len - 1;
      while (start > t.down[p] && Fits(t.pile[p][start], t.pile[p][start - 1])) --start;
      runStart[p] = start;
      for (int i = start; i < len; ++i) {
        movable[t.pile[p][i]] = true;
        if (RankOf(t.pile[p][i]) == 13 && i > 0) kingWaits = true;
      }
    }
    ForEachReach(t.talonLen, t.drawn, isOneCardSet, mayRecycle, [&](int q, bool) {
      movable[t.talon[q - 1]] = true;
      if (RankOf(t.talon[q - 1]) == 13) kingWaits = true;
    });
    for (int s = 0; s < 4; ++s) {
      if (t.home[s] > 0) movable[CardOf(t.home[s], s)] = true;
      if (t.home[s] == 13) kingWaits = true;
    }
    // The bold phase: a preparing move only when a card is ready now for what it prepares.
    auto ready = [&](int rank, int suit) {  // a card of that rank and of the other colour than `suit`
      int first = IsRedSuit(suit) ? 2 : 0;
      return rank >= 1 && (movable[CardOf(rank, first)] || movable[CardOf(rank, first + 1)]);
    };

    // Tableau tops home (safe ones were played already), and runs onto other piles. A pile is
    // emptied only when no pile is empty (a second empty pile can wait until the first is filled) and
    // a king is ready to go there.
    for (int p = 0; p < PILES; ++p) {
      int len = t.len[p];
      if (len == 0) continue;
      int top = t.Top(p);
      if (t.home[SuitOf(top)] == RankOf(top) - 1) {
        bool uncovers = len - 1 == t.down[p] && t.down[p] > 0;
        add({Kind::TableauHome, static_cast<std::uint8_t>(p), 0, 0, 0, 0, 0,
             static_cast<std::int16_t>(uncovers ? 1000 + t.down[p] : 950)});
      }
      for (int i = runStart[p]; i < len; ++i) {
        int card = t.pile[p][i];
        bool uncovers = i == t.down[p] && t.down[p] > 0;
        bool empties = i == 0;
        if (empties && (firstEmpty >= 0 || !kingWaits)) continue;
        if (bold && !uncovers && !empties) {
          // The bold phase moves a run off a face-up card only when that card can go on at once.
          int left = t.pile[p][i - 1];
          bool useful = t.home[SuitOf(left)] == RankOf(left) - 1;
          for (int d = 0; d < PILES && !useful; ++d) {
            if (d != p) useful = t.len[d] == 0 ? RankOf(left) == 13 && i - 1 > 0 : Fits(left, t.Top(d));
          }
          if (!useful) continue;
        }
        unsigned to = accepts[card] & ~(1u << p);
        if (empties && firstEmpty >= 0) to &= ~(1u << firstEmpty);
        for (; to != 0; to &= to - 1) {
          int q = __builtin_ctz(to);
          std::int16_t score = uncovers ? static_cast<std::int16_t>(900 + 10 * t.down[p]) : empties ? 500 : 300;
          add({Kind::TableauTableau, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(i),
               static_cast<std::uint8_t>(q), 0, 0, static_cast<std::uint8_t>(!uncovers), score});
        }
      }
    }

    // Talon cards that draws bring up.
    ForEachReach(t.talonLen, t.drawn, isOneCardSet, mayRecycle, [&](int q, bool recycle) {
      int card = t.talon[q - 1];
      int cost = recycle ? 60 + q : (q - t.drawn);
      if (cost > 90) cost = 90;
      if (t.home[SuitOf(card)] == RankOf(card) - 1) {
        add({Kind::TalonHome, 0, 0, 0, static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(recycle), 0,
             static_cast<std::int16_t>(800 - cost)});
      }
      if (accepts[card] == 0 || (bold && anyDrawn && !ready(RankOf(card) - 1, SuitOf(card)))) return;
      for (unsigned to = accepts[card]; to != 0; to &= to - 1) {
        int d = __builtin_ctz(to);
        add({Kind::TalonTableau, 0, 0, static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(q),
             static_cast<std::uint8_t>(recycle), static_cast<std::uint8_t>(anyDrawn),
             static_cast<std::int16_t>(700 - cost)});
      }
    });

    // Foundation tops back onto the tableau (never a card that would go straight home again).
    for (int s = 0; s < 4; ++s) {
      int rank = t.home[s];
      if (rank < 3) continue;
      int card = CardOf(rank, s);
      if (accepts[card] == 0 || SafeHome(card, t.home) || (bold && !ready(rank - 1, s))) continue;
      for (unsigned to = accepts[card]; to != 0; to &= to - 1) {
        int d = __builtin_ctz(to);
        add({Kind::HomeTableau, static_cast<std::uint8_t>(s), 0, static_cast<std::uint8_t>(d), 0, 0, 1, 100});
      }
    }

    if (need.pile >= 0) {
      std::size_t kept = begin;
      for (std::size_t i = begin; i < moveTop; ++i) {
        if (Meets(moves[i], need, bold)) moves[kept++] = moves[i];
      }
      moveTop = kept;
    }
    end = static_cast<std::uint32_t>(moveTop);
    if (noise > 0) {
      // A restart of the bold phase: each move's score is shaken by a fixed amount for this round,
      // drawn from the round, the card moved and where it goes.
      for (std::uint32_t i = begin; i < end; ++i) {
        Move& m = moves[i];
        int card = 0;
        switch (m.kind) {
          case Kind::TableauHome: card = t.Top(m.from); break;
          case Kind::TableauTableau: card = t.pile[m.from][m.index]; break;
          case Kind::TalonHome:
          case Kind::TalonTableau: card = t.talon[m.q - 1]; break;
          case Kind::HomeTableau: card = CardOf(t.home[m.from], m.from); break;
        }
        int onto = m.kind == Kind::TableauHome || m.kind == Kind::TalonHome ? 52 : t.len[m.to] ? t.Top(m.to) : 53;
        std::uint64_t h = Mix(noiseSeed ^ (static_cast<std::uint64_t>(card) << 8 | static_cast<std::uint64_t>(onto)));
        m.score = static_cast<std::int16_t>(m.score + static_cast<int>(h % static_cast<std::uint64_t>(noise)));
      }
    }
    // Best first; equal scores keep their generation order (stable), so the search is deterministic.
    for (std::uint32_t i = begin + 1; i < end; ++i) {
      Move m = moves[i];
      std::uint32_t j = i;
      for (; j > begin && moves[j - 1].score < m.score; --j) moves[j] = moves[j - 1];
      moves[j] = m;
    }
    return true;
  }

  // --- steps of the engine ----------------------------------------------------------------------------
  // Turns the search's moves back into engine steps, replaying them on a copy of the root table.
  struct Emitter {
    Table t;
    const std::array<int, 52>* ids;
    bool one;
    std::vector<ContractCommand>* out;

    int Id(int card) const { return (*ids)[static_cast<std::size_t>(card)]; }
    int PileTarget(int p) const { return t.len[p] == 0 ? Data::COMMUNITY_PIVOTS[p] : Id(t.Top(p)); }
    int HomeTarget(int suit) const {
      if (t.home[suit] == 0) return Data::THRON_PIVOTS[THRON_OF_SUIT[suit]];
      return Id(CardOf(t.home[suit], suit));
    }
    void Draws(int to) {
      while (t.drawn < to) {
        int k = one ? 1 : std::min(3, t.talonLen - t.drawn);
        out->push_back(ContractCommand(k == 1   ? State::ShiftDeckOnece
                                       : k == 2 ? State::ShiftDeckTwice
                                                : State::ShiftDeckThird));
        t.drawn = static_cast<std::uint8_t>(t.drawn + k);
      }
    }
    // The card the move leaves on top of its pile, when that card is face down: turned first.
    void TurnBefore(int p, int index) {
      if (index > 0 && t.down[p] == index) out->push_back(ContractCommand(State::TurnCard, Id(t.pile[p][index - 1])));
    }
    void Play(const Move& m) {
      switch (m.kind) {
        case Kind::TableauHome: {
          int card = t.Top(m.from);
          TurnBefore(m.from, t.len[m.from] - 1);
          out->push_back(ContractCommand(State::Move, Id(card), HomeTarget(SuitOf(card))));
          break;
        }
        case Kind::TableauTableau:
          TurnBefore(m.from, m.index);
          out->push_back(ContractCommand(State::Move, Id(t.pile[m.from][m.index]), PileTarget(m.to)));
          break;
        case Kind::TalonHome:
        case Kind::TalonTableau: {
          if (m.recycle || m.q < t.drawn) {
            Draws(t.talonLen);
            out->push_back(ContractCommand(State::ReverseDeck));
            t.drawn = 0;
          }
          Draws(m.q);
          int card = t.talon[m.q - 1];
          int target = m.kind == Kind::TalonHome ? HomeTarget(SuitOf(card)) : PileTarget(m.to);
          out->push_back(ContractCommand(State::Move, Id(card), target));
          break;
        }
        case Kind::HomeTableau:
          out->push_back(ContractCommand(State::Move, Id(CardOf(t.home[m.from], m.from)), PileTarget(m.to)));
          break;
      }
      Search::Apply(t, m);
    }
    // Every card face up and no talon: the lowest wanted card is always a top.
    void Finish() {
      while (t.HomeCount() < CARDS) {
        bool played = false;
        for (int p = 0; p < PILES && !played; ++p) {
          if (t.len[p] == 0) continue;
          int card = t.Top(p);
          if (t.home[SuitOf(card)] != RankOf(card) - 1) continue;
          Play({Kind::TableauHome, static_cast<std::uint8_t>(p), 0, 0, 0, 0, 0, 0});
          played = true;
        }
        if (!played) throw std::logic_error("ProofSolver: no card can go home in a finished position");
      }
    }
  };

  // --- the search -------------------------------------------------------------------------------------
  static Table Load(const Position& position, int recyclesLeft, std::vector<ContractCommand>& turns) {
    Table t{};
    std::array<bool, 52> used{};
    auto use = [&](int card, const std::string& where) {
      if (card < 0 || card >= CARDS || used[static_cast<std::size_t>(card)]) {
        throw std::invalid_argument(where + ": card " + std::to_string(card) + " is unknown or repeated");
      }
      used[static_cast<std::size_t>(card)] = true;
    };
    for (int s = 0; s < 4; ++s) {
      int count = position.home[static_cast<std::size_t>(s)];
      if (count < 0 || count > 13)
        throw std::invalid_argument("foundation of suit " + std::to_string(s) + ": bad count");
      for (int r = 1; r <= count; ++r) use(CardOf(r, s), "foundation of suit " + std::to_string(s));
    }
    if (position.talon.size() > TALON_CAPACITY || position.drawn < 0 ||
        position.drawn > static_cast<int>(position.talon.size())) {
      throw std::invalid_argument("Deck pile: bad size or drawn count");
    }
    for (int card : position.talon) use(card, "Deck pile");
    for (int p = 0; p < PILES; ++p) {
      const Position::Pile& checked = position.tableau[static_cast<std::size_t>(p)];
      if (checked.down < 0 || checked.down > static_cast<int>(checked.cards.size())) {
        throw std::invalid_argument("tableau pile " + std::to_string(p) + ": bad face-down count");
      }
      for (std::size_t i = 0; i < checked.cards.size() && i < PILE_CAPACITY; ++i) {
        use(checked.cards[i], "tableau pile " + std::to_string(p));
      }
    }
    for (int card = 0; card < CARDS; ++card) {
      if (!used[static_cast<std::size_t>(card)]) {
        throw std::invalid_argument("table: card " + std::to_string(card) + " is missing");
      }
    }
    for (int p = 0; p < PILES; ++p) {
      const Position::Pile& pile = position.tableau[static_cast<std::size_t>(p)];
      if (pile.cards.size() > PILE_CAPACITY) {
        throw std::invalid_argument("tableau pile " + std::to_string(p) + ": more than 32 cards");
      }
      t.len[p] = static_cast<std::uint8_t>(pile.cards.size());
      t.down[p] = static_cast<std::uint8_t>(pile.down);
      for (std::size_t i = 0; i < pile.cards.size(); ++i) t.pile[p][i] = static_cast<std::uint8_t>(pile.cards[i]);
      if (t.len[p] > 0 && t.down[p] == t.len[p]) {
        turns.push_back(ContractCommand(State::TurnCard, position.ids[static_cast<std::size_t>(t.Top(p))]));
        t.Uncover(p);
      }
    }
    for (int s = 0; s < 4; ++s) t.home[s] = static_cast<std::uint8_t>(position.home[static_cast<std::size_t>(s)]);
    t.talonLen = static_cast<std::uint8_t>(position.talon.size());
    for (std::size_t i = 0; i < position.talon.size(); ++i) t.talon[i] = static_cast<std::uint8_t>(position.talon[i]);
    t.drawn = static_cast<std::uint8_t>(position.drawn);
    t.recycles = static_cast<std::int8_t>(recyclesLeft < 0 ? -1 : std::min(recyclesLeft, 100));
    return t;
  }

  enum class Outcome { Won, Exhausted, Incomplete, PhaseNodes, Nodes, Time, Cancelled };

  // One depth-first search from the root frame (its table and safe moves already set); `nodes`
  // counts on from earlier phases. On Won, `wonDepth` is the frame of the won position.
  Outcome Explore(const Options& options, std::uint64_t phaseNodes, Clock::time_point deadline, std::uint64_t& nodes,
                  int& wonDepth) {
    if (options.cancel && options.cancel->load(std::memory_order_relaxed)) return Outcome::Cancelled;
    Frame& root = frames[0];
    moveTop = 0;
    autoTop = root.autoEnd;
    NewEpoch();
    root.need = Need{};
    Remember(KeyOf(root.table, drawnKey));
    if (!Generate(root.table, root.need, root.moveBegin, root.moveEnd)) return Outcome::Incomplete;
    root.next = root.moveBegin;

    bool incomplete = false;
    std::uint64_t phaseStart = nodes;
    int depth = 0;
    while (depth >= 0) {
      Frame& frame = frames[static_cast<std::size_t>(depth)];
      if (frame.next == frame.moveEnd) {
        moveTop = frame.moveBegin;
        autoTop = frame.autoBegin;
        --depth;
        continue;
      }
      const Move& move = moves[frame.next++];
      if (depth + 1 > MAX_DEPTH) {
        incomplete = true;
        continue;
      }
      Frame& child = frames[static_cast<std::size_t>(depth + 1)];
      child.table = frame.table;
      child.via = move;
      child.need = NeedOf(frame.table, move);
      Apply(child.table, move);
      child.autoBegin = static_cast<std::uint32_t>(autoTop);
      if (!AutoPlay(child.table)) {
        autoTop = child.autoBegin;
        incomplete = true;
        continue;
      }
      child.autoEnd = static_cast<std::uint32_t>(autoTop);
      if (Won(child.table)) {
        wonDepth = depth + 1;
        return Outcome::Won;
      }
      if (child.need.pile >= 0 && child.need.card >= 0) {
        int p = child.need.pile;
        if (child.table.len[p] == 0 || child.table.Top(p) != child.need.card) child.need = Need{};  // met already
      }
      TableKey key = KeyOf(child.table, drawnKey);
      if (child.need.pile >= 0 && Known(key)) {
        // The same table without a need was (or is being) searched with every move: nothing new here.
        autoTop = child.autoBegin;
        continue;
      }
      if (child.need.pile >= 0) {
        // A position with a need is a node of its own: it is searched with fewer moves. Its key keeps
        // the slot of the same table without the need (only the stored half changes), so the probe
        // above has brought those slots into the cache already.
        std::uint64_t tag =
            Mix(0x7f4a7c159e3779b9ULL ^ static_cast<std::uint64_t>(child.need.pile * 2 + child.need.orFrom) ^
                static_cast<std::uint64_t>(child.need.suit + 1) << 8);
        key.b ^= tag;
      }
      Insert seen = Remember(key);
      if (seen != Insert::New) {
        autoTop = child.autoBegin;
        if (seen == Insert::Full) incomplete = true;
        continue;
      }
      if (!bold && DownCount(child.table) != DownCount(frame.table)) {
        // A card came to light: the dead-end test may now see a card stuck for good.
        if (Doomed(child.table, isOneCardSet)) {
          autoTop = child.autoBegin;
          continue;
        }
      }
      if (!Generate(child.table, child.need, child.moveBegin, child.moveEnd)) {
        autoTop = child.autoBegin;
        incomplete = true;
        continue;
      }
      child.next = child.moveBegin;
      ++depth;
      ++nodes;
      if ((nodes & 255) == 0) {
        if (options.cancel && options.cancel->load(std::memory_order_relaxed)) return Outcome::Cancelled;
        if (options.timeBudgetMs > 0 && (nodes & 1023) == 0 && Clock::now() >= deadline) return Outcome::Time;
      }
      if (options.nodeBudget > 0 && nodes >= options.nodeBudget) return Outcome::Nodes;
      if (phaseNodes > 0 && nodes - phaseStart >= phaseNodes) return Outcome::PhaseNodes;
    }
    return incomplete ? Outcome::Incomplete : Outcome::Exhausted;
  }

  // Positions the bold first phase may expand (fewer when the node budget is small).
  static constexpr std::uint64_t BOLD_NODES = 1000000;

  Result Run(const Position& position, const Options& options) {
    auto start = Clock::now();
    Result result;
    isOneCardSet = options.isOneCardSet;
    anyDrawn = options.isOneCardSet && options.recyclesLeft < 0;
    drawnKey = DrawnKeyOf(options);
    autoTop = 0;
    stored = 0;

    std::vector<ContractCommand> prefix;
    Frame& root = frames[0];
    root.table = Load(position, options.recyclesLeft, prefix);
    const Table rootTable = root.table;
    root.autoBegin = 0;
    AutoPlay(root.table);
    root.autoEnd = static_cast<std::uint32_t>(autoTop);

    auto finish = [&](Verdict verdict, Stop stop, int depth, std::uint64_t nodes) {
      result.verdict = verdict;
      result.stop = stop;
      result.stored = stored;
      result.nodes = nodes;
      if (verdict == Verdict::Winnable) BuildSteps(rootTable, position, depth, prefix, result.steps);
      result.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      return result;
    };
    if (Won(root.table)) return finish(Verdict::Winnable, Stop::None, 0, 0);
    if (Doomed(root.table, isOneCardSet)) return finish(Verdict::NotWinnable, Stop::None, 0, 0);

    // First a bold search that looks for a win only: it also drops moves that are merely unlikely to
    // be needed, so running out of moves proves nothing. Then the complete search, which proves.
    const auto deadline = start + std::chrono::milliseconds(options.timeBudgetMs);
    std::uint64_t nodes = 0;
    int wonDepth = 0;
    Outcome outcome = Outcome::Exhausted;
    std::uint64_t boldTotal = options.boldNodes >= 0   ? static_cast<std::uint64_t>(options.boldNodes)
                              : options.nodeBudget > 0 ? std::max<std::uint64_t>(options.nodeBudget / 4, 1)
                                                       : BOLD_NODES;
    std::uint64_t round = options.boldRoundNodes > 0 ? options.boldRoundNodes : boldTotal;
    for (int r = 0; nodes < boldTotal; ++r) {
      bold = true;
      noise = r == 0 ? 0 : options.boldNoise;
      noiseSeed = Mix(0x6a09e667f3bcc908ULL + static_cast<std::uint64_t>(r));
      std::uint64_t before = nodes;
      // With a recycle limit the space is finite and the first phase often searches its part whole: its
      // first round is long enough to do so, handing the complete search its time sooner.
      std::uint64_t cap = r == 0 && options.recyclesLeft >= 0 ? 6 * round : round;
      outcome = Explore(options, std::min(cap, boldTotal - nodes), deadline, nodes, wonDepth);
      noise = 0;
      bold = false;
      if (outcome == Outcome::Won) return finish(Verdict::Winnable, Stop::None, wonDepth, nodes);
      if (outcome == Outcome::Cancelled) return finish(Verdict::Undecided, Stop::Cancelled, 0, nodes);
      if (outcome == Outcome::Time) return finish(Verdict::Undecided, Stop::Time, 0, nodes);
      if (outcome == Outcome::Nodes) return finish(Verdict::Undecided, Stop::Nodes, 0, nodes);
      if (outcome != Outcome::PhaseNodes || nodes == before) break;  // the bold space is searched whole
    }
    bold = false;
    outcome = Explore(options, 0, deadline, nodes, wonDepth);
    if (outcome == Outcome::Won) return finish(Verdict::Winnable, Stop::None, wonDepth, nodes);
    if (outcome == Outcome::Cancelled) return finish(Verdict::Undecided, Stop::Cancelled, 0, nodes);
    if (outcome == Outcome::Time) return finish(Verdict::Undecided, Stop::Time, 0, nodes);
    if (outcome == Outcome::Nodes) return finish(Verdict::Undecided, Stop::Nodes, 0, nodes);
    if (outcome == Outcome::Exhausted) return finish(Verdict::NotWinnable, Stop::None, 0, nodes);
    return finish(Verdict::Undecided, Stop::Memory, 0, nodes);
  }

  void BuildSteps(const Table& rootTable, const Position& position, int depth,
                  const std::vector<ContractCommand>& prefix, std::vector<ContractCommand>& steps) {
    steps = prefix;
    Emitter emitter{rootTable, &position.ids, isOneCardSet, &steps};
    for (int d = 0; d <= depth; ++d) {
      const Frame& frame = frames[static_cast<std::size_t>(d)];
      if (d > 0) emitter.Play(frame.via);
      for (std::uint32_t a = frame.autoBegin; a < frame.autoEnd; ++a) emitter.Play(autos[a]);
    }
    emitter.Finish();
  }

  std::size_t MemoryBytes() const {
    return (slotMask + 1) * sizeof(std::uint64_t) + frames.size() * sizeof(Frame) + moves.size() * sizeof(Move) +
           autos.size() * sizeof(Move);
  }

  bool isOneCardSet = true;
  int noise = 0;                // the bold phase's restarts: how far move scores are shaken
  std::uint64_t noiseSeed = 0;  // and the round's seed
  bool bold = false;            // the first phase: a preparing move must be used by the very next move
  bool anyDrawn = false;        // draw one without a recycle limit: every talon card is always in reach
  DrawnKey drawnKey = DrawnKey::Exact;
  Slots slotTable;
  std::size_t slotMask = 0;
  unsigned epoch = 0;
  std::uint64_t stored = 0;
  std::vector<Frame> frames;
  std::vector<Move> moves;
  std::size_t moveTop = 0;
  std::vector<Move> autos;
  std::size_t autoTop = 0;
};

// ----------------------------------------------------------------------------------------------------

ProofSolver::ProofSolver(std::size_t tableBytes) : search(std::make_unique<Search>(tableBytes)) {}
ProofSolver::~ProofSolver() = default;

ProofSolver::Result ProofSolver::Solve(const Position& position, const Options& options) {
  return search->Run(position, options);
}

std::size_t ProofSolver::TableBytes() const { return (search->slotMask + 1) * sizeof(std::uint64_t); }
std::size_t ProofSolver::MemoryBytes() const { return search->MemoryBytes(); }

bool ProofSolver::IsSafeHome(int card, const std::array<int, 4>& home) {
  std::uint8_t counts[4];
  for (int s = 0; s < 4; ++s) counts[s] = static_cast<std::uint8_t>(home[static_cast<std::size_t>(s)]);
  return SafeHome(card, counts);
}

std::vector<ProofSolver::Reach> ProofSolver::ReachableTops(int size, int drawn, bool isOneCardSet, bool mayRecycle) {
  std::vector<Reach> reach;
  ForEachReach(size, drawn, isOneCardSet, mayRecycle, [&](int q, bool recycle) { reach.push_back({q, recycle}); });
  std::sort(reach.begin(), reach.end(),
            [](const Reach& a, const Reach& b) { return a.recycle != b.recycle ? !a.recycle : a.drawn < b.drawn; });
  return reach;
}

std::uint64_t ProofSolver::Key(const Position& position, const Options& options) {
  std::vector<ContractCommand> turns;
  Table t = Search::Load(position, options.recyclesLeft, turns);
  return KeyOf(t, DrawnKeyOf(options)).a;
}

ProofSolver::Position ProofSolver::FromTable(const Data::HolderArray& holder) {
  Position position;
  std::array<bool, 52> seen{};
  std::array<bool, 53> idSeen{};
  auto take = [&](const Card& card, const std::string& where) {
    if (card.rank < 1 || card.rank > 13 || card.suit < 0 || card.suit > 3) {
      throw std::invalid_argument(where + ": card " + std::to_string(card.id) + " has no rank 1 … 13 and suit 0 … 3");
    }
    int index = CardOf(card.rank, card.suit);
    if (seen[static_cast<std::size_t>(index)]) {
      throw std::invalid_argument(where + ": card " + std::to_string(card.id) + " repeats rank " +
                                  std::to_string(card.rank) + " of suit " + std::to_string(card.suit));
    }
    if (card.id >= 1 && card.id <= 52) {
      if (idSeen[static_cast<std::size_t>(card.id)]) {
        throw std::invalid_argument(where + ": card id " + std::to_string(card.id) + " is used twice");
      }
      idSeen[static_cast<std::size_t>(card.id)] = true;
    }
    seen[static_cast<std::size_t>(index)] = true;
    position.ids[static_cast<std::size_t>(index)] = card.id;
    return index;
  };

  for (int f = 0; f < 4; ++f) {
    const CardList& pile = holder[static_cast<std::size_t>(Data::THRON_MIN_INDEX + f)].element;
    std::string where = "foundation " + std::to_string(Data::THRON_PIVOTS[static_cast<std::size_t>(f)]);
    int suit = SUIT_OF_THRON[f];
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const Card& card = *pile[i];
      take(card, where);
      if (card.suit != suit || card.rank != static_cast<int>(i) + 1) {
        throw std::invalid_argument(where + ": card " + std::to_string(card.id) + " does not follow on it");
      }
    }
    position.home[static_cast<std::size_t>(suit)] = static_cast<int>(pile.size());
  }

  for (int p = 0; p < PILES; ++p) {
    const CardList& pile = holder[static_cast<std::size_t>(Data::COMMUNITY_MIN_INDEX + p)].element;
    std::string where = "tableau pile " + std::to_string(Data::COMMUNITY_PIVOTS[static_cast<std::size_t>(p)]);
    Position::Pile& out = position.tableau[static_cast<std::size_t>(p)];
    bool faceUpSeen = false;
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const Card& card = *pile[i];
      out.cards.push_back(take(card, where));
      if (card.isOpened) {
        faceUpSeen = true;
      } else if (faceUpSeen) {
        throw std::invalid_argument(where + ": card " + std::to_string(card.id) + " lies face down on a face-up card");
      } else {
        ++out.down;
      }
    }
  }

  const CardList& deck = holder[Data::DECK_INDEX].element;
  std::vector<int> stock;
  for (const CardPtr& card : deck) {
    int index = take(*card, "Deck pile");
    if (card->isOpened) {
      position.talon.push_back(index);
    } else if (!position.talon.empty()) {
      throw std::invalid_argument("Deck pile: card " + std::to_string(card->id) + " lies face down after the waste");
    } else {
      stock.push_back(index);
    }
  }
  position.drawn = static_cast<int>(position.talon.size());
  position.talon.insert(position.talon.end(), stock.begin(), stock.end());

  for (int index = 0; index < CARDS; ++index) {
    if (!seen[static_cast<std::size_t>(index)]) {
      throw std::invalid_argument("table: rank " + std::to_string(RankOf(index)) + " of suit " +
                                  std::to_string(SuitOf(index)) + " is missing");
    }
  }
  return position;
}

const char* ProofSolver::ToString(Verdict verdict) {
  switch (verdict) {
    case Verdict::Winnable: return "winnable";
    case Verdict::NotWinnable: return "not winnable";
    case Verdict::Undecided: return "undecided";
  }
  return "?";
}

const char* ProofSolver::ToString(Stop stop) {
  switch (stop) {
    case Stop::None: return "none";
    case Stop::Nodes: return "node budget";
    case Stop::Time: return "time budget";
    case Stop::Cancelled: return "cancelled";
    case Stop::Memory: return "memory";
  }
  return "?";
}

}  // namespace solitaire
