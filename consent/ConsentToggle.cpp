/*
 * Builds the switch inside a row and keeps its look in step with one boolean. A click on the row
 * goes through Flip to SetOn, which stores the value, redraws and only then runs the callback, so
 * the callback already sees the new state.
 */
#include "consent/ConsentToggle.h"

#include <utility>

#include "art/ArtNames.h"
#include "consent/ConsentWidgets.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace solitaire {

using namespace platform;

namespace {
constexpr Vec2 kTrackSize{150, 76};
constexpr Color kOnColor{0.20f, 0.62f, 0.30f, 1};
constexpr Color kOffColor{0.62f, 0.63f, 0.66f, 1};
}  // namespace

ConsentToggle* ConsentToggle::Build(Node& row, const ArtCatalogue* art, bool on, std::function<void(bool)> changed) {
  Node* track = ConsentWidgets::Box(row, "Switch", {1, 0.5f}, {-kTrackSize.x / 2 - 10, 0}, kTrackSize);
  auto* toggle = track->AddComponent<ConsentToggle>();
  toggle->track_ = track->AddComponent<Image>();
  toggle->track_->SetRaycastTarget(false);
  if (art) {
    toggle->onSprite_ = art->Find(ArtNames::kSwitchOn);
    toggle->offSprite_ = art->Find(ArtNames::kSwitchOff);
  }
  toggle->knob_ = ConsentWidgets::Box(*track, "Knob", {0.5f, 0.5f}, {0, 0}, {64, 64});
  ConsentWidgets::Picture(*toggle->knob_, art, ArtNames::kSwitchKnob, {1, 1, 1, 1});
  toggle->on_ = on;
  toggle->Show();
  // Show does not run the callback, so the starting value is drawn without being reported.
  toggle->changed_ = std::move(changed);
  if (auto* button = row.GetComponent<Button>()) button->AddClickListener([toggle] { toggle->Flip(); });
  return toggle;
}

void ConsentToggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  Show();
  if (changed_) changed_(on_);
}

void ConsentToggle::Show() {
  const SpriteRef& sprite = on_ ? onSprite_ : offSprite_;
  if (sprite) {
    track_->SetSprite(sprite);
    track_->SetColor({1, 1, 1, 1});
  } else {
    track_->SetSprite(nullptr);
    track_->SetColor(on_ ? kOnColor : kOffColor);
  }
  // The knob's centre moves (150 - 76) / 2 = 37 to either side; at 64 wide it stops 6 short of the
  // track's end, the same gap as above and below it.
  const float travel = (kTrackSize.x - kTrackSize.y) / 2;
  knob_->SetAnchoredPosition({on_ ? travel : -travel, 0});
}

}  // namespace solitaire
