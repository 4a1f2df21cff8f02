#pragma once
// Plays a command list on the table screen at a fixed pace: one command on every 10th frame, then the
// end callback 10 frames after the last command (4.5 commands a second at 45 frames a second). Used by
// the solution replay and the hint animation.
//
// The table scene's per-frame component calls OnFrame(frameCount) on every frame; the updater acts on
// the frames whose number is a multiple of FRAME_STEP.
//
// Class-wide accessor: `instanse` points at the updater of the current table scene. The constructor
// sets it and the destructor clears it when it still points at this updater; a scene that is torn
// down (or a test) may also set it to nullptr itself. Never keep the pointer across scenes.

#include "commands/CommandListExecutor.h"
#include "commands/ICommand.h"

#include <functional>

namespace solitaire {

class CommandListUpdater {
 public:
  using Callback = std::function<void()>;
  static constexpr int FRAME_STEP = 10;  // frames between two playback steps

  // The updater of the current table scene, or nullptr (see the file comment).
  inline static CommandListUpdater* instanse = nullptr;

  CommandListUpdater();   // becomes `instanse`
  ~CommandListUpdater();  // clears `instanse` when it is this updater
  CommandListUpdater(const CommandListUpdater&) = delete;
  CommandListUpdater& operator=(const CommandListUpdater&) = delete;

  // Keeps both callbacks (either may be empty), appends the commands in order after any the executor
  // still holds, and clears `pause`.
  void ExecuteList(const CommandList& listToExecute, Callback onCommandExecuted, Callback onListExecuted);
  void Pause() { pause = true; }
  void Continue() { pause = false; }
  // Ends the playback now: `is_hints_anim` = false, then the end callback when set.
  void stop();
  // Drops the commands not yet played and unsets both callbacks; `pause` and `is_hints_anim` stay.
  // A list reset while playing therefore ends without its end callback.
  void Reset();
  // Runs the next command, then the step callback when set.
  void showNext();
  // One playback step: nothing while paused; else the next command when there is one (and marks the
  // list as playing); else, once after a list has played, clears the mark and calls the end callback.
  void UpdateCommandExecute();
  // The per-frame entry: UpdateCommandExecute() when frameCount is a multiple of FRAME_STEP.
  void OnFrame(int frameCount);

  const CommandListExecutor& GetExecutor() const { return executor; }

  bool pause = false;          // playback held (Pause / Continue; ExecuteList clears it)
  bool is_hints_anim = false;  // a list is being played and its end callback is still due

 private:
  CommandListExecutor executor;     // the list being played; its commands stay until Reset
  Callback onCommandExecuted;       // after each played command; may be empty
  Callback onCommandsListExecuted;  // once the list has played; may be empty
};

}  // namespace solitaire
