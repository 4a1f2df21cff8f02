/*
 * Builds the settings window in code and ties its controls to the shared GameSettings. Build()
 * creates the rows once and keeps pointers to the switches, marks and halves; InitControls() then
 * sets them from the settings each time the window is enabled. A switch handler flips its setting
 * through Toggle(), which also moves the switch. Scoring differs: the choice is only shown and
 * held in pendingScoring_ until the player confirms it in a dialog, and Cancel or Update() puts
 * the old one back. Relayout() hides the reset and privacy controls when they do not apply.
 */
#include "screens/SettingsScreen.h"

#include <algorithm>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/LanguageChoice.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "screens/ISettingsActions.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/SoundSwitches.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "widgets/ResolutionTablet.h"
#include "widgets/ResultButtonData.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;
constexpr Color ROW{0.88f, 0.87f, 0.82f, 1};
// A line is tall enough for a finger-sized control (48 dp on a phone) with 8 dp to the next line.
constexpr float ROW_HEIGHT = 150;
constexpr float CONTROL_HEIGHT = 128;
constexpr float TABLET_ROW_HEIGHT = 200;  // the tallest a row grows to on tablet proportions
constexpr float GAP = 24;                 // between neighbouring buttons of a line
constexpr float LABEL_WIDTH = 0.45f;      // share of a row taken by its label
constexpr float HALF_LABEL = 0.36f;       // the same for a row that takes half a line
constexpr float DRAW_LABEL = 0.26f;       // the draw mode's, whose half holds two buttons

PopUpManager* PopUps(platform::App& app) { return PopUpManager::Instance(app); }
// Null when nothing is registered, so each caller tests it and the settings themselves still
// change without it.
ISettingsActions* Actions(platform::App& app) { return app.Instances().Find<ISettingsActions>(); }

// A line of the scrolling rows, holding one row or several side by side.
Node* MakeLine(Node& parent, const std::string& name) { return parent.AddChild(name); }

// Places a row in its share of the line, [from, to) of its width.
void Share(Node& row, float from, float to) {
  row.SetAnchors({from, 0}, {to, 1});
  row.SetOffsetMin({0, 0});
  row.SetOffsetMax({0, 0});
}

// A row: its band and label (the label takes the band up to `labelRight` from the band's right).
Node* MakeRow(Node& parent, const std::string& name, const std::string& label, const std::string& key,
              float labelShare = LABEL_WIDTH, float labelRight = 0, float fontSize = 32) {
  // The band is what comes back, not the row: callers reach the row through Parent(), or through
  // Parent()->Parent() from the band's controls area, to place it in a line or add it to the list.
  Node* row = parent.AddChild(name + "Row");
  Share(*row, 0, 1);
  Node* band = WindowKit::Fill(*row, "Band", 6);
  WindowKit::Backdrop(*band, solitaire::ArtNames::kPanelRow, ROW);
  // The pictures and the bottom buttons pass an empty label and get a bare band.
  if (!label.empty()) {
    Node* text = band->AddChild("Label");
    text->SetAnchors({0, 0}, {labelShare, 1});
    text->SetOffsetMin({24, 0});
    // A switch row passes a share of 1 and 178 here (150 for the switch and 28 of space), so its
    // label ends before the switch.
    text->SetOffsetMax({-labelRight, 0});
    WindowKit::Label(*text, label, fontSize, INK, platform::Alignment::MiddleLeft)->SetKey(key);
  }
  return band;
}

// The controls' area of a row: the part right of its label.
Node* ControlArea(Node& band, float from = LABEL_WIDTH) {
  Node* area = band.AddChild("Controls");
  area->SetAnchors({from, 0}, {1, 1});
  // At the base height, 150 - 12 - 128 leaves 10, so 5 units stay free above and below. Both edges
  // are anchored to the band, so in a taller tablet row the margins hold and the controls grow.
  area->SetOffsetMin({8, (ROW_HEIGHT - 12 - CONTROL_HEIGHT) / 2});
  area->SetOffsetMax({-12, -(ROW_HEIGHT - 12 - CONTROL_HEIGHT) / 2});
  return area;
}

// A choice's node, its label and the label's key.
struct Choice {
  std::string node, label, key;
};

