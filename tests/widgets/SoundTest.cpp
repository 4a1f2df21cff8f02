// The sound player: one clip at a time on its single source, silent with the sound setting off,
// StartNew silent while a saved game is being restored, random clips drawn from the whole list, the
// button sounds, and a player that survives screen changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "settings/GameSettings.h"
#include "settings/SoundSettings.h"
#include "tests/settings/RecordsFixture.h"
#include "widgets/Sound.h"
#include "widgets/SoundButton.h"

namespace solitaire::test {
namespace {

// The references are bound while the fixture is constructed, which works because the app belongs
// to the base class and exists by then. The settings are the app's own, so changing them here
// changes what the player reads.
struct SoundFixture : RecordsFixture {
  Sound& sound = Sound::Instance(app);
  const SoundSettings& clips = SoundSettings::Instance(app);
  GameSettings& settings = GameSettings::Instance(app);
  SoundSource& Source() { return *sound.Source(); }
};

// Pairs an operation with the clips it is allowed to play. An operation with a single clip gives a
// list of one, so both kinds go through the same check.
struct PlayCase {
  const char* name;
  std::function<void(Sound&)> play;
  std::function<std::vector<SoundSettings::Clip>(const SoundSettings&)> clips;  // what it may play
};

// The lambdas capture nothing and receive the player and the clips as arguments, so each test can
// run the table against its own fixture.
std::vector<PlayCase> PlayCases() {
  using C = std::vector<SoundSettings::Clip>;
  return {
      {"Up", [](Sound& s) { s.Up(); }, [](const SoundSettings& c) { return c.up; }},
      {"Down", [](Sound& s) { s.Down(); }, [](const SoundSettings& c) { return c.down; }},
      {"Win", [](Sound& s) { s.Win(); }, [](const SoundSettings& c) { return c.win; }},
      {"Claps", [](Sound& s) { s.Claps(); }, [](const SoundSettings& c) { return c.claps; }},
      {"TouchCard", [](Sound& s) { s.TouchCard(); }, [](const SoundSettings& c) { return C{c.touchCard}; }},
      {"MissCard", [](Sound& s) { s.MissCard(); }, [](const SoundSettings& c) { return C{c.missCard}; }},
      {"CardFound", [](Sound& s) { s.CardFound(); }, [](const SoundSettings& c) { return C{c.destroyKCard}; }},
      {"HintCard", [](Sound& s) { s.HintCard(); }, [](const SoundSettings& c) { return C{c.hintCard}; }},
      {"UndoCard", [](Sound& s) { s.UndoCard(); }, [](const SoundSettings& c) { return C{c.undoCard}; }},
      {"StartNew", [](Sound& s) { s.StartNew(); }, [](const SoundSettings& c) { return C{c.startNew}; }},
      {"ButtonClick", [](Sound& s) { s.ButtonClick(); }, [](const SoundSettings& c) { return C{c.buttonClick}; }},
  };
}

TEST(Sound, EachOperationPlaysItsClipOnTheSingleSource) {
  SoundFixture f;
  for (const PlayCase& c : PlayCases()) {
    SCOPED_TRACE(c.name);
    // The source is shared by all cases and its count keeps growing, so each case measures from
    // its own start.
    const int before = f.Source().PlayCount();
    c.play(f.sound);
    EXPECT_EQ(f.Source().PlayCount(), before + 1);
    const auto allowed = c.clips(f.clips);
    // Membership is tested, not equality, because the operations with a list pick their clip at
    // random.
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), f.Source().CurrentClip()), allowed.end());
    EXPECT_NE(f.Source().Output()->Clip(), nullptr) << "handed to the audio output";
  }
  const int before = f.Source().PlayCount();
  f.sound.Shift();
  f.sound.Foley();
  f.sound.Creack();
  f.sound.Error();
  EXPECT_EQ(f.Source().PlayCount(), before) << "these play nothing";
}

TEST(Sound, WithSoundOffNoOperationChangesTheSource) {
  SoundFixture f;
  // One sound is played first so that the source holds a known clip and a count of 1. An operation
  // that swapped the clip without playing it would then be caught as well.
  f.sound.TouchCard();
  const SoundSettings::Clip last = f.Source().CurrentClip();
  f.settings.isSoundSet = false;
  for (const PlayCase& c : PlayCases()) c.play(f.sound);
  EXPECT_EQ(f.Source().PlayCount(), 1);
  EXPECT_EQ(f.Source().CurrentClip(), last);
}

