/*
 * Assembles the nodes that consent dialogs are made of. A dialog fetches the art, creates a root,
 * puts a panel on it and hangs labels, links, rules and buttons on that panel. The drawing methods
 * accept null art, and a plain colour or a letter then stands in for the picture. The class keeps
 * no state of its own; what Art makes is stored in the app's resources.
 */
#include "consent/ConsentWidgets.h"

#include <algorithm>
#include <cmath>

#include "art/ArtNames.h"
#include "art/ControlArt.h"
#include "art/IconArt.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/consent/UrlOpener.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {

using namespace platform;

namespace {
constexpr std::string_view kArtResource = "ArtCatalogue";
constexpr std::string_view kControlArtResource = "ConsentControlArt";
constexpr float kHeaderHeight = 130;
}  // namespace

std::shared_ptr<const ArtCatalogue> ConsentWidgets::Art(App& app) {
  Resources& resources = app.GetResources();
  if (resources.Has<ArtCatalogue>(kArtResource))
    if (auto art = resources.Load<ArtCatalogue>(kArtResource)) return art;
  // Before the game's art exists (the start-up scene), the dialogs draw the window controls and
  // icons themselves: a small part of the art, made once per app and screen size class.
  const Screen& screen = app.GetScreen();
  const ArtSizeClass size = ArtSizeClass::ForScreen(screen.Width(), screen.Height(), screen.Dpi());
  // Stored controls are reused only for the same size class. Otherwise they are built again and
  // registered under the same name, while a caller still holding the old pointer keeps that
  // catalogue alive.
  if (resources.Has<ArtCatalogue>(kControlArtResource)) {
    auto art = resources.Load<ArtCatalogue>(kControlArtResource);
    if (art && art->Size() == size) return art;
  }
  ArtCatalogue controls(size);
  art::ControlArt::Build(controls, size);
  art::IconArt::Build(controls, size);
  auto made = std::make_shared<const ArtCatalogue>(std::move(controls));
  resources.Register<ArtCatalogue>(std::string(kControlArtResource), made);
  return made;
}

Node* ConsentWidgets::Root(App& app, const std::string& name) {
  Node* root = app.GetWorld().CreateNode(name);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  Node* shade = root->AddChild("Shade");
  shade->Stretch();
  shade->AddComponent<Image>()->SetColor({0, 0, 0, 0.55f});  // takes the taps beneath the dialog
  return root;
}

Node* ConsentWidgets::Box(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  Node* node = parent.AddChild(name);
  // With both anchors at one point the size delta is the node's full size; between spread anchors,
  // as in Rule, it is added to the parent's span.
  node->SetAnchors(anchor, anchor);
  node->SetPivot({0.5f, 0.5f});
  node->SetAnchoredPosition(position);
  node->SetSizeDelta(size);
  return node;
}

Node* ConsentWidgets::Panel(Node& root, const ArtCatalogue* art, Vec2 size, const std::string& title) {
  Node* panel = Box(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
  Picture(*panel, art, ArtNames::kPanelWindow, kPanel, true);
  Node* header = panel->AddChild("Header");
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, kHeaderHeight});
  Picture(*header, art, ArtNames::kPanelHeader, kHeader);
  Node* head = header->AddChild("Title");
  head->Stretch();
  // The close icon is 64 wide and centred 76 from the right edge, so it reaches 108 inwards; an
  // inset of 110 keeps the title clear of it, and the same inset on the left keeps the title
  // centred.
  head->SetOffsetMin({110, 12});
  head->SetOffsetMax({-110, -12});
  Label(*head, title, 58, kWhite);
  return panel;
}

Text* ConsentWidgets::Label(Node& node, const std::string& text, float size, Color color, Alignment alignment) {
  auto* label = node.AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  return label;
}

void ConsentWidgets::Picture(Node& node, const ArtCatalogue* art, std::string_view name, Color fallback,
                             bool takesTaps) {
  auto* image = node.AddComponent<Image>();
  if (SpriteRef sprite = art ? art->Find(name) : nullptr) {
    image->SetSprite(std::move(sprite));
  } else {
    image->SetColor(fallback);
  }
  image->SetRaycastTarget(takesTaps);
}

