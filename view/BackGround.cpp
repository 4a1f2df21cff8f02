/*
 * Picks a picture name by index from the portrait or the landscape list and puts its sprite on the
 * node's image. The frame check goes through the same setter as the start.
 */
#include "view/BackGround.h"

#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"

namespace solitaire {

bool BackGround::SourceVertical() const {
  if (auto* source = GetApp().Instances().Find<platform::IOrientationSource>()) return source->IsVerticalNow();
  return GetApp().GetScreen().IsPortrait();
}

void BackGround::Start() {
  isVertical = SourceVertical();
  SetBackGround(GameSettings::Instance(GetApp()).visualPlayBackgroundSet);
}

void BackGround::Update() {
  if (SourceVertical() != isVertical || useUpdate)
    SetBackGround(GameSettings::Instance(GetApp()).visualPlayBackgroundSet);
}

void BackGround::SetBackGround(int position) {
  // Recorded before the early returns below, so an index outside the list or a missing picture
  // does not make Update call again every frame.
  isVertical = SourceVertical();
  if (platform::Node* title = titleInBackGround.Get()) title->SetActive(position == 0);
  platform::App& app = GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  const ImageSettings& images = ImageSettings::Instance(app);
  const auto& list = isVertical ? images.backgroundPortrait : images.background;
  if (position < 0 || position >= static_cast<int>(list.size())) return;
  const std::string& name = list[static_cast<std::size_t>(position)];
  // An unchanged name ends the call before the image is touched; shown_ changes only once a sprite
  // was found, so a failed lookup is tried again at the next call.
  if (name == shown_) return;
  auto* image = GetNode().GetComponent<platform::Image>();
  if (!image) return;
  if (platform::SpriteRef picture = images.Picture(name)) {
    image->SetSprite(picture);
    shown_ = name;
  }
}

}  // namespace solitaire
