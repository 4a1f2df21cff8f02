/*
 * Table-driven checks that a locale name is reduced to a country, that the country decides the
 * consent verdict, and that two process-wide choices can replace that verdict. The command-line
 * choice wins over the recorded one, and the locale counts only when both are Auto. Those choices
 * and the environment outlive a test, so the fixture resets the former and ScopedEnv restores the
 * latter. The parser for the command-line words and the percent-escaping of query values are
 * tested here too.
 */
#include "platform/consent/ConsentRegion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/consent/UrlOpener.h"

namespace platform {
namespace {

// Puts the process-wide choices back to Auto around each test.
class ConsentRegionTest : public ::testing::Test {
 protected:
  // Resetting before the test as well keeps a choice left by code outside this fixture from
  // deciding its verdicts.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    SetConsentRegionOverride(ConsentRegionOverride::Auto);
    SetConsentRegionSetting(ConsentRegionOverride::Auto);
  }
};

// Sets an environment variable for the scope and restores what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may not survive the setenv or
    // unsetenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable, which is not the same as setting it to an empty string;
    // the system locale test uses both.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the scope; the tests here pass string
  // literals.
  const char* name_;
  // Holds no value when the variable did not exist, so that the destructor unsets it instead of
  // leaving an empty string behind.
  std::optional<std::string> old_;
};

TEST_F(ConsentRegionTest, LocaleNamesGiveTheirCountryAndVerdict) {
  struct Case {
    const char* locale;
    const char* country;
    bool inside;
  };
  // The country is a two-letter part after the language, without encoding or @ modifier and in
  // upper case: en_us.utf8 gives US, and zh_Hans_CN passes over the script to give CN. A part of
  // another length, such as 419 or GBR, gives no country, and no country counts as outside.
  const Case cases[] = {
      {"de_DE.UTF-8", "DE", true},
      {"en_GB.UTF-8", "GB", true},
      {"fr_CH", "CH", true},
      {"nb_NO.UTF-8", "NO", true},
      {"is_IS", "IS", true},
      {"el_GR.UTF-8", "GR", true},
      {"ga_IE.ISO-8859-1", "IE", true},
      {"de-AT", "AT", true},
      {"ca_ES@valencia", "ES", true},
      {"en_us.utf8", "US", false},
      {"pt_BR", "BR", false},
      {"sr_RS@latin", "RS", false},
      {"tr_TR", "TR", false},
      {"zh_Hans_CN", "CN", false},
      {"es_419", "", false},
      {"C.UTF-8", "", false},
      {"POSIX", "", false},
      {"", "", false},
      {"de", "", false},
      {"en_", "", false},
      {"en_GBR", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(LocaleCountry(c.locale), c.country);
    EXPECT_EQ(IsConsentRegion(c.locale), c.inside);
  }
  EXPECT_TRUE(IsConsentLawCountry("UK"));
  EXPECT_FALSE(IsConsentLawCountry("gb"));  // LocaleCountry hands over upper case only
}

TEST_F(ConsentRegionTest, CommandLineBeatsTheRecordWhichBeatsTheLocale) {
  using O = ConsentRegionOverride;
  struct Case {
    O commandLine;
    O record;
    const char* locale;
    bool inside;
  };
  const Case cases[] = {
      {O::Auto, O::Auto, "de_DE.UTF-8", true},      {O::Auto, O::Auto, "en_US.UTF-8", false},
      {O::Auto, O::Outside, "de_DE.UTF-8", false},  {O::Auto, O::Inside, "en_US.UTF-8", true},
      {O::Inside, O::Outside, "en_US.UTF-8", true}, {O::Outside, O::Inside, "de_DE.UTF-8", false},
      {O::Outside, O::Auto, "fr_FR", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(int(c.commandLine)) + std::to_string(int(c.record)));
    // Every row writes both choices, so nothing carries over from the row before.
    SetConsentRegionOverride(c.commandLine);
    SetConsentRegionSetting(c.record);
    EXPECT_EQ(IsConsentRegion(c.locale), c.inside);
  }
}

TEST_F(ConsentRegionTest, TheSystemLocaleIsTheFirstSetOfLcAllLcMessagesLang) {
  {
    // Each block sets or unsets all three variables, so the locale of the machine running the test
    // cannot leak in.
    ScopedEnv all("LC_ALL", "en_US.UTF-8"), messages("LC_MESSAGES", "de_DE.UTF-8"), lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(SystemLocaleName(), "en_US.UTF-8");
    EXPECT_FALSE(IsConsentRegion());
  }
  {
    // An empty LC_ALL counts as not set, so the search goes on to LC_MESSAGES and finds DE.
    ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "de_DE.UTF-8"), lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(SystemLocaleName(), "de_DE.UTF-8");
    EXPECT_TRUE(IsConsentRegion());
  }
  {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "sv_SE.UTF-8");
    EXPECT_TRUE(IsConsentRegion());
    SetConsentRegionOverride(ConsentRegionOverride::Outside);
    EXPECT_FALSE(IsConsentRegion());
  }
}

TEST_F(ConsentRegionTest, CommandLineWordsParseAndOthersLeaveTheValue) {
  ConsentRegionOverride value = ConsentRegionOverride::Auto;
  EXPECT_TRUE(ParseConsentRegionOverride("inside", value));
  EXPECT_EQ(value, ConsentRegionOverride::Inside);
  EXPECT_TRUE(ParseConsentRegionOverride("outside", value));
  EXPECT_EQ(value, ConsentRegionOverride::Outside);
  // The value is Outside at this point rather than its initial Auto, so a failed parse that wrote
  // a default would show.
  for (const char* bad : {"", "Inside", "in", "auto ", "yes"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseConsentRegionOverride(bad, value));
    EXPECT_EQ(value, ConsentRegionOverride::Outside);
  }
  EXPECT_TRUE(ParseConsentRegionOverride("auto", value));
  EXPECT_EQ(value, ConsentRegionOverride::Auto);
}

TEST(UrlEscape, QueryValuesKeepOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping works on bytes: a space is 0x20 and becomes %20, not a plus sign, and the two UTF-8
  // bytes C3 A9 of one accented letter become two escapes.
  const Case cases[] = {
      {"Solitaire", "Solitaire"},
      {"Klondike Solitaire", "Klondike%20Solitaire"},
      {"Cards & Co=1?x#y", "Cards%20%26%20Co%3D1%3Fx%23y"},
      {"a-b_c.d~e", "a-b_c.d~e"},
      {"/+%", "%2F%2B%25"},
      {"Caf\xC3\xA9", "Caf%C3%A9"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EscapeForUrl(c.text), c.escaped);
  }
}

}  // namespace
}  // namespace platform
