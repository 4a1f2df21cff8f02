/*
 * Draws one window button from its stored data and turns pointer events into a look and an action.
 * Init only stores the data, so Show must follow it before the text and picture change. Release
 * and click both go back through Show, which is what undoes the pressed tint.
 */
#include "widgets/ResultButtonIniter.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/IButtonInterstitial.h"
#include "widgets/WindowKit.h"

namespace solitaire {

void ResultButtonIniter::SetParts(platform::Text* text, platform::Image* image,
                                  std::array<platform::SpriteRef, 3> skin) {
  text_ = text;
  image_ = image;
  skin_ = std::move(skin);
}

void ResultButtonIniter::Show() {
  if (text_) text_->SetText(data_.Name());
  if (!image_) return;
  // Colour indexes outside 0..2 take the nearest skin.
  const int index = std::clamp(data_.Color(), 0, 2);
  // The sprite path resets the tint to white, or the darkening from a press would stay.
  if (skin_[index]) {
    image_->SetSprite(skin_[index]);
    image_->SetColor({1, 1, 1, 1});
  } else {
    image_->SetColor(WindowKit::SkinColor(index));
  }
}

bool ResultButtonIniter::Usable() const {
  return IsActiveAndEnabled() && platform::FadeGroup::StateOf(GetNode()).interactable;
}

void ResultButtonIniter::OnPointerDown() {
  if (!Usable()) return;
  // A button painted in a plain colour, without a sprite, does not darken.
  if (image_ && skin_[std::clamp(data_.Color(), 0, 2)]) image_->SetColor(PRESSED);
}

void ResultButtonIniter::OnPointerUp() { Show(); }

void ResultButtonIniter::OnClick(bool) {
  if (!Usable()) return;  // its window is leaving
  if (auto* hud = GetApp().Instances().Find<IButtonInterstitial>()) hud->ShowAds();
  Show();
  // A copy: the callback may rebuild this window and destroy this button.
  auto callback = data_.Callback();
  if (callback) callback();
}

}  // namespace solitaire
