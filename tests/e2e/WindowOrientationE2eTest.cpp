// The orientation setting on the real binary in a real window: an X server of the test's own
// (Xvfb, 1600 × 1000), the game's window found on it by its title, the setting chosen in the
// settings window as a player does. Portrait and Landscape turn the window to that orientation,
// sized to fit the display, and turn back a resize against the lock; Auto releases the lock, so a
// resize into the other orientation stays and the table follows it. Skipped where no X server can
// be started.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/TempFolder.h"

// Last: Xlib's macros would rename what comes after it (Bool is one of the dump's readers).
#include <X11/Xlib.h>
#undef Bool

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
using testsupport::ParseDump;
namespace fs = std::filesystem;

constexpr int kDisplayWidth = 1600, kDisplayHeight = 1000;

std::optional<fs::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    fs::path candidate = fs::path(folder) / name;
    std::error_code ec;
    if (!folder.empty() && fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

struct Size {
  int width = 0, height = 0;
};

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << "x" << s.height; }

// An X server of the test's own and a connection to it.
class XServer {
 public:
  // Empty when it could not be started; Problem() says why.
  bool Start() {
    std::optional<fs::path> xvfb = FindProgram("Xvfb");
    if (!xvfb) return Fail("no Xvfb on this machine");
    // -displayfd 1: the server picks a free display and writes its number on standard output.
    server_.emplace(std::vector<std::string>{
        xvfb->string(), "-displayfd", "1", "-screen", "0",
        std::to_string(kDisplayWidth) + "x" + std::to_string(kDisplayHeight) + "x24", "-nolisten", "tcp"});
    std::string number = server_->ReadLine(10000);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
      return Fail("Xvfb gave no display number (" + number + ")");
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) return Fail("cannot connect to Xvfb on " + name_);
    return true;
  }
  ~XServer() {
    if (display_) XCloseDisplay(display_);
    if (server_) {
      server_->Signal(SIGTERM);
      server_->Wait(3000);
    }
  }
  const std::string& Name() const { return name_; }
  const std::string& Problem() const { return problem_; }

  // The top-level window of that title, or 0.
  Window Find(const std::string& title) {
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(display_, children[i], &name) && name) {
        if (title == name) found = children[i];
        XFree(name);
      }
    }
    if (children) XFree(children);
    return found;
  }
  Size SizeOf(Window w) {
    XWindowAttributes a{};
    XSync(display_, 0);
    XGetWindowAttributes(display_, w, &a);
    return {a.width, a.height};
  }
  // What a player's drag of the window's corner does.
  void Resize(Window w, int width, int height) {
    XResizeWindow(display_, w, unsigned(width), unsigned(height));
    XSync(display_, 0);
  }

 private:
  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }
  std::optional<Subprocess> server_;
  Display* display_ = nullptr;
  std::string name_, problem_;
};

bool IsPortrait(Size s) { return s.height > s.width; }
bool FitsDisplay(Size s) { return s.width <= kDisplayWidth && s.height <= kDisplayHeight; }

class WindowOrientation : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Start()) GTEST_SKIP() << "no X server for a real window: " << x_.Problem();
    data_ = testsupport::ProcessTempPath("solitaire-e2e-window-orientation");
    fs::remove_all(data_);
    app_.emplace(std::vector<std::string>{SOLITAIRE_BINARY, "--size", "1280x720", "--data-dir", data_.string(),
                                          "--script", "-", "--seed", "3", "--consent-region", "outside", "--no-logo"},
                 std::vector<std::pair<std::string, std::string>>{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", x_.Name()}});
  }
  void TearDown() override {
    if (!app_) return;
    app_->WriteLine("quit");
    app_->Wait(5000);
    fs::remove_all(data_);
  }
  // The real window loop for a while: its events (resizes) are read and the frames run. The
  // default outlasts the orientation source's quiet second after an apply.
  void RunWindow(double seconds = 1.2) {
    app_->WriteLine("window " + std::to_string(seconds));
    const std::string line = app_->ReadLine(int(seconds * 1000) + 10000);
    if (line.rfind("window:", 0) == 0) return;
    // The run has ended (a refused line) or hangs: its last words say why.
    app_->Wait(2000);
    const std::string& errors = app_->Errors();
    FAIL() << "no window report but " << line << "\n" << errors.substr(errors.size() > 2000 ? errors.size() - 2000 : 0);
  }
  DumpState Dump() {
    app_->WriteLine("dump -");
    return ParseDump(app_->ReadLine(15000));
  }
  void Tap(const std::string& node) {
    app_->WriteLine("tap-node " + node);
    app_->WriteLine("wait 0.4");
  }
  // The game's window as the X server has it, and the app's screen, which must agree with it.
  Size WindowSize(const DumpState& dump) {
    Size s = x_.SizeOf(window_);
    EXPECT_EQ(dump.Int("screen/width"), s.width) << "the app's screen and its window disagree";
    EXPECT_EQ(dump.Int("screen/height"), s.height) << "the app's screen and its window disagree";
    return s;
  }

  XServer x_;
  fs::path data_;
  std::optional<Subprocess> app_;
  Window window_ = 0;
};

