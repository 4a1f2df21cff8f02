#pragma once
// Loading the settings and appearance records by name from the app's resources. A record that must
// exist and is missing is a programming or packaging error: "Asset can't found".

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/app/App.h"

namespace solitaire {

inline constexpr const char* ASSET_MISSING_MESSAGE = "Asset can't found";

// The app whose frame runs now; throws "Asset can't found" when there is none (no resources at all).
inline platform::App& RecordApp() {
  platform::App* app = platform::App::Current();
  if (!app) throw std::logic_error(ASSET_MISSING_MESSAGE);
  return *app;
}

// The record of that name; throws "Asset can't found" when it is not registered or its loader failed.
template <class T>
std::shared_ptr<const T> LoadRequiredRecord(platform::App& app, std::string_view name) {
  std::shared_ptr<const T> record = app.GetResources().Load<T>(name);
  if (!record) throw std::logic_error(ASSET_MISSING_MESSAGE);
  return record;
}

}  // namespace solitaire
