// The settings record in the store (round trip, first-start defaults, the orientation guard), the
// start-up steps (run-time fields, player name, calendar start date), the flushed saved-game writes
// and the testing reset.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "game/GameProgress.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/SettingsDump.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "settings/SettingsResources.h"
#include "tests/support/TempFolder.h"

namespace solitaire::test {
namespace {

using testsupport::TempFolder;

using namespace std::chrono;

// Every stored field away from its default.
GameSettings Changed() {
  // The base is the authored record, so a field that is not listed here, such as playerName, keeps
  // its authored value.
  GameSettings s = GameSettings::Authored();
  s.orientationType = OrientationType::LandSpace;
  s.isSoundSet = false;
  s.isStandardSet = false;
  s.isVegasSet = false;
  // Standard and Vegas are off above, so exactly one of the three scoring flags is on and the
  // record describes a consistent mode.
  s.isCumulativeVegasSet = true;
  s.isOneCardSet = true;
  s.isAutoTapMoveSet = false;
  s.isAutoHintSet = false;
  s.isHandSet = true;
  s.isScoreSet = false;
  s.isMoveTimeSet = false;
  s.isEffectSet = false;
  s.isAutoCompleteSet = false;
  s.isCongratsScreenSet = false;
  s.visualPlayBackgroundSet = 4;
  s.visualCardBacksSet = 3;
  // Zero is the changed value here, because the first-start default for the card faces is 1.
  s.visualCardFacesSet = 0;
  // The two carried scores differ in sign and size, so a swapped pair or a lost minus sign would
  // show after a round trip.
  s.scoreComulativeVegasOne = -52;
  s.scoreComulativeVegasThree = 130;
  s.danceCurrentCounter = 17;
  s.countDeckTurn = 2;
  s.calendarData = {"deck text", "solution text"};
  return s;
}

// Both sides are compared as text, so a mismatch prints the two whole records and the differing
// field can be read from the output.
void ExpectStoredFieldsEqual(const GameSettings& got, const GameSettings& want) {
  // The record is the list of stored fields: comparing its JSON compares every one of them.
  EXPECT_EQ(platform::ToJson(PrefMainData{PlayerPrefAPI::ToRecord(got)}),
            platform::ToJson(PrefMainData{PlayerPrefAPI::ToRecord(want)}));
}

// Set writes one record and Get fills another that starts from the authored values, so a field
// that Get failed to load would still hold its authored value and break the comparison.
TEST(SettingsStorage, ARecordWrittenBySetIsReadBackByGet) {
  platform::KeyValueStore store;
  GameSettings written = Changed();
  PlayerPrefAPI(store, written).Set();

  GameSettings read = GameSettings::Authored();
  read.playerName = "kept";
  platform::LogCapture log;
  PlayerPrefAPI(store, read).Get();
  ExpectStoredFieldsEqual(read, written);
  // This one is checked directly, because the helper passes both sides through ToRecord and a
  // field left out there would be missing from both texts and still compare equal.
  EXPECT_EQ(read.calendarData[1], "solution text");
  EXPECT_EQ(read.playerName, "kept") << "fields that are not stored are left alone";
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

// The record starts from Changed() and not from the authored values, so each default checked below
// has to be put there by Get and cannot simply be left over.
TEST(SettingsStorage, AMissingRecordGivesTheFirstStartDefaultsAndWritesNothing) {
  platform::KeyValueStore store;
  GameSettings s = Changed();
  platform::LogCapture log;
  PlayerPrefAPI(store, s).Get();
  EXPECT_TRUE(s.isSoundSet);
  EXPECT_TRUE(s.isStandardSet);
  EXPECT_FALSE(s.isVegasSet || s.isCumulativeVegasSet);
  EXPECT_FALSE(s.isOneCardSet) << "draw three";
  EXPECT_EQ(s.visualCardFacesSet, 1);
  EXPECT_EQ(s.visualCardBacksSet, 0);
  EXPECT_EQ(s.scoreComulativeVegasOne, 0);
  EXPECT_EQ(s.calendarData[0], "");
  // These three keep the values the record had.
  EXPECT_EQ(s.orientationType, OrientationType::LandSpace);
  EXPECT_FALSE(s.isAutoCompleteSet);
  EXPECT_EQ(s.countDeckTurn, 2);
  EXPECT_FALSE(store.HasKey("Setting"));
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0) << "a first start is not a fault";
}

// Get clamps a stored number that is outside the enumeration: 7 and 3 are too high and become
// LandSpace, -1 is too low and becomes Auto. Each such load logs one warning.
TEST(SettingsStorage, AStoredOrientationOutsideItsValuesLoadsAsTheNearestOne) {
  struct Case {
    int stored;
    OrientationType loaded;
  };
  for (const Case c :
       {Case{7, OrientationType::LandSpace}, Case{-1, OrientationType::Auto}, Case{3, OrientationType::LandSpace}}) {
    const int stored = c.stored;
    SCOPED_TRACE(stored);
    platform::KeyValueStore store;
    GameSettings written = GameSettings::Authored();
    PlayerPrefAPI(store, written).Set();
    std::string text = store.GetString("Setting");
    // The authored orientation is written as 0, and the text must match the writer's exact
    // spacing. If it were not found, replace would throw on the npos position, so a changed format
    // fails the test and cannot pass unnoticed.
    const std::string field = "\"orientationType\":0";
    text.replace(text.find(field), field.size(), "\"orientationType\":" + std::to_string(stored));
    store.SetString("Setting", text);

    GameSettings read = GameSettings::Authored();
    // Portrait is the expected result of none of the cases, so a Get that left the field alone
    // would be caught.
    read.orientationType = OrientationType::Portrait;
    platform::LogCapture log;
    PlayerPrefAPI(store, read).Get();
    EXPECT_EQ(read.orientationType, c.loaded);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  }
}

// Three sources meet here: the values the record already had, the first-start defaults laid over
// them, and the stored members, which win. The standard flag goes from false in Changed() to the
// default true, while the orientation has no first-start default and stays LandSpace.
TEST(SettingsStorage, AMemberMissingFromTheStoredRecordKeepsItsDefault) {
  platform::KeyValueStore store;
  // Both stored values are the opposite of their first-start defaults (sound on, draw three), so
  // they show that the stored members are applied after the defaults.
  store.SetString("Setting", R"({"settings":{"isSoundSet":false,"isOneCardSet":true}})");
  GameSettings s = Changed();
  platform::LogCapture log;
  PlayerPrefAPI(store, s).Get();
  EXPECT_FALSE(s.isSoundSet);
  EXPECT_TRUE(s.isOneCardSet);
  EXPECT_TRUE(s.isStandardSet) << "first-start default";
  EXPECT_EQ(s.visualCardFacesSet, 1);
  EXPECT_EQ(s.orientationType, OrientationType::LandSpace) << "the value the record had";
  EXPECT_EQ(s.countDeckTurn, 2);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

// The order of the members matters. The folder is built first because the device options and the
// store path are taken from it, and settings, store and device exist before progress receives
// them. Destruction runs in reverse, so the folder goes last, after the store that has its file
// there.
struct StartFixture {
  TempFolder folder;
  // The lambda is called on the spot to fill the options inside a member initializer; it may read
  // folder because that member is already built.
  platform::Device device{[this] {
    platform::DeviceOptions options;
    options.dataFolder = folder.Path();
    options.seed = 7;
    return options;
  }()};
  platform::KeyValueStore store{folder / "prefs.db"};
  GameSettings settings = GameSettings::Authored();
  GameProgress progress{store, settings, device};

  // Replaces the date the device clock reports, so that a test can choose the day of the first
  // start and of later ones.
  void SetToday(int y, unsigned m, unsigned d) {
    device.GetClock().SetToday(year_month_day{year{y}, month{m}, day{d}});
  }
};

// The stored record and f.settings are separate objects. The run-time fields are set by hand
// first, so their reset is visible, and the stored record holds deal texts, so the empty
// calendarData afterwards is the work of InitPlayerPref and not of a record without a deal.
TEST(StartUp, TheSettingsStepResetsTheRunTimeFieldsAndDropsTheDealRecord) {
  StartFixture f;
  GameSettings written = Changed();
  PlayerPrefAPI(f.store, written).Set();
  f.settings.isGameStarted = f.settings.isMenu = f.settings.isCriticalChanges = true;
  f.settings.isCalendarGame = f.settings.isGameWon = true;
  f.settings.calendarGameDay = 5;
  f.settings.calendarTryEarnPoints = 1;
  f.progress.InitPlayerPref();
  EXPECT_EQ(f.settings.scoreComulativeVegasOne, -52) << "the stored values are loaded";
  EXPECT_EQ(f.settings.calendarData[0], "") << "every run draws a fresh first deal";
  EXPECT_EQ(f.settings.calendarData[1], "");
  EXPECT_FALSE(f.settings.isGameStarted || f.settings.isMenu || f.settings.isCriticalChanges);
  EXPECT_FALSE(f.settings.isCalendarGame || f.settings.isGameWon);
  EXPECT_EQ(f.settings.calendarGameDay, 0);
  EXPECT_EQ(f.settings.calendarTryEarnPoints, 0);
  EXPECT_EQ(f.settings.deviceUniqueIdentifier, f.device.UniqueIdentifier());
}

// The name is "ID" followed by at most the first ten characters of the identifier: the
// 32-character one gives ID0123456789, and the eight characters of "abcdefgh" are used whole.
TEST(StartUp, ThePlayerNameIsMadeOnceFromTheDeviceIdentifier) {
  struct Case {
    const char* identifier;
    const char* name;
  };
  const Case cases[] = {{"0123456789abcdef0123456789abcdef", "ID0123456789"}, {"abcdefgh", "IDabcdefgh"}, {"", "ID"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    StartFixture f;
    f.settings.deviceUniqueIdentifier = c.identifier;
    f.progress.InitNamePref();
    EXPECT_EQ(f.store.GetString("Name"), c.name);
    EXPECT_EQ(f.settings.playerName, c.name);
    // A name made again would now start from this other identifier, so an unchanged name proves
    // that the second call took the stored one.
    f.settings.deviceUniqueIdentifier = "somethingelse";
    f.progress.InitNamePref();
    EXPECT_EQ(f.settings.playerName, c.name) << "an existing name is only read";
  }
}

// Only the month is moved back, and the year with it when January wraps to December: 2024-1-20
// gives 2023:12:20. The day is not adjusted, so the stored date need not exist in the calendar, as
// 2024:2:31 shows, and code that reads these three fields has to cope with that. The numbers are
// written without leading zeros.
TEST(StartUp, TheCalendarStartsOneMonthBeforeTheFirstStart) {
  struct Case {
    int y;
    unsigned m, d;
    const char* text;
    int startYear, startMonth, startDay;
  };
  const Case cases[] = {{2024, 3, 15, "2024:2:15", 2024, 2, 15},
                        {2024, 1, 20, "2023:12:20", 2023, 12, 20},
                        {2024, 3, 31, "2024:2:31", 2024, 2, 31},  // the day stays, even past the month's end
                        {2025, 1, 1, "2024:12:1", 2024, 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartFixture f;
    f.SetToday(c.y, c.m, c.d);
    f.progress.InitCalendarPref();
    EXPECT_EQ(f.store.GetString("StartCallendarDate"), c.text);
    EXPECT_EQ(f.settings.startYear, c.startYear);
    EXPECT_EQ(f.settings.startMonth, c.startMonth);
    EXPECT_EQ(f.settings.startDay, c.startDay);
    // If the date were made again on this day, the text would become 2030:5:6.
    f.SetToday(2030, 6, 6);
    f.progress.InitCalendarPref();
    EXPECT_EQ(f.store.GetString("StartCallendarDate"), c.text) << "written once, then only read";
  }
}

TEST(StartUp, EachSavedGameWriteIsFlushedIntoTheStoreFile) {
  StartFixture f;
  PlayerPrefAPI prefs(f.store, f.settings);
  // Without the flush the value would sit only in the store's write-ahead log.
  prefs.SaveDataInMatch("layout-marker-5b1e");
  prefs.SaveDataUserClickCard("clicks-marker-77aa");
  prefs.SaveStatusInMatch("status-marker-c0de");
  // The file is read as raw bytes while the store is still open, so the markers are found only if
  // each write has already reached the main file. Closing the store first could hide a missing
  // flush.
  const std::string file = f.folder.Read("prefs.db");
  EXPECT_NE(file.find("layout-marker-5b1e"), std::string::npos);
  EXPECT_NE(file.find("clicks-marker-77aa"), std::string::npos);
  EXPECT_NE(file.find("status-marker-c0de"), std::string::npos);
  EXPECT_EQ(prefs.LoadDataInMatch(), "layout-marker-5b1e");
  EXPECT_EQ(prefs.LoadDataUserClickCard(), "clicks-marker-77aa");
  EXPECT_EQ(prefs.LoadStatusInMatch(), "status-marker-c0de");

  f.store.DeleteAll();
  EXPECT_EQ(prefs.LoadDataInMatch(), "") << "a missing key reads as no saved game";
}

// Writes the saved game from its Update once, and looks at the store file right after.
class SavingComponent : public platform::Component {
 public:
  // An empty function means there is nothing to do; a test assigns a new one to arm the component
  // for its next Update.
  std::function<void()> write;
  // Starts as true, so a test that expects false also fails if Update never ran.
  bool inFileRightAfter = true;
  std::filesystem::path file;

 protected:
  void Update() override {
    if (!write) return;
    write();
    // Cleared after the call, so later frames do not write again and the file is inspected only
    // once for each assigned function.
    write = nullptr;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Looks for the part that the three saved texts of the shared-flush test have in common, so
    // any one of them reaching the file early is noticed. A file that cannot be opened reads as
    // empty and gives false.
    inFileRightAfter = bytes.find("marker") != std::string::npos;
  }
};

// The three writes happen inside one Update, where the component looks at the file straight away
// and must not find them. StepFrame returns after the end of the frame, so by then all three have
// to be in the file.
TEST(StartUp, WritesOfOneFrameShareOneFlushAtItsEnd) {
  TempFolder folder;
  platform::DeviceOptions options;
  options.dataFolder = folder.Path();
  platform::Device device(options);
  platform::App app(&device);
  platform::HeadlessLoop loop(app);
  GameSettings settings = GameSettings::Authored();
  PlayerPrefAPI prefs(GameStore::Of(app), settings);
  auto* saver = app.GetWorld().CreateNode("Saver")->AddComponent<SavingComponent>();
  saver->file = folder / "prefs.db";
  saver->write = [&] {
    prefs.SaveDataInMatch("layout-marker");
    prefs.SaveDataUserClickCard("clicks-marker");
    prefs.SaveStatusInMatch("status-marker");
  };
  loop.StepFrame();
  EXPECT_FALSE(saver->inFileRightAfter) << "the flush waits for the end of the frame";
  const std::string bytes = folder.Read("prefs.db");
  EXPECT_NE(bytes.find("layout-marker"), std::string::npos);
  EXPECT_NE(bytes.find("clicks-marker"), std::string::npos);
  EXPECT_NE(bytes.find("status-marker"), std::string::npos);
}

// The first write is flushed in its own frame, and a second one in the next frame has to wait.
// During that wait the value is already readable through the store, and only its arrival in the
// file is delayed.
TEST(StartUp, FlushesOfTheAppsStoreComeAtMostOnceASecond) {
  TempFolder folder;
  platform::DeviceOptions options;
  options.dataFolder = folder.Path();
  platform::Device device(options);
  platform::App app(&device);
  platform::HeadlessLoop loop(app);
  GameSettings settings = GameSettings::Authored();
  PlayerPrefAPI prefs(GameStore::Of(app), settings);
  auto* saver = app.GetWorld().CreateNode("Saver")->AddComponent<SavingComponent>();
  saver->file = folder / "prefs.db";
  saver->write = [&] { prefs.SaveDataInMatch("first-move"); };
  loop.StepFrame();
  // An ASSERT, because the rest of the test measures the wait from this first flush and means
  // nothing without it.
  ASSERT_NE(folder.Read("prefs.db").find("first-move"), std::string::npos) << "the first flush is at once";

  saver->write = [&] { prefs.SaveDataInMatch("second-move"); };
  loop.StepFrame();
  EXPECT_EQ(folder.Read("prefs.db").find("second-move"), std::string::npos) << "not a second flush so soon";
  EXPECT_EQ(prefs.LoadDataInMatch(), "second-move") << "the write itself is in the store at once";
  // Stops at the first frame after which the text is in the file. The limit of 70 frames keeps a
  // flush that never comes from looping forever, and the check after the loop turns that case into
  // a failure.
  for (int frame = 0; frame < 70 && folder.Read("prefs.db").find("second-move") == std::string::npos; ++frame)
    loop.StepFrame();
  EXPECT_NE(folder.Read("prefs.db").find("second-move"), std::string::npos) << "flushed within about a second";
}

// The store file lies in the very folder that Clear empties, so the reset has to clear it through
// its keys and leave the file in place. The other files cover a name with an extension, one
// without, and one in a subfolder.
TEST(StartUp, TheTestingResetClearsTheStoreAndTheDataFolderButNotTheOpenStores) {
  StartFixture f;
  f.SetToday(2024, 3, 15);
  f.settings.deviceUniqueIdentifier = f.device.UniqueIdentifier();
  f.progress.InitNamePref();
  f.progress.InitCalendarPref();
  f.store.SetString("StatsGame", "{}");
  f.folder.Write("screenshot.png", "x");
  f.folder.Write("notes", "x");
  std::filesystem::create_directory(f.folder / "sub");
  f.folder.Write("sub/kept.txt", "x");
  f.settings.isVegasSet = true;
  f.settings.isStandardSet = false;
  f.settings.visualCardBacksSet = 3;

  f.progress.Clear();
  EXPECT_FALSE(f.store.HasKey("StatsGame"));
  EXPECT_FALSE(f.store.HasKey("StartCallendarDate")) << "made again at the next start";
  EXPECT_EQ(f.store.GetString("Name"), "ID" + f.device.UniqueIdentifier().substr(0, 10));
  EXPECT_FALSE(std::filesystem::exists(f.folder / "screenshot.png"));
  EXPECT_FALSE(std::filesystem::exists(f.folder / "notes"));
  EXPECT_TRUE(std::filesystem::exists(f.folder / "sub/kept.txt")) << "subfolders are not visited";
  EXPECT_TRUE(std::filesystem::exists(f.folder / "prefs.db"));
  // The reset state is not the first-start state: it selects draw one, while Get without a stored
  // record selects draw three.
  EXPECT_TRUE(f.settings.isStandardSet && f.settings.isOneCardSet && f.settings.isHandSet);
  EXPECT_FALSE(f.settings.isVegasSet);
  EXPECT_EQ(f.settings.visualCardBacksSet, 0);
  // This is a fixed date, not one derived from the clock, which is set to 2024-3-15 and gave
  // 2024:2:15 before the reset.
  EXPECT_EQ(f.settings.startYear, 2019);
  EXPECT_EQ(f.settings.startMonth, 11);
  EXPECT_EQ(f.settings.startDay, 1);

  // The store still works after the reset: what is written now is there at the next start.
  PlayerPrefAPI(f.store, f.settings).Set();
  // A second store on the same path sees only what is really in that file. Had the reset removed
  // the file under the open store, the write above would not be found here.
  platform::KeyValueStore reopened(f.folder / "prefs.db");
  EXPECT_TRUE(reopened.HasKey("Setting"));
}

TEST(StartUp, TheStateDumpShowsTheStoredSettingsFields) {
  TempFolder assets;
  platform::App app;
  platform::HeadlessLoop loop(app);
  std::ostringstream out, err;
  platform::Driver driver(app, loop, out, err);
  SettingsDump::Register(driver);
  // The dump must work before a settings record exists and must not need one, so the driver is
  // asked once before the registration below.
  EXPECT_NE(driver.DumpLine().find("\"settings\":null"), std::string::npos) << "no settings record yet";

  SettingsResources::Register(app, assets.Path());
  platform::LogCapture quiet;  // this app has no deal lists
  GameSettings::Instance(app).isVegasSet = true;
  GameSettings::Instance(app).isStandardSet = false;
  const std::string dump = driver.DumpLine();
  // The match includes the order of the fields as well as their values, so moving one of these
  // three in the dump breaks the test. Sound was not touched and shows its authored value.
  EXPECT_NE(dump.find("\"settings\":{\"isSoundSet\":true,\"isStandardSet\":false,\"isVegasSet\":true,"),
            std::string::npos)
      << dump;
}

}  // namespace
}  // namespace solitaire::test
