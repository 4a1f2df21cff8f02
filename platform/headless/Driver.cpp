/*
 * Runs script lines against a live app. Run reads a line, Execute looks up its first word among
 * the registered commands, and the text a command returns decides whether the run goes on or
 * fails. The tap and drag helpers queue one pointer event at a time and step the loop after each.
 * Dump builds its JSON by calling the registered sections in order.
 */
#include "platform/headless/Driver.h"

#include "platform/core/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return is trimmed too, because ReadLine removes only the newline and a CRLF
  // script would otherwise leave it on the last argument.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// At most `limit` characters of `text`, the rest marked as left out: a message names a bad line
// without copying all of it.
std::string Shorten(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "… (" + std::to_string(text.size()) + " characters)";
}

}  // namespace

Driver::LineRead Driver::ReadLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (!buffer || !in.good()) return LineRead::End;
  bool any = false;
  while (true) {
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // sbumpc does not touch the stream's flags, so the end is recorded by hand; the next call
      // then returns End at the good() test.
      in.setstate(std::ios::eofbit);
      // A last line without a newline still counts: "a\nb" gives a, then b, then End.
      return any ? LineRead::Line : LineRead::End;
    }
    any = true;
    if (c == '\n') return LineRead::Line;
    // Tested after the newline, so a line of exactly `limit` characters passes. The first
    // character beyond it is already consumed and is dropped.
    if (line.size() >= limit) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

Driver::Driver(App& app, HeadlessLoop& loop, std::ostream& out, std::ostream& err)
    : app_(app), loop_(loop), out_(out), err_(err) {
  // Registered first, so a later registration under the same name replaces a built-in, and the
  // base sections lead the dump.
  RegisterBuiltinCommands(*this);
  RegisterBaseDumpSections(*this);
}

Driver::~Driver() = default;

void Driver::RegisterCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

void Driver::RegisterDumpSection(std::string name, DumpSection section) {
  // A vector searched by name keeps the sections in registration order; a replaced section keeps
  // its old place.
  for (auto& [existing, fn] : sections_)
    if (existing == name) {
      fn = std::move(section);
      return;
    }
  sections_.emplace_back(std::move(name), std::move(section));
}

