/*
 * Builds the pop-up in which the player's name is edited and connects it to the calendar window,
 * which owns the name. On opening, the field is filled from the calendar's editName; edits go back
 * through OnInputField, and Save or submitting the field ends in the calendar's OnSave. The
 * calendar is looked up through PopUpManager whenever it is needed, so this screen keeps no
 * pointer to it.
 */
#include "calendar/CalendarNameWindow.h"

#include <functional>
#include <string>

#include "art/ArtNames.h"
#include "calendar/CalendarScreen.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "widgets/TextField.h"
#include "widgets/WindowKit.h"

namespace solitaire {

using platform::Node;
using platform::Vec2;

namespace {

using namespace WindowPalette;

// One panel for both orientations: it fits a phone's width in portrait and its height in landscape.
constexpr Vec2 PANEL_SIZE{900, 680};

// The range test must come before the narrowing to char. Without it, U+0141 would be cut to 0x41
// and pass as the letter A.
bool IsNameCharacter(char32_t c) {
  return c < 0x80 && std::string(CalendarScreen::NAME_CHARACTERS).find(char(c)) != std::string::npos;
}

// Builds one button near the panel's bottom edge; y comes to 40 + 130 / 2 = 105. The picture is
// looked up by skin number, and without an app or a picture the button is a plain area in the
// skin's colour. A picture is tinted white so that its own colours show.
void MakeButton(Node& panel, const char* name, float x, const char* key, const char* label, int skin,
                std::function<void()> action) {
  const Vec2 size{360, 130};
  Node* node = WindowKit::Box(panel, name, {0.5f, 0}, {x, 40 + size.y / 2}, size);
  auto* image = node->AddComponent<platform::Image>();
  platform::App* app = panel.GetWorld().GetApp();
  platform::SpriteRef sprite = app ? WindowKit::Picture(*app, "button/" + std::to_string(skin)) : nullptr;
  image->SetSprite(sprite);
  image->SetColor(sprite ? WHITE : WindowKit::SkinColor(skin));
  WindowKit::Label(*WindowKit::Fill(*node, "Label", 8), label, size.y * 0.4f, WHITE)->SetKey(key);
  node->AddComponent<platform::Button>()->AddClickListener(std::move(action));
}

}  // namespace

// Null when the manager, the calendar window or its CalendarScreen is missing, so callers check
// the result at each use.
CalendarScreen* CalendarNameScreen::Calendar() const {
  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  Node* window = popUps ? popUps->Window(PopUpKind::Calendar) : nullptr;
  return window ? window->GetComponent<CalendarScreen>() : nullptr;
}

void CalendarNameScreen::OnEnable() {
  // Opened by the calendar's OnEdit, which has copied the name to edit.
  CalendarScreen* calendar = Calendar();
  if (field) {
    // The value is set before SelectAll, so that the selection covers the new text. With no
    // calendar the field is emptied, which also clears what an earlier opening left in it.
    field->SetValue(calendar ? calendar->editName : std::string());
    field->Focus();
    field->SelectAll();  // typing a new name replaces the old one at once
  }
}

// OnSave takes no text, so the field's current value is handed over first. Without a calendar
// nothing happens and the editor stays open.
void CalendarNameScreen::OnSaveClick() {
  if (CalendarScreen* calendar = Calendar()) {
    calendar->OnInputField(field ? field->Value() : std::string());
    calendar->OnSave();  // closes this editor when the name is kept
  }
}

void CalendarNameScreen::OnCancelClick() {
  if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) popUps->Close();
}

// The window is switched off before its parts are added and is returned that way, so it has to be
// activated to be seen.
Node* BuildCalendarNameWindow(Node& holder) {
  Node* window = holder.AddChild(CalendarNameScreen::NODE_NAME);
  window->SetActive(false);
  window->Stretch();
  Node* shade = WindowKit::Fill(*window, "Shade");
  shade->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.45f});  // takes the taps beneath
  auto* screen = window->AddComponent<CalendarNameScreen>();
  Node* root = WindowKit::Fill(*window, "Layout");
  Node* panel = WindowKit::Box(*root, "Panel", {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
  WindowKit::Backdrop(*panel, ArtNames::kPanelWindow, PANEL);
  // A screen smaller than the panel gets it scaled down to fit.
  auto* fit = root->AddComponent<OptionsPanel>();
  fit->portraitSize = fit->landscapeSize = PANEL_SIZE;
  fit->panel = panel;

  Node* header = panel->AddChild("Header");
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, 150});
  WindowKit::Backdrop(*header, ArtNames::kPanelHeader, HEADER);
  WindowKit::Label(*WindowKit::Fill(*header, "NameTitle", 16), "Player name", 60, WHITE)->SetKey("calendar.name.title");
  Node* hint = WindowKit::Box(*panel, "NameHint", {0.5f, 1}, {0, -215}, {PANEL_SIZE.x - 80, 70});
  WindowKit::Label(*hint, "Letters and digits only", 40, INK)->SetKey("calendar.name.hint");

  screen->field = TextField::Make(*panel, "NameField", {0.5f, 1}, {0, -345}, 60, CalendarNameScreen::NAME_LENGTH);
  // Filters by the calendar's own character set, so the field and the calendar agree on what a
  // name may contain.
  screen->field->accepts = IsNameCharacter;
  // The callbacks hold screen as a plain pointer. It sits on the window that also contains the
  // field and the buttons, so it must not be removed while they can still call it.
  screen->field->onSubmit = [screen] { screen->OnSaveClick(); };
  screen->field->onChanged = [screen](const std::string& value) {
    if (CalendarScreen* calendar = screen->Calendar()) calendar->OnInputField(value);
  };

  // Save and the field's submit share OnSaveClick, so both take the same path to the calendar.
  MakeButton(*panel, "NameSave", -200, "calendar.name.save", "Save", 1, [screen] { screen->OnSaveClick(); });
  MakeButton(*panel, "NameCancel", 200, "calendar.name.cancel", "Cancel", 2, [screen] { screen->OnCancelClick(); });
  return window;
}

}  // namespace solitaire
