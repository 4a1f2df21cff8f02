/*
 * Builds a simple start screen in code and runs it with one component on the canvas node. Build
 * creates the nodes under fixed names, and Awake, Update and OnPlay look them up by those names,
 * so a rename has to be made in both places. A tap reaches OnPlay through the listener set in
 * Awake; the clock is worked out anew from game time at each update.
 */
#include "app/PlaceholderScreen.h"

#include <cstdio>
#include <string>

#include "platform/app/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RowLayoutGroup.h"
#include "platform/ui/Text.h"

namespace solitaire {

using platform::Alignment;
using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

// Both anchors are the same point, so the box keeps `size` instead of stretching with its parent;
// `position` is the offset from that point.
Node* Box(Node* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Node* node = parent->AddChild(name);
  node->SetAnchors(anchor, anchor);
  node->SetAnchoredPosition(position);
  node->SetSizeDelta(size);
  return node;
}

platform::Text* Label(Node* node, const char* text, float size, Color color) {
  auto* label = node->AddComponent<platform::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(Alignment::MiddleCenter);
  return label;
}

}  // namespace

void PlaceholderScreen::Build(platform::App& app) {
  Node* canvas = app.GetWorld().CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  // Positions and sizes below are in units of this reference, not in screen pixels.
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);

  Node* background = canvas->AddChild("Background");
  background->Stretch();
  auto* fill = background->AddComponent<platform::Image>();
  fill->SetColor({0.05f, 0.35f, 0.15f, 1});
  // It covers the whole canvas, so it must not take pointer hits.
  fill->SetRaycastTarget(false);

  Label(Box(canvas, "Title", {0.5f, 1}, {0, -250}, {900, 160}), "Solitaire", 96, {1, 1, 1, 1});

  Node* play = Box(canvas, "PlayButton", {0.5f, 0.5f}, {0, 0}, {520, 160});
  play->AddComponent<platform::Image>()->SetColor({0.95f, 0.85f, 0.3f, 1});
  play->AddComponent<platform::Button>();
  Node* label = play->AddChild("Label");
  label->Stretch();
  Label(label, "Play", 64, {0.1f, 0.1f, 0.1f, 1});

  // A clock that changes once a second: the idle screen's one visible change.
  Label(Box(canvas, "Clock", {0.5f, 1}, {0, -400}, {600, 90}), "Time:00:00", 56, {1, 1, 1, 0.85f});

  Node* message = Box(canvas, "Message", {0.5f, 0.5f}, {0, -260}, {900, 120});
  Label(message, "The table comes with the next part of the game.", 40, {1, 1, 1, 1});
  message->SetActive(false);

  Node* row = Box(canvas, "Panels", {0.5f, 0}, {0, 200}, {900, 160});
  auto* layout = row->AddComponent<platform::RowLayoutGroup>();
  layout->padding = {20, 20, 20, 20};
  layout->spacing = 20;
  // The row's 900 units less 40 of padding and 20 of spacing leave 840, enough for both minimum
  // widths of 200.
  for (const char* name : {"LeftPanel", "RightPanel"}) {
    Node* panel = row->AddChild(name);
    panel->AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.25f});
    panel->AddComponent<platform::LayoutElement>()->minWidth = 200;
  }

  // Added last, so the button exists when Awake looks for it; Awake looks once, and without the
  // button no click listener is set.
  canvas->AddComponent<PlaceholderScreen>();
}

void PlaceholderScreen::Awake() {
  GetApp().Instances().Claim(this);
  Node* play = GetNode().Find("PlayButton");
  if (auto* button = play ? play->GetComponent<platform::Button>() : nullptr)
    button->AddClickListener([this] { OnPlay(); });
}

void PlaceholderScreen::OnPlay() {
  ++taps_;
  if (Node* message = GetNode().Find("Message")) message->SetActive(true);
  if (Node* label = GetNode().Find("PlayButton/Label"))
    label->GetComponent<platform::Text>()->SetText("Taps: " + std::to_string(taps_));
}

void PlaceholderScreen::Update() {
  // The back key leaves the app, as it does on the table with nothing open.
  if (GetApp().GetInput().GetKeyUp(platform::Key::Back)) GetApp().Quit(0);
  // Whole seconds since the scene started, as the table's clock shows them; the text only changes
  // (and so the screen is only redrawn) when the second does.
  if (startUs_ < 0) startUs_ = GetApp().GetTime().TimeUs();
  const long long seconds = (GetApp().GetTime().TimeUs() - startUs_) / 1'000'000;
  if (Node* clock = GetNode().Find("Clock")) {
    char text[32];
    // With 125,900,000 microseconds gone, `seconds` is 125 and the text is Time:02:05. Minutes do
    // not roll over into hours: one hour shows as 60:00.
    std::snprintf(text, sizeof text, "Time:%02lld:%02lld", seconds / 60, seconds % 60);
    clock->GetComponent<platform::Text>()->SetText(text);
  }
}

// Gives back the claim made in Awake.
void PlaceholderScreen::OnDestroy() { GetApp().Instances().Release(this); }

}  // namespace solitaire
