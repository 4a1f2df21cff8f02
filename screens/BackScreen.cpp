/*
 * Turns the release of the back key into one action on whatever lies on top. Update calls OnBack,
 * which checks pop-ups, opened menus, the menu panel and the bare table in that order and stops at
 * the first that applies.
 */
#include "screens/BackScreen.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "screens/DialogWindowScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "widgets/PopUpWindow.h"

namespace solitaire {

BackScreen* BackScreen::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<BackScreen>() : nullptr;
}

void BackScreen::Awake() {
  // One handler holds the claim per app; a later one that fails to get it destroys itself.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void BackScreen::OnDestroy() { GetApp().Instances().Release(this); }

void BackScreen::Update() {
  if (GetApp().GetInput().GetKeyUp(platform::Key::Back)) OnBack();
}

void BackScreen::OnBack() {
  platform::App& app = GetApp();
  if (PopUpManager* popUps = PopUpManager::Instance(app); popUps && popUps->AnyWindowOpen()) {
    if (popUps->TopKind() == PopUpKind::Dialog) {
      // A question is answered by its cancelling button; a notice without one waits for a choice.
      if (DialogWindowScreen* dialog = popUps->Dialog()) dialog->Cancel();
      // The press is used up even if the dialog had nothing to cancel, so nothing beneath it
      // reacts.
      return;
    }
    popUps->Close();
    return;
  }
  for (PopUpWindow* menu : app.GetWorld().FindComponents<PopUpWindow>())
    if (menu->isOpened()) {
      // Only the first opened menu found is hidden; another needs another press.
      menu->hide();
      return;
    }
  const auto menus = app.GetWorld().FindComponents<MainMenuScreen>();
  if (!menus.empty() && menus.front()->IsShown()) {
    if (onLeave) {
      onLeave();
      return;
    }
    platform::Log::Info("Back key on the menu: leaving the app");
    app.Quit(0);
    return;
  }
  if (onTable) onTable();
}

}  // namespace solitaire
