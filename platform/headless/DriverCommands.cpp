// The driver's built-in script commands (see Driver.h for the list).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"

namespace platform {
namespace {

// The longest a script may ask the app to run in one line: a day of game time (5,184,000 frames at
// 60 a second), and a drag of a minute. Anything beyond is a mistake in the script, refused rather
// than run for hours.
constexpr double kMaxWaitSeconds = 86400;
constexpr long long kMaxFrames = 86400LL * 60;
constexpr double kMaxDragSeconds = 60;

std::string Quote(std::string_view s) {
  // Built by appending: GCC 12 at -O3 warns falsely about "'" + std::string(...).
  std::string quoted;
  quoted.reserve(s.size() + 2);
  quoted += '\'';
  quoted += s;
  quoted += '\'';
  return quoted;
}

// Parses exactly `count` numbers; fills `problem` when the words do not fit.
bool Numbers(std::string_view arguments, std::size_t count, std::vector<double>& values, std::string& problem,
             const char* usage) {
  auto words = Driver::Words(arguments);
  if (words.size() != count) {
    problem = std::string("expected ") + usage;
    return false;
  }
  values.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!Driver::ParseNumber(words[i], values[i])) {
      problem = "bad number " + Quote(words[i]) + ", expected " + usage;
      return false;
    }
  }
  return true;
}

std::string Wait(Driver& d, std::string_view arguments) {
  std::vector<double> v;
  std::string problem;
  if (!Numbers(arguments, 1, v, problem, "wait SECONDS")) return problem;
  if (v[0] < 0) return "the time to wait cannot be negative";
  if (v[0] > kMaxWaitSeconds) return "the time to wait is more than " + std::to_string(int(kMaxWaitSeconds)) + " s";
  d.Loop().RunFor(v[0]);
  return {};
}

std::string Frames(Driver& d, std::string_view arguments) {
  auto words = Driver::Words(arguments);
  long long n = 0;
  if (words.size() != 1 || !Driver::ParseInteger(words[0], n) || n < 0 || n > kMaxFrames)
    return "expected frames N with N a whole number from 0 to " + std::to_string(kMaxFrames);
  d.Loop().RunFrames(n);
  return {};
}

std::string Tap(Driver& d, std::string_view arguments) {
  std::vector<double> v;
  std::string problem;
  if (!Numbers(arguments, 2, v, problem, "tap X Y")) return problem;
  d.TapAt(d.ToScreen({float(v[0]), float(v[1])}));
  return {};
}

std::string Drag(Driver& d, std::string_view arguments) {
  std::vector<double> v;
  std::string problem;
  if (!Numbers(arguments, 5, v, problem, "drag X1 Y1 X2 Y2 SECONDS")) return problem;
  if (v[4] < 0) return "the drag time cannot be negative";
  if (v[4] > kMaxDragSeconds) return "the drag time is more than " + std::to_string(int(kMaxDragSeconds)) + " s";
  d.DragBetween(d.ToScreen({float(v[0]), float(v[1])}), d.ToScreen({float(v[2]), float(v[3])}), v[4]);
  return {};
}

std::string TapNode(Driver& d, std::string_view name) {
  if (name.empty()) return "expected tap-node NAME";
  Node* node = d.FindTappable(name);
  if (!node) return "no visible, interactable node called " + Quote(name);
  d.TapAt(node->WorldRect().Center());
  return {};
}

// The back key, or an editing key of the focused text field.
std::string KeyCommand(Driver& d, std::string_view arguments) {
  Input& input = d.GetApp().GetInput();
  if (arguments == "backspace" || arguments == "enter") {
    if (!input.TextInputActive()) return "no text field has the focus for key " + std::string(arguments);
    input.PushTextKey(arguments == "enter" ? TextKey::Enter : TextKey::Backspace);
    d.Loop().StepFrame();
    d.Loop().StepFrame();
    return {};
  }
  if (arguments != "back") return "expected key back|backspace|enter";
  input.PushKeyDown(Key::Back);
  d.Loop().StepFrame();
  input.PushKeyUp(Key::Back);
  d.Loop().StepFrame();
  return {};
}

// Text typed into the focused field, as the system's text entry commits it: the rest of the line,
// UTF-8, inner spaces kept.
std::string Type(Driver& d, std::string_view text) {
  if (text.empty()) return "expected type TEXT";
  Input& input = d.GetApp().GetInput();
  if (!input.TextInputActive()) return "no text field has the focus to type " + Quote(text) + " into";
  input.PushText(std::string(text));
  d.Loop().StepFrame();
  d.Loop().StepFrame();
  return {};
}

