#pragma once
// Removes its object unless the build is a development build (debug tools, test buttons). A build
// is a development build when it was compiled without NDEBUG; tests may say otherwise.

#include <optional>

#include "platform/scene/Component.h"

namespace solitaire {

class DevelopmentOnly : public platform::Component {
 public:
  static bool IsDevelopmentBuild();
  // Overrides the build's answer (nullopt: back to the build's own), for tests.
  static void SetDevelopmentBuildForTests(std::optional<bool> value);

 protected:
  void Awake() override;
};

}  // namespace solitaire
