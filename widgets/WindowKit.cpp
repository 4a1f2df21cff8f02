/*
 * Builds pieces of a window's node tree in code, keeping no state between calls. Box and Fill add
 * and place a child, while Label and Backdrop put a component on a node the caller already has.
 * Art is looked up through Picture, and an empty sprite means there is none: Backdrop then paints
 * a plain colour, and MakeResultButton hands the empty entries on to ResultButtonIniter.
 */
#include "widgets/WindowKit.h"

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "settings/ImageSettings.h"
#include "widgets/ResultButtonIniter.h"
#include "widgets/SoundButton.h"

namespace solitaire {

platform::SpriteRef WindowKit::Picture(platform::App& app, std::string_view name) {
  // Checked first, so Instance is not asked for a record the app does not have.
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return {};
  return ImageSettings::Instance(app).Picture(name);
}

platform::Node* WindowKit::Box(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                               platform::Vec2 position, platform::Vec2 size) {
  platform::Node* node = parent.AddChild(name);
  // Both anchors are the same point, so the size delta is the box's full size and does not follow
  // the parent's.
  node->SetAnchors(anchor, anchor);
  node->SetPivot({0.5f, 0.5f});
  node->SetAnchoredPosition(position);
  node->SetSizeDelta(size);
  return node;
}

platform::Node* WindowKit::Fill(platform::Node& parent, const std::string& name, float inset) {
  platform::Node* node = parent.AddChild(name);
  node->Stretch();
  node->SetOffsetMin({inset, inset});
  // The far corner's offset is negative to move it inwards: an inset of 8 makes a 440 by 150
  // parent's child 424 by 134.
  node->SetOffsetMax({-inset, -inset});
  return node;
}

platform::Text* WindowKit::Label(platform::Node& node, const std::string& text, float size, platform::Color color,
                                 platform::Alignment alignment) {
  auto* label = node.AddComponent<platform::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  return label;
}

void WindowKit::Backdrop(platform::Node& node, std::string_view picture, platform::Color fallback) {
  auto* image = node.AddComponent<platform::Image>();
  platform::SpriteRef sprite = node.GetWorld().GetApp() ? Picture(*node.GetWorld().GetApp(), picture) : nullptr;
  if (sprite) {
    image->SetSprite(sprite);
  } else {
    image->SetColor(fallback);
  }
  // Taps pass through to what lies beneath the picture.
  image->SetRaycastTarget(false);
}

platform::Color WindowKit::SkinColor(int index) {
  switch (index) {
    case 1: return {0.20f, 0.62f, 0.30f, 1};
    case 2: return {0.93f, 0.55f, 0.15f, 1};
    // Index 0 and any index out of range get the blue.
    default: return {0.18f, 0.45f, 0.80f, 1};
  }
}

platform::Node* WindowKit::MakeResultButton(platform::Node& parent) {
  platform::Node* node = parent.AddChild("ResultButton");
  node->SetSizeDelta({440, RESULT_BUTTON_HEIGHT});
  node->AddComponent<platform::Image>();
  auto* element = node->AddComponent<platform::LayoutElement>();
  element->minWidth = element->preferredWidth = 440;
  element->minHeight = element->preferredHeight = RESULT_BUTTON_HEIGHT;
  platform::Node* labelNode = Fill(*node, "Label", 8);
  platform::Text* label = Label(*labelNode, "", 50, {1, 1, 1, 1});
  node->AddComponent<SoundButton>(ButtonSoundType::Click);
  auto* initer = node->AddComponent<ResultButtonIniter>();
  // Entries stay null when the world has no app.
  std::array<platform::SpriteRef, 3> skin;
  if (platform::App* app = parent.GetWorld().GetApp())
    for (int i = 0; i < 3; ++i) skin[i] = Picture(*app, "button/" + std::to_string(i));
  initer->SetParts(label, node->GetComponent<platform::Image>(), skin);
  return node;
}

}  // namespace solitaire
