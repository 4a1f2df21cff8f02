/*
 * Measures how elongated the screen is, regardless of orientation, and sorts the ratio into
 * classes.
 */
#include "widgets/RatioResolution.h"

#include <algorithm>

#include "platform/app/App.h"

namespace solitaire {

float RatioResolution::Of(int width, int height) {
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  float shorter = std::min(w, h);
  // An empty screen gives 1, which ClassOf puts in Tablet.
  return shorter > 0 ? std::max(w, h) / shorter : 1.0f;
}

float RatioResolution::GetResolution() {
  platform::App* app = platform::App::Current();
  return app ? Of(app->GetScreen().Width(), app->GetScreen().Height()) : 1.0f;
}

RatioResolution::RatioClass RatioResolution::ClassOf(float ratio) {
  if (ratio <= 1.5f) return RatioClass::Tablet;
  if (ratio < 2.0f) return RatioClass::Normal;
  // An exact comparison: 2160 by 1080 lands here, 2161 by 1080 in Large2.
  if (ratio == 2.0f) return RatioClass::Equal2;
  return RatioClass::Large2;
}

}  // namespace solitaire
