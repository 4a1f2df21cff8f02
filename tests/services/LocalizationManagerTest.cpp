/*
 * Covers translation from file to screen: parsing the JSON text, choosing a language from the
 * setting or the locale variables, and showing the result in text components. The first two are
 * tested as plain functions without an app. The fixture's tests need the manager's first frame to
 * load the file named by its record, or call the load themselves; until a load succeeds the texts
 * show what was written in them. The development build override is shared by the process and is
 * cleared after each fixture test.
 */
#include "services/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/LanguageChoice.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "services/DevelopmentOnly.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

using platform::LogLevel;

// The key "best" has no French value on purpose: French has to fall back to its base value there.
constexpr const char* kFile = R"({
  "base_language": "en",
  "items": [
    {"key": "new", "base_value": "New Game", "localized_values": [
      {"language": "de", "value": "Neues Spiel"}, {"language": "fr", "value": "Nouvelle partie"}]},
    {"key": "best", "base_value": "Best", "localized_values": [{"language": "de", "value": "Bestwert"}]}
  ]
})";

TEST(LocalizationFile, ReadsItemsAndRefusesBadFilesNamingTheLine) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
    std::string error;  // part of the error
    std::size_t items, warnings;
  };
  // The UTF-16 text is given its length of 6 because it contains zero bytes; without it the string
  // would end at the first one.
  const Case cases[] = {
      {"valid", kFile, false, "", 2, 0},
      {"a repeated key keeps the first",
       "{\"base_language\":\"en\",\"items\":[\n{\"key\":\"a\",\"base_value\":\"A\",\"localized_values\":[]},\n"
       "{\"key\":\"a\",\"base_value\":\"B\",\"localized_values\":[]}]}",
       false, "", 1, 1},
      {"malformed", "{\"base_language\":\"en\",\n\"items\":[\n{\"key\": }]}", true, "line 3", 0, 0},
      {"another encoding (Latin-1)",
       "{\"base_language\":\"en\",\n\"items\":[{\"key\":\"a\",\"base_value\":\"Men\xfc\","
       "\"localized_values\":[]}]}",
       true, "line 2", 0, 0},
      {"UTF-16", std::string("\xff\xfe{\0\"\0", 6), true, "line 1", 0, 0},
      {"a missing field",
       "{\"base_language\":\"en\",\"items\":[\n{\"key\":\"a\",\"base_value\":\"A\",\"localized_values\":[]},"
       "\n\n{\"key\":\"b\",\"localized_values\":[]}]}",
       true, "line 4: item 2 has no \"base_value\"", 0, 0},
      {"a wrong type",
       "{\"base_language\":\"en\",\"items\":[\n{\"key\":7,\"base_value\":\"A\",\"localized_values\":[]}]}", true,
       "line 2: item 1 has no \"key\"", 0, 0},
      {"a localized value without its language",
       "{\"base_language\":\"en\",\"items\":[\n{\"key\":\"a\",\"base_value\":\"A\","
       "\"localized_values\":[{\"value\":\"x\"}]}]}",
       true, "line 2", 0, 0},
      {"no items", "{\"base_language\":\"en\"}", true, "\"items\"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LocalizationParse parsed = LocalizationManager::Parse(c.text);
    ASSERT_EQ(!parsed.file, c.refused) << parsed.error;
    if (c.refused) {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
      // A refused text has no file to look into.
      continue;
    }
    EXPECT_EQ(parsed.file->items.size(), c.items);
    EXPECT_EQ(parsed.warnings.size(), c.warnings);
    if (c.warnings) {
      // The first item's "A" stays and the later "B" is dropped.
      EXPECT_EQ(parsed.file->items[0].baseValue, "A");
    }
  }
}

std::map<std::string, std::string> environment;
// A name not in the table gives an empty string, the same as a variable set to nothing.
std::string FakeEnv(const char* name) { return environment[name]; }

