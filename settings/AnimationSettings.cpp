#include "settings/AnimationSettings.h"

#include "platform/app/App.h"

namespace solitaire {

const AnimationSettings* AnimationSettings::Instance() {
  platform::App* app = platform::App::Current();
  return app ? Instance(*app) : nullptr;
}

const AnimationSettings* AnimationSettings::Instance(platform::App& app) {
  // The resources keep the loaded record, so the pointer stays valid as long as the app.
  return app.GetResources().Load<AnimationSettings>(RESOURCE_NAME).get();
}

}  // namespace solitaire