// Buttons spread over an area, left to right, each with a "Selected" mark (hidden).
std::vector<Node*> Choices(Node& area, const std::vector<Choice>& names,
                           const std::vector<std::function<void()>>& clicks) {
  std::vector<Node*> marks;
  // clicks is read with the same index as names, so the two lists must be equally long and in the
  // same order.
  const float share = 1.0f / static_cast<float>(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    Node* cell = area.AddChild(names[i].node + "Cell");
    cell->SetAnchors({share * i, 0}, {share * (i + 1), 1});
    // Half a gap on each side of a cell makes one whole GAP, 24, between neighbours and 12 at
    // either end.
    cell->SetOffsetMin({GAP / 2, 0});
    cell->SetOffsetMax({-GAP / 2, 0});
    platform::Button* button =
        OptionsKit::TextButton(*cell, names[i].node, names[i].label, 0, {10, 10}, clicks[i], 26, names[i].key);
    button->GetNode().Stretch();
    Node* mark = WindowKit::Box(button->GetNode(), "Selected", {1, 1}, {-14, -14}, {26, 26});
    WindowKit::Backdrop(*mark, solitaire::ArtNames::kMarkCheck, {1, 0.85f, 0.2f, 1});
    mark->SetActive(false);
    // Marks come back in the order of names, and the Refresh methods address them by that
    // position.
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace

GameSettings& SettingsScreen::Settings() const { return GameSettings::Instance(GetApp()); }

// Cumulative is tested first, so it wins if both Vegas flags are set; 0, standard, also stands for
// no flag at all.
int SettingsScreen::ModeOf(const GameSettings& s) { return s.isCumulativeVegasSet ? 2 : s.isVegasSet ? 1 : 0; }

Node* SettingsScreen::Build(Node& holder) {
  Node* window = nullptr;
  Node* panel = OptionsKit::Frame(holder, NODE_NAME, "SETTINGS", {1064, 1800}, {1880, 1064}, &window, "settings.title");
  auto* screen = window->AddComponent<SettingsScreen>();
  Node* viewport = panel->AddChild("Rows");
  viewport->Stretch();
  viewport->SetOffsetMin({16, 8});
  viewport->SetOffsetMax({-16, -128});
  viewport->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});  // takes the drags between rows
  auto* rows = viewport->AddComponent<ScrollRows>();
  rows->rowHeight = ROW_HEIGHT;
  // On tablet proportions the window has room to spare below its rows: they grow to fill it.
  viewport->AddComponent<platform::LayoutElement>();
  auto* byRatio = viewport->AddComponent<LayoutSupportDisplay>();
  byRatio->layoutTabletRatio.useDefaultValue = false;
  byRatio->layoutTabletRatio.minHeight = TABLET_ROW_HEIGHT;
  screen->rows_ = rows;
  // The order of these calls is the order of rows->rows, which resetRow_ below depends on.
  auto add = [rows](Node* line) { rows->rows.push_back({line, true}); };

  struct SwitchPlan {
    const char* node;
    const char* label;
    const char* key;
    // Pointers to members let one loop build every switch, and let InitControls() and Toggle()
    // read and match the setting without a case for each.
    bool GameSettings::*field;
    void (SettingsScreen::*handler)();
  };
  const SwitchPlan plans[] = {
      {"SoundSwitch", "Sound", "settings.sound", &GameSettings::isSoundSet, &SettingsScreen::OnSound},
      {"TapMoveSwitch", "Tap to move", "settings.tapmove", &GameSettings::isAutoTapMoveSet,
       &SettingsScreen::OnPlayAutoTapMove},
      {"AutoHintSwitch", "Automatic hints", "settings.autohint", &GameSettings::isAutoHintSet,
       &SettingsScreen::OnPlayAutoHint},
      {"AutoCompleteSwitch", "Auto-complete", "settings.autocomplete", &GameSettings::isAutoCompleteSet,
       &SettingsScreen::OnAutoCompleteSet},
      {"HandSwitch", "Left hand", "settings.lefthand", &GameSettings::isHandSet, &SettingsScreen::OnHand},
      {"TimeMovesSwitch", "Show time and moves", "settings.timemoves", &GameSettings::isMoveTimeSet,
       &SettingsScreen::OnViewScore},
      {"ScoreSwitch", "Show score", "settings.score", &GameSettings::isScoreSet, &SettingsScreen::OnViewScoreOnly},
      {"EffectsSwitch", "Effects", "settings.effects", &GameSettings::isEffectSet, &SettingsScreen::OnEffectSet},
      {"CongratsSwitch", "Win celebration", "settings.congrats", &GameSettings::isCongratsScreenSet,
       &SettingsScreen::OnAnimationCongratsScreen},
      {"WinnabilitySwitch", "Show winnability", "settings.winnability", &GameSettings::isWinnabilitySet,
       &SettingsScreen::OnWinnabilitySet},
  };
  // Two switches to a line. The switch takes a finger-sized box; its track and knob sit inside it.
  constexpr Vec2 SWITCH{150, CONTROL_HEIGHT};
  Node* line = nullptr;
  for (std::size_t i = 0; i < std::size(plans); ++i) {
    const SwitchPlan& plan = plans[i];
    // An even index opens a line and takes its left half, an odd one the right:
    // AutoCompleteSwitch, index 3, is on the right of SwitchLine1. An odd number of switches would
    // leave the last half empty.
    if (i % 2 == 0) {
      line = MakeLine(*viewport, "SwitchLine" + std::to_string(i / 2));
      add(line);
    }
    Node* band = MakeRow(*line, plan.node, plan.label, plan.key, 1, SWITCH.x + 28, 30);
    Share(*band->Parent(), i % 2 == 0 ? 0.0f : 0.5f, i % 2 == 0 ? 0.5f : 1.0f);
    Node* area = ControlArea(*band, 0);
    Node* sw = WindowKit::Box(*area, plan.node, {1, 0.5f}, {-SWITCH.x / 2, 0}, SWITCH);
    // Fully transparent: it gives the whole 150 by 128 box a surface to tap, where the track is
    // only 140 by 64.
    sw->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    Node* track = WindowKit::Box(*sw, "Track", {0.5f, 0.5f}, {0, 0}, {140, 64});
    auto* back = track->AddComponent<platform::Image>();
    Node* knob = WindowKit::Box(*sw, "Knob", {0.5f, 0.5f}, {38, 0}, {56, 56});
    WindowKit::Backdrop(*knob, solitaire::ArtNames::kSwitchKnob, {1, 1, 1, 1});
    auto* control = sw->AddComponent<SwitchScript>();
    control->SetParts(back, knob);
    // The handler is copied into the lambda because plans is local to Build() and gone by the time
    // of a tap.
    sw->AddComponent<platform::Button>()->AddClickListener([screen, h = plan.handler] { (screen->*h)(); });
    // The name, the field and the control are kept together: InitControls() reads the field,
    // Toggle() searches by it, SwitchStates() reports the name.
    screen->switches_.push_back({plan.node, plan.field, control});
  }

  Node* orientation =
      ControlArea(*MakeRow(*viewport, "Orientation", "Orientation", "settings.orientation", 0.3f), 0.3f);
  // The numbers passed are orientation types, not positions: the first button sends 1, the second
  // 2 and the third, Auto, 0. RefreshOrientation() undoes the same shift when it sets the marks.
  auto marks = Choices(*orientation,
                       {{"OrientationPortrait", "Portrait", "settings.portrait"},
                        {"OrientationLandscape", "Landscape", "settings.landscape"},
                        {"OrientationAuto", "Auto", "settings.orientation.auto"}},
                       {[screen] { screen->OnOrientation(1); }, [screen] { screen->OnOrientation(2); },
                        [screen] { screen->OnOrientation(0); }});
  std::copy(marks.begin(), marks.end(), screen->orientationMarks_.begin());
  // Two steps up from the controls area: its band, then the row, which is what the list holds.
  add(orientation->Parent()->Parent());

  // The draw mode and the language share a line.
  line = MakeLine(*viewport, "DrawLanguageLine");
  // Its two buttons take more of the half than a label would leave them, so each stays finger-wide.
  Node* drawBand = MakeRow(*line, "Draw", "Draw", "settings.draw", DRAW_LABEL);
  Share(*drawBand->Parent(), 0, 0.5f);
  Node* draw = ControlArea(*drawBand, DRAW_LABEL);
  marks = Choices(*draw,
                  {{"DrawOne", "One card", "settings.draw.one"}, {"DrawThree", "Three cards", "settings.draw.three"}},
                  {[screen] { screen->OnNumberOfSuits(true); }, [screen] { screen->OnNumberOfSuits(false); }});
  std::copy(marks.begin(), marks.end(), screen->drawMarks_.begin());
  // The language: the button shows the choice in force and opens the list of languages.
  Node* languageBand = MakeRow(*line, "Language", "Language", "settings.language", HALF_LABEL);
  Share(*languageBand->Parent(), 0.5f, 1);
  Node* language = ControlArea(*languageBand, HALF_LABEL);
  // No key is given here, since RefreshLanguage() decides between a translated text and a
  // language's own name.
  platform::Button* picker = OptionsKit::TextButton(
      *language, "LanguagePicker", "System language", 0, {10, 10}, [screen] { screen->OnLanguagePicker(); }, 30);
  picker->GetNode().Stretch();
  picker->GetNode().SetOffsetMin({GAP / 2, 0});
  picker->GetNode().SetOffsetMax({-GAP / 2, 0});
  // The label node is found by its name, so the button made by OptionsKit has to contain a "Label"
  // node with a Text on it.
  screen->languageLabel_ = picker->GetNode().FindDescendant("Label")->GetComponent<platform::Text>();
  add(line);

  Node* scoring = ControlArea(*MakeRow(*viewport, "Scoring", "Scoring", "settings.scoring", 0.3f), 0.3f);
  marks = Choices(
      *scoring,
      {{"ScoringStandard", "Standard", "settings.scoring.standard"},
       {"ScoringVegas", "Vegas", "settings.scoring.vegas"},
       {"ScoringCumulative", "Cumulative", "settings.scoring.cumulative"}},
      {[screen] { screen->OnScoring(0); }, [screen] { screen->OnScoring(1); }, [screen] { screen->OnScoring(2); }});
  std::copy(marks.begin(), marks.end(), screen->scoringMarks_.begin());
  add(scoring->Parent()->Parent());

  // The cumulative score's reset and the privacy choices share a line; either may be left out.
  line = MakeLine(*viewport, "ResetPrivacyLine");
  Node* reset =
      ControlArea(*MakeRow(*line, "ResetCumulative", "Cumulative score", "settings.cumulative", 0.55f), 0.55f);
  OptionsKit::TextButton(
      *reset, "ResetCumulative", "Reset", 2, {10, 10}, [screen] { screen->OnScoringReset(); }, 30, "settings.reset")
      ->GetNode()
      .Stretch();
  // The half is kept so that Relayout() can hide it or widen it.
  screen->resetHalf_ = reset->Parent()->Parent();
  Node* privacy = ControlArea(*MakeRow(*line, "Privacy", "Privacy choices", "settings.privacy.label", 0.55f), 0.55f);
  OptionsKit::TextButton(
      *privacy, "Privacy", "Privacy", 0, {10, 10}, [screen] { screen->OnPrivacy(); }, 30, "settings.privacy")
      ->GetNode()
      .Stretch();
  screen->privacyHalf_ = privacy->Parent()->Parent();
  // Read just before the add below, while size() is still the index this line will get: with 5
  // switch lines, orientation, draw with language and scoring ahead of it, that is 8. A row added
  // in between would make Relayout() hide the wrong one.
  screen->resetRow_ = rows->rows.size();
  add(line);

  // The three pictures, each with its name on a strip along its foot.
  struct ThumbPlan {
    const char* node;
    const char* label;
    const char* key;
    void (SettingsScreen::*handler)();
  };
  const ThumbPlan thumbs[] = {
      {"BackgroundThumb", "Table", "settings.thumb.table", &SettingsScreen::OnVisualPlayBackground},
      {"CardBackThumb", "Card back", "settings.thumb.back", &SettingsScreen::OnVisualCardBacksSet},
      {"CardFaceThumb", "Card faces", "settings.thumb.faces", &SettingsScreen::OnVisualCardFacesSet}};
  line = MakeLine(*viewport, "PicturesLine");
  for (std::size_t i = 0; i < 3; ++i) {
    Node* band = MakeRow(*line, thumbs[i].node, "", "");
    // Each picture has a third of the line; i / 3.0f keeps the division in floating point, where i
    // / 3 would give 0 for all three.
    Share(*band->Parent(), i / 3.0f, (i + 1) / 3.0f);
    Node* area = ControlArea(*band, 0);
    Node* thumb = WindowKit::Box(*area, thumbs[i].node, {0.5f, 0.5f}, {0, 0}, {220, CONTROL_HEIGHT});
    screen->thumbImages_[i] = thumb->AddComponent<platform::Image>();
    thumb->AddComponent<platform::Button>()->AddClickListener([screen, h = thumbs[i].handler] { (screen->*h)(); });
    Node* strip = thumb->AddChild("Caption");
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, 40});
    auto* shade = strip->AddComponent<platform::Image>();
    shade->SetColor({0, 0, 0, 0.55f});
    // The strip lies over the foot of the picture; with its own hits off, a tap there still
    // reaches the picture's button.
    shade->SetRaycastTarget(false);
    WindowKit::Label(*strip, thumbs[i].label, 26, {1, 1, 1, 1})->SetKey(thumbs[i].key);
  }
  add(line);

  // How to play, the statistics and Back.
  struct ButtonPlan {
    const char* node;
    const char* label;
    const char* key;
    int skin;
    void (SettingsScreen::*handler)();
  };
  const ButtonPlan buttons[] = {{"HowToPlay", "How to play", "settings.howtoplay", 0, &SettingsScreen::OnHowToPlay},
                                {"Statistics", "Statistics", "main.statistics", 0, &SettingsScreen::ShowStats},
                                {"SettingsBack", "Back", "hud.back", 1, &SettingsScreen::OnBack}};
  Node* help = ControlArea(*MakeRow(*viewport, "More", "", ""), 0);
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cell = help->AddChild(std::string(buttons[i].node) + "Cell");
    cell->SetAnchors({i / 3.0f, 0}, {(i + 1) / 3.0f, 1});
    cell->SetOffsetMin({GAP / 2, 0});
    cell->SetOffsetMax({-GAP / 2, 0});
    OptionsKit::TextButton(
        *cell, buttons[i].node, buttons[i].label, buttons[i].skin, {10, 10},
        [screen, h = buttons[i].handler] { (screen->*h)(); }, 34, buttons[i].key)
        ->GetNode()
        .Stretch();
  }
  add(help->Parent()->Parent());

  // The list of languages, over the rows: two columns of finger-sized entries, named by language code.
  Node* list = panel->AddChild(LANGUAGE_LIST);
  // The same offsets as the rows' viewport, so the open list covers exactly that area.
  list->Stretch();
  list->SetOffsetMin({16, 8});
  list->SetOffsetMax({-16, -128});
  list->AddComponent<platform::Image>()->SetColor({0.93f, 0.92f, 0.88f, 1});  // takes the taps between entries
  // A tap that misses every entry closes the list without a choice.
  list->AddComponent<platform::Button>()->AddClickListener([screen] { screen->CloseLanguageList(); });
  list->SetActive(false);
  screen->languageList_ = list;
  // Two columns are used in landscape. The scroll starts over because a row's place changes with
  // the number of columns, and an open language list is closed rather than carried over.
  window->GetComponent<OptionsPanel>()->onOrientation = [rows, screen](bool vertical) {
    rows->columns = vertical ? 1 : 2;
    rows->ScrollTo(0);
    screen->CloseLanguageList();
  };
  return window;
}

