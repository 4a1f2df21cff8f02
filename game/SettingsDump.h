#pragma once
// The "settings" section of the headless driver's state dump: the stored fields of the app's
// settings, as the record "Setting" holds them (null while the app has no settings record).

namespace platform {
class Driver;
}

namespace solitaire {

class SettingsDump {
 public:
  static void Register(platform::Driver& driver);
};

}  // namespace solitaire
