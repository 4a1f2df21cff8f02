#include "screens/BackScreen.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "screens/PopUpManager.h"

namespace solitaire {

BackScreen* BackScreen::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<BackScreen>() : nullptr;
}

void BackScreen::Awake() {
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void BackScreen::OnDestroy() { GetApp().Instances().Release(this); }

void BackScreen::Update() {
  if (GetApp().GetInput().GetKeyUp(platform::Key::Back)) OnBack();
}

void BackScreen::OnBack() {
  if (windows_ > 0) {
    if (PopUpManager* popUps = PopUpManager::Instance(GetApp())) {
      popUps->Close();
    } else {
      RemoveWindow();
    }
    return;
  }
  if (onLeave) {
    onLeave();
    return;
  }
  platform::Log::Info("Back key with no window open: leaving the app");
  GetApp().Quit(0);
}

}  // namespace solitaire