Driver::Outcome Driver::Execute(std::string_view rawLine) {
  // Counted before blank and comment lines are skipped, so the number in a message matches the
  // line in the script.
  ++lineNumber_;
  std::string_view line = Trim(rawLine);
  if (line.empty() || line.front() == '#') return Outcome::Continue;
  std::size_t space = line.find_first_of(" \t");
  // Without a blank, `space` is npos and substr takes the whole line as the name.
  std::string_view name = line.substr(0, space);
  std::string_view arguments = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  auto it = commands_.find(name);
  std::string problem;
  if (it == commands_.end()) {
    problem = "unknown command '" + std::string(name) + "'";
  } else {
    // A standard exception from a command becomes a failed line with its text as the problem,
    // instead of leaving Run.
    try {
      problem = it->second(*this, arguments);
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  if (!problem.empty()) {
    lastError_ = "script line " + std::to_string(lineNumber_) + " \"" + Shorten(line, kEchoedLine) +
                 "\": " + Shorten(problem, 2 * kEchoedLine);
    err_ << lastError_ << std::endl;
    return Outcome::Failed;
  }
  if (quit_ || app_.QuitRequested()) return Outcome::Quit;
  return Outcome::Continue;
}

int Driver::Run(std::istream& script) {
  std::string line;
  while (true) {
    LineRead read = ReadLine(script, line);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      RefuseLongLine(line);
      return kScriptError;
    }
    switch (Execute(line)) {
      case Outcome::Continue: break;
      // When the app itself asked to quit, its exit code is passed on; the script's own quit gives
      // 0.
      case Outcome::Quit: return app_.QuitRequested() ? app_.ExitCode() : 0;
      case Outcome::Failed: return kScriptError;
    }
  }
  return 0;
}

void Driver::RefuseLongLine(std::string_view start) {
  // Execute does not see this line, so it is counted here.
  lastError_ = "script line " + std::to_string(++lineNumber_) + " \"" + Shorten(start, kEchoedLine) +
               "\": longer than " + std::to_string(kMaxLine) + " characters";
  err_ << lastError_ << std::endl;
}

nlohmann::ordered_json Driver::Dump() {
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  for (auto& [name, section] : sections_) {
    // Starts as null, so a section that writes nothing still appears in the dump under its name.
    nlohmann::ordered_json value;
    section(app_, value);
    state[name] = std::move(value);
  }
  return state;
}

// Text that is not UTF-8 (a bad record, a broken translation) shows as U+FFFD instead of failing the dump.
std::string Driver::DumpLine() { return Dump().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }

// At height 1920, pixel y 100 becomes 1820. The flip is its own inverse, so ToPixels uses the same
// formula.
Vec2 Driver::ToScreen(Vec2 pixel) const { return {pixel.x, float(app_.GetScreen().Height()) - pixel.y}; }

Vec2 Driver::ToPixels(Vec2 screen) const { return {screen.x, float(app_.GetScreen().Height()) - screen.y}; }

Rect Driver::ToPixels(Rect screen) const {
  // The flip turns the upper edge into the origin, hence YMax: at height 1920, a rectangle with y
  // 100 and height 50 gets top 1770.
  return {screen.x, float(app_.GetScreen().Height()) - screen.YMax(), screen.width, screen.height};
}

void Driver::TapAt(Vec2 screen) {
  app_.GetInput().PushPointerDown(screen);
  // Stepping between down and up keeps the two events in separate frames.
  loop_.StepFrame();
  app_.GetInput().PushPointerUp(screen);
  loop_.StepFrame();
}

void Driver::DragBetween(Vec2 from, Vec2 to, double seconds) {
  int rate = app_.GetTime().EffectiveFrameRate();
  // At 60 frames a second, 0.5 s gives 30 moves, and 0 s still gives one. The 1e-9 stops a product
  // that rounding left just above a whole number from adding a step.
  long long steps = std::max(1LL, (long long)std::ceil(std::max(0.0, seconds) * rate - 1e-9));
  app_.GetInput().PushPointerDown(from);
  loop_.StepFrame();
  for (long long i = 1; i <= steps; ++i) {
    // Computed from i rather than summed, so rounding does not build up and t ends at exactly 1.
    float t = float(i) / float(steps);
    app_.GetInput().PushPointerMove(from + (to - from) * t);
    loop_.StepFrame();
  }
  app_.GetInput().PushPointerUp(to);
  loop_.StepFrame();
}

Node* Driver::FindTappable(std::string_view name) const {
  Node* best = nullptr;
  Vec2 screenSize = app_.GetWorld().ScreenSize();
  Rect screen{0, 0, screenSize.x, screenSize.y};
  app_.GetWorld().ForEachNode([&](Node& node) {
    if (node.Name() != name || node.IsDestroying()) return;
    Rect r = node.WorldRect();
    // Written as !(x > 0) so that a NaN size is rejected as well.
    if (!(r.width > 0) || !(r.height > 0) || !r.Overlaps(screen)) return;
    FadeGroup::State fade = FadeGroup::StateOf(node);
    if (!(fade.alpha > 0) || !fade.interactable) return;
    // A node without a Button passes; only a button that is present can rule it out.
    if (const Button* button = node.GetComponent<Button>(); button && !button->IsInteractable()) return;
    best = &node;  // later in draw order is on top
  });
  return best;
}

// The words are views into `text`, so they must not outlive it.
std::vector<std::string_view> Driver::Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave i equal to start, so no empty word is added.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool Driver::ParseNumber(std::string_view word, double& value) {
  if (word.empty()) return false;
  const char* begin = word.data();
  if (*begin == '+') ++begin;
  auto [end, ec] = ReadDouble(begin, word.data() + word.size(), value);
  // The parse must reach the end of the word, so "12px" fails although it starts with a number.
  return ec == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

bool Driver::ParseInteger(std::string_view word, long long& value) {
  if (word.empty()) return false;
  const char* begin = word.data();
  // from_chars does not accept a leading plus sign, so it is stepped over here. The empty check
  // above must come first, as this reads a character.
  if (*begin == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, word.data() + word.size(), value);
  // "12.5" stops at the point and fails; a value too large for long long is reported through ec.
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace platform
