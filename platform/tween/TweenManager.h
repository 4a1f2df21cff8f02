#pragma once
// Changes values of screen objects linearly over a time: node positions, fade-group alpha and
// image alpha. Each tween starts from the value at the moment it is made and advances once per
// frame (the app calls Update after the components' updates) by game time unless set unscaled. A
// tween whose target is destroyed ends silently. Tweens of the same target do not cancel each
// other; kill the old one (or KillTweensOf) first when that is wanted.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/tween/Tween.h"

namespace platform {

class FadeGroup;
class Image;
class Node;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Moves the node's local position (its pivot relative to the parent's pivot).
  Tween MoveLocal(Node& node, Vec2 to, float seconds);
  // Moves the node's anchored position.
  Tween MoveAnchored(Node& node, Vec2 to, float seconds);
  // Moves the node's pivot on the screen.
  Tween MoveWorld(Node& node, Vec2 to, float seconds);
  Tween Fade(FadeGroup& group, float toAlpha, float seconds);
  Tween Fade(Image& image, float toAlpha, float seconds);
  // Any value: set(from + (to - from) * t) each frame while `alive` lasts; `target` is what
  // KillTweensOf matches.
  Tween Value(std::weak_ptr<const void> alive, const void* target, float from, float to, float seconds,
              std::function<void(float)> set);

  // Advances every tween; tweens made during the call start on the next one.
  void Update(std::int64_t gameDeltaUs, std::int64_t realDeltaUs);
  void KillTweensOf(const void* target);
  void KillAll();
  std::size_t Count() const;

 private:
  Tween Add(std::weak_ptr<const void> alive, const void* target, float seconds, std::function<void(float)> apply);

  std::shared_ptr<Tween::Shared> shared_;
};

}  // namespace platform