std::string Resize(Driver& d, std::string_view arguments) {
  auto words = Driver::Words(arguments);
  long long w = 0, h = 0;
  if (words.size() != 2 || !Driver::ParseInteger(words[0], w) || !Driver::ParseInteger(words[1], h) || w < 1 || h < 1 ||
      w > Screen::kMaxSide || h > Screen::kMaxSide)
    return "expected resize W H with W and H whole numbers of pixels from 1 to " + std::to_string(Screen::kMaxSide);
  // As a window's resize does; an app that keeps its art at the screen's size class (ArtRefresher)
  // draws it again once the size has settled.
  d.GetApp().GetScreen().SetSize(int(w), int(h));
  return {};
}

std::string SetDate(Driver& d, std::string_view arguments) {
  auto day = Clock::ParseDate(arguments);
  if (!day) return "expected set-date YYYY-MM-DD with a real date";
  if (!d.GetApp().HasDevice()) return "this app has no device clock";
  if (!d.GetApp().GetDevice().GetClock().SetToday(*day)) return "the clock refused the date";
  return {};
}

std::string DumpCommand(Driver& d, std::string_view target) {
  if (target.empty()) return "expected dump FILE or dump -";
  std::string line = d.DumpLine();
  if (target == "-") {
    d.Out() << line << std::endl;  // one line, flushed, for a program reading the output
    return {};
  }
  std::ofstream file{std::filesystem::path(std::string(target))};
  if (!file) return "cannot write " + Quote(target);
  file << line << '\n';
  file.close();
  if (!file) return "cannot write " + Quote(target);
  return {};
}

// Whether `file` holds a whole PNG: it ends with the image-end chunk, which a write cut short (a full
// disk) never reaches.
bool IsCompletePng(const std::filesystem::path& file) {
  static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 8 + 25 + 12) return false;
  unsigned char tail[12];
  in.seekg(size - 12);
  in.read(reinterpret_cast<char*>(tail), 12);
  return in && std::equal(std::begin(tail), std::end(tail), std::begin(kEnd));
}

// Writes into an existing folder only (a mistyped path is an error, not a new folder), to a file or
// a new name, never over a device or other special file; a file left incomplete is removed.
std::string Screenshot(Driver& d, std::string_view target) {
  if (target.empty()) return "expected screenshot FILE";
  namespace fs = std::filesystem;
  const fs::path file{std::string(target)};
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return "cannot write a screenshot to " + Quote(target) + ": no folder " + Quote(folder.string());
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec))
    return "cannot write a screenshot to " + Quote(target) + ": it is not a regular file";
  App& app = d.GetApp();
  if (!app.GetRenderer().Screenshot(app.GetWorld(), file))
    return "cannot write a screenshot to " + Quote(target) + " (the renderer cannot)";
  if (!IsCompletePng(file)) {
    fs::remove(file, ec);
    return "cannot write a screenshot to " + Quote(target) + ": the file could not be written whole";
  }
  return {};
}

std::string QuitCommand(Driver& d, std::string_view arguments) {
  if (!arguments.empty()) return "expected quit";
  d.RequestQuit();
  return {};
}

// The app's pause signal as a window's focus raises it: `app pause` (minimised, focus lost) and
// `app resume`. The game's frames go on running, as a minimised window's do.
std::string AppCommand(Driver& d, std::string_view arguments) {
  if (arguments == "pause") {
    d.GetApp().SetPaused(true);
  } else if (arguments == "resume") {
    d.GetApp().SetPaused(false);
  } else {
    return "expected app pause|resume";
  }
  return {};
}

}  // namespace

void RegisterBuiltinCommands(Driver& driver) {
  driver.RegisterCommand("wait", Wait);
  driver.RegisterCommand("frames", Frames);
  driver.RegisterCommand("tap", Tap);
  driver.RegisterCommand("drag", Drag);
  driver.RegisterCommand("tap-node", TapNode);
  driver.RegisterCommand("key", KeyCommand);
  driver.RegisterCommand("type", Type);
  driver.RegisterCommand("resize", Resize);
  driver.RegisterCommand("set-date", SetDate);
  driver.RegisterCommand("dump", DumpCommand);
  driver.RegisterCommand("screenshot", Screenshot);
  driver.RegisterCommand("quit", QuitCommand);
  driver.RegisterCommand("app", AppCommand);
}

}  // namespace platform