// ---- the controls from the settings ---------------------------------------------------------------

void SettingsScreen::OnEnable() { InitControls(); }

// Brings the controls in line with the settings, which may have changed while the window was
// closed. RefreshScoring() has to come before the last Relayout(), because it sets shownScoring_,
// and that decides whether the reset is shown.
void SettingsScreen::InitControls() {
  const GameSettings& s = Settings();
  for (SwitchRow& row : switches_) row.control->Init(s.*row.field);
  RefreshOrientation();
  RefreshDraw();
  prevScoringMode_ = ModeOf(s);
  // A question left over from an earlier opening is forgotten, so the first Update() cannot
  // mistake it for a cancelled one.
  pendingScoring_ = -1;
  questionOpen_ = false;
  RefreshScoring(prevScoringMode_);
  RefreshThumbnails();
  RefreshLanguage();
  CloseLanguageList();
  Relayout();
}

void SettingsScreen::Relayout() {
  if (!rows_) return;
  const bool reset = ResetShown(), privacy = PrivacyShown();
  // The line goes altogether when neither half applies, so no empty band is left.
  rows_->rows[resetRow_].wanted = reset || privacy;
  // One of the two shown takes the whole line.
  resetHalf_->SetActive(reset);
  privacyHalf_->SetActive(privacy);
  // Reset alone spans 0 to 1; with privacy beside it, reset takes 0 to 0.5 and privacy 0.5 to 1.
  Share(*resetHalf_, 0, privacy ? 0.5f : 1.0f);
  Share(*privacyHalf_, reset ? 0.5f : 0.0f, 1);
  rows_->Layout();
}

