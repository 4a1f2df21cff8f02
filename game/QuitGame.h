#pragma once
// The device back button where no window handles it: when the back key is released, on Android the
// app goes to the background (it keeps running and shows the table as it was when reopened); on any
// other platform the app quits. In the table scene the BackScreen has the back key (it closes the
// top window first) and hands a press with no window open to Leave, so one press does one thing.

#include "platform/scene/Component.h"

namespace platform {
class App;
}

namespace solitaire {

class QuitGame : public platform::Component {
 public:
  // What a back press with nothing to close does: to the background on Android, else quit.
  static void Leave(platform::App& app);

 protected:
  void Update() override;
};

}  // namespace solitaire
