/*
 * Checks that records turn into JSON text and back without loss, and that text which is no proper
 * record is reported through a result instead of breaking the reader. Each record lists its
 * members once, in a Fields template that serves both directions: the writer and the reader pass
 * in their own io object, which is called with a name and a reference for each member. Nested
 * records and lists of records go through the same template. The tests cover the exact text, the
 * round trip, single faults, extreme input and random damage.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/json/JsonArrayWrapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace platform {
namespace {

// Records shaped like the game's stored ones: members deliberately not in alphabetical order.
struct Resume {
  int id = 0;
  int bestPlaceId = 0;
  int parentID = 0;
  bool isOpen = false;

  // Adding a member takes a line here as well as the field, or it is neither written nor read. The
  // order of the calls is the order in the text, and the names are the stored keys, so changing
  // one orphans data already written.
  template <class Io>
  void Fields(Io& io) {
    io("id", id);
    io("bestPlaceId", bestPlaceId);
    io("parentID", parentID);
    io("isOpen", isOpen);
  }
  // Compares all members, so one that is missing from Fields shows up as a failed round trip once
  // a test gives it a value other than its default.
  bool operator==(const Resume&) const = default;
};

struct Group {
  int id = 0;
  std::vector<Resume> dataCardResumes;

  template <class Io>
  void Fields(Io& io) {
    io("id", id);
    io("dataCardResumes", dataCardResumes);
  }
  bool operator==(const Group&) const = default;
};

// Stored as its number, so Silver is written as 2; renumbering would change the meaning of stored
// text.
enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct Settings {
  bool isSoundSet = true;
  int visualCardFacesSet = 1;
  float volume = 0.1f;
  std::optional<std::string> data1;  // unset: written as ""
  std::string moves;
  Medal medal = Medal::None;
  // The default is not empty, which lets the tests tell a list that was replaced from one that was
  // merely added to.
  std::vector<int> levels{10, 20, 28};
  Group group;

  template <class Io>
  void Fields(Io& io) {
    io("isSoundSet", isSoundSet);
    io("visualCardFacesSet", visualCardFacesSet);
    io("volume", volume);
    io("data1", data1);
    io("moves", moves);
    io("medal", medal);
    io("levels", levels);
    io("group", group);
  }
  bool operator==(const Settings&) const = default;
};

TEST(JsonRecord, WritesMembersInDeclarationOrderCompactly) {
  Settings settings;
  settings.isSoundSet = false;
  settings.medal = Medal::Silver;
  // The braces fill the members in declaration order: group 7 holds one resume with id 3,
  // bestPlaceId -101, parentID -100 and isOpen true.
  settings.group = {7, {{3, -101, -100, true}}};
  EXPECT_EQ(ToJson(settings),
            R"({"isSoundSet":false,"visualCardFacesSet":1,"volume":0.1,"data1":"","moves":"","medal":2,)"
            R"("levels":[10,20,28],"group":{"id":7,"dataCardResumes":[{"id":3,"bestPlaceId":-101,)"
            R"("parentID":-100,"isOpen":true}]}})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
  Settings written;
  written.isSoundSet = false;
  written.visualCardFacesSet = -3;
  // 613.25 has an exact binary form, so the equality below doesn't hang on rounding.
  written.volume = 613.25f;
  // Must be set here: an unset string is written as "" and reads back as a set, empty one, which
  // would not compare equal. The quotes and the two-byte UTF-8 character test the escaping.
  written.data1 = "12 3 -1 \"quoted\" \xC3\xA9";
  written.moves = "\\ backslash";
  written.medal = Medal::Gold;
  written.levels = {};
  written.group = {2, {{1, 2, 3, true}, {-99, -99, 0, false}}};
  Settings read;
  // The written list is empty, so this 5 has to disappear; reading replaces a list and does not
  // append.
  read.levels = {5};
  ASSERT_TRUE(FromJson(ToJson(written), read)) << FromJson(ToJson(written), read).error;
  EXPECT_EQ(read, written);
}

TEST(JsonRecord, ArrayWrapperHoldsTheListUnderPrivateAd) {
  std::vector<Group> groups = {{1, {{5, -105, -105, true}}}, {2, {}}};
  const std::string text = ToJsonArray(groups);
  EXPECT_EQ(text, R"({"private_ad":[{"id":1,"dataCardResumes":[{"id":5,"bestPlaceId":-105,"parentID":-105,)"
                  R"("isOpen":true}]},{"id":2,"dataCardResumes":[]}]})");
  std::vector<Group> read;
  ASSERT_TRUE(FromJsonArray(text, read));
  EXPECT_EQ(read, groups);

  EXPECT_EQ(ToJsonArray(std::vector<Group>{}), R"({"private_ad":[]})");
  // Filled again before each call, so that a cleared list and an untouched one can be told apart.
  read = groups;
  EXPECT_TRUE(FromJsonArray("{}", read));
  EXPECT_TRUE(read.empty()) << "a wrapper without its member holds no list";
  read = groups;
  EXPECT_FALSE(FromJsonArray("", read));
  EXPECT_EQ(read, groups) << "text that is not a wrapper leaves the list alone";
}

// Reading text into a fresh Settings: what the result says and which members changed.
struct ReadCase {
  const char* text;
  JsonReadResult::Status status;
  const char* errorMentions;  // a part of the error text ("" when Ok)
  int visualCardFacesSet;     // expected afterwards (default 1)
  bool isSoundSet;            // expected afterwards (default true)
};

TEST(JsonRecord, ReadingToleratesMissingMembersAndReportsWhatIsNotARecord) {
  using S = JsonReadResult::Status;
  // A null leaves the default in place, and an unknown member is skipped. 3.0 passes as an int,
  // but 2.5 does not, nor does 4294967296, which is 2 to the 32nd and beyond a 32-bit int. One
  // member of the wrong type doesn't stop the rest: after the bad "2", isSoundSet is still read as
  // false. Text that isn't JSON changes nothing, even if a complete member comes before the break.
  const ReadCase cases[] = {
      {R"({})", S::Ok, "", 1, true},
      {R"({"visualCardFacesSet":4})", S::Ok, "", 4, true},
      {R"({"unknown":[1,2],"isSoundSet":false})", S::Ok, "", 1, false},
      {R"({"visualCardFacesSet":null,"isSoundSet":null})", S::Ok, "", 1, true},
      {R"({"visualCardFacesSet":3.0})", S::Ok, "", 3, true},
      {R"( {"isSoundSet" : false} )", S::Ok, "", 1, false},
      {R"({"visualCardFacesSet":"2","isSoundSet":false})", S::WrongType, "visualCardFacesSet", 1, false},
      {R"({"visualCardFacesSet":2.5})", S::WrongType, "visualCardFacesSet", 1, true},
      {R"({"visualCardFacesSet":4294967296})", S::WrongType, "visualCardFacesSet", 1, true},
      {R"({"isSoundSet":1})", S::WrongType, "isSoundSet", 1, true},
      {R"({"group":{"dataCardResumes":[{"id":"x"}]}})", S::WrongType, "group.dataCardResumes[0].id", 1, true},
      {R"({"group":[]})", S::WrongType, "group", 1, true},
      {R"({"levels":{}})", S::WrongType, "levels", 1, true},
      {"", S::NotJson, "not JSON", 1, true},
      {R"({"isSoundSet":false)", S::NotJson, "not JSON", 1, true},
      {R"({"isSoundSet":false} trailing)", S::NotJson, "not JSON", 1, true},
      {"garbage", S::NotJson, "not JSON", 1, true},
      {"[]", S::NotObject, "array", 1, true},
      {"5", S::NotObject, "number", 1, true},
      {R"("text")", S::NotObject, "string", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Settings settings;
    JsonReadResult result = FromJson(c.text, settings);
    EXPECT_EQ(result.status, c.status);
    // Searching for an empty string succeeds at position 0, so the Ok rows put no demand on the
    // error text.
    EXPECT_NE(result.error.find(c.errorMentions), std::string::npos) << result.error;
    EXPECT_EQ(settings.visualCardFacesSet, c.visualCardFacesSet);
    EXPECT_EQ(settings.isSoundSet, c.isSoundSet);
  }
}

TEST(JsonRecord, HostileTextIsReportedNotFatal) {
  Settings settings;
  EXPECT_EQ(FromJson(std::string(100000, '['), settings).status, JsonReadResult::Status::NotJson);
  // 300 nested objects, properly closed, so the text is valid JSON and is refused for its depth
  // alone.
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += R"({"a":)";
  deep += "1" + std::string(300, '}');
  EXPECT_EQ(FromJson(deep, settings).status, JsonReadResult::Status::NotJson);
  // Brackets inside strings do not count as nesting.
  EXPECT_TRUE(FromJson(R"({"moves":")" + std::string(1000, '[') + R"("})", settings));

  // A string that is not valid UTF-8 is written with replacement characters instead of failing.
  settings.moves = "bad \xFF\xFE byte";
  std::string text = ToJson(settings);
  Settings back;
  ASSERT_TRUE(FromJson(text, back));
  // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(back.moves, "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");

  EXPECT_THROW(FromJsonOrThrow("{", settings), JsonFormatError);
  EXPECT_NO_THROW(FromJsonOrThrow("{}", settings));
}

// Generated input: a valid record text mutated at seeded random places. Reading never throws or
// crashes, and whatever was read writes out as text that reads back to the same text.
TEST(JsonRecord, MutatedTextNeverBreaksTheReader) {
  Settings settings;
  settings.group = {7, {{3, -101, -100, true}, {4, -102, 3, false}}};
  const std::string valid = ToJson(settings);
  const std::string alphabet = "{}[]\":,.-+0123456789eEtrufalsn \\\x01\xC3\xA9";
  // The fixed seed gives the same texts on each run. The standard defines this generator's output,
  // and taking remainders avoids the distribution classes, whose results differ between libraries.
  std::mt19937 random(7);
  int ok = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = valid;
    int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // May equal the length, one past the last character: an insertion is valid there, while
      // overwriting and erasing are skipped. An erase that reaches past the end just stops at it.
      size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0:
          if (at < text.size()) text[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1 + random() % 3);
          break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    // Prints the damaged text with a failure, so the case can be repeated without replaying the
    // rounds before it.
    SCOPED_TRACE(text);
    Settings read;
    JsonReadResult result;
    ASSERT_NO_THROW(result = FromJson(text, read));
    // Most damage may well end here; only texts still accepted as records go on to the round trip
    // and are counted.
    if (result.status != JsonReadResult::Status::Ok) continue;
    ++ok;
    // Compared as text: an unset string is written "" and reads back as a set, empty one.
    Settings again;
    ASSERT_TRUE(FromJson(ToJson(read), again));
    EXPECT_EQ(ToJson(again), ToJson(read));
  }
  EXPECT_GT(ok, 100) << "some mutations must still be records, or the round trip is never checked";
}

}  // namespace
}  // namespace platform