// Follows the scoring shown, not the one saved: choosing Cumulative brings the reset up while the
// question is still open, and cancelling takes it away.
bool SettingsScreen::ResetShown() const { return shownScoring_ == 2; }

bool SettingsScreen::PrivacyShown() const {
  GDPRManager* consent = GDPRManager::Instance();
  return consent && consent->IsGDPRApplicable();
}

void SettingsScreen::RefreshOrientation() {
  // Relies on the enum's values being 0 automatic, 1 portrait and 2 landscape.
  const int type = static_cast<int>(Settings().orientationType);
  shownOrientation_ = type;
  // Marks: [0] portrait, [1] landscape, [2] automatic.
  orientationMarks_[0]->SetActive(type == 1);
  orientationMarks_[1]->SetActive(type == 2);
  orientationMarks_[2]->SetActive(type == 0);
}

void SettingsScreen::RefreshDraw() {
  shownOneCard_ = Settings().isOneCardSet;
  drawMarks_[0]->SetActive(shownOneCard_);
  drawMarks_[1]->SetActive(!shownOneCard_);
}

void SettingsScreen::RefreshScoring(int mode) {
  shownScoring_ = mode;
  for (int i = 0; i < 3; ++i) scoringMarks_[static_cast<std::size_t>(i)]->SetActive(i == mode);
  panelHeight_ = mode == 2 ? PANEL_HEIGHT_CUMULATIVE : PANEL_HEIGHT;
  Relayout();
}