// With "auto", LC_ALL goes before LC_MESSAGES and that before LANG. The encoding and the @ part
// are ignored, and a region that is not offered falls back to the language alone: de_AT@euro gives
// "de" and pt_PT.UTF-8 gives "pt-BR". A named language ignores the locale. The base language is
// returned as "", whether it was matched, as with en_GB, or nothing else fitted, as with ja_JP.
TEST(LocalizationLanguage, TheSettingOrTheLocaleChooseAFileLanguageElseTheBase) {
  const std::vector<std::string> languages{"en", "es", "pt-BR", "de", "ru"};
  struct Case {
    const char* configured;
    const char *lcAll, *lcMessages, *lang;
    const char* expected;  // "" the base language
  };
  const Case cases[] = {
      {"auto", "", "", "de_DE.UTF-8", "de"},
      {"auto", "", "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},
      {"auto", "es_ES", "ru_RU", "de_DE", "es"},
      {"auto", "", "", "pt_BR.UTF-8", "pt-BR"},
      {"auto", "", "", "pt_PT.UTF-8", "pt-BR"},
      {"auto", "", "", "de_AT@euro", "de"},
      {"auto", "", "", "C", ""},
      {"auto", "", "", "POSIX", ""},
      {"auto", "", "", "C.UTF-8", ""},
      {"auto", "", "", "ja_JP.UTF-8", ""},
      {"auto", "", "", "en_GB.UTF-8", ""},
      {"auto", "", "", "", ""},
      {"base", "", "", "de_DE.UTF-8", ""},
      {"ru", "", "", "de_DE.UTF-8", "ru"},
      {"pt-BR", "", "", "", "pt-BR"},
      {"en", "", "", "de_DE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.configured) + " LC_ALL=" + c.lcAll + " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang);
    environment = {{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    EXPECT_EQ(LocalizationManager::ResolveLanguage(c.configured, languages, "en", &FakeEnv), c.expected);
  }
}

// An app with two texts on screen (one found by its written text, one by its key) and the manager
// over a translation file in a folder of its own.
class LocalizationManagerTest : public ::testing::Test {
 protected:
  // The two texts separate the two ways of lookup: "New Game" equals a base value and has no key,
  // while "Best of all" equals none and can be translated only through its key. The record and
  // folder are set before any frame runs, because the manager loads on its first one.
  void SetUp() override {
    Write("texts.json", kFile);
    platform::Node* canvas = app.GetWorld().CreateNode("Canvas");
    byText = canvas->AddChild("Button")->AddComponent<platform::Text>();
    byText->SetText("New Game");
    byKey = canvas->AddChild("Label")->AddComponent<platform::Text>();
    byKey->SetKey("best");
    byKey->SetText("Best of all");
    auto record = std::make_shared<OstraSettings>();
    record->LoadLocalizationManager = true;
    record->localizationFile = "texts";
    record->localizationLanguage = "fr";
    record->localizedFonts = {{"de", "DejaVuSerif"}, {"fr", "DejaVuSans-Bold"}};
    manager = app.GetWorld().CreateNode("Managers")->AddComponent<LocalizationManager>();
    manager->settings = record;
    manager->assetsFolder = folder.Path();
  }
  void TearDown() override { DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt); }
  // Replaces a file of the same name; the temporary stream closes it at the end of the statement.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder.Path() / name) << text; }

  platform::LogCapture log;
  testsupport::TempFolder folder;
  platform::App app;
  platform::HeadlessLoop loop{app};
  platform::Text* byText = nullptr;
  platform::Text* byKey = nullptr;
  LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationManagerTest, TextsKeepTheirWrittenTextUntilALoadThenTakeEachLoadedLanguage) {
  // Before loading: nothing blanked, lookups empty.
  EXPECT_EQ(byText->GetText(), "New Game");
  EXPECT_EQ(byKey->GetText(), "Best of all");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("new"), "");
  loop.RunFrames(1);  // starts: loads the record's language
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(byText->GetText(), "Nouvelle partie");
  EXPECT_EQ(byKey->GetText(), "Best") << "no French value: the base value";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Data loaded, dictionary contains: 2 entries"));
  // A full locale name is accepted and reduced to "de", although the record still says "fr".
  manager->LoadLocalizedText("texts", "de_DE.UTF-8");
  EXPECT_EQ(byText->GetText(), "Neues Spiel");
  EXPECT_EQ(byKey->GetText(), "Bestwert");
  // The written text survives each translation, so the next language is looked up from "New Game"
  // and not from "Nouvelle partie".
  EXPECT_EQ(byText->Written(), "New Game");
  // A text written later is shown translated at once.
  byText->SetText("Best");
  EXPECT_EQ(byText->GetText(), "Bestwert");
  // The font is the loaded language's, not the record's.
  EXPECT_EQ(LocalizationManager::GetLocalizedFont(), "DejaVuSerif");
}

TEST_F(LocalizationManagerTest, ThePlayersChoiceIsStoredShownAtOnceAndWinsOverTheRecordAtTheNextStart) {
  loop.RunFrames(1);
  EXPECT_EQ(byText->GetText(), "Nouvelle partie");
  auto* choice = app.Instances().Find<platform::LanguageChoice>();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->OfferedLanguages(), (std::vector<std::string>{"en", "de", "fr"}));
  choice->ChooseLanguage("de");
  EXPECT_EQ(byText->GetText(), "Neues Spiel");
  // The next start: a new manager over the same store and the record that says "fr".
  auto record = manager->settings;
  // The record is copied above because the manager is gone after the next frame. That frame also
  // removes the old manager before the new one is made.
  manager->GetNode().Destroy();
  loop.RunFrames(1);
  manager = app.GetWorld().CreateNode("Managers")->AddComponent<LocalizationManager>();
  manager->settings = record;
  manager->assetsFolder = folder.Path();
  loop.RunFrames(1);
  // The record alone would give "fr"; the stored choice goes first.
  EXPECT_EQ(manager->LoadedLanguage(), "de");
  EXPECT_EQ(byText->GetText(), "Neues Spiel");
  // Looked up again, since the earlier pointer was taken before the restart.
  app.Instances().Find<platform::LanguageChoice>()->ChooseLanguage("en");
  EXPECT_EQ(byText->GetText(), "New Game");
}

