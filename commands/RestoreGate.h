#pragma once
// The readiness flag shared by the command builder, the view-side commands and the game's continue
// mode: while `loadSuccess` is false a saved game is being restored, and the view-side move and turn
// commands change nothing on the screen on execute (their undo still acts). The continue mode owns the
// gate and sets the flag; commands read it through a shared pointer, and a command without a gate
// acts as if the game were ready.

namespace solitaire {

class RestoreGate {
 public:
  bool loadSuccess = false;  // false from table-scene start until the fresh start or the resume has finished

  // A saved game is being restored (the view-side commands show nothing on execute).
  bool IsRestoring() const { return !loadSuccess; }
};

}  // namespace solitaire
