#include "view/HintGlow.h"

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "settings/ImageSettings.h"
#include "view/BlinkEffect.h"

namespace solitaire {

namespace {

// The halo reaches this share of the card's width beyond each side (as the glow picture is drawn).
constexpr float MARGIN = 0.09f;

}  // namespace

void HintGlow::Show(platform::Node& card) {
  platform::Node* glow = card.Find(NODE_NAME);
  if (!glow) {
    glow = card.AddChild(NODE_NAME);
    glow->SetAnchors({0, 0}, {1, 1});
    const float m = card.SizeDelta().x * MARGIN;
    glow->SetOffsetMin({-m, -m});
    glow->SetOffsetMax({m, m});
    auto* image = glow->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
    platform::SpriteRef picture;
    if (platform::App* app = card.GetWorld().GetApp();
        app && app->GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME))
      picture = ImageSettings::Instance(*app).Picture(ArtNames::kCardHighlight);
    if (picture) {
      image->SetSprite(picture);
    } else {
      image->SetColor({1.0f, 0.84f, 0.31f, 0.9f});
    }
    glow->AddComponent<BlinkEffect>();
    glow->AddComponent<HintGlow>();
    glow->SetActive(false);
  }
  glow->SetAsFirstSibling();  // beneath the face, which is the card's own first child otherwise
  glow->SetActive(false);     // shown again: the pulse and the time start over
  glow->SetActive(true);
}

void HintGlow::HideAll(platform::App& app) {
  for (HintGlow* glow : app.GetWorld().FindComponents<HintGlow>()) glow->GetNode().SetActive(false);
}

void HintGlow::OnEnable() {
  elapsed_ = 0;
  if (auto* blink = GetNode().GetComponent<BlinkEffect>()) blink->start();
}

void HintGlow::Update() {
  elapsed_ += GetApp().GetTime().DeltaTime();
  if (elapsed_ >= SECONDS) GetNode().SetActive(false);
}

}  // namespace solitaire
