/*
 * Fills the result window and keeps it scaled to the screen. SetParts() must come first, as it
 * records the value texts' own colours; Init() then stores the lines, the buttons and whether the
 * game was won, and Build() writes them out. Build() is a routine: rows, buttons and scale are
 * done at once, while a best-time burst plays after a wait. The scale follows the orientation
 * source once Build() has subscribed to it, and Update() takes over only while no subscription is
 * active.
 */
#include "screens/ResultWindowScreen.h"

#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/IPopUpActions.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "widgets/ParticleBurst.h"
#include "widgets/ResultButtonIniter.h"

namespace solitaire {

void ResultWindowScreen::SetParts(Parts parts) {
  parts_ = std::move(parts);
  effect_ = parts_.eff_HighScrore;
  platform::Text* values[6] = {parts_.currentScoreText, parts_.bestScoreText,    parts_.currentTimeText,
                               parts_.bestTimeText,     parts_.currentMovesText, parts_.bestMovesText};
  // Taken before Build() recolours the texts; the order is current then best per row, so row 1
  // (time) owns ink_[2] and ink_[3].
  for (std::size_t i = 0; i < 6; ++i) ink_[i] = values[i] ? values[i]->GetColor() : platform::Color{0, 0, 0, 1};
}

void ResultWindowScreen::Init(std::string title, std::vector<ResultTextLineData> list, bool,
                              std::vector<ResultButtonData> buttons) {
  titleData_ = std::move(title);
  listData_ = std::move(list);
  buttonData_ = std::move(buttons);
  isTitle_ = !titleData_.empty();
  isList_ = !listData_.empty();
  isWin_ = GameSettings::Instance(GetApp()).isGameWon;
}

bool ResultWindowScreen::CurrentVertical() const {
  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  return popUps ? popUps->IsVertical() : GetApp().GetScreen().IsPortrait();
}

platform::Routine ResultWindowScreen::Build() {
  auto put = [](platform::Text* text, const std::string& value, platform::Color color, platform::Color ink) {
    if (!text) return;
    text->SetText(value);
    // White on the light rows could not be read: the row's ink instead.
    const bool white = color.r >= 0.9f && color.g >= 0.9f && color.b >= 0.9f;
    // All three channels must reach 0.9 to count as white: {1, 1, 0.5} is written as given.
    text->SetColor(white ? ink : color);
  };
  if (parts_.headText) parts_.headText->SetText(isWin_ ? "You Won!" : "Game Over");
  if (isList_) {
    platform::Text* current[3] = {parts_.currentScoreText, parts_.currentTimeText, parts_.currentMovesText};
    platform::Text* best[3] = {parts_.bestScoreText, parts_.bestTimeText, parts_.bestMovesText};
    // At most three lines are read; with two, the moves row keeps the text it had.
    for (std::size_t i = 0; i < 3 && i < listData_.size(); ++i) {
      put(current[i], listData_[i].Text1(), listData_[i].ColorText1(), ink_[2 * i]);
      put(best[i], listData_[i].Text2(), listData_[i].ColorText2(), ink_[2 * i + 1]);
      if (i < parts_.cupMarks.size() && parts_.cupMarks[i])
        parts_.cupMarks[i]->SetActive(!listData_[i].IsOneString() && listData_[i].IsImageMark());
    }
  }
  bool haveButtons = false;
  // One button still alive is enough to keep the old set, together with the data it was made from.
  for (auto& b : buttons_) haveButtons = haveButtons || bool(b);
  if (!haveButtons && parts_.buttonsRT && parts_.buttonPref) {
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
  // The scale of the orientation now and on every apply of the orientation source (without a
  // source, the screen's shape is followed every frame).
  if (auto* source = GetApp().Instances().Find<platform::IOrientationSource>())
    orientation_ = source->SubscribeVertical([this](bool vert) { ApplyScale(vert); });
  ApplyScale(CurrentVertical());
  if (platform::Node* effect = effect_.Get()) effect->SetActive(false);

  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  const bool bestTime = popUps && popUps->Actions().IsBestTime();
  if (bestTime && isWin_) {
    if (!effect_) co_return;
    co_await platform::WaitSeconds(0.5);
    // The effect is fetched again because its node may have gone during the wait; the manager is
    // looked up afresh below for the same reason.
    if (platform::Node* effect = effect_.Get()) {
      effect->SetActive(true);
      if (auto* burst = effect->GetComponent<ParticleBurst>()) burst->Play();
    }
  }
  popUps = PopUpManager::Instance(GetApp());
  if (popUps) popUps->Actions().SaveSettings();
}

void ResultWindowScreen::Update() {
  if (orientation_.Active()) return;
  const bool vertical = CurrentVertical();
  // isVertical_ starts at -1, which matches neither 0 nor 1, so the first comparison always
  // applies a scale.
  if ((vertical ? 1 : 0) != isVertical_) ApplyScale(vertical);
}

void ResultWindowScreen::ApplyScale(bool vertical) {
  // The panel shrinks to fit a landscape screen; the shade around it keeps covering the whole screen.
  const float scale = vertical ? 1.0f : LANDSCAPE_SCALE;
  // Without a "Panel" child the window's own node is scaled, with everything under it.
  platform::Node* panel = GetNode().Find("Panel");
  (panel ? panel : &GetNode())->SetLocalScale({scale, scale});
  isVertical_ = vertical ? 1 : 0;
}

std::vector<std::string> ResultWindowScreen::ButtonLabels() const {
  std::vector<std::string> labels;
  for (auto& b : buttons_)
    if (auto* node = b.Get())
      if (auto* initer = node->GetComponent<ResultButtonIniter>()) labels.push_back(initer->Label());
  return labels;
}

std::vector<std::string> ResultWindowScreen::RowTexts() const {
  std::vector<std::string> texts;
  // A missing text gives an empty string, so there are always six entries and a value's position
  // is fixed.
  for (platform::Text* t : {parts_.currentScoreText, parts_.bestScoreText, parts_.currentTimeText, parts_.bestTimeText,
                            parts_.currentMovesText, parts_.bestMovesText})
    texts.push_back(t ? t->GetText() : std::string());
  return texts;
}

bool ResultWindowScreen::HighScoreShown() const { return effect_ && effect_->ActiveSelf(); }

}  // namespace solitaire
