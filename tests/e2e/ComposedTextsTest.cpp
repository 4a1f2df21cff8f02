// Texts the game composes round a number follow each language's own order of words: the failed
// replay's step, the daily result's date and the statistics' totals, with the language chosen as
// the player chooses it and the windows opened as the game opens them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/StatsScreen.h"
#include "settings/GameSettings.h"
#include "tests/e2e/SessionOptionsFor.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

void Line(HeadlessSession& s, const std::string& line) {
  ASSERT_EQ(s.GetDriver().Execute(line), platform::Driver::Outcome::Continue)
      << line << ": " << s.GetDriver().LastError();
}

std::string Shown(HeadlessSession& s, const char* window, const char* node) {
  platform::Node* n = s.GetApp().GetWorld().Find(window)->FindDescendant(node);
  return n ? n->GetComponent<platform::Text>()->GetText() : "<no " + std::string(node) + ">";
}

TEST(ComposedTexts, TheNumberSitsWhereEachLanguagePutsIt) {
  struct Case {
    const char* language;
    const char* failedInfo;  // the replay failing at step 37
    const char* date;        // the daily result of 15 March
    const char* crowns;      // the statistics' crowns, none yet
  };
  const Case cases[] = {
      {"en", "The solution of this deal breaks the rules at step 37. Would you like to start a new game?", "MARCH 15",
       "Crowns: 0"},
      {"de", "Die Lösung dieses Spiels verstößt in Schritt 37 gegen die Regeln. Möchtest du ein neues Spiel beginnen?",
       "15. MÄRZ", "Kronen: 0"},
      {"tr", "Bu elin çözümü 37. adımda kuralları çiğniyor. Yeni bir oyun başlatmak ister misin?", "15 MART", "Taç: 0"},
      {"ru", "Решение этой раздачи нарушает правила на шаге 37. Начать новую игру?", "15 МАРТА", "Короны: 0"},
      {"pt-BR", "A solução desta partida viola as regras no passo 37. Deseja começar um novo jogo?", "15 DE MARÇO",
       "Coroas: 0"},
  };
  platform::LogCapture quiet;
  std::ostringstream out, err;
  SessionOptions options = e2e::SessionOptionsFor("solitaire-composed-texts", 3);
  HeadlessSession s(options, out, err);
  Line(s, "wait 4");
  Line(s, "settle");
  PopUpManager& popUps = *PopUpManager::Instance(s.GetApp());
  GameSettings& settings = GameSettings::Instance(s.GetApp());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Line(s, std::string("language ") + c.language);
    StageManager::instance()->PopUpFailedSolution(37);
    Line(s, "wait 1");
    EXPECT_EQ(Shown(s, "DialogWindow", "Info"), c.failedInfo);
    popUps.Close();
    Line(s, "wait 1");

    settings.calendarGameMonth = 3;
    settings.calendarGameDay = 15;
    popUps.ShowScroll("Total Score", {}, true, {ResultButtonData("Continue", 1, nullptr)});
    Line(s, "wait 1");
    ASSERT_NE(popUps.Scroll(), nullptr);
    EXPECT_EQ(popUps.Scroll()->DateText(), c.date);
    popUps.Close();
    Line(s, "wait 1");

    popUps.ShowStats();
    Line(s, "wait 1");
    EXPECT_EQ(Shown(s, StatsScreen::NODE_NAME, "Crowns"), c.crowns);
    popUps.Close();
    Line(s, "wait 1");
  }
  fs::remove_all(options.dataDir);
}

// A pattern's marks take their values wherever and as often as they stand; a value is never read
// as a pattern, and a mark without a value stays as written.
TEST(ComposedTexts, APatternsMarksTakeTheirValues) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"{day} DE {month}", "15 DE MARZO"},
      {"{month} {day}", "MARZO 15"},
      {"{day}/{day}", "15/15"},
      {"no marks", "no marks"},
      {"{year} {day}", "{year} 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(platform::TextTable::Fill(c.pattern, {{"day", "15"}, {"month", "MARZO"}}), c.expected);
  }
  EXPECT_EQ(platform::TextTable::Fill("{a}{b}", {{"a", "{b}"}, {"b", "x"}}), "{b}x")
      << "the first value is not filled again";
}

}  // namespace
}  // namespace solitaire