void SettingsScreen::RefreshThumbnails() {
  const GameSettings& s = Settings();
  // Recorded before the early return, so the choices are known even when no image settings are
  // loaded.
  thumbs_ = {s.visualPlayBackgroundSet, s.visualCardBacksSet, s.visualCardFacesSet};
  platform::App& app = GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  const ImageSettings& images = ImageSettings::Instance(app);
  const std::vector<std::string>* lists[3] = {&images.background, &images.cardbackHiResolurion, &images.cardFacesIcon};
  for (std::size_t i = 0; i < 3; ++i) {
    const int index = thumbs_[i];
    // An index outside its list, such as 5 in a list of five or a negative one, leaves the picture
    // as it was; so does an empty picture returned below.
    if (!thumbImages_[i] || index < 0 || index >= static_cast<int>(lists[i]->size())) continue;
    if (platform::SpriteRef picture = images.Picture((*lists[i])[static_cast<std::size_t>(index)]))
      thumbImages_[i]->SetSprite(picture);
  }
}

std::vector<std::pair<std::string, bool>> SettingsScreen::SwitchStates() const {
  std::vector<std::pair<std::string, bool>> states;
  for (const SwitchRow& row : switches_) states.emplace_back(row.name, row.control->IsOn());
  return states;
}

// ---- switches -------------------------------------------------------------------------------------

