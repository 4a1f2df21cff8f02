/*
 * Keeps one record per app run of whether a write has failed and what the player was told about
 * it. WriteFailed sets a flag that nothing here clears, and Persistent combines that flag with the
 * state of both stores. ShowIfDue raises the dialog only while no text is recorded as shown.
 */
#include "game/StorageNotice.h"

#include <memory>

#include "game/GameStore.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/PopUpManager.h"
#include "services/FrameworkPrefs.h"

namespace solitaire {
namespace {

// Per app run, kept across scenes.
struct NoticeState {
  bool writeFailed = false;
  std::string shown;
};

NoticeState& State(platform::App& app) {
  if (NoticeState* state = app.Instances().Find<NoticeState>()) return *state;
  return app.Instances().Adopt(std::make_shared<NoticeState>(), /*keepAcrossScenes=*/true);
}

// A null store counts as kept, so a framework store that is not found raises no notice.
bool Kept(const platform::KeyValueStore* store) { return !store || (store->IsPersistent() && !store->WriteFailed()); }

}  // namespace

void StorageNotice::WriteFailed(platform::App& app) { State(app).writeFailed = true; }

bool StorageNotice::Persistent(platform::App& app) {
  // An app made without a device keeps its stores in memory on purpose (tests): nothing is lost.
  if (!app.HasDevice()) return !State(app).writeFailed;
  return !State(app).writeFailed && Kept(&GameStore::Of(app)) && Kept(FrameworkPrefs::Find(app));
}

std::string StorageNotice::Shown(platform::App& app) { return State(app).shown; }

void StorageNotice::ShowIfDue(platform::App& app) {
  NoticeState& state = State(app);
  if (!state.shown.empty() || Persistent(app)) return;
  PopUpManager* popUps = PopUpManager::Instance(app);
  if (!popUps) return;
  // Set only once a pop-up manager is found; set earlier, a scene without one would use up the
  // single notice.
  state.shown = std::string(HEAD) + ": " + INFO;
  platform::Log::Info("Told the player that progress cannot be saved");
  popUps->ShowDialog(HEAD, INFO, {ResultButtonData("Ok", 2, [popUps] { popUps->Close(); })});
}

}  // namespace solitaire
