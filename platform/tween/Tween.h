#pragma once
// A handle to a running tween (see TweenManager). Copies refer to the same tween; a handle outlives
// its tween and its manager safely (it then does nothing).

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class TweenManager;

class Tween {
 public:
  Tween() = default;

  // Still running (not finished, killed or dropped with its target).
  bool IsActive() const;
  // Runs `done` once, right after the tween reaches its end value (not when killed or dropped).
  Tween& OnComplete(std::function<void()> done);
  // Counts real time instead of game time (runs on while the time scale is 0).
  Tween& SetUnscaled(bool unscaled = true);
  // Stops where it is, without the completion callback.
  void Kill();
  // Jumps to the end value and runs the completion callback.
  void Complete();

 private:
  friend class TweenManager;
  struct Shared;
  Tween(std::weak_ptr<Shared> shared, std::uint64_t id) : shared_(std::move(shared)), id_(id) {}

  std::weak_ptr<Shared> shared_;
  std::uint64_t id_ = 0;
};

}  // namespace platform
