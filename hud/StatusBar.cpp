/*
 * Keeps three counters and writes each as a word followed by its figure, in the loaded language.
 * The setters store the value, build the label and pass it to the text if one is attached, so
 * values set before SetFields are kept and appear once the fields arrive. Update compares the text
 * table's generation with the last one seen and rebuilds the labels when it differs. Time alone
 * has a shortcut for repeated values, which has to be switched off whenever the word or the target
 * text changes.
 */
#include "hud/StatusBar.h"

#include <cstdio>

#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/ui/Text.h"

namespace solitaire {

std::string StatusBar::MoveText(int moves) { return "Moves:" + std::to_string(moves); }

// Minutes are not wrapped into hours: 125 gives "Time:02:05" and 3600 gives "Time:60:00".
std::string StatusBar::TimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Time:%02d:%02d", seconds / 60, seconds % 60);
  return buffer;
}

std::string StatusBar::ScoreText(int score) { return "Score:" + std::to_string(score); }

// The counter's label in the loaded language: its fixed word ("Moves:") by its key, the figure as is.
std::string StatusBar::Localized(std::string label, const char* key, std::string_view word) {
  // Searching backwards from position 0 tests only the start of the label. "Moves:12" keeps its
  // "12" and gets the looked-up word in front; a label without the word comes back unchanged.
  if (label.rfind(word, 0) != 0) return label;
  return platform::TextTable::Lookup(GetWorld(), key, word) + label.substr(word.size());
}

void StatusBar::SetFields(platform::Node* moveContainer, platform::Text* moveText, platform::Node* timeContainer,
                          platform::Text* timeText, platform::Node* scoreContainer, platform::Text* scoreText) {
  moveTextContainer_ = moveContainer;
  timeTextContainer_ = timeContainer;
  scoreTextContainer_ = scoreContainer;
  moveText_ = moveText;
  timeText_ = timeText;
  scoreText_ = scoreText;
  // Without this, SetTime would see its own stored second and return before writing to the new
  // text.
  timeLabelMade_ = false;
  SetMove(move_);
  SetTime(time_);
  SetScore(score_);
}

void StatusBar::SetVisibility(bool isMove, bool isTime, bool isScore) {
  if (auto* n = moveTextContainer_.Get()) n->SetActive(isMove);
  if (auto* n = timeTextContainer_.Get()) n->SetActive(isTime);
  if (auto* n = scoreTextContainer_.Get()) n->SetActive(isScore);
}

void StatusBar::Update() {
  const std::uint64_t generation = platform::TextTable::Generation(GetWorld());
  if (generation == generation_) return;
  generation_ = generation;
  // The second is the same but its word is not, so the shortcut in SetTime must not apply here.
  timeLabelMade_ = false;
  SetMove(move_);
  SetTime(time_);
  SetScore(score_);
}

void StatusBar::reset() {
  SetMove(0);
  SetTime(0);
  SetScore(0);
}

void StatusBar::SetMove(int moves) {
  move_ = moves;
  moveLabel_ = Localized(MoveText(moves), "hud.moves", "Moves:");
  if (moveText_) moveText_->SetText(moveLabel_);
}

void StatusBar::SetTime(int seconds) {
  // The clock sets its time every frame: the label is made again only when its second changes.
  if (timeLabelMade_ && seconds == time_) return;
  timeLabelMade_ = true;
  // The raw value is stored: -5 stays -5 in time() while the label reads "Time:00:00".
  time_ = seconds;
  timeLabel_ = Localized(TimeText(seconds), "hud.time", "Time:");
  if (timeText_) timeText_->SetText(timeLabel_);
}

void StatusBar::SetScore(int score) {
  score_ = score;
  scoreLabel_ = Localized(ScoreText(score), "hud.score", "Score:");
  if (scoreText_) scoreText_->SetText(scoreLabel_);
}

const std::string& StatusBar::MoveLabel() const { return moveLabel_; }
const std::string& StatusBar::TimeLabel() const { return timeLabel_; }
const std::string& StatusBar::ScoreLabel() const { return scoreLabel_; }
bool StatusBar::MoveShown() const { return moveTextContainer_ && moveTextContainer_->ActiveSelf(); }
bool StatusBar::TimeShown() const { return timeTextContainer_ && timeTextContainer_->ActiveSelf(); }
bool StatusBar::ScoreShown() const { return scoreTextContainer_ && scoreTextContainer_->ActiveSelf(); }

}  // namespace solitaire
