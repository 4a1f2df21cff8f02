#pragma once
// The value stored under "Setting": {"settings":{…RecordPref…}}.

#include "game/RecordPref.h"

namespace solitaire {

struct PrefMainData {
  RecordPref settings;  // the stored settings

  template <class Io>
  void Fields(Io& io) {
    io("settings", settings);
  }
};

}  // namespace solitaire