Button* ConsentWidgets::TextButton(Node& parent, const ArtCatalogue* art, const std::string& name,
                                   const std::string& label, int skin, Vec2 anchor, Vec2 position, Vec2 size) {
  static constexpr Color kSkins[3] = {{0.18f, 0.45f, 0.80f, 1}, {0.20f, 0.62f, 0.30f, 1}, {0.93f, 0.55f, 0.15f, 1}};
  Node* node = Box(parent, name, anchor, position, size);
  // The clamp keeps the index within the three skins: -1 gives 0 and 5 gives 2.
  Picture(*node, art, ArtNames::Button(std::clamp(skin, 0, 2)), kSkins[std::clamp(skin, 0, 2)], true);
  Node* text = node->AddChild("Label");
  text->Stretch();
  text->SetOffsetMin({16, 8});
  text->SetOffsetMax({-16, -8});
  // The text shrinks with low buttons: a height of 130 gives 52, capped at 50, and a height of 100
  // gives 40.
  Label(*text, label, std::min(50.0f, size.y * 0.4f), kWhite);
  return node->AddComponent<Button>();
}

Button* ConsentWidgets::Link(Node& parent, const std::string& name, const std::string& label, const std::string& url,
                             Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
  Node* node = Box(parent, name, anchor, position, size);
  node->AddComponent<Image>()->SetColor({1, 1, 1, 0});  // invisible, only takes the tap
  Node* text = node->AddChild("Label");
  text->Stretch();
  Label(*text, label, fontSize, kLink);
  // The underline spans about the label's width (a glyph is a little over half the font size wide).
  const float width = std::min(size.x, 0.53f * fontSize * static_cast<float>(label.size()));
  // For 14 characters at size 42 the line is 0.53 * 42 * 14, about 312 wide, and lies 26 below the
  // centre. A label estimated wider than the box gets a line as wide as the box.
  Node* line = Box(*node, "Underline", {0.5f, 0.5f}, {0, -0.62f * fontSize}, {width, 3});
  Picture(*line, nullptr, {}, kLink);
  auto* button = node->AddComponent<Button>();
  // The address is captured by value because the click comes long after the caller's string may be
  // gone.
  button->AddClickListener([url] { OpenUrl(url); });
  return button;
}

Button* ConsentWidgets::CloseCross(Node& panel, const ArtCatalogue* art) {
  Node* header = panel.Find("Header");
  // 48 dp and more on a phone (2.625 pixels a dp at 1080 wide); the cross itself stays small.
  Node* node = Box(header ? *header : panel, "Close", {1, 0.5f}, {-76, 0}, {132, 132});
  node->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  Node* icon = Box(*node, "Icon", {0.5f, 0.5f}, {0, 0}, {64, 64});
  // Picture is not used here, as its fallback would be a solid square instead of a cross.
  if (SpriteRef sprite = art ? art->Find(ArtNames::kIconClose) : nullptr) {
    auto* image = icon->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
  } else {
    Label(*icon, "X", 56, kWhite);
  }
  return node->AddComponent<Button>();
}

void ConsentWidgets::Rule(Node& panel, float y, float inset) {
  Node* rule = panel.AddChild("Rule");
  rule->SetAnchors({0, 1}, {1, 1});
  rule->SetPivot({0.5f, 0.5f});
  rule->SetAnchoredPosition({0, y});
  // The inset applies to each side: 60 on a panel 960 wide leaves a rule of 840.
  rule->SetSizeDelta({-2 * inset, 3});
  Picture(*rule, nullptr, {}, kRule);
}

// At size 40 and width 840 a line holds floor(840 / 20.8) = 40 glyphs, so 300 characters take 8
// lines and 400 units. The lower bound of one glyph a line prevents a division by zero in very
// narrow boxes, and empty text still counts as one line.
float ConsentWidgets::TextHeight(std::string_view text, float fontSize, float width) {
  // Glyphs of the game's font average a little over half the font size; lines are 1.25 high.
  const float perLine = std::max(1.0f, std::floor(width / (0.52f * fontSize)));
  const float lines = std::max(1.0f, std::ceil(static_cast<float>(text.size()) / perLine));
  return lines * fontSize * 1.25f;
}

}  // namespace solitaire
