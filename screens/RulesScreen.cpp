#include "screens/RulesScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Node;

namespace {

// The text as paragraphs; a heading starts with "#".
const std::vector<std::string>& Paragraphs() {
  static const std::vector<std::string> paragraphs = {
      "# The goal",
      "Build four piles on the foundations, one per suit, each from the ace up to the king.",
      "# The table",
      "Seven tableau piles are dealt: the first holds one card, the last seven; only the top card of each is "
      "face up. The other cards wait face down in the stock.",
      "# Moving cards",
      "On a tableau pile a card goes on the next higher rank of the other colour: a red nine on a black ten. A "
      "face-up run moves as one, from any card in it. Only a king, or a run from a king, fills an empty pile. A "
      "face-down card turns up when the card on it leaves. Drag a card, or tap it to send it to its best place.",
      "# The stock",
      "Tap the stock to turn one card, or three, onto the waste; the top card of the waste can be played. Tap "
      "the empty stock to turn the waste over again. Draw one or draw three is chosen in the settings and "
      "applies from the next deal.",
      "# Winning",
      "The game is won when all 52 cards are on the foundations. Once every card is face up, Auto finishes the "
      "game. Hints show a possible move; Undo takes moves back.",
      "# Standard scoring",
      "A card onto a foundation: 10 points. A card onto a tableau pile: 5 points, once per card. Every 10 "
      "seconds of play costs 2 points; the score never goes below 0.",
      "# Vegas scoring",
      "A card onto a foundation: 5 points; no time penalty, and the score may go below 0. The stock may be "
      "turned over twice.",
      "# Cumulative Vegas",
      "As Vegas, but the score carries on from game to game (draw one and draw three each keep their own), and "
      "the stock cannot be turned over. The settings can reset it.",
      "# Time bonus",
      "A won game adds 10000 divided by the seconds played. Undoing a move takes its points back.",
  };
  return paragraphs;
}

// The longest line, in characters, that fits a column at the text's size.
constexpr std::size_t LINE_CHARS = 42;

}  // namespace

const std::vector<std::string>& RulesScreen::Lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (const std::string& paragraph : Paragraphs()) {
      if (paragraph.rfind("# ", 0) == 0) {
        out.push_back(paragraph);
        continue;
      }
      // Whole words, as many as fit a line.
      std::string line;
      std::size_t at = 0;
      while (at < paragraph.size()) {
        std::size_t end = paragraph.find(' ', at);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > LINE_CHARS) {
          out.push_back(line);
          line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
      }
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }();
  return lines;
}

Node* RulesScreen::Build(Node& holder) {
  Node* window = nullptr;
  Node* panel = OptionsKit::Frame(holder, NODE_NAME, "HOW TO PLAY", {1040, 1800}, {1100, 1040}, &window);
  auto* rules = window->AddComponent<RulesScreen>();
  Node* viewport = panel->AddChild("Text");
  viewport->Stretch();
  viewport->SetOffsetMin({36, 180});
  viewport->SetOffsetMax({-36, -140});
  viewport->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  auto* rows = viewport->AddComponent<ScrollRows>();
  rows->rowHeight = 54;
  for (std::size_t i = 0; i < Lines().size(); ++i) {
    const std::string& line = Lines()[i];
    const bool heading = !line.empty() && line[0] == '#';
    Node* row = viewport->AddChild("Line" + std::to_string(i));
    WindowKit::Label(*row, heading ? line.substr(2) : line, heading ? 40 : 34,
                     heading ? platform::Color{0.16f, 0.36f, 0.62f, 1} : platform::Color{0.12f, 0.14f, 0.18f, 1},
                     platform::Alignment::MiddleLeft);
    rows->rows.push_back({row, true});
  }
  Node* backRow = WindowKit::Box(*panel, "BackRow", {0.5f, 0}, {0, 90}, {440, 120});
  OptionsKit::TextButton(*backRow, "RulesBack", "Back", 1, {440, 120}, [rules] { rules->OnBack(); });
  // One column in both orientations, so the text reads top to bottom as it scrolls.
  window->GetComponent<OptionsPanel>()->onOrientation = [rows](bool) { rows->ScrollTo(0); };
  return window;
}

void RulesScreen::OnBack() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

}  // namespace solitaire
