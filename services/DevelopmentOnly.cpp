/*
 * Decides whether this is a development build, from a test override or else NDEBUG, and destroys
 * the component's node when it is not.
 */
#include "services/DevelopmentOnly.h"

#include "platform/scene/Node.h"

namespace solitaire {
namespace {

// Empty means no override.
std::optional<bool>& Forced() {
  static std::optional<bool> forced;
  return forced;
}

}  // namespace

bool DevelopmentOnly::IsDevelopmentBuild() {
  if (Forced()) return *Forced();
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void DevelopmentOnly::SetDevelopmentBuildForTests(std::optional<bool> value) { Forced() = value; }

void DevelopmentOnly::Awake() {
  if (!IsDevelopmentBuild()) GetNode().Destroy();
}

}  // namespace solitaire
