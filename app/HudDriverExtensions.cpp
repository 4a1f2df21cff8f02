/*
 * Lets a script press HUD and window buttons by their text, send shortcuts and read back what is
 * shown as JSON. A command returns an empty string when it worked, or else a message for the
 * script's author. FindButtonByLabel picks a button by its text and the driver then taps its
 * centre, so a tap takes the same way as a player's. The dump functions look up the HUD, the
 * pop-ups or the dance afresh on each call and keep nothing between calls, so a change of scene
 * needs no care here.
 */
#include "app/HudDriverExtensions.h"

#include <string>

#include <nlohmann/json.hpp>

#include "hud/DanceIniter.h"
#include "hud/DanceManager.h"
#include "hud/HUDController.h"
#include "hud/StatusBar.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "settings/GameSettings.h"
#include "widgets/PopUpAnimator.h"
#include "widgets/PopUpButton.h"
#include "widgets/PopUpWindow.h"
#include "widgets/ResultButtonIniter.h"

namespace solitaire {

namespace {

using platform::Node;

// The node that takes the click for a label: the label's nearest ancestor with a button.
Node* ClickTarget(Node* labelNode) {
  // The walk starts at the label itself, so a node with both a text and a button is its own
  // target. For a label in a button in a panel, it stops at the button.
  for (Node* n = labelNode; n; n = n->Parent())
    if (n->GetComponent<platform::Button>() || n->GetComponent<ResultButtonIniter>()) return n;
  return nullptr;
}

// A ResultButtonIniter is asked only when the node has no Button; a node with neither counts as
// usable while it is active in the hierarchy.
bool Usable(Node& target) {
  if (auto* b = target.GetComponent<platform::Button>()) return b->IsInteractable();
  if (auto* r = target.GetComponent<ResultButtonIniter>()) return r->Usable();
  return target.ActiveInHierarchy();
}

// A tap at the centre reaches the target (nothing covers it, it is on the screen).
bool Reachable(platform::App& app, Node& target) {
  // A hit on a descendant counts too, since the ray may meet the label inside the button first. A
  // null hit means nothing takes a tap at that point.
  Node* hit = app.GetInput().Raycast(target.WorldRect().Center());
  return hit && (hit == &target || target.IsAncestorOf(hit));
}

std::string TapText(platform::Driver& d, std::string_view text) {
  if (text.empty()) return "expected tap-text TEXT";
  // A string_view need not end in a null character, so the text is copied to a string before
  // c_str; the temporary lives until the call returns.
  Node* target = FindButtonByLabel(d.GetApp(), std::string(text).c_str());
  if (!target) return "no visible, usable button labelled \"" + std::string(text) + "\"";
  d.TapAt(target->WorldRect().Center());
  return {};
}

std::string Shortcut(platform::Driver& d, std::string_view name) {
  HUDController* hud = HUDController::instance(d.GetApp());
  if (!hud) return "no HUD in this scene";
  HudShortcut s;
  if (name == "undo")
    s = HudShortcut::Undo;
  else if (name == "hint")
    s = HudShortcut::Hint;
  else if (name == "new")
    s = HudShortcut::NewGameMenu;
  else if (name == "draw")
    s = HudShortcut::DrawFromStock;
  else
    return "expected shortcut undo|hint|new|draw";
  hud->OnShortcut(s);
  // One frame is run so that the next script line sees the state after the shortcut.
  d.Loop().StepFrame();
  return {};
}

nlohmann::ordered_json ButtonState(Node* n) {
  nlohmann::ordered_json b;
  b["name"] = n->Name();
  Node* label = n->Find("Label");
  auto* text = label ? label->GetComponent<platform::Text>() : nullptr;
  b["label"] = text ? text->GetText() : "";
  b["shown"] = n->ActiveInHierarchy();
  auto* button = n->GetComponent<platform::Button>();
  b["usable"] = button ? button->IsInteractable() : n->ActiveInHierarchy();
  return b;
}

void DumpHud(platform::App& app, nlohmann::ordered_json& out) {
  HUDController* hud = HUDController::instance(app);
  if (!hud) return;
  Node* layout = hud->ActiveLayout();
  // null once the HUD's layouts are hidden (after a win).
  if (layout)
    out["layout"] = layout->Name() == "PortraitLayout" ? "portrait" : "landscape";
  else
    out["layout"] = nullptr;
  out["winGame"] = hud->WinGame();
  // Only the first status bar is read; without one, its six fields are left out.
  if (!hud->StatusBars().empty()) {
    StatusBar* bar = hud->StatusBars().front();
    out["moves"] = bar->MoveLabel();
    out["time"] = bar->TimeLabel();
    out["score"] = bar->ScoreLabel();
    out["movesShown"] = bar->MoveShown();
    out["timeShown"] = bar->TimeShown();
    out["scoreShown"] = bar->ScoreShown();
  }
  Node* mode = layout ? layout->Find("TopPanel/GameMode") : nullptr;
  auto* modeText = mode ? mode->GetComponent<platform::Text>() : nullptr;
  out["mode"] = modeText ? modeText->GetText() : "";
  // The active layout's main row comes first, then the solution row, then auto-complete. Hidden
  // buttons are listed too, with "shown" false, so a script can tell hidden from absent.
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  if (layout)
    for (const char* path : {"BottomArea/BottomPanel/MainButtons", "BottomArea/BottomPanel/SolutionButtons"})
      if (Node* row = layout->Find(path))
        for (Node* n : row->Children()) buttons.push_back(ButtonState(n));
  if (layout)
    if (Node* a = layout->Find("AutoCompleteHost/AutoComplete")) buttons.push_back(ButtonState(a));
  out["buttons"] = buttons;
  out["bottomPanelShown"] = hud->IsBottomPanelShown();
  nlohmann::ordered_json menu = nlohmann::ordered_json::array();
  // A closed menu gives an empty array; in an open one, entries that are switched off themselves
  // are skipped.
  if (PopUpWindow* m = hud->Menu(); m && m->isOpened())
    for (PopUpButton* b : m->Buttons())
      if (b->GetNode().ActiveSelf()) menu.push_back({{"label", b->Title()}, {"usable", b->Usable()}});
  out["menu"] = menu;
  out["noHints"] = hud->NoHintsShown();
  out["blocker"] = hud->TriggerShown();
}

void DumpWindows(platform::App& app, nlohmann::ordered_json& out) {
  // Set before the manager is looked up, so a scene without one gives an empty array and not null.
  out = nlohmann::ordered_json::array();
  if (PopUpManager* popUps = PopUpManager::Instance(app))
    for (const std::string& name : popUps->OpenWindowNames()) out.push_back(name);
}

void DumpDialog(platform::App& app, nlohmann::ordered_json& out) {
  PopUpManager* popUps = PopUpManager::Instance(app);
  DialogWindowScreen* dialog = popUps ? popUps->Dialog() : nullptr;
  if (!dialog || !dialog->GetNode().ActiveSelf()) return;
  out["head"] = dialog->Head();
  out["info"] = dialog->Info();
  out["buttons"] = dialog->ButtonLabels();
}

void DumpResult(platform::App& app, nlohmann::ordered_json& out) {
  PopUpManager* popUps = PopUpManager::Instance(app);
  if (!popUps) return;
  // If both windows were active, only the result window would be reported.
  if (ResultWindowScreen* r = popUps->Result(); r && r->GetNode().ActiveSelf()) {
    out["kind"] = "result";
    out["rows"] = r->RowTexts();
    out["buttons"] = r->ButtonLabels();
    out["highScore"] = r->HighScoreShown();
  } else if (ScrollWindowScreen* s = popUps->Scroll(); s && s->GetNode().ActiveSelf()) {
    out["kind"] = "daily";
    out["date"] = s->DateText();
    out["title"] = s->TitleText();
    out["lines"] = s->LineTexts();
    out["buttons"] = s->ButtonLabels();
  }
  // Still null when neither window is active, so the marker count only ever stands beside a
  // window's data.
  if (!out.is_null() && popUps->Back()) out["backMarkers"] = popUps->Back()->Count();
}

// The win celebration: whether it plays, its phase, the figure playing (or last played, -1 for none
// yet in this scene), the figure the next win plays, the dance cards on the screen and the seconds
// into the phase.
void DumpDance(platform::App& app, nlohmann::ordered_json& out) {
  DanceIniter* dance = DanceIniter::instance(app);
  DanceManager* manager = dance ? dance->Manager() : nullptr;
  if (!manager) return;
  // The first test that holds decides: a manager that is both flying out and circling reports
  // "flyingOut", and "waking" is what remains while it animates.
  const char* phase = !manager->IsAnimate()        ? "idle"
                      : manager->IsOutsideFlying() ? "flyingOut"
                      : manager->IsCircleAnimate() ? "circling"
                                                   : "waking";
  out["playing"] = dance->Playing();
  out["phase"] = phase;
  out["figure"] = dance->LastFigureNumber();
  // The settings are asked for only when they are registered; otherwise "nextFigure" is left out.
  if (app.GetResources().Has<GameSettings>(GameSettings::RESOURCE_NAME))
    out["nextFigure"] = GameSettings::Instance(app).danceCurrentCounter;
  out["cardsShown"] = manager->ShownCards();
  out["phaseTime"] = manager->WorkAnimationTime();
}

}  // namespace

Node* FindButtonByLabel(platform::App& app, const char* text) {
  Node* found = nullptr;
  // The last match in draw order is the top-most one.
  app.GetWorld().ForEachNode([&](Node& n) {
    auto* label = n.GetComponent<platform::Text>();
    // The whole text must match, capitals and spaces included.
    if (!label || label->GetText() != text) return;
    Node* target = ClickTarget(&n);
    // The cheap tests come before the raycast, and a later match replaces an earlier one.
    if (target && target->ActiveInHierarchy() && Usable(*target) && Reachable(app, *target)) found = target;
  });
  return found;
}

void RegisterHudDriverExtensions(platform::Driver& driver) {
  driver.RegisterCommand("tap-text", TapText);
  driver.RegisterCommand("shortcut", Shortcut);
  driver.RegisterDumpSection("hud", DumpHud);
  driver.RegisterDumpSection("windows", DumpWindows);
  driver.RegisterDumpSection("dialog", DumpDialog);
  driver.RegisterDumpSection("result", DumpResult);
  driver.RegisterDumpSection("dance", DumpDance);
}

}  // namespace solitaire
