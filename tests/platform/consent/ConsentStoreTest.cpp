#include "platform/consent/ConsentStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/consent/ConsentState.h"
#include "platform/core/Log.h"
#include "platform/storage/FrameworkStore.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

constexpr std::string_view kAds = ConsentStore::kAdsKey;
constexpr std::string_view kAnalytics = ConsentStore::kAnalyticsKey;

TEST(ConsentStore, AnswersSurviveReopeningAndNotAskedRemovesTheKey) {
  TempFolder folder;
  const auto file = folder / "framework.db";
  {
    FrameworkStore store(file);
    store.SetEncryption(true, "framework key setting");
    ConsentStore consent(store);
    EXPECT_EQ(consent.Get(kAds), ConsentState::NotAsked);
    consent.Set(kAds, ConsentState::Yes);
    consent.Set(kAnalytics, ConsentState::No);
    consent.SetTermsOfService(ConsentState::Yes);
    EXPECT_EQ(store.GetInt(kAds), 2);  // Yes is the value 2
  }
  FrameworkStore store(file);
  store.SetEncryption(true, "framework key setting");
  ConsentStore consent(store);
  EXPECT_EQ(consent.Get(kAds), ConsentState::Yes);
  EXPECT_EQ(consent.Get(kAnalytics), ConsentState::No);
  EXPECT_EQ(consent.TermsOfService(), ConsentState::Yes);
  consent.Set(kAnalytics, ConsentState::NotAsked);
  EXPECT_FALSE(store.HasKey(kAnalytics));
  EXPECT_EQ(consent.Get(kAnalytics), ConsentState::NotAsked);
}

TEST(ConsentStore, AValueThatIsNoStateIsAskedAgainWithOneWarningPerKey) {
  struct Case {
    const char* name;
    std::function<void(FrameworkStore&)> write;
  };
  const Case cases[] = {
      {"out of range", [](FrameworkStore& s) { s.SetInt(kAds, 7); }},
      {"negative", [](FrameworkStore& s) { s.SetInt(kAds, -1); }},
      {"a string", [](FrameworkStore& s) { s.SetString(kAds, "Yes"); }},
      {"a bool", [](FrameworkStore& s) { s.SetBool(kAds, true); }},
      {"a float", [](FrameworkStore& s) { s.SetFloat(kAds, 2.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameworkStore store;
    c.write(store);
    ConsentStore consent(store);
    LogCapture log;
    EXPECT_EQ(consent.Get(kAds), ConsentState::NotAsked);
    EXPECT_EQ(consent.Get(kAds), ConsentState::NotAsked);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Publicidad"));
    // A new answer replaces the bad value and reads back.
    consent.Set(kAds, ConsentState::No);
    EXPECT_EQ(consent.Get(kAds), ConsentState::No);
  }
}

// The framework store file is damaged, sealed with another key, or cannot be used at all: every
// answer reads as not asked (so it is asked again), and new answers are kept.
TEST(ConsentStore, AnUnusableFrameworkStoreStartsWithoutAnswers) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
    const char* reopenKey;  // the key setting of the second opening
    int warnings;           // what the opening and the reads of both keys log
    bool persistent;
  };
  const auto answer = [](const std::filesystem::path& file, const char* key) {
    std::filesystem::create_directories(file.parent_path());
    FrameworkStore store(file);
    store.SetEncryption(true, key);
    ConsentStore consent(store);
    consent.Set(kAds, ConsentState::Yes);
    consent.Set(kAnalytics, ConsentState::Yes);
  };
  const Case cases[] = {
      {"garbage bytes",
       [](const std::filesystem::path& f) {
         std::filesystem::create_directories(f.parent_path());
         std::ofstream(f, std::ios::binary) << std::string(3000, '\x5a') << "not a store";
       },
       "key A", 1, true},
      {"truncated store",
       [&](const std::filesystem::path& f) {
         answer(f, "key A");
         std::filesystem::resize_file(f, 100);
       },
       "key A", 1, true},
      // Each sealed answer is reported once by the framework store when read.
      {"sealed with another key", [&](const std::filesystem::path& f) { answer(f, "key A"); }, "key B", 2, true},
      // A folder is not a damaged store: it is left in place and the answers live in memory.
      {"a folder in the file's place", [](const std::filesystem::path& f) { std::filesystem::create_directories(f); },
       "key A", 1, false},
      // The data folder is a plain file: nothing can be created there, the answers live in memory.
      {"no folder to write in",
       [](const std::filesystem::path& f) { std::ofstream(f.parent_path().parent_path() / "data") << "x"; }, "key A", 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "data" / "framework.db";
    c.spoil(file);
    LogCapture log;
    FrameworkStore store(file);
    store.SetEncryption(true, c.reopenKey);
    ConsentStore consent(store);
    EXPECT_EQ(consent.Get(kAds), ConsentState::NotAsked);
    EXPECT_EQ(consent.Get(kAnalytics), ConsentState::NotAsked);
    EXPECT_EQ(consent.Get(kAds), ConsentState::NotAsked);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store.IsPersistent(), c.persistent);
    consent.Set(kAds, ConsentState::No);
    EXPECT_EQ(consent.Get(kAds), ConsentState::No);
  }
}

}  // namespace
}  // namespace platform