TEST_F(LocalizationManagerTest, AnUnknownKeyShowsTheMarkerWhileDevelopingAndTheWrittenTextInARelease) {
  loop.RunFrames(1);
  DevelopmentOnly::SetDevelopmentBuildForTests(true);
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("nope"), "Localized text not found [nope]");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("new"), "Nouvelle partie");
  DevelopmentOnly::SetDevelopmentBuildForTests(false);
  // The key is unknown and the written text matches no base value, so the text is shown as written
  // and no marker reaches the player.
  byKey->SetKey("nope");
  EXPECT_EQ(byKey->GetText(), "Best of all");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("nope"), "");
}

TEST_F(LocalizationManagerTest, AMissingOrRefusedFileLeavesTheWrittenTextsWithOneError) {
  struct Case {
    const char* name;
    const char* file;     // null: no file
    const char* message;  // in the one error
  };
  // The order matters: other.json is written by the second case and stays in the folder, so the
  // missing file has to come first.
  const Case cases[] = {{"missing", nullptr, "Cannot find localization file other.json"},
                        {"refused", "{\"base_language\":\"en\",\n\"items\":[\n{\"key\":\"a\"}]}", "line 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) Write("other.json", c.file);
    // A capture for each case, so the count of one error does not include the case before.
    platform::LogCapture errors;
    manager->LoadLocalizedText("other", "de");
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(errors.Count(LogLevel::Error), 1);
    EXPECT_TRUE(errors.Contains(LogLevel::Error, c.message));
    EXPECT_EQ(byText->GetText(), "New Game");
    EXPECT_EQ(byKey->GetText(), "Best of all");
  }
}

TEST_F(LocalizationManagerTest, ARepeatedKeyKeepsItsFirstValueWarnsAndTheTableIsReady) {
  // Replaces the fixture's file before the first frame loads it. Had the second item won, the
  // label would show "Top" instead of "Record".
  Write("texts.json",
        "{\"base_language\":\"en\",\"items\":[{\"key\":\"best\",\"base_value\":\"Best\",\"localized_values\":"
        "[{\"language\":\"fr\",\"value\":\"Record\"}]},\n{\"key\":\"best\",\"base_value\":\"Top\",\"localized_values\":"
        "[]}]}");
  loop.RunFrames(1);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(byKey->GetText(), "Record");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeated"));
}

}  // namespace
}  // namespace solitaire
