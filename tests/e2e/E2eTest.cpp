// The real binary, run as a user or a test program would run it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
using testsupport::ParseDump;
namespace fs = std::filesystem;

// Clears what an earlier run left under this name but does not create the folder, so a test that
// puts a file there first has to make it.
fs::path FreshDataDir(const std::string& name) {
  fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-" + name);
  fs::remove_all(dir);
  return dir;
}

// A script of "-" makes the app read its lines from standard input; otherwise the value is the
// path of a script file. Callers may append further options to the returned list.
std::vector<std::string> Headless(const fs::path& dataDir, const std::string& script) {
  return {SOLITAIRE_BINARY, "--headless", "--size",    "1080x1920",        "--data-dir", dataDir.string(),
          "--script",       script,       "--no-logo", "--consent-region", "outside"};
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EndToEnd, AScriptFileRunsTheAppAndDumpsItsState) {
  fs::path data = FreshDataDir("script");
  auto args = Headless(data, std::string(E2E_SCRIPTS) + "/placeholder.script");
  args.insert(args.end(), {"--seed", "42"});
  Subprocess app(args);
  std::string line = app.ReadLine();
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  DumpState state = ParseDump(line);
  // These counts depend on the commands in placeholder.script, so a change there has to be matched
  // here.
  EXPECT_EQ(state.scene, "Placeholder");
  EXPECT_EQ(state.Int("placeholder/taps"), 2);
  EXPECT_EQ(state.frame, 6);
  std::string log = ReadFile(data / "log.txt");
  EXPECT_NE(log.find("42"), std::string::npos) << "the seed is logged so a run can be repeated: " << log;
  fs::remove_all(data);
}

TEST(EndToEnd, ABadScriptLineStopsTheRunWithCode2) {
  fs::path data = FreshDataDir("bad");
  fs::create_directories(data);
  fs::path script = data / "bad.script";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the app starts. The bad command stands second, which is the line number the error must
  // name.
  std::ofstream(script) << "frames 1\nfly away\nframes 1\n";
  Subprocess app(Headless(data, script.string()));
  EXPECT_EQ(app.Wait(), 2);
  EXPECT_NE(app.Errors().find("script line 2 \"fly away\": unknown command 'fly'"), std::string::npos) << app.Errors();
  fs::remove_all(data);
}

TEST(EndToEnd, StandardInputDrivesTheAppLineByLineWithTimeStandingStill) {
  fs::path data = FreshDataDir("interactive");
  Subprocess app(Headless(data, "-"));
  app.WriteLine("load-scene Placeholder");
  app.WriteLine("dump -");
  DumpState first = ParseDump(app.ReadLine());
  // Loading the scene and dumping run no frames, so the count starts at 0; the tap below moves it
  // to 2.
  EXPECT_EQ(first.frame, 0);
  EXPECT_EQ(first.Int("placeholder/taps"), 0);

  app.WriteLine("tap-node PlayButton");
  app.WriteLine("dump -");
  DumpState second = ParseDump(app.ReadLine());
  EXPECT_EQ(second.frame, 2);
  EXPECT_EQ(second.Int("placeholder/taps"), 1);

  // Real time passes here with no line sent, so a frame loop tied to the wall clock would push the
  // count past 2.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  app.WriteLine("dump -");
  DumpState third = ParseDump(app.ReadLine());
  EXPECT_EQ(third.frame, 2) << "no frames run while the app waits for a line";

  app.WriteLine("key back");  // the placeholder quits on the back key
  // No "quit" was sent: the end of output shows that the back key alone ended the app.
  EXPECT_EQ(app.ReadLine(), "<eof>");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  fs::remove_all(data);
}

// `args` follow the binary's path, `code` is the expected exit status and `says` a fragment the
// error output must contain.
struct CommandLineCase {
  std::vector<std::string> args;
  int code;
  const char* says;
};

TEST(EndToEnd, TheCommandLineIsChecked) {
  // A bare start expects code 1, while bad or incomplete arguments and an unreadable script expect
  // 2.
  const CommandLineCase cases[] = {
      {{}, 1, "--headless"},
      {{"--headless"}, 2, "needs --script"},
      {{"--headless", "--script", "-", "--size", "big"}, 2, "--size takes WxH"},
      {{"--headless", "--script", "-", "--seed", "-1"}, 2, "--seed takes a whole number"},
      {{"--fullscreen"}, 2, "unknown argument '--fullscreen'"},
      {{"--headless", "--script", "/no/such/script"}, 2, "cannot read the script"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv{SOLITAIRE_BINARY};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.says);
    Subprocess app(argv);
    EXPECT_EQ(app.Wait(), c.code);
    EXPECT_NE(app.Errors().find(c.says), std::string::npos) << app.Errors();
  }
}

}  // namespace
