#pragma once
// The orientation source as the screens below the game see it: the portrait flag and its change
// event. A listener gets a handle; dropping the handle (its owner destroyed) removes the listener,
// and a handle outliving the source does nothing. The game's orientation handler implements the
// interface and is found in the app's instances (Find<platform::IOrientationSource>()).

#include <functional>
#include <map>
#include <memory>

namespace platform {

// A subscription; removes its listener when destroyed or reset. Move-only.
class OrientationListener {
 public:
  OrientationListener() = default;
  OrientationListener(std::function<void()> remove) : remove_(std::move(remove)) {}
  OrientationListener(OrientationListener&& other) noexcept : remove_(std::move(other.remove_)) {
    other.remove_ = nullptr;
  }
  OrientationListener& operator=(OrientationListener&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  OrientationListener(const OrientationListener&) = delete;
  OrientationListener& operator=(const OrientationListener&) = delete;
  ~OrientationListener() { Reset(); }
  // Removes the listener now.
  void Reset() {
    if (!remove_) return;
    auto remove = std::move(remove_);
    remove_ = nullptr;
    remove();
  }
  bool Active() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

// One event: listeners called in the order they subscribed; a listener may subscribe or drop
// handles (its own too) while being called.
template <class Arg>
class OrientationEvent {
 public:
  [[nodiscard]] OrientationListener Subscribe(std::function<void(Arg)> listener) {
    int id = next_++;
    (*listeners_)[id] = std::move(listener);
    std::weak_ptr<Map> weak = listeners_;
    return OrientationListener([weak, id] {
      if (auto map = weak.lock()) map->erase(id);
    });
  }
  void Fire(Arg value) const {
    auto keep = listeners_;
    int last = next_;
    for (auto it = keep->begin(); it != keep->end() && it->first < last;) {
      int id = it->first;
      auto call = it->second;
      if (call) call(value);
      it = keep->upper_bound(id);
    }
  }
  std::size_t Count() const { return listeners_->size(); }

 private:
  using Map = std::map<int, std::function<void(Arg)>>;
  std::shared_ptr<Map> listeners_ = std::make_shared<Map>();
  int next_ = 1;
};

class IOrientationSource {
 public:
  virtual ~IOrientationSource() = default;
  // True in portrait.
  virtual bool IsVerticalNow() const = 0;
  // Called after every apply of an orientation with the flag (also when it did not change).
  [[nodiscard]] virtual OrientationListener SubscribeVertical(std::function<void(bool)> listener) = 0;
};

}  // namespace platform
