/*
 * Fills the result window of a daily challenge. SetParts() and Init() store the nodes and the
 * data, and Build() then shows them: logo, date, credit for a won day, title, lines and buttons.
 * Lines are thrown away and made anew at each Build(), while the buttons stay as long as one of
 * them is alive. The query methods read back what the nodes show, or what the line nodes were
 * given.
 */
#include "screens/ScrollWindowScreen.h"

#include <cctype>

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/ui/Text.h"
#include "screens/IPopUpActions.h"
#include "screens/PopUpManager.h"
#include "screens/ResultTextLineIniter.h"
#include "settings/GameSettings.h"
#include "settings/MonthNames.h"
#include "widgets/ResultButtonIniter.h"

namespace solitaire {

std::string ScrollWindowScreen::MonthName(int month) {
  // Guards the table index, and lets Build() show an empty date when no valid month is set.
  if (month < 1 || month > 12) return "";
  std::string name(MONTH_NAMES[static_cast<std::size_t>(month - 1)]);
  // The cast matters because toupper is undefined for a negative char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void ScrollWindowScreen::SetParts(Parts parts) {
  parts_ = std::move(parts);
  winLogoObj_ = parts_.winLogoObj;
}

void ScrollWindowScreen::Init(std::string title, std::vector<ResultTextLineData> list, bool isAwarded,
                              std::vector<ResultButtonData> buttons) {
  titleData_ = std::move(title);
  listData_ = std::move(list);
  buttonData_ = std::move(buttons);
  isAwarded_ = isAwarded;
  isTitle_ = !titleData_.empty();
  // The win is noted here and not in Build(), so a later change of the setting does not reach this
  // window until the next Init().
  isWin_ = GameSettings::Instance(GetApp()).isGameWon;
}

void ScrollWindowScreen::Build() {
  const GameSettings& settings = GameSettings::Instance(GetApp());
  if (platform::Node* logo = winLogoObj_.Get()) logo->SetActive(isWin_);
  if (parts_.dateText) {
    // For month 3 and day 15 the key is "daily.date.3" and the base text "MARCH {day}", which
    // gives "MARCH 15".
    const std::string month = MonthName(settings.calendarGameMonth);
    // The day's date as each language writes it ("MARCH 15", "15 МАРТА", "15. MÄRZ").
    parts_.dateText->SetText(
        month.empty()
            ? std::string()
            : platform::TextTable::Compose(GetWorld(), "daily.date." + std::to_string(settings.calendarGameMonth),
                                           month + " {day}", {{"day", std::to_string(settings.calendarGameDay)}}));
  }
  if (isWin_) {
    // Asked for at every Build() of a won day, with the date the settings hold at that moment.
    PopUpManager* popUps = PopUpManager::Instance(GetApp());
    if (popUps)
      popUps->Actions().CreditDailyWin(settings.calendarGameDay, settings.calendarGameMonth, settings.calendarGameYear);
  }
  // The title and the lines tell the player what the day earned; they are rebuilt every time.
  if (parts_.titleText) parts_.titleText->SetText(titleData_);
  // The lines are held weakly, so one already gone is skipped.
  for (auto& l : lines_)
    if (auto* node = l.Get()) {
      node->SetActive(false);
      node->Destroy();
    }
  lines_.clear();
  if (parts_.linesRT && parts_.linePref)
    for (const ResultTextLineData& data : listData_) {
      platform::Node* line = parts_.linePref(*parts_.linesRT);
      if (!line) continue;
      if (auto* initer = line->GetComponent<ResultTextLineIniter>()) {
        initer->Init(data);
        initer->Show();
      }
      lines_.emplace_back(line);
    }
  bool haveButtons = false;
  for (auto& b : buttons_) haveButtons = haveButtons || bool(b);
  if (!haveButtons && parts_.buttonsRT && parts_.buttonPref) {
    // Only references to vanished buttons are left here, and they go before the new ones are
    // added.
    buttons_.clear();
    for (const ResultButtonData& data : buttonData_) {
      platform::Node* button = parts_.buttonPref(*parts_.buttonsRT);
      if (!button) continue;
      button->SetLocalScale({1, 1});
      if (auto* initer = button->GetComponent<ResultButtonIniter>()) {
        initer->Init(data);
        initer->Show();
      }
      buttons_.emplace_back(button);
    }
  }
}

std::string ScrollWindowScreen::DateText() const { return parts_.dateText ? parts_.dateText->GetText() : ""; }
std::string ScrollWindowScreen::TitleText() const { return parts_.titleText ? parts_.titleText->GetText() : ""; }
bool ScrollWindowScreen::LogoShown() const { return winLogoObj_ && winLogoObj_->ActiveSelf(); }

std::vector<std::string> ScrollWindowScreen::LineTexts() const {
  std::vector<std::string> texts;
  for (auto& l : lines_)
    if (auto* node = l.Get())
      if (auto* initer = node->GetComponent<ResultTextLineIniter>()) {
        const ResultTextLineData& d = initer->Data();
        // A two-part line reads as one string, "120" and "95" giving "120 95".
        texts.push_back(d.IsOneString() ? d.Text1() : d.Text1() + " " + d.Text2());
      }
  return texts;
}

std::vector<std::string> ScrollWindowScreen::ButtonLabels() const {
  std::vector<std::string> labels;
  for (auto& b : buttons_)
    if (auto* node = b.Get())
      if (auto* initer = node->GetComponent<ResultButtonIniter>()) labels.push_back(initer->Label());
  return labels;
}

}  // namespace solitaire
