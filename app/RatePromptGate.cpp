/*
 * Decides at the moment of asking whether the rating prompt may open, through a chain of checks
 * that can each refuse. It stores no answer, only the app reference, so every call looks at the
 * current game.
 */
#include "app/RatePromptGate.h"

#include <memory>

#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "screens/PopUpManager.h"
#include "services/RateManager.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {

class TableRatePromptGate : public IRatePromptGate {
 public:
  explicit TableRatePromptGate(platform::App& app) : app_(app) {}
  bool CanShowRatePrompt() override {
    StageManager* manager = StageManager::instance();
    if (!manager || !manager->GetSolitaire()) return false;  // only over the table, once dealt
    if (ContinueModeGame* continueMode = ContinueModeGame::instance(); continueMode && !continueMode->LoadSuccess())
      return false;
    auto* view = SolitaireStageViewHelperClass::instance();
    if (!view || view->IsBusy() || view->AnyCardAnimating()) return false;
    PopUpManager* popUps = PopUpManager::Instance(app_);
    // A missing pop-up manager counts as no window open, whereas a missing stage manager or view
    // above means no.
    return !popUps || !popUps->AnyWindowOpen();
  }

 private:
  platform::App& app_;
};

}  // namespace

void InstallRatePromptGate(platform::App& app) {
  app.Instances().Adopt<IRatePromptGate>(std::make_shared<TableRatePromptGate>(app), /*keepAcrossScenes=*/true);
}

}  // namespace solitaire
