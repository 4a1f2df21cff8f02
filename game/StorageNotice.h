#pragma once
// Telling the player that progress is not being kept. The game's store and the framework store fall
// back to memory when their files cannot be used (no permission, a full disk, an unreadable key), and a
// write can fail while the game runs; the game then goes on, and the player is told once per run, with
// one dialog of the pop-up manager ("Ok" closes it), raised by the table's controller when the table
// is ready.

#include <string>

namespace platform {
class App;
}

namespace solitaire {

class StorageNotice {
 public:
  static constexpr const char* HEAD = "NOT SAVED";
  static constexpr const char* INFO =
      "Your progress cannot be saved on this device right now.\nYou can play on, but this game and its statistics may "
      "be lost when you leave.";

  // A group of writes did not reach the store.
  static void WriteFailed(platform::App& app);
  // True while both stores keep their values in their files and no write has failed.
  static bool Persistent(platform::App& app);
  // The text shown to the player this run ("" while none has been shown).
  static std::string Shown(platform::App& app);
  // Shows the dialog when progress is not kept and it has not been shown this run (a scene without
  // the pop-up windows shows nothing and tries again later).
  static void ShowIfDue(platform::App& app);
};

}  // namespace solitaire
