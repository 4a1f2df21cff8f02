#pragma once
// An on/off switch of the detailed consent dialog: a track picture (on or off) with a knob at its
// right or left end. A click on the toggle's node (its row) flips it and reports the new value.

#include <functional>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/scene/Component.h"

namespace platform {
class ArtCatalogue;
class Image;
class Node;
}  // namespace platform

namespace solitaire {

class ConsentToggle : public platform::Component {
 public:
  // Builds the switch at the right end of `row` (which must carry a Button) and hooks the row's click.
  static ConsentToggle* Build(platform::Node& row, const platform::ArtCatalogue* art, bool on,
                              std::function<void(bool)> changed);

  bool IsOn() const { return on_; }
  // Shows the value; reports it only when it changed.
  void SetOn(bool on);
  void Flip() { SetOn(!on_); }

 private:
  void Show();

  platform::Image* track_ = nullptr;
  platform::Node* knob_ = nullptr;
  platform::SpriteRef onSprite_, offSprite_;
  std::function<void(bool)> changed_;
  bool on_ = false;
};

}  // namespace solitaire
