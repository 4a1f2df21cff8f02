#pragma once
// One bar of the three counters (moves, time, score). Each field can be shown or hidden; the bar
// remembers the values it shows.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class StatusBar : public platform::Component {
 public:
  // "Moves:{n}", "Time:{mm}:{ss}" (minutes at least two digits: 6000 s is "Time:100:00"; negative
  // times count as 0), "Score:{n}".
  static std::string MoveText(int moves);
  static std::string TimeText(int seconds);
  static std::string ScoreText(int score);

  // The three fields: the node shown or hidden and the text in it.
  void SetFields(platform::Node* moveContainer, platform::Text* moveText, platform::Node* timeContainer,
                 platform::Text* timeText, platform::Node* scoreContainer, platform::Text* scoreText);

  void SetVisibility(bool isMove, bool isTime, bool isScore);
  // Moves 0, time 0, score 0.
  void reset();
  int move() const { return move_; }
  int time() const { return time_; }
  int score() const { return score_; }
  void SetMove(int moves);
  void SetTime(int seconds);
  void SetScore(int score);

  const std::string& MoveLabel() const;
  const std::string& TimeLabel() const;
  const std::string& ScoreLabel() const;
  bool MoveShown() const;
  bool TimeShown() const;
  bool ScoreShown() const;

 protected:
  // The counters' words follow a change of language at once.
  void Update() override;

 private:
  std::uint64_t generation_ = 0;
  std::string Localized(std::string label, const char* key, std::string_view word);
  platform::Weak<platform::Node> moveTextContainer_, timeTextContainer_, scoreTextContainer_;
  platform::Text* moveText_ = nullptr;
  platform::Text* timeText_ = nullptr;
  platform::Text* scoreText_ = nullptr;
  std::string moveLabel_ = MoveText(0), timeLabel_ = TimeText(0), scoreLabel_ = ScoreText(0);
  int move_ = 0;
  int time_ = 0;
  bool timeLabelMade_ = false;  // timeLabel_ is time_'s label in the current language, on timeText_
  int score_ = 0;
};

}  // namespace solitaire
