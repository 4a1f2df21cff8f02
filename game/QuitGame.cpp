#include "game/QuitGame.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "screens/BackScreen.h"

namespace solitaire {

void QuitGame::Leave(platform::App& app) {
#ifdef __ANDROID__
  if (app.HasDevice()) {
    app.GetDevice().SendToBackground();
    return;
  }
#endif
  platform::Log::Info("Back key with no window open: leaving the app");
  app.Quit(0);
}

void QuitGame::Update() {
  // Where a BackScreen exists, the back key is its: it calls Leave when there is nothing to close.
  if (BackScreen::instance()) return;
  if (GetApp().GetInput().GetKeyUp(platform::Key::Back)) Leave(GetApp());
}

}  // namespace solitaire