void SettingsScreen::Toggle(bool GameSettings::*field, bool feedback) {
  GameSettings& s = Settings();
  s.*field = !(s.*field);
  for (SwitchRow& row : switches_)
    if (row.field == field) row.control->SwitchTo(s.*field);
  if (!feedback) return;
  // The sound tells the direction: up for on, down for off. The field already holds the new value
  // here.
  if (s.*field) {
    OptionsKit::SoundUp(GetApp());
  } else {
    OptionsKit::SoundDown(GetApp());
  }
}

void SettingsScreen::OnSound() {
  // Toggle()'s own feedback is off because the sound may be played only after the switches below
  // have been updated.
  Toggle(&GameSettings::isSoundSet, false);
  // The framework's switch follows the game's own, so both agree on what is heard.
  const bool on = Settings().isSoundSet;
  if (platform::FrameworkStore* store = FrameworkPrefs::Find(GetApp())) SoundSwitches::SetSoundsOn(*store, on);
  OptionsKit::SetSoundsSwitch(GetApp(), on);
  // Only a sound turned on is heard (the player checks the setting).
  if (Settings().isSoundSet) OptionsKit::SoundUp(GetApp());
}

void SettingsScreen::OnPlayAutoTapMove() { Toggle(&GameSettings::isAutoTapMoveSet, true); }
void SettingsScreen::OnPlayAutoHint() { Toggle(&GameSettings::isAutoHintSet, true); }

void SettingsScreen::OnAutoCompleteSet() {
  Toggle(&GameSettings::isAutoCompleteSet, true);
  // Switched on over a table already all face up, the button may be offered now.
  if (Settings().isAutoCompleteSet)
    if (ISettingsActions* actions = Actions(GetApp())) actions->AllowAutoComplete();
}

void SettingsScreen::OnHand() {
  Toggle(&GameSettings::isHandSet, true);
  if (ISettingsActions* actions = Actions(GetApp())) {
    // Applied and saved at once rather than on Back, as OnViewScore() and OnViewScoreOnly() do
    // too; switches such as automatic hints leave the saving to OnBack().
    actions->ApplyViewSettings();
    actions->SaveSettings();
  }
}

void SettingsScreen::OnViewScore() {
  Toggle(&GameSettings::isMoveTimeSet, true);
  if (ISettingsActions* actions = Actions(GetApp())) {
    actions->ApplyViewSettings();
    actions->SaveSettings();
  }
}

void SettingsScreen::OnViewScoreOnly() {
  Toggle(&GameSettings::isScoreSet, true);
  if (ISettingsActions* actions = Actions(GetApp())) {
    actions->ApplyViewSettings();
    actions->SaveSettings();
  }
}

void SettingsScreen::OnEffectSet() { Toggle(&GameSettings::isEffectSet, true); }
// The table reads the setting every frame: the note goes (or its judgement starts) at once.
void SettingsScreen::OnWinnabilitySet() { Toggle(&GameSettings::isWinnabilitySet, true); }
void SettingsScreen::OnAnimationCongratsScreen() { Toggle(&GameSettings::isCongratsScreenSet, true); }

// ---- orientation, draw, scoring -------------------------------------------------------------------

void SettingsScreen::OnOrientation(int value) {
  Settings().orientationType = value == 0   ? OrientationType::Auto
                               : value == 1 ? OrientationType::Portrait
                                            : OrientationType::LandSpace;
  OptionsKit::SoundUp(GetApp());
  RefreshOrientation();
}

void SettingsScreen::OnNumberOfSuits(bool oneCardSet) {
  GameSettings& s = Settings();
  // In a daily challenge the setting and the marks stay as they are and only a notice opens.
  if (s.isCalendarGame) {
    if (PopUpManager* popUps = PopUps(GetApp()))
      popUps->ShowDialog("Can not be changed!",
                         "You cannot change the score\nor draw method\nin the middle of Daily Challenge.",
                         {ResultButtonData("Close", 2, [popUps] { popUps->Close(); })});
    return;
  }
  // The game on the table keeps its draw mode; this one applies from the next deal.
  s.isOneCardSet = oneCardSet;
  RefreshDraw();
}

