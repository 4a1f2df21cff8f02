#include "commands/CommandListUpdater.h"

#include <utility>

namespace solitaire {

namespace {
// Callbacks are copied before they run: a callback may Reset or restart the updater, which replaces
// the stored one while it is running.
void Call(const CommandListUpdater::Callback& callback) {
  if (!callback) return;
  CommandListUpdater::Callback copy = callback;
  copy();
}
}  // namespace

CommandListUpdater::CommandListUpdater() { instanse = this; }

CommandListUpdater::~CommandListUpdater() {
  if (instanse == this) instanse = nullptr;
}

void CommandListUpdater::ExecuteList(const CommandList& listToExecute, Callback onExecuted, Callback onListExecuted) {
  onCommandExecuted = std::move(onExecuted);
  onCommandsListExecuted = std::move(onListExecuted);
  for (const CommandPtr& command : listToExecute) executor.Add(command);
  pause = false;
}

void CommandListUpdater::stop() {
  is_hints_anim = false;
  Call(onCommandsListExecuted);
}

void CommandListUpdater::Reset() {
  executor.Reset();
  onCommandExecuted = nullptr;
  onCommandsListExecuted = nullptr;
}

void CommandListUpdater::showNext() {
  executor.ExecuteNext();
  Call(onCommandExecuted);
}

void CommandListUpdater::UpdateCommandExecute() {
  if (pause) return;
  if (executor.HasNext()) {
    // Marked before the command runs, so the end callback stays due even if the command throws.
    is_hints_anim = true;
    showNext();
  } else if (is_hints_anim) {
    is_hints_anim = false;
    Call(onCommandsListExecuted);
  }
}

void CommandListUpdater::OnFrame(int frameCount) {
  if (frameCount % FRAME_STEP == 0) UpdateCommandExecute();
}

}  // namespace solitaire
