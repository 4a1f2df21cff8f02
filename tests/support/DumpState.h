#pragma once
// The driver's dump (one JSON object per `dump` line) as plain structs: the table's piles, the
// counters, the flags, the pop-up stack, the dialog and the node tree typed; every other value of the
// dump reachable by its path ("hud/moves", "result/buttons/0", "settings/data1"). Only DumpState.cpp
// reads JSON, so a test reading dumps compiles without the JSON library.

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct Card {
  int id = 0;
  bool faceUp = false;
  bool operator==(const Card&) const = default;
};
using Pile = std::vector<Card>;
// Holder id (-100 stock, -300 waste, -101..-104 foundations, -105..-111 tableau) to its cards,
// bottom to top.
using Piles = std::map<int, Pile>;
// The holders in the dump's order.
inline constexpr int kDumpHolders[] = {-100, -300, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};

struct Counters {
  int moves = 0;
  int time = 0;
  int score = 0;
  bool operator==(const Counters&) const = default;
};

struct Dialog {
  std::string head;
  std::string info;
  std::vector<std::string> buttons;
  bool operator==(const Dialog&) const = default;
};

struct NodeState {
  std::string path;
  std::string name;
  bool active = false;
  bool hasRect = false;  // named nodes only: [left, top, width, height] in screen pixels
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const NodeState&) const = default;
};

// One value of the dump that has no typed member, by its path; containers give their size.
struct Field {
  enum class Kind { Missing, Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Missing;
  bool flag = false;
  double number = 0;
  std::string text;
  std::size_t size = 0;
  bool operator==(const Field&) const = default;
};

struct DumpState {
  int frame = 0;
  double time = 0;
  std::string scene;

  // The table: the view's piles (hasView false outside the table scene), the engine's twelve
  // containers (hasEngine false before the first deal), the counters (hasCounters false outside).
  bool hasView = false;
  Piles view;
  bool viewBusy = false;       // a deal or a resume is being laid out
  bool viewAnimating = false;  // a card is travelling
  bool hasEngine = false;
  Piles engine;
  // Outside the table scene, where the dump has neither, the counters and the undo depth read -1.
  bool hasCounters = false;
  Counters counters{-1, -1, -1};
  int undoDepth = -1;
  // The flags read false where the dump has none; the strict reading is Bool("isGameWin").
  bool loadSuccess = false;
  bool isGameStarted = false;
  bool isGameWin = false;

  std::vector<std::string> windows;  // the pop-up stack, bottom to top
  std::optional<Dialog> dialog;      // none when no dialog is shown
  std::vector<NodeState> nodes;      // draw order

  // Everything else by path, containers included (kind Array / Object with their size).
  std::map<std::string, Field, std::less<>> fields;

  // The value at `path`; kind Missing when the dump has none.
  const Field& At(std::string_view path) const;
  // Null or missing.
  bool IsNull(std::string_view path) const;
  // The value of a kind; any other kind throws std::runtime_error naming the path (a failed test).
  bool Bool(std::string_view path) const;
  int Int(std::string_view path) const;
  double Number(std::string_view path) const;
  std::string String(std::string_view path) const;
  // The size of an array or object.
  std::size_t Size(std::string_view path) const;
  // An array of strings.
  std::vector<std::string> Strings(std::string_view path) const;

  // The cards of one of the view's piles; empty when it has none.
  const Pile& ViewPile(int holder) const;
  const NodeState* FindNode(std::string_view path) const;

  bool operator==(const DumpState&) const = default;
};

// Reads one dump line; throws std::runtime_error when it is not a JSON object.
DumpState ParseDump(std::string_view line);
// The same without throwing: none when the line is not a JSON object.
std::optional<DumpState> TryParseDump(std::string_view line);

// The parts of two dumps that differ, one line each ("counters/moves: 3 vs 4"), at most `limit`.
std::vector<std::string> Differences(const DumpState& a, const DumpState& b, std::size_t limit = 40);

// Short texts for failure messages: "[12 up, 5 down]" and "-100 [...]; -300 [...]".
std::string Describe(const Pile& pile);
std::string Describe(const Piles& piles);

std::ostream& operator<<(std::ostream& out, const Card& card);
std::ostream& operator<<(std::ostream& out, const Counters& counters);

}  // namespace testsupport
