/*
 * Plays short scripts through the headless driver and checks what comes back: the exit code, the
 * JSON dumps, the error text and the number of frames run. The fixture wires an app, a loop and a
 * driver together, with string streams catching the driver's output, so a test runs a script and
 * then parses the dumps or inspects the app directly. Pointer commands reach the widgets as
 * ordinary input, which the click counter and the drag log record. The device clock test builds
 * its own set of objects, because the fixture's app has no device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace {

using nlohmann::ordered_json;
using platform::App;
using platform::Driver;
using platform::HeadlessLoop;
using platform::Node;

class DragLog : public platform::Component,
                public platform::IBeginDragHandler,
                public platform::IDragHandler,
                public platform::IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(const platform::PointerEvent&) override { ++begins; }
  void OnDrag(const platform::PointerEvent&) override { ++drags; }
  void OnEndDrag(const platform::PointerEvent&) override { ++ends; }
};

// On a 1000 x 2000 screen: "Ok" (a button 200 x 100 whose top-left corner is at screenshot pixel
// (100, 100)), a faded "Hidden" button, a "Locked" button, and a "Pad" taking drags over the lower half.
struct Fixture {
  // The order of these members matters: the loop is built from the app, and the driver from the
  // app, the loop and both streams. Members are constructed from top to bottom and destroyed in
  // reverse, so the driver goes first.
  App app;
  HeadlessLoop loop{app};
  std::ostringstream out, err;
  Driver driver{app, loop, out, err};
  int clicks = 0;
  DragLog* pad = nullptr;

  // Anchor and pivot both sit at the parent's top-left corner and y grows upwards, so a distance
  // from the top is passed on negated: top 100 becomes y -100. The listener captures this, so a
  // Fixture must stay where it was built. All the buttons share one click counter.
  Node* Button(Node* parent, const char* name, float x, float top) {
    Node* node = parent->AddChild(name);
    node->SetAnchors({0, 1}, {0, 1});
    node->SetPivot({0, 1});
    node->SetAnchoredPosition({x, -top});
    node->SetSizeDelta({200, 100});
    node->AddComponent<platform::Image>();
    node->AddComponent<platform::Button>()->AddClickListener([this] { ++clicks; });
    return node;
  }

  Fixture() {
    app.GetScreen().SetSize(1000, 2000);
    Node* canvas = app.GetWorld().CreateNode("Canvas");
    canvas->AddComponent<platform::Canvas>();
    Button(canvas, "Ok", 100, 100);
    // Alpha 0 leaves the node active and its button interactable, so only its invisibility can
    // make tap-node refuse it.
    Button(canvas, "Hidden", 400, 100)->AddComponent<platform::FadeGroup>()->SetAlpha(0);
    Button(canvas, "Locked", 700, 100)->GetComponent<platform::Button>()->SetInteractable(false);
    Node* padNode = canvas->AddChild("Pad");
    // The anchors span the full width and the lower half, and a zero size delta adds nothing to
    // that. On the 1000 x 2000 screen the pad is 1000 x 1000, and it follows a resize.
    padNode->SetAnchors({0, 0}, {1, 0.5f});
    padNode->SetSizeDelta({0, 0});
    padNode->AddComponent<platform::Image>();
    pad = padNode->AddComponent<DragLog>();
    driver.RegisterDumpSection("clicks", [this](App&, ordered_json& o) { o = clicks; });
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return driver.Run(in);
  }
  // Parses line by line, so a dump broken over several lines, or other text on the output stream,
  // makes the parser throw and the test fail.
  std::vector<ordered_json> Dumps() const {
    std::vector<ordered_json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(ordered_json::parse(line));
    return dumps;
  }
};

// The result points into the given dump, which must outlive it; null means no node has that path.
const ordered_json* NodeEntry(const ordered_json& dump, const std::string& path) {
  for (const auto& n : dump["nodes"])
    if (n["path"] == path) return &n;
  return nullptr;
}

TEST(Driver, RunsAScriptAndDumpsTheStateAsOneLineOfJson) {
  Fixture f;
  // The point (150, 150) lies inside Ok, which covers x 100 to 300 and y 100 to 200, so each of
  // the two taps adds one click.
  EXPECT_EQ(f.Run("# a comment\n\nframes 3\ntap-node Ok\ntap 150 150\ndump -\nquit\nframes 100\n"), 0);
  auto dumps = f.Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  const ordered_json& d = dumps[0];
  EXPECT_EQ(d["frame"], 7) << "3 frames, then two for each tap; nothing after quit";
  EXPECT_EQ(d["clicks"], 2);
  EXPECT_EQ(d["screen"]["width"], 1000);
  EXPECT_EQ(d["screen"]["portrait"], true);
  const ordered_json* ok = NodeEntry(d, "Canvas/Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ((*ok)["rect"], ordered_json::parse("[100.0, 100.0, 200.0, 100.0]")) << "screenshot pixels";
  EXPECT_EQ((*ok)["active"], true);
  // An ordered_json keeps its keys in the order of insertion, so this also pins the layout: the
  // registered section comes after the built-in ones.
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "scene", "screen", "nodes", "clicks"}));
}

TEST(Driver, TimePassesOnlyThroughCommands) {
  Fixture f;
  f.app.GetTime().SetTargetFrameRate(45);
  // At 45 frames a second, wait 1 runs 45 frames and the time lands on exactly 1.0. Zero is a
  // valid argument for both wait and frames and adds no frame.
  EXPECT_EQ(f.Run("dump -\ndump -\nwait 1\ndump -\nwait 0\nframes 0\ndump -\n"), 0);
  auto dumps = f.Dumps();
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(dumps[0]["frame"], 0);
  EXPECT_EQ(dumps[1]["frame"], 0);
  EXPECT_EQ(dumps[2]["frame"], 45);
  EXPECT_EQ(dumps[2]["time"], 1.0);
  EXPECT_EQ(dumps[3]["frame"], 45);
}

TEST(Driver, DragMovesThePointerInStepsThroughTheRealEventPath) {
  Fixture f;
  // Both ends lie on the pad. No frame rate is set here, and half a second gives 30 steps, which
  // is 60 a second.
  EXPECT_EQ(f.Run("drag 100 1500 600 1500 0.5\n"), 0);
  EXPECT_EQ(f.pad->begins, 1);
  EXPECT_EQ(f.pad->drags, 30);
  EXPECT_EQ(f.pad->ends, 1);
  EXPECT_EQ(f.app.GetTime().FrameCount(), 32) << "press, 30 steps, release";
  EXPECT_EQ(f.clicks, 0);
}

TEST(Driver, ResizeChangesTheScreenAndItsOrientation) {
  Fixture f;
  EXPECT_EQ(f.Run("resize 2000 1000\ndump -\n"), 0);
  // The plain auto copies the entry; a reference would dangle, since the vector that Dumps returns
  // is gone after this statement.
  auto d = f.Dumps().at(0);
  EXPECT_EQ(d["screen"]["portrait"], false);
  EXPECT_EQ((*NodeEntry(d, "Canvas/Pad"))["rect"], ordered_json::parse("[0.0, 500.0, 2000.0, 500.0]"));
}

TEST(Driver, DumpToAFileWritesTheSameJson) {
  Fixture f;
  auto path = std::filesystem::path(testing::TempDir()) / "driver-dump.json";
  EXPECT_EQ(f.Run("frames 2\ndump " + path.string() + "\n"), 0);
  std::ifstream in(path);
  ordered_json d = ordered_json::parse(in);
  EXPECT_EQ(d["frame"], 2);
  std::filesystem::remove(path);
}

struct BadLine {
  const char* line;
  const char* complaint;
};

TEST(Driver, ALineThatCannotBeCarriedOutEndsTheRunWithCode2NamingIt) {
  // Some lines fail on their form, others only when carried out. February 30 is refused as a date,
  // while February 3 is accepted and then fails for want of a clock. 1e400 is too large for a
  // double, and -1 is a readable number that wait refuses for its sign.
  const BadLine cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"frames x", "frames N"},
      {"frames -1", "frames N"},
      {"frames 2.5", "frames N"},
      {"wait", "wait SECONDS"},
      {"wait -1", "negative"},
      {"wait 1e400", "bad number"},
      {"tap 1", "tap X Y"},
      {"tap 1 2 3", "tap X Y"},
      {"tap one 2", "bad number 'one'"},
      {"drag 1 2 3 4", "drag X1 Y1 X2 Y2 SECONDS"},
      {"key forward", "key back"},
      {"resize 0 100", "resize W H"},
      {"tap-node Nope", "no visible, interactable node called 'Nope'"},
      {"tap-node Hidden", "no visible, interactable node called 'Hidden'"},
      {"tap-node Locked", "no visible, interactable node called 'Locked'"},
      {"tap-node", "tap-node NAME"},
      {"set-date 2024-02-30", "set-date YYYY-MM-DD"},
      {"set-date 2024-02-03", "no device clock"},
      {"dump", "dump FILE"},
      {"dump /no/such/folder/x.json", "cannot write"},
      {"screenshot shot.png", "cannot write a screenshot"},
      {"quit now", "expected quit"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    Fixture f;
    EXPECT_EQ(f.Run(std::string("frames 1\n") + c.line + "\nframes 50\n"), Driver::kScriptError);
    std::string message = f.err.str();
    EXPECT_NE(message.find("script line 2"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("\"") + c.line + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one line";
    EXPECT_EQ(f.app.GetTime().FrameCount(), 1) << "nothing runs after the bad line";
  }
}

TEST(Driver, CommandsAreExtensible) {
  Fixture f;
  std::string seen;
  // The returned text is the handler's verdict: empty means success, anything else ends the run
  // and goes to the error stream. The arguments arrive without the command's name, and seen takes
  // a copy of them.
  f.driver.RegisterCommand("tap-card", [&](Driver& d, std::string_view args) -> std::string {
    if (args != "7") return "no card " + std::string(args);
    seen = args;
    d.Loop().StepFrame();
    return {};
  });
  EXPECT_EQ(f.Run("tap-card 7\n"), 0);
  EXPECT_EQ(seen, "7");
  EXPECT_EQ(f.Run("tap-card 9\n"), Driver::kScriptError);
  EXPECT_NE(f.err.str().find("no card 9"), std::string::npos);
}

TEST(Driver, SetDateMovesTheDeviceClockWhichThenRunsWithTheFrames) {
  platform::LogCapture quiet;
  platform::DeviceOptions options;
  options.dataFolder = std::filesystem::path(testing::TempDir()) / "driver-device";
  options.seed = 1;
  // Declared before the app that is given its address, so it is destroyed after it.
  platform::Device device(options);
  App app(&device);
  HeadlessLoop loop(app);
  std::ostringstream out, err;
  Driver driver(app, loop, out, err);
  EXPECT_EQ(driver.Execute("set-date 2024-02-29"), Driver::Outcome::Continue) << err.str();
  EXPECT_EQ(device.GetClock().Today(), std::chrono::year_month_day(std::chrono::year(2024) / 2 / 29));
  auto before = device.GetClock().Now();
  EXPECT_EQ(driver.Execute("frames 60"), Driver::Outcome::Continue);
  // 60 frames at 60 a second must add up to exactly one second; the comparison allows no rounding
  // drift.
  EXPECT_EQ(device.GetClock().Now() - before, std::chrono::seconds(1));
  std::filesystem::remove_all(options.dataFolder);
}

TEST(Driver, AnAppThatQuitsEndsTheRunWithItsCode) {
  Fixture f;
  struct Quitter : platform::Component {
    void Update() override {
      // Quitting in frame 3 drops the other 7 frames of the first command and the whole second
      // one, so the count stays at 3.
      if (GetApp().GetTime().FrameCount() == 3) GetApp().Quit(4);
    }
  };
  f.app.GetWorld().CreateNode("q")->AddComponent<Quitter>();
  EXPECT_EQ(f.Run("frames 10\nframes 10\n"), 4);
  EXPECT_EQ(f.app.GetTime().FrameCount(), 3);
}

}  // namespace
