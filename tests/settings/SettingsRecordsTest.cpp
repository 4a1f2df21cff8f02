// The settings and appearance records loaded by name: the authored values, one working copy of the
// game settings per app, "Asset can't found" for a missing record (the animation record may be
// missing), and the contents the records are filled from.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "settings/AnimationSettings.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "settings/SoundSettings.h"
#include "settings/WindowSettings.h"
#include "tests/settings/RecordsFixture.h"
#include "widgets/Sound.h"

namespace solitaire::test {
namespace {

// Passes only when load throws a logic_error with exactly this text. ADD_FAILURE records a failure
// without throwing, so it is not caught below; an exception of another type leaves the helper and
// fails the calling test.
void ExpectAssetMissing(const std::function<void()>& load) {
  try {
    load();
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Asset can't found");
  }
}

TEST(SettingsRecords, AMissingRecordIsAnErrorExceptTheAnimationRecord) {
  platform::App app;  // nothing registered
  struct Case {
    const char* record;
    std::function<void()> load;
  };
  // Each load is wrapped in a lambda so that it runs inside the try block of ExpectAssetMissing,
  // not while the table is being built.
  const Case cases[] = {
      {"GameSettings", [&] { GameSettings::Instance(app); }},
      {"ImageSettings", [&] { ImageSettings::Instance(app); }},
      {"SoundSettings", [&] { SoundSettings::Instance(app); }},
      {"WindowsSettings", [&] { WindowSettings::Instance(app); }},
      {"SoundSystem", [&] { Sound::Instance(app); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // Made anew for each case, so it lasts for one load only.
    platform::LogCapture quiet;
    ExpectAssetMissing(c.load);
  }
  // The animation record is optional: the caller gets a null pointer and has to check it, where
  // the other records throw.
  EXPECT_EQ(AnimationSettings::Instance(app), nullptr);
}

TEST(SettingsRecords, TheGameSettingsStartWithTheAuthoredValues) {
  RecordsFixture f;
  const GameSettings& s = GameSettings::Instance(f.app);
  EXPECT_EQ(s.orientationType, OrientationType::Auto);
  EXPECT_TRUE(s.isAutoCompleteSet);
  EXPECT_EQ(s.countDeckTurn, 0);
  EXPECT_EQ(s.danceTotalCounter, 31);
  // ASSERT, not EXPECT, because the lines below index elements 0 to 2. The thresholds must rise
  // strictly, and the last may not exceed 28, the days of the shortest month.
  ASSERT_EQ(s.calendarRankLevelUp.size(), 3u) << "Bronze, Silver, Gold";
  EXPECT_LT(s.calendarRankLevelUp[0], s.calendarRankLevelUp[1]);
  EXPECT_LT(s.calendarRankLevelUp[1], s.calendarRankLevelUp[2]);
  EXPECT_LE(s.calendarRankLevelUp[2], 28) << "a Gold month must be reachable in February";
  EXPECT_TRUE(s.isStandardSet && !s.isVegasSet && !s.isCumulativeVegasSet);
  EXPECT_EQ(s.calendarData[0], "");
  // Both pointers are dereferenced below, so the test has to stop here if either is null.
  ASSERT_TRUE(s.textAssetOneCard && s.textAssetThreeCards);
  EXPECT_EQ(s.textAssetOneCard->text, "one\r\nsolution one\r\n") << "read byte for byte";
  EXPECT_EQ(s.textAssetThreeCards->text, "three\r\nsolution three\r\n");
}

TEST(SettingsRecords, TheWorkingCopyIsSharedForTheRunAndDiesWithItsApp) {
  {
    RecordsFixture f;
    // A scene with nothing in it, registered only so that there is something to load between the
    // two lookups.
    f.app.Scenes().Register("Empty", [](platform::App&) {});
    GameSettings& first = GameSettings::Instance(f.app);
    // Both fields are moved off their starting values (true and 0), so a copy made afresh would
    // show up in the checks after the scene load.
    first.isSoundSet = false;
    first.danceCurrentCounter = 9;
    f.app.Scenes().LoadNow("Empty");
    // Comparing addresses proves it is the same object; equal values alone would not.
    EXPECT_EQ(&GameSettings::Instance(f.app), &first) << "kept across scenes";
    EXPECT_FALSE(GameSettings::Instance(f.app).isSoundSet);
    // Loading by name bypasses Instance and reaches the authored record, which must not have
    // picked up the change made through the working copy.
    EXPECT_TRUE(f.app.GetResources().Load<GameSettings>("GameSettings")->isSoundSet)
        << "the authored record stays as delivered";
  }
  // Built after the scope above has closed, so the first app is already gone and only state kept
  // outside an app could carry the old values over.
  RecordsFixture next;
  EXPECT_TRUE(GameSettings::Instance(next.app).isSoundSet) << "a new app starts from the authored record";
  EXPECT_EQ(GameSettings::Instance(next.app).danceCurrentCounter, 0);
}

TEST(SettingsRecords, MissingDealListsLeaveTheAssetsEmptyAndAreReported) {
  RecordsFixture f(/*withDeals=*/false);
  // Set up after the fixture is built, so the error looked for below has to come from loading the
  // settings, not from registering them.
  platform::LogCapture log;
  const GameSettings& s = GameSettings::Instance(f.app);
  EXPECT_EQ(s.textAssetOneCard, nullptr);
  EXPECT_EQ(s.textAssetThreeCards, nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "deals-draw-one"));
}

TEST(SettingsRecords, TheImageRecordIndexesEveryAuthoredPicture) {
  RecordsFixture f;
  const ImageSettings& images = ImageSettings::Instance(f.app);
  // The expected counts come from the art generator's own constants, so adding a picture there
  // without listing it in the record fails here.
  EXPECT_EQ(images.cardFaceGroups.size(), std::size_t(solitaire::ArtGenerator::kFaceSetCount));
  EXPECT_EQ(images.cardFacesIcon.size(), images.cardFaceGroups.size());
  EXPECT_EQ(images.background.size(), std::size_t(solitaire::ArtGenerator::kBackgroundCount));
  EXPECT_EQ(images.backgroundPortrait.size(), images.background.size());
  EXPECT_EQ(images.cardbackHiResolurion.size(), std::size_t(solitaire::ArtGenerator::kBackCount));
  EXPECT_EQ(images.medal.size(), 4u);
  // Gathers the names from all the lists, including each face set's blank card and large suits, so
  // that one loop can look up every picture.
  std::vector<std::string> names = images.background;
  for (const auto* list :
       {&images.backgroundPortrait, &images.cardbackHiResolurion, &images.cardFacesIcon, &images.medal})
    names.insert(names.end(), list->begin(), list->end());
  for (const CardFaceGroup& set : images.cardFaceGroups) {
    names.push_back(set.blankCard);
    names.insert(names.end(), set.suitLarge.begin(), set.suitLarge.end());
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The next line goes through this pointer, so a name without a picture must end the test here.
    ASSERT_NE(images.Picture(name), nullptr);
    EXPECT_FALSE(images.Picture(name)->bitmap->Empty());
  }
  EXPECT_EQ(images.Picture("no/such/picture"), nullptr);
  EXPECT_EQ(&ImageSettings::Instance(f.app), &images) << "loaded once";
}

TEST(SettingsRecords, TheSoundRecordNamesEveryClipOfTheCatalogue) {
  RecordsFixture f;
  const SoundSettings& sounds = SoundSettings::Instance(f.app);
  // Clips() returns a temporary shared_ptr, but the static inside it keeps the catalogue alive, so
  // this reference stays valid.
  const solitaire::SoundCatalogue& clips = *Clips();
  EXPECT_EQ(sounds.up, clips.Field("up"));
  EXPECT_EQ(sounds.down, clips.Field("down"));
  EXPECT_EQ(sounds.win, clips.Field("win"));
  EXPECT_EQ(sounds.claps, clips.Field("claps"));
  const std::pair<const char*, SoundSettings::Clip> singles[] = {
      {"buttonClick", sounds.buttonClick},   {"destroyTwoCard", sounds.destroyTwoCard},
      {"destroyKCard", sounds.destroyKCard}, {"missCard", sounds.missCard},
      {"clearRowCard", sounds.clearRowCard}, {"startNew", sounds.startNew},
      {"touchCard", sounds.touchCard},       {"undoCard", sounds.undoCard},
      {"drawCard", sounds.drawCard},         {"hintCard", sounds.hintCard}};
  for (const auto& [field, clip] : singles) {
    SCOPED_TRACE(field);
    // Exactly one clip is required before element 0 is read, which also proves that a single-clip
    // field has no variants.
    ASSERT_EQ(clips.Field(field).size(), 1u);
    EXPECT_EQ(clip, clips.Field(field)[0]);
  }
}

TEST(SettingsRecords, TheAnimationAndWindowRecords) {
  RecordsFixture f;
  const AnimationSettings* animation = AnimationSettings::Instance(f.app);
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->tracks->Count(), DanceTracks::TRACK_COUNT);
  ASSERT_NE(animation->Track("Star"), nullptr);
  EXPECT_EQ(animation->Track("Star")->name, "Star");
  EXPECT_EQ(animation->Track("NoSuchTrack"), nullptr);

  const WindowSettings& windows = WindowSettings::Instance(f.app);
  // Each reference holds its own field name as its text, so the field "DialogPref" must read
  // "DialogPref"; a field wired to another's name would fail.
  for (std::string_view field : WindowSettings::FIELD_NAMES) {
    SCOPED_TRACE(field);
    ASSERT_NE(windows.Field(field), nullptr);
    EXPECT_EQ(*windows.Field(field), field);
  }
  EXPECT_EQ(windows.Field("NoSuchPref"), nullptr);
  platform::LogCapture log;
  // No template is registered under this name yet, so the result is null with a single warning.
  // The same call succeeds once the template is added below, which shows the lookup happens at
  // each call.
  EXPECT_EQ(windows.Instantiate(windows.DialogPref, f.app), nullptr) << "templates come with the windows";
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  f.app.GetResources().RegisterTemplate("DialogPref", [](platform::World& world, platform::Node* parent) {
    // The factory has to handle a null parent, in which case it creates the node directly in the
    // world.
    return parent ? parent->AddChild("Dialog") : world.CreateNode("Dialog");
  });
  platform::Node* dialog = windows.Instantiate(windows.DialogPref, f.app);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Name(), "Dialog");
}

}  // namespace
}  // namespace solitaire::test