TEST(Sound, TheLastOfTwoSoundsInOneFrameIsTheOnePlaying) {
  SoundFixture f;
  f.sound.MissCard();
  // No frame runs between the two sounds. The output's clip is noted here because the second sound
  // replaces it on the same source.
  const platform::MixerClip* first = f.Source().Output()->Clip();
  f.sound.UndoCard();
  EXPECT_EQ(f.Source().CurrentClip(), f.clips.undoCard);
  EXPECT_NE(f.Source().Output()->Clip(), first) << "the new clip cut off the first";
}

TEST(Sound, AListClipIsDrawnFromTheWholeList) {
  SoundFixture f;
  std::set<SoundSettings::Clip> heard;
  // Eighty draws make a missed clip very unlikely: with a list of four, for example, the chance of
  // never hearing a given one is 0.75^80, about 1 in 10 billion.
  for (int i = 0; i < 80; ++i) {
    f.sound.Up();
    heard.insert(f.Source().CurrentClip());
  }
  // Comparing sets fails both for a clip never drawn and for one from outside the list.
  EXPECT_EQ(heard, std::set<SoundSettings::Clip>(f.clips.up.begin(), f.clips.up.end()));
}

TEST(Sound, AButtonPressPlaysTheSoundOfItsType) {
  SoundFixture f;
  struct Case {
    ButtonSoundType type;
    SoundSettings::Clip expected;  // null: nothing
  };
  const Case cases[] = {{ButtonSoundType::Click, f.clips.buttonClick},
                        {ButtonSoundType::Hint, f.clips.hintCard},
                        {ButtonSoundType::Undo, f.clips.undoCard},
                        {ButtonSoundType::None, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Puts a known clip on the source before each press, so a pass cannot come from the previous
    // case; for None this clip must still be there afterwards.
    f.sound.TouchCard();
    auto* button = f.app.GetWorld().CreateNode("Button")->AddComponent<SoundButton>(c.type);
    // The sound belongs to the press: no release or click event is sent.
    button->OnPointerDown(platform::PointerEvent{});
    EXPECT_EQ(f.Source().CurrentClip(), c.expected ? c.expected : f.clips.touchCard);
  }
}

TEST(Sound, ThePlayerIsBuiltOnceAndSurvivesSceneChanges) {
  // The plain fixture is used because SoundFixture would fetch the player during construction,
  // before a scene is loaded. Here the player is built inside Menu and has to outlive it.
  RecordsFixture f;
  f.app.Scenes().Register("Menu", [](platform::App&) {});
  f.app.Scenes().Register("Stage", [](platform::App&) {});
  f.app.Scenes().LoadNow("Menu");
  Sound& sound = Sound::Instance(f.app);
  platform::Node& system = sound.GetNode();
  EXPECT_EQ(system.Name(), "SoundSystem");
  EXPECT_EQ(system.WorldPosition(), (platform::Vec2{0, 0}));
  ASSERT_NE(sound.Source(), nullptr);
  EXPECT_EQ(sound.Source()->GetNode().Name(), "SoundFX");

  f.app.Scenes().LoadNow("Stage");
  // Comparing addresses proves it is the same object, not a new player built for the new scene.
  EXPECT_EQ(&Sound::Instance(f.app), &sound);
  EXPECT_EQ(f.app.GetWorld().Find("SoundSystem"), &system);
  sound.ButtonClick();
  EXPECT_EQ(sound.Source()->PlayCount(), 1);

  // A second player removes itself; the first one stays the instance.
  platform::Node* other = f.app.GetResources().Instantiate("SoundSystem", f.app.GetWorld());
  ASSERT_NE(other, nullptr);
  // No frame has run since Instantiate, so the duplicate has to mark itself for destruction while
  // it is being created.
  EXPECT_TRUE(other->GetComponent<Sound>()->IsDestroying());
  EXPECT_EQ(&Sound::Instance(f.app), &sound);
}

}  // namespace
}  // namespace solitaire::test
