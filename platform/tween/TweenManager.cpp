/*
 * Runs linear tweens from a table of entries that the manager owns and its handles reach through
 * weak pointers plus an id. The factory methods capture the start value and a setter and pass them
 * to Add; Update then advances the elapsed time and calls the setter with the progress. An entry
 * leaves the table by finishing, being killed, losing its target or throwing from its setter.
 * Handles look the id up on every call, so one whose entry is gone does nothing.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace platform {

struct Tween::Shared {
  struct Entry {
    std::weak_ptr<const void> alive;
    const void* target = nullptr;
    std::function<void(float)> apply;  // takes the progress 0..1
    std::function<void()> done;
    std::int64_t durationUs = 0;
    std::int64_t elapsedUs = 0;
    bool unscaled = false;
  };
  std::map<std::uint64_t, Entry> entries;  // by id, which is creation order
  std::uint64_t nextId = 1;

  // Applies the end value and drops the entry; returns the completion callback to run.
  std::function<void()> Finish(std::uint64_t id) {
    auto it = entries.find(id);
    if (it == entries.end()) return {};
    // The entry is moved out and erased before any outside code runs, so a setter or completion
    // callback may kill or add tweens without touching it, and a second Finish for the same id
    // finds nothing.
    Entry entry = std::move(it->second);
    entries.erase(it);
    if (entry.alive.expired()) return {};
    try {
      entry.apply(1.0f);
    } catch (...) {
      Log::Error("tween failed to set its end value");
      return {};
    }
    return std::move(entry.done);
  }
};

namespace {

// Exceptions are logged and swallowed here so that one failing callback does not stop Update from
// advancing the remaining tweens. An empty function is normal: no callback was set, or Finish had
// nothing to complete.
void RunSafely(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween completion failed: ") + e.what());
  } catch (...) {
    Log::Error("tween completion failed: unknown exception");
  }
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

bool Tween::IsActive() const {
  auto shared = shared_.lock();
  if (!shared) return false;
  auto it = shared->entries.find(id_);
  return it != shared->entries.end() && !it->second.alive.expired();
}

Tween& Tween::OnComplete(std::function<void()> done) {
  if (auto shared = shared_.lock()) {
    auto it = shared->entries.find(id_);
    if (it != shared->entries.end()) it->second.done = std::move(done);
  }
  return *this;
}

// Only changes which delta is added from now on; time already elapsed is kept.
Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto shared = shared_.lock()) {
    auto it = shared->entries.find(id_);
    if (it != shared->entries.end()) it->second.unscaled = unscaled;
  }
  return *this;
}

void Tween::Kill() {
  if (auto shared = shared_.lock()) shared->entries.erase(id_);
}

void Tween::Complete() {
  if (auto shared = shared_.lock()) RunSafely(shared->Finish(id_));
}

TweenManager::TweenManager() : shared_(std::make_shared<Tween::Shared>()) {}
TweenManager::~TweenManager() = default;

Tween TweenManager::Add(std::weak_ptr<const void> alive, const void* target, float seconds,
                        std::function<void(float)> apply) {
  Tween::Shared::Entry entry;
  entry.alive = std::move(alive);
  entry.target = target;
  entry.apply = std::move(apply);
  // Zero, negative and non-finite durations become 0, which finishes on the next Update. The cap
  // of 9.0e18 keeps the rounded value inside a 64-bit integer, whose limit is about 9.22e18.
  double micros = std::isfinite(seconds) && seconds > 0 ? double(seconds) * Time::kMicrosPerSecond : 0.0;
  entry.durationUs = std::llround(std::min(micros, 9.0e18));
  std::uint64_t id = shared_->nextId++;
  shared_->entries.emplace(id, std::move(entry));
  return Tween(shared_, id);
}

// The setter holds a raw node pointer. That works because the alive token is checked before each
// call to it, both in Update and in Finish.
Tween TweenManager::MoveLocal(Node& node, Vec2 to, float seconds) {
  Vec2 from = node.LocalPosition();
  Node* n = &node;
  return Add(node.AliveToken(), n, seconds, [n, from, to](float t) { n->SetLocalPosition(Lerp(from, to, t)); });
}

Tween TweenManager::MoveAnchored(Node& node, Vec2 to, float seconds) {
  Vec2 from = node.AnchoredPosition();
  Node* n = &node;
  return Add(node.AliveToken(), n, seconds, [n, from, to](float t) { n->SetAnchoredPosition(Lerp(from, to, t)); });
}

Tween TweenManager::MoveWorld(Node& node, Vec2 to, float seconds) {
  Vec2 from = node.WorldPosition();
  Node* n = &node;
  return Add(node.AliveToken(), n, seconds, [n, from, to](float t) { n->SetWorldPosition(Lerp(from, to, t)); });
}

// The target is the owning node, not the group, so KillTweensOf has to be given the node; that
// also stops the node's moves.
Tween TweenManager::Fade(FadeGroup& group, float toAlpha, float seconds) {
  float from = group.Alpha();
  FadeGroup* g = &group;
  return Add(group.AliveToken(), &group.GetNode(), seconds,
             [g, from, toAlpha](float t) { g->SetAlpha(from + (toAlpha - from) * t); });
}

Tween TweenManager::Fade(Image& image, float toAlpha, float seconds) {
  float from = image.GetColor().a;
  Image* img = &image;
  return Add(image.AliveToken(), &image.GetNode(), seconds,
             [img, from, toAlpha](float t) { img->SetAlpha(from + (toAlpha - from) * t); });
}

Tween TweenManager::Value(std::weak_ptr<const void> alive, const void* target, float from, float to, float seconds,
                          std::function<void(float)> set) {
  return Add(std::move(alive), target, seconds,
             [set = std::move(set), from, to](float t) { set(from + (to - from) * t); });
}

void TweenManager::Update(std::int64_t gameDeltaUs, std::int64_t realDeltaUs) {
  // Iterates over a copy of the ids because callbacks can add or remove entries. New tweens are
  // not in the copy and so wait for the next call.
  std::vector<std::uint64_t> ids;
  ids.reserve(shared_->entries.size());
  for (const auto& [id, entry] : shared_->entries) ids.push_back(id);
  for (std::uint64_t id : ids) {
    auto it = shared_->entries.find(id);
    if (it == shared_->entries.end()) continue;  // killed by an earlier callback
    auto& entry = it->second;
    if (entry.alive.expired()) {
      shared_->entries.erase(it);
      continue;
    }
    entry.elapsedUs += entry.unscaled ? realDeltaUs : gameDeltaUs;
    // Catches a duration of 0 before the division below. For 0.5 s, or 500000 us, an elapsed
    // 125000 gives progress 0.25, and overshooting to 510000 ends at exactly 1.
    if (entry.elapsedUs >= entry.durationUs) {
      RunSafely(shared_->Finish(id));
      continue;
    }
    try {
      entry.apply(float(double(entry.elapsedUs) / double(entry.durationUs)));
    } catch (...) {
      Log::Error("tween failed to set its value and was dropped");
      shared_->entries.erase(id);
    }
  }
}

void TweenManager::KillTweensOf(const void* target) {
  for (auto it = shared_->entries.begin(); it != shared_->entries.end();)
    it = it->second.target == target ? shared_->entries.erase(it) : std::next(it);
}

void TweenManager::KillAll() { shared_->entries.clear(); }

// Includes tweens whose target has died until the next Update drops them.
std::size_t TweenManager::Count() const { return shared_->entries.size(); }

}  // namespace platform
