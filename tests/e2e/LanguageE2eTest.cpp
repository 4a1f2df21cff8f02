// The game in the system's language, end to end on the real binary: started with LANG set as a
// desktop session sets it, the table's buttons, the new-game menu, the result window of a game won by
// hand and the dialog at the end of a solution replay all show their texts translated. Screenshots of
// each go to language-shots/ in this build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/SolutionInput.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
namespace fs = std::filesystem;

struct Language {
  const char* lang;  // LANG
  const char* code;  // the file's language
  const char *newButton, *randomShuffle, *newGame, *doneHead;
  const char *dailyChallenge, *marchTitle, *monday;  // the calendar in March 2024
  const char* chosenDay;                             // its day label on the 15th, as the language writes a date
};

class AppRun {
 public:
  AppRun(const char* lang, const fs::path& dir) {
    setenv("LANG", lang, 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    app_ = std::make_unique<Subprocess>(std::vector<std::string>{SOLITAIRE_BINARY, "--headless", "--size", "1080x1920",
                                                                 "--data-dir", dir.string(), "--script", "-", "--seed",
                                                                 "5", "--no-logo", "--consent-region", "outside"});
    unsetenv("LANG");
  }
  void Send(const std::string& line) { app_->WriteLine(line); }
  DumpState Dump() {
    Send("dump -");
    const std::string line = app_->ReadLine(30000);
    std::optional<DumpState> state = testsupport::TryParseDump(line);
    EXPECT_TRUE(state.has_value()) << line;
    return state ? *state : DumpState{};
  }
  int Quit() {
    Send("quit");
    return app_->Wait(60000);
  }
  std::string Errors() const { return app_->Errors(); }

 private:
  std::unique_ptr<Subprocess> app_;
};

bool Shows(const DumpState& state, const std::string& text) {
  const std::vector<std::string> shown = state.Strings("localization/shown");
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

TEST(LanguageEndToEnd, TheTableTheMenuTheResultAndADialogShowInTheSystemsLanguage) {
  const Language languages[] = {
      {"de_DE.UTF-8", "de", "Neu", "Zufälliges Spiel", "Neues Spiel", "FERTIG", "Tägliche Herausforderung", "MÄRZ 2024",
       "Mo", "15. März"},
      {"ru_RU.UTF-8", "ru", "Новая", "Случайная раздача", "Новая игра", "ГОТОВО", "Задание дня", "МАРТ 2024", "Пн",
       "15 марта"},
      {"es_ES.UTF-8", "es", "Nuevo", "Reparto aleatorio", "Nueva partida", "HECHO", "Reto diario", "MARZO 2024", "Lun",
       "15 de marzo"},
  };
  fs::create_directories("language-shots");
  for (const Language& l : languages) {
    SCOPED_TRACE(l.lang);
    const fs::path dir = testsupport::ProcessTempPath(std::string("solitaire-e2e-language-") + l.code);
    fs::remove_all(dir);
    const std::string shots = (fs::current_path() / "language-shots" / l.code).string();
    AppRun run(l.lang, dir);
    run.Send("settle");
    DumpState state = run.Dump();
    ASSERT_EQ(state.scene, "Stage");
    EXPECT_EQ(state.String("localization/loaded"), l.code);
    EXPECT_EQ(state.String("hud/buttons/0/label"), l.newButton);
    run.Send("screenshot " + shots + "-table.png");
    // The new-game menu: its entry is found by its translated label (tap-text fails the run otherwise).
    run.Send("tap-node New");
    run.Send("frames 30");
    run.Send("screenshot " + shots + "-menu.png");
    run.Send(std::string("tap-text ") + l.randomShuffle);
    run.Send("settle");
    state = run.Dump();
    // A game won by hand: the stored solution played as drags and taps, then the win, the dance and
    // a tap that brings the result window.
    for (const auto& [action, step] : testsupport::SolutionInput(state.String("settings/data2"))) {
      run.Send(step);
      run.Send("settle");
    }
    run.Send("wait 12");
    run.Send("tap 540 700");
    run.Send("frames 60");
    state = run.Dump();
    ASSERT_EQ(state.windows, std::vector<std::string>{"ResultWindow"});
    EXPECT_TRUE(Shows(state, l.newGame));
    EXPECT_EQ(state.Strings("result/buttons"), std::vector<std::string>{"New Game"}) << "as the game wrote it";
    run.Send("screenshot " + shots + "-result.png");
    run.Send(std::string("tap-text ") + l.newGame);
    run.Send("settle");
    // The solution replay's end dialog.
    run.Send("tap-node Solution");
    run.Send("frames 2");
    run.Send("tap-node SolutionX3");
    run.Send("wait 200");
    run.Send("wait 1");
    state = run.Dump();
    ASSERT_TRUE(state.dialog.has_value());
    EXPECT_EQ(state.dialog->head, "DONE") << "as the game wrote it";
    EXPECT_TRUE(Shows(state, l.doneHead));
    EXPECT_TRUE(Shows(state, l.newGame));
    run.Send("screenshot " + shots + "-dialog.png");
    // The calendar: its month in capitals and its weekdays in the language shown.
    run.Send("tap-text " + std::string(l.newGame));
    run.Send("settle");
    run.Send("set-date 2024-03-15");
    run.Send("tap-node New");
    run.Send("frames 30");
    run.Send(std::string("tap-text ") + l.dailyChallenge);
    run.Send("frames 30");
    state = run.Dump();
    EXPECT_TRUE(state.Bool("calendar/shown"));
    EXPECT_TRUE(Shows(state, l.marchTitle));
    EXPECT_TRUE(Shows(state, l.monday));
    EXPECT_EQ(state.String("calendar/dayLabel"), l.chosenDay);
    run.Send("screenshot " + shots + "-calendar.png");
    EXPECT_EQ(run.Quit(), 0) << run.Errors().substr(0, 2000);
    fs::remove_all(dir);
  }
}

// The player's choice in the settings window beats the system's language, at once and after a
// restart; "auto" gives the system's back.
TEST(LanguageEndToEnd, TheSettingsWindowsChoiceAppliesAtOnceAndOutlastsARestart) {
  const fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-language-choice");
  fs::remove_all(dir);
  fs::create_directories("language-shots");
  const auto newLabel = [](const DumpState& state) { return state.String("hud/buttons/0/label"); };
  {
    AppRun run("es_ES.UTF-8", dir);
    run.Send("settle");
    DumpState state = run.Dump();
    ASSERT_EQ(state.String("localization/loaded"), "es");
    EXPECT_EQ(newLabel(state), "Nuevo");
    EXPECT_EQ(state.String("hud/score"), "Puntos:0");
    run.Send("tap-node Options");
    run.Send("wait 0.5");
    run.Send("tap-node LanguagePicker");
    run.Send("wait 0.5");
    run.Send("screenshot " + (fs::current_path() / "language-shots" / "es-list.png").string());
    run.Send("tap-node de");
    run.Send("wait 0.5");
    state = run.Dump();
    EXPECT_EQ(state.String("localization/chosen"), "de");
    EXPECT_EQ(newLabel(state), "Neu") << "the table under the window changes at once";
    EXPECT_EQ(state.String("hud/score"), "Punkte:0") << "its counters too, before the score changes";
    EXPECT_TRUE(Shows(state, "Sprache")) << "and the window itself";
    EXPECT_TRUE(Shows(state, "Deutsch")) << "the picker shows the choice in its own language";
    run.Send("tap-node SettingsBack");
    run.Send("wait 0.5");
    EXPECT_EQ(run.Quit(), 0) << run.Errors().substr(0, 2000);
  }
  {
    AppRun run("es_ES.UTF-8", dir);
    run.Send("settle");
    DumpState state = run.Dump();
    EXPECT_EQ(state.String("localization/loaded"), "de") << "the stored choice, not the system's language";
    EXPECT_EQ(newLabel(state), "Neu");
    run.Send("tap-node Options");
    run.Send("wait 0.5");
    run.Send("tap-node LanguagePicker");
    run.Send("wait 0.5");
    run.Send("tap-node auto");
    run.Send("wait 0.5");
    state = run.Dump();
    EXPECT_EQ(state.String("localization/chosen"), "auto");
    EXPECT_EQ(newLabel(state), "Nuevo");
    EXPECT_TRUE(Shows(state, "Idioma del sistema"));
    EXPECT_EQ(run.Quit(), 0) << run.Errors().substr(0, 2000);
  }
  {
    AppRun run("es_ES.UTF-8", dir);
    run.Send("settle");
    EXPECT_EQ(run.Dump().String("localization/loaded"), "es");
    EXPECT_EQ(run.Quit(), 0) << run.Errors().substr(0, 2000);
  }
  fs::remove_all(dir);
}

}  // namespace