void SettingsScreen::OnScoring(int value) {
  // Turns everything but 0 and 1 into 2, the same coding as ModeOf().
  const int mode = value == 0 ? 0 : value == 1 ? 1 : 2;
  OptionsKit::SoundUp(GetApp());
  pendingScoring_ = mode;
  // The new choice is marked before the answer; GameSettings keeps the old flags until
  // OnOkChange() writes them, so cancelling only has to redraw.
  RefreshScoring(mode);
  PopUpManager* popUps = PopUps(GetApp());
  if (!popUps) return;
  // Raised before the dialog opens; while it is set, Update() checks each frame that the dialog is
  // still there.
  questionOpen_ = true;
  popUps->ShowDialog("GAME MODE CHANGED", "Would you like to start a new game,\nand play with the new settings?",
                     {ResultButtonData("Ok", 1, [this] { OnOkChange(); }),
                      ResultButtonData("Cancel", 2, [this] { OnCancelChange(); })});
}

void SettingsScreen::OnOkChange() {
  questionOpen_ = false;
  GameSettings& s = Settings();
  // Normally the choice held since OnScoring(); with none pending, the mode in force is written
  // again.
  const int mode = pendingScoring_ >= 0 ? pendingScoring_ : ModeOf(s);
  pendingScoring_ = -1;
  // Exactly one of the three flags ends up true, which is what ModeOf() reads back.
  s.isStandardSet = mode == 0;
  s.isVegasSet = mode == 1;
  s.isCumulativeVegasSet = mode == 2;
  prevScoringMode_ = mode;
  if (PopUpManager* popUps = PopUps(GetApp())) {
    // The dialog lies on top of the settings, so two calls are needed, in this order, before the
    // new game starts.
    popUps->Close();  // the question
    popUps->Close();  // the settings
  }
  if (ISettingsActions* actions = Actions(GetApp())) {
    actions->StartWithNewModes();
  }
}

void SettingsScreen::OnCancelChange() {
  // Cleared before the dialog closes, so that Update() does not treat the same closing as a second
  // cancel.
  questionOpen_ = false;
  pendingScoring_ = -1;
  RefreshScoring(prevScoringMode_);
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->Close();
}

void SettingsScreen::Update() {
  // The question closed some other way (the back key) counts as Cancel.
  if (!questionOpen_) return;
  PopUpManager* popUps = PopUps(GetApp());
  const auto open = popUps ? popUps->OpenWindowNames() : std::vector<std::string>();
  // The dialog is recognised by its window name; under another name, Update() would cancel the
  // question while it is still open.
  if (std::find(open.begin(), open.end(), "DialogWindow") != open.end()) return;
  questionOpen_ = false;
  pendingScoring_ = -1;
  RefreshScoring(prevScoringMode_);
}

void SettingsScreen::OnScoringReset() {
  PopUpManager* popUps = PopUps(GetApp());
  if (!popUps) return;
  popUps->ShowDialog(
      "RESET CUMULATIVE SCORE", "Delete current cumulative scores.\nAre you sure?",
      {ResultButtonData("Ok", 1, [this] { OnOk(); }), ResultButtonData("Cancel", 2, [popUps] { popUps->Close(); })});
}

void SettingsScreen::OnOk() {
  // Without a registered ISettingsActions both scores, for draw one and draw three, are set to
  // zero here directly.
  if (ISettingsActions* actions = Actions(GetApp())) {
    actions->ResetCumulativeScore();
  } else {
    Settings().scoreComulativeVegasOne = 0;
    Settings().scoreComulativeVegasThree = 0;
  }
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->Close();
}

// ---- language -------------------------------------------------------------------------------------

namespace {

// Each language in its own words, as a player looks for it in a list.
std::string OwnName(const std::string& code) {
  // Codes are compared whole: "pt-BR" has a name, while a code not listed, such as "pt", is shown
  // as it is.
  static const std::pair<const char*, const char*> names[] = {
      {"en", "English"},    {"es", "Español"}, {"pt-BR", "Português (Brasil)"},
      {"fr", "Français"},   {"de", "Deutsch"}, {"it", "Italiano"},
      {"nl", "Nederlands"}, {"pl", "Polski"},  {"tr", "Türkçe"},
      {"ru", "Русский"}};
  for (const auto& [c, name] : names)
    if (code == c) return name;
  return code;
}

platform::LanguageChoice* Languages(platform::App& app) { return app.Instances().Find<platform::LanguageChoice>(); }

}  // namespace

void SettingsScreen::RefreshLanguage() {
  if (!languageLabel_) return;
  platform::LanguageChoice* choice = Languages(GetApp());
  const std::string chosen = choice ? choice->ChosenLanguage() : std::string(AUTO_LANGUAGE);
  if (chosen == AUTO_LANGUAGE) {
    languageLabel_->SetText("System language");
    languageLabel_->SetKey("settings.language.auto");
  } else {
    // A language's own name must not be translated, so the key is cleared; the automatic entry
    // keeps one and follows the language.
    languageLabel_->SetKey("");
    languageLabel_->SetText(OwnName(chosen));
  }
}

