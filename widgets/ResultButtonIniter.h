#pragma once
// A button of a dialog or result window: shows its data's name on the skin of its colour index,
// darkens while pressed, and on a click first asks the HUD for its new-game advertising, then runs
// the data's callback.

#include <array>

#include "platform/core/Bitmap.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"
#include "widgets/ResultButtonData.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace solitaire {

class ResultButtonIniter : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerClickHandler {
 public:
  static constexpr platform::Color PRESSED{0.75f, 0.75f, 0.75f, 1};

  void SetParts(platform::Text* text, platform::Image* image, std::array<platform::SpriteRef, 3> skin);
  void Init(ResultButtonData data) { data_ = std::move(data); }
  void Show();
  void OnPointerDown();
  void OnPointerUp();
  // `showAds` is not consulted: the HUD's own policy decides whether an ad is shown.
  void OnClick(bool showAds = true);
  const ResultButtonData& Data() const { return data_; }
  const std::string& Label() const { return data_.Name(); }
  // Active, and its window is not on its way out.
  bool Usable() const;

  void OnPointerDown(const platform::PointerEvent&) override { OnPointerDown(); }
  void OnPointerUp(const platform::PointerEvent&) override { OnPointerUp(); }
  void OnPointerClick(const platform::PointerEvent&) override { OnClick(true); }

 private:
  platform::Text* text_ = nullptr;
  platform::Image* image_ = nullptr;
  std::array<platform::SpriteRef, 3> skin_;
  ResultButtonData data_;
};

}  // namespace solitaire
