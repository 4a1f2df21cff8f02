// The settings on the real binary, as a player goes through them: Options, draw one for the next
// deal, the score hidden, another table, card back and face set, and every choice found again after
// the app is closed and started again. Screenshots of every window, portrait and landscape, go to
// settings-shots/ in this build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
using testsupport::ParseDump;
namespace fs = std::filesystem;

// The script "-" is read from standard input, which lets the test choose its next line after
// reading a dump. The data folder is what links the two runs; the seed is the same in both.
std::vector<std::string> Interactive(const fs::path& dataDir) {
  return {SOLITAIRE_BINARY,   "--headless", "--size",   "1080x1920", "--data-dir",
          dataDir.string(),   "--script",   "-",        "--seed",    "3",
          "--consent-region", "outside",    "--no-logo"};
}

// Each request is answered by one line on standard output, so every "dump -" needs exactly one
// ReadLine. An extra or skipped read would pair later dumps with the wrong requests.
DumpState Dump(Subprocess& app) {
  app.WriteLine("dump -");
  return ParseDump(app.ReadLine());
}

// Opened in binary mode so that image bytes are compared as stored. A file that cannot be opened
// gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A line the driver must carry out: a refused one ends the run, which the next read would show.
void Do(Subprocess& app, const std::string& line) {
  app.WriteLine(line);
  // Half a second of the app's time passes before the next line, so a window opened or closed by
  // the tap has time to get there.
  app.WriteLine("wait 0.5");
}

