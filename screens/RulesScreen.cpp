/*
 * Builds the rules window and keeps its text wrapped in the language in force. The paragraphs of
 * one table are looked up by key, broken by Wrap() into lines of at most 48 characters where the
 * words allow, and handed to ShowLines(), which puts each line on a row of a scrolling list.
 * Build() fills the rows from the base text, OnEnable() rewraps the text whenever the window
 * opens, and Update() watches one paragraph for a change of language. ShowLines() records what it
 * showed, and both checks compare against that.
 */
#include "screens/RulesScreen.h"

#include "platform/scene/Node.h"
#include "platform/scene/TextTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Node;

namespace {

// The text as paragraphs, each with its key in the translation file; a heading starts with "# ".
struct Paragraph {
  const char* key;
  const char* base;
};
// The order here is the order on screen. Entry 1 must stay a body paragraph without the heading
// mark: Update() and ShowLines() look it up as it stands to tell which language is showing.
constexpr Paragraph PARAGRAPHS[] = {
    {"rules.heading.1", "# The goal"},
    {"rules.text.1", "Build four piles on the foundations, one per suit, each from the ace up to the king."},
    {"rules.heading.2", "# The table"},
    {"rules.text.2",
     "Seven tableau piles are dealt: the first holds one card, the last seven; only the top card of each is "
     "face up. The other cards wait face down in the stock."},
    {"rules.heading.3", "# Moving cards"},
    {"rules.text.3",
     "On a tableau pile a card goes on the next higher rank of the other colour: a red nine on a black ten. A "
     "face-up run moves as one, from any card in it. Only a king, or a run from a king, fills an empty pile. A "
     "face-down card turns up when the card on it leaves. Drag a card, or tap it to send it to its best place."},
    {"rules.heading.4", "# The stock"},
    {"rules.text.4",
     "Tap the stock to turn one card, or three, onto the waste; the top card of the waste can be played. Tap "
     "the empty stock to turn the waste over again. Draw one or draw three is chosen in the settings and "
     "applies from the next deal."},
    {"rules.heading.5", "# Winning"},
    {"rules.text.5",
     "The game is won when all 52 cards are on the foundations. Once every card is face up, Auto finishes the "
     "game. Hints show a possible move; Undo takes moves back."},
    {"rules.heading.6", "# Standard scoring"},
    {"rules.text.6",
     "A card onto a foundation: 10 points. A card onto a tableau pile: 5 points, once per card. Every 10 "
     "seconds of play costs 2 points; the score never goes below 0."},
    {"rules.heading.7", "# Vegas scoring"},
    {"rules.text.7",
     "A card onto a foundation: 5 points; no time penalty, and the score may go below 0. The stock may be "
     "turned over twice."},
    {"rules.heading.8", "# Cumulative Vegas"},
    {"rules.text.8",
     "As Vegas, but the score carries on from game to game (draw one and draw three each keep their own), and "
     "the stock cannot be turned over. The settings can reset it."},
    {"rules.heading.9", "# Time bonus"},
    {"rules.text.9", "A won game adds 10000 divided by the seconds played. Undoing a move takes its points back."},
};

// The longest line, in characters, that fits a column at the text's size.
constexpr std::size_t LINE_CHARS = 48;

constexpr platform::Color HEADING{0.16f, 0.36f, 0.62f, 1};
constexpr platform::Color BODY{0.12f, 0.14f, 0.18f, 1};

// Characters, not bytes: a Cyrillic letter takes two bytes of UTF-8 and about the width of a Latin one.
std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "MÄRZ", five
  // bytes long, gives 4.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::vector<std::string> RulesScreen::Wrap(const std::vector<std::string>& paragraphs) {
  std::vector<std::string> out;
  for (const std::string& paragraph : paragraphs) {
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
      // The 1 is the joining space: 42 characters and a word of 5 make exactly 48 and fit, a word
      // of 6 starts a new line. The empty test lets a word longer than a whole line stand alone,
      // uncut, with no blank line before it.
      if (!line.empty() && Characters(line) + 1 + Characters(word) > LINE_CHARS) {
        out.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      // Steps over the space; after the last word this passes the end and stops the loop.
      at = end + 1;
    }
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

const std::vector<std::string>& RulesScreen::Lines() {
  // Wrapped once, at the first call, and shared from then on, since the base text is constant.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> paragraphs;
    for (const Paragraph& p : PARAGRAPHS) paragraphs.emplace_back(p.base);
    return Wrap(paragraphs);
  }();
  return lines;
}

std::vector<std::string> RulesScreen::ShownLines(platform::World& world) {
  std::vector<std::string> paragraphs;
  for (const Paragraph& p : PARAGRAPHS) {
    const std::string base(p.base);
    const bool heading = base.rfind("# ", 0) == 0;
    // A heading's key holds its words alone; the mark is the layout's.
    const std::string text = platform::TextTable::Lookup(world, p.key, heading ? base.substr(2) : base);
    paragraphs.push_back(heading ? "# " + text : text);
  }
  // Wrapping comes after the lookup because a translation has its own length, so the number of
  // lines can differ between languages.
  return Wrap(paragraphs);
}

Node* RulesScreen::Build(Node& holder) {
  Node* window = nullptr;
  Node* panel = OptionsKit::Frame(holder, NODE_NAME, "HOW TO PLAY", {1040, 1800}, {1100, 1040}, &window, "rules.title");
  auto* rules = window->AddComponent<RulesScreen>();
  Node* viewport = panel->AddChild("Text");
  viewport->Stretch();
  viewport->SetOffsetMin({36, 180});
  viewport->SetOffsetMax({-36, -140});
  viewport->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  auto* rows = viewport->AddComponent<ScrollRows>();
  rows->rowHeight = 54;
  // rows_ has to be set before ShowLines(), which does nothing without it.
  rules->rows_ = rows;
  rules->ShowLines(Lines());
  Node* backRow = WindowKit::Box(*panel, "BackRow", {0.5f, 0}, {0, 95}, {440, 130});
  OptionsKit::TextButton(
      *backRow, "RulesBack", "Back", 1, {440, 130}, [rules] { rules->OnBack(); }, 40, "hud.back");
  // One column in both orientations, so the text reads top to bottom as it scrolls.
  window->GetComponent<OptionsPanel>()->onOrientation = [rows](bool) { rows->ScrollTo(0); };
  return window;
}

// The lines are wrapped again in the language shown whenever the window opens (the language may have
// been chosen since), reusing the rows already made.
void RulesScreen::OnEnable() {
  std::vector<std::string> lines = ShownLines(GetWorld());
  // With the text unchanged, the rows and the scroll position are left alone.
  if (lines == shown_) return;
  ShowLines(lines);
  if (rows_) rows_->ScrollTo(0);
}

// A language chosen while the window is open (the driver's `language` line) takes effect at once.
void RulesScreen::Update() {
  const Paragraph& first = PARAGRAPHS[1];
  // One lookup per frame stands for the whole text; only a difference costs a full rewrap.
  if (shown_.empty() || platform::TextTable::Lookup(GetWorld(), first.key, first.base) == firstText_) return;
  ShowLines(ShownLines(GetWorld()));
}

void RulesScreen::ShowLines(const std::vector<std::string>& lines) {
  if (!rows_) return;
  Node& viewport = rows_->GetNode();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool heading = !line.empty() && line[0] == '#';
    const std::string text = heading ? line.substr(2) : line;
    if (i < rows_->rows.size()) {
      // The label sits on the row node itself, where WindowKit::Label below is counted on to put
      // it.
      auto* label = rows_->rows[i].node->GetComponent<platform::Text>();
      label->SetText(text);
      label->SetFontSize(heading ? 40 : 34);
      label->SetColor(heading ? HEADING : BODY);
      rows_->rows[i].wanted = true;
      continue;
    }
    Node* row = viewport.AddChild("Line" + std::to_string(i));
    WindowKit::Label(*row, text, heading ? 40 : 34, heading ? HEADING : BODY, platform::Alignment::MiddleLeft);
    // Rows are appended in index order, so row i always carries line i.
    rows_->rows.push_back({row, true});
  }
  // Rows are hidden rather than removed: going from 60 lines to 55 leaves rows 55 to 59 unwanted,
  // ready for a longer text.
  for (std::size_t i = lines.size(); i < rows_->rows.size(); ++i) rows_->rows[i].wanted = false;
  shown_ = lines;
  // Must be refreshed with every text shown, or Update() would see a difference and rebuild the
  // rows every frame.
  firstText_ = platform::TextTable::Lookup(GetWorld(), PARAGRAPHS[1].key, PARAGRAPHS[1].base);
  rows_->Layout();
}

void RulesScreen::OnBack() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

}  // namespace solitaire