TEST_F(WindowOrientation, PortraitAndLandscapeLockTheWindowAutoLetsThePlayerTurnIt) {
  app_->WriteLine("wait 3");
  RunWindow(0.5);
  DumpState start = Dump();
  ASSERT_EQ(start.scene, "Stage") << app_->Errors();
  window_ = x_.Find("Solitaire");
  ASSERT_NE(window_, 0u) << "no window titled Solitaire on " << x_.Name();
  ASSERT_EQ(start.Int("orientation/setting"), 0) << "a fresh start follows the window (Auto)";
  Size opened = WindowSize(start);
  ASSERT_FALSE(IsPortrait(opened)) << opened;

  Tap("Options");
  ASSERT_EQ(Dump().windows, std::vector<std::string>{"SettingsWindow"});

  struct Step {
    const char* option;
    bool portrait;
  };
  for (const Step& step : {Step{"OrientationPortrait", true}, Step{"OrientationLandscape", false}}) {
    SCOPED_TRACE(step.option);
    Tap(step.option);
    RunWindow(0.6);
    DumpState locked = Dump();
    Size s = WindowSize(locked);
    EXPECT_EQ(IsPortrait(s), step.portrait) << s;
    EXPECT_TRUE(FitsDisplay(s)) << s << " on a display of " << kDisplayWidth << "x" << kDisplayHeight;
    // Sized to the display, not shrunk away: the long side takes at least nine tenths of the
    // display's height (what is left of it beside the room kept for a title bar).
    EXPECT_GE(std::max(s.width, s.height), kDisplayHeight * 9 / 10) << s;
    EXPECT_EQ(locked.String("orientation/lock"), step.portrait ? "Portrait" : "Landscape");
    EXPECT_EQ(locked.Bool("orientation/isVertical"), step.portrait);
    // A drag of the window into the other orientation is turned back.
    x_.Resize(window_, step.portrait ? 900 : 500, step.portrait ? 500 : 900);
    RunWindow(0.6);
    Size back = WindowSize(Dump());
    EXPECT_EQ(IsPortrait(back), step.portrait) << back;
    EXPECT_TRUE(FitsDisplay(back)) << back;
  }

  // Auto: no lock; the window keeps its shape until the player turns it, and then keeps the new one.
  Tap("OrientationAuto");
  RunWindow(0.6);
  DumpState released = Dump();
  EXPECT_EQ(released.String("orientation/lock"), "None");
  EXPECT_FALSE(IsPortrait(WindowSize(released)));
  struct Turn {
    Size to;
    bool portrait;
  };
  for (const Turn& turn : {Turn{{600, 900}, true}, Turn{{1200, 700}, false}}) {
    SCOPED_TRACE(testing::Message() << "resized to " << turn.to);
    x_.Resize(window_, turn.to.width, turn.to.height);
    RunWindow();
    DumpState turned = Dump();
    Size s = WindowSize(turned);
    EXPECT_EQ(s.width, turn.to.width);
    EXPECT_EQ(s.height, turn.to.height);
    // The table follows: the flag, and the canvas reference of the table's layout.
    EXPECT_EQ(turned.Bool("orientation/isVertical"), turn.portrait);
    double rx = turned.Number("orientation/canvas/reference/0"), ry = turned.Number("orientation/canvas/reference/1");
    EXPECT_EQ(ry > rx, turn.portrait) << "canvas reference " << rx << "x" << ry;
    // Portrait puts the foundations in a row above the tableau, landscape beside it; every column
    // lies inside the window.
    const testsupport::NodeState* foundation = turned.FindNode("Canvas/Stage Vew Helper/Card id: -101");
    ASSERT_TRUE(foundation && foundation->hasRect);
    for (int id = -105; id >= -111; --id) {
      const std::string path = "Canvas/Stage Vew Helper/Card id: " + std::to_string(id);
      const testsupport::NodeState* column = turned.FindNode(path);
      ASSERT_TRUE(column && column->hasRect) << path;
      EXPECT_EQ(column->top > foundation->top + foundation->height / 2, turn.portrait) << path;
      EXPECT_GE(column->left, 0) << path;
      EXPECT_LE(column->left + column->width, s.width) << path << " is off the window";
    }
  }
}

}  // namespace
