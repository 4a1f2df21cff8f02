#pragma once
// The headless driver: carries out script lines on a running app (see the table below) and writes
// the app's state as JSON. Used by `solitaire --headless ... --script FILE|-` and in-process by
// tests. Lines, one per line, blank lines and lines starting with '#' skipped:
//   wait SECONDS              run frames until that much time has passed
//   frames N                  run N frames
//   tap X Y                   press and release at screenshot pixels (origin top-left, y down)
//   drag X1 Y1 X2 Y2 SECONDS  press, move in steps over that time, release
//   tap-node NAME             tap the centre of the top-most visible, interactable node so named
//   key back                  press and release the back key
//   key backspace | key enter the editing keys of the focused text field
//   type TEXT                 the rest of the line typed into the focused text field (UTF-8)
//   resize W H                change the screen size (and so the orientation); where the app keeps
//                             its art at the screen's size class (ArtRefresher), the art follows the
//                             new class 0.3 s later, as in a window
//   set-date YYYY-MM-DD       the device's "today" from now on
//   dump FILE | dump -        write the state as JSON to a file / as one line to standard output
//   screenshot FILE           write the screen as PNG (needs a renderer that can)
//   app pause | app resume    raise the app's pause signal (a minimised or unfocused window) / its end
//   quit                      end the run
// Input goes through the app's queue, raycast and handlers like a finger: tap and key take two
// frames (down, up), type two, drag one frame per step plus one. Later parts of the game register further
// commands and dump sections. A line that cannot be carried out ends the run with exit code 2 and
// one line on the error stream naming it (shortened). `wait` takes at most a day, `frames` at most a
// day's frames at 60 a second, `drag` at most a minute, `resize` sides up to Screen::kMaxSide.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Geometry.h"

namespace platform {

class App;
class HeadlessLoop;
class Node;

class Driver {
 public:
  // Gets the rest of the line after the command word (trimmed); returns "" when the line was
  // carried out, else what went wrong.
  using Command = std::function<std::string(Driver& driver, std::string_view arguments)>;
  // Writes the section's value into `out` (null to begin with).
  using DumpSection = std::function<void(App& app, nlohmann::ordered_json& out)>;
  enum class Outcome { Continue, Quit, Failed };

  // Exit code of a run stopped by a line that could not be carried out.
  static constexpr int kScriptError = 2;
  // The longest script line read (longer ones end the run as bad lines), and how much of a bad line
  // its message repeats.
  static constexpr std::size_t kMaxLine = 65536;
  static constexpr std::size_t kEchoedLine = 80;

  Driver(App& app, HeadlessLoop& loop, std::ostream& out, std::ostream& err);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Adds or replaces a command.
  void RegisterCommand(std::string name, Command command);
  // Adds a section to the dump (after the ones before it), or replaces one of the same name.
  void RegisterDumpSection(std::string name, DumpSection section);

  // Carries out one line (counted for messages).
  Outcome Execute(std::string_view line);
  // Carries out lines until the stream ends, a quit, or a failed line; reads each line only when
  // the one before is done, so the app waits without running between lines. Returns the exit code.
  int Run(std::istream& script);
  enum class LineRead { Line, End, TooLong };
  // The next line of `in` without its line break, read up to `limit` characters: a longer line is
  // not kept in memory (the rest of it is left unread).
  static LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit = kMaxLine);
  // Ends the run on a line longer than kMaxLine: one message naming its start.
  void RefuseLongLine(std::string_view start);

  // The state: frame, time, scene, screen, nodes, then the registered sections.
  nlohmann::ordered_json Dump();
  // The same as one line of compact JSON.
  std::string DumpLine();
  const std::string& LastError() const { return lastError_; }

  App& GetApp() { return app_; }
  HeadlessLoop& Loop() { return loop_; }
  std::ostream& Out() { return out_; }
  bool QuitSeen() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  // Screenshot pixels (origin top-left, y down) to screen space (origin bottom-left) and back.
  Vec2 ToScreen(Vec2 pixel) const;
  Vec2 ToPixels(Vec2 screen) const;
  // A screen rectangle as [left, top, width, height] in screenshot pixels.
  Rect ToPixels(Rect screen) const;
  // Press and release at a screen point: two frames.
  void TapAt(Vec2 screen);
  // Press, move in steps over `seconds` (at least one step), release.
  void DragBetween(Vec2 fromScreen, Vec2 toScreen, double seconds);
  // The top-most node of that name that is active, visible (alpha above 0, some area on the
  // screen) and interactable (its fade groups, and its button if it has one); nullptr if none.
  Node* FindTappable(std::string_view name) const;

  // Splits on spaces and tabs.
  static std::vector<std::string_view> Words(std::string_view text);
  // Whole-word parses: "12", "-3.5"; anything else (or not finite) fails.
  static bool ParseNumber(std::string_view word, double& value);
  static bool ParseInteger(std::string_view word, long long& value);

 private:
  App& app_;
  HeadlessLoop& loop_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<std::pair<std::string, DumpSection>> sections_;
  std::string lastError_;
  int lineNumber_ = 0;
  bool quit_ = false;
};

// The built-in commands and the dump's base sections (DriverCommands.cpp, StateDump.cpp).
void RegisterBuiltinCommands(Driver& driver);
void RegisterBaseDumpSections(Driver& driver);

}  // namespace platform