void SettingsScreen::OnLanguagePicker() {
  platform::LanguageChoice* choice = Languages(GetApp());
  // With no language service there is nothing to offer and the list stays closed.
  if (!choice || !languageList_) return;
  OptionsKit::SoundUp(GetApp());
  // The entries are made each time: the file's languages may differ from one start to the next.
  for (Node* old : languageList_->Children()) old->Destroy();
  std::vector<std::string> codes{AUTO_LANGUAGE};
  for (const std::string& code : choice->OfferedLanguages()) codes.push_back(code);
  // Rounded up, so the first column takes the odd entry: 11 codes give 6 and 5.
  const int perColumn = static_cast<int>((codes.size() + 1) / 2);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int column = static_cast<int>(i) / perColumn, line = static_cast<int>(i) % perColumn;
    Node* cell = languageList_->AddChild(codes[i] + "Cell");
    cell->SetAnchors({0.5f * column, 1 - float(line + 1) / perColumn},
                     {0.5f * (column + 1), 1 - float(line) / perColumn});
    cell->SetOffsetMin({GAP, GAP / 2});
    cell->SetOffsetMax({-GAP, -GAP / 2});
    const bool automatic = codes[i] == AUTO_LANGUAGE;
    // A copy for the lambda, since codes ends with this call.
    const std::string code = codes[i];
    OptionsKit::TextButton(
        *cell, code, automatic ? "System language" : OwnName(code), automatic ? 1 : 0, {10, 10},
        [this, code] { OnLanguage(code); }, 34, automatic ? "settings.language.auto" : "")
        ->GetNode()
        .Stretch();
    if (code == choice->ChosenLanguage()) {
      // The button is found by its node name, which is the language code given to TextButton
      // above.
      Node* mark = WindowKit::Box(*cell->FindDescendant(code), "Selected", {1, 1}, {-14, -14}, {26, 26});
      WindowKit::Backdrop(*mark, solitaire::ArtNames::kMarkCheck, {1, 0.85f, 0.2f, 1});
    }
  }
  languageList_->SetActive(true);
}

void SettingsScreen::OnLanguage(const std::string& code) {
  // The choice is stored first, because RefreshLanguage() reads it back for the picker's label.
  if (platform::LanguageChoice* choice = Languages(GetApp())) choice->ChooseLanguage(code);
  OptionsKit::SoundUp(GetApp());
  CloseLanguageList();
  RefreshLanguage();
}

void SettingsScreen::CloseLanguageList() {
  if (languageList_) languageList_->SetActive(false);
}

bool SettingsScreen::LanguageListShown() const { return languageList_ && languageList_->ActiveSelf(); }

// ---- pictures, help, back -------------------------------------------------------------------------

void SettingsScreen::OnVisualPlayBackground() {
  OptionsKit::SoundUp(GetApp());
  // The callback rereads the settings, so the thumbnail matches whatever picture was chosen; card
  // backs and faces do the same.
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowPlayBackground([this] { RefreshThumbnails(); });
}

void SettingsScreen::OnVisualCardBacksSet() {
  OptionsKit::SoundUp(GetApp());
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowCardBack([this] { RefreshThumbnails(); });
}

void SettingsScreen::OnVisualCardFacesSet() {
  OptionsKit::SoundUp(GetApp());
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowCardFace([this] { RefreshThumbnails(); });
}

void SettingsScreen::OnHowToPlay() {
  OptionsKit::SoundUp(GetApp());
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowRule();
}

void SettingsScreen::ShowStats() {
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->ShowStats();
}

void SettingsScreen::OnPrivacy() {
  if (GDPRManager* consent = GDPRManager::Instance()) consent->ShowGdprSeleccionar();
}

void SettingsScreen::OnBack() {
  GameSettings& s = Settings();
  PopUpManager* popUps = PopUps(GetApp());
  // A daily challenge has its own draw mode; while the setting differs from it, the window stays
  // open and this method saves nothing, until OnClose() has restored the setting.
  if (s.isCalendarGame && s.isOneCardSet != s.calendarIsOneCardSet) {
    if (popUps)
      popUps->ShowDialog("CAN NOT BE CHANGED!", "You cannot change game mode of Daily Challenge.",
                         {ResultButtonData("Close", 2, [this] { OnClose(); })});
    return;
  }
  if (ISettingsActions* actions = Actions(GetApp())) {
    actions->ApplyViewSettings();
    actions->SaveSettings();
  }
  if (popUps) popUps->Close();
}

void SettingsScreen::OnClose() {
  // Only the notice is closed; the settings stay open with the draw mode back at the challenge's,
  // so the next Back goes through.
  Settings().isOneCardSet = Settings().calendarIsOneCardSet;
  RefreshDraw();
  if (PopUpManager* popUps = PopUps(GetApp())) popUps->Close();
}

}  // namespace solitaire