TEST(SettingsEndToEnd, EveryChoiceTakesEffectAndIsKeptAcrossARestart) {
  const fs::path data = testsupport::ProcessTempPath("solitaire-e2e-settings");
  fs::remove_all(data);
  // The pictures go to the working folder, not the data folder, so they remain after the data is
  // removed at the end.
  const fs::path shots = fs::current_path() / "settings-shots";
  fs::create_directories(shots);
  {
    // The block ends this run before the second one opens the same data folder.
    Subprocess app(Interactive(data));
    app.WriteLine("wait 3");
    DumpState dealt = Dump(app);
    ASSERT_EQ(dealt.scene, "Stage") << app.Errors();
    // The starting values are checked first; otherwise the later checks could pass without the
    // taps having changed anything.
    EXPECT_FALSE(dealt.Bool("settings/isOneCardSet")) << "the game starts in draw three";
    EXPECT_TRUE(dealt.Bool("hud/scoreShown"));
    app.WriteLine("screenshot " + (shots / "table-before.png").string());

    Do(app, "tap-node Options");
    EXPECT_EQ(Dump(app).windows, std::vector<std::string>{"SettingsWindow"});
    app.WriteLine("screenshot " + (shots / "settings-portrait.png").string());
    Do(app, "tap-node DrawOne");
    Do(app, "tap-node ScoreSwitch");
    // A thumbnail opens its picker, PickerItemN takes the entry with that index, and PickerBack
    // returns to the settings window. The three pickers get the indices 2, 1 and 0, so a choice
    // stored under the wrong setting shows in the checks below.
    Do(app, "tap-node BackgroundThumb");
    app.WriteLine("screenshot " + (shots / "background-picker-portrait.png").string());
    Do(app, "tap-node PickerItem2");
    Do(app, "tap-node PickerBack");
    Do(app, "tap-node CardBackThumb");
    app.WriteLine("screenshot " + (shots / "card-back-picker-portrait.png").string());
    Do(app, "tap-node PickerItem1");
    Do(app, "tap-node PickerBack");
    Do(app, "tap-node CardFaceThumb");
    app.WriteLine("screenshot " + (shots / "card-face-picker-portrait.png").string());
    Do(app, "tap-node PickerItem0");
    Do(app, "tap-node PickerBack");
    Do(app, "tap-node HowToPlay");
    app.WriteLine("screenshot " + (shots / "rules-portrait.png").string());
    Do(app, "tap-node RulesBack");
    Do(app, "tap-node Statistics");
    app.WriteLine("screenshot " + (shots / "stats-portrait.png").string());
    Do(app, "tap-node StatsBack");
    Do(app, "tap-node SettingsBack");
    DumpState chosen = Dump(app);
    EXPECT_TRUE(chosen.windows.empty());
    EXPECT_FALSE(chosen.Bool("hud/scoreShown")) << "the score is gone";
    // The switch hides the score alone; the move counter beside it has to stay.
    EXPECT_TRUE(chosen.Bool("hud/movesShown"));
    EXPECT_EQ(chosen.Int("settings/visualPlayBackgroundSet"), 2);
    EXPECT_EQ(chosen.Int("settings/visualCardBacksSet"), 1);
    EXPECT_EQ(chosen.Int("settings/visualCardFacesSet"), 0);
    app.WriteLine("screenshot " + (shots / "table-after.png").string());

    // The next deal draws one card.
    Do(app, "tap-node New");
    app.WriteLine("tap-text Random Shuffle");
    app.WriteLine("wait 3");
    // -100 is the stock's own number rather than a card's, and -300 below is the waste.
    app.WriteLine("tap-card -100");
    app.WriteLine("wait 0.6");
    DumpState drawn = Dump(app);
    // A deal leaves 24 cards in the stock, 52 less the 28 in the columns. Drawing one gives 1 and
    // 23; draw three would give 3 and 21.
    EXPECT_EQ(drawn.ViewPile(-300).size(), 1u);
    EXPECT_EQ(drawn.ViewPile(-100).size(), 23u);

    // The same windows in landscape.
    app.WriteLine("resize 1920 1080");
    app.WriteLine("wait 0.5");
    Do(app, "tap-node Options");
    app.WriteLine("screenshot " + (shots / "settings-landscape.png").string());
    // The pickers are only opened and left here, with no item tapped, so the choices made in
    // portrait are still those the second run must find.
    for (const char* picker : {"BackgroundThumb", "CardBackThumb", "CardFaceThumb"}) {
      Do(app, std::string("tap-node ") + picker);
      app.WriteLine("screenshot " + (shots / (std::string(picker) + "-picker-landscape.png")).string());
      Do(app, "tap-node PickerBack");
    }
    Do(app, "tap-node HowToPlay");
    app.WriteLine("screenshot " + (shots / "rules-landscape.png").string());
    Do(app, "tap-node RulesBack");
    Do(app, "tap-node Statistics");
    app.WriteLine("screenshot " + (shots / "stats-landscape.png").string());
    Do(app, "tap-node StatsBack");
    Do(app, "tap-node SettingsBack");
    EXPECT_TRUE(Dump(app).windows.empty());
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
  }
  // Compared after the first program has ended, when both pictures are complete.
  EXPECT_NE(Bytes(shots / "table-before.png"), Bytes(shots / "table-after.png"))
      << "the new table, back and faces show on the table";
  {
    // Started on the same folder without emptying it, so the values below can come only from what
    // the first run stored.
    Subprocess app(Interactive(data));
    app.WriteLine("wait 3");
    DumpState again = Dump(app);
    EXPECT_TRUE(again.Bool("settings/isOneCardSet"));
    EXPECT_FALSE(again.Bool("settings/isScoreSet"));
    EXPECT_FALSE(again.Bool("hud/scoreShown"));
    EXPECT_EQ(again.Int("settings/visualPlayBackgroundSet"), 2);
    EXPECT_EQ(again.Int("settings/visualCardBacksSet"), 1);
    EXPECT_EQ(again.Int("settings/visualCardFacesSet"), 0);
    Do(app, "tap-node Options");
    DumpState shown = Dump(app);
    // The earlier checks read the stored settings; these read what the settings window itself
    // shows for them.
    EXPECT_EQ(shown.Int("settingsScreen/draw"), 1);
    EXPECT_FALSE(shown.Bool("settingsScreen/switches/ScoreSwitch"));
    EXPECT_EQ(shown.Int("settingsScreen/thumbnails/cardBack"), 1);
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
  }
  fs::remove_all(data);
}

}  // namespace
