#pragma once
// A non-owning handle to a node or component that turns null once the object is gone, so code that
// keeps references across frames (a dragged card, a list of marked cards) can tell a destroyed
// object from a live one instead of touching freed memory.

#include <memory>

namespace platform {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a pointer
    if (object) alive_ = object->AliveToken();
  }

  // The object, or nullptr once it has been destroyed.
  T* Get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True for a handle that was set to an object that no longer exists.
  bool Expired() const { return object_ && alive_.expired(); }
  void Reset() {
    object_ = nullptr;
    alive_.reset();
  }
  // Compares what the handles were set to, live or not.
  bool operator==(const Weak& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace platform
