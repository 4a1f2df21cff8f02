/*
 * Translates between stored ints and consent states, and remembers which keys were already
 * reported as damaged. Reading falls back to NotAsked for whatever it can't recognise, and setting
 * a key forgets its report, so later damage to it is logged again.
 */
#include "platform/consent/ConsentStore.h"

#include <string>

#include "platform/consent/ConsentState.h"
#include "platform/core/Log.h"
#include "platform/storage/FrameworkStore.h"

namespace platform {

std::string_view ConsentStateName(ConsentState state) {
  switch (state) {
    case ConsentState::No: return "No";
    case ConsentState::Yes: return "Yes";
    case ConsentState::NotAsked: break;
  }
  return "NotAsked";
}

ConsentState ConsentStore::Get(std::string_view key) const {
  if (!store_.HasKey(key)) return ConsentState::NotAsked;
  // Stored states are 0..2; the fallback marks a value of another type.
  constexpr int kNotAnInt = -1'000'000;
  // A value of another type comes back as the fallback, matches no case and reaches the warning
  // below, just as a stored 7 would.
  const int value = store_.GetInt(key, kNotAnInt);
  switch (value) {
    case static_cast<int>(ConsentState::NotAsked): return ConsentState::NotAsked;
    case static_cast<int>(ConsentState::No): return ConsentState::No;
    case static_cast<int>(ConsentState::Yes): return ConsentState::Yes;
    default: break;
  }
  if (warned_.count(key)) return ConsentState::NotAsked;
  // This changes the object although Get is const, so concurrent reads need outside locking.
  warned_.emplace(key);
  Log::Warning("consent: the stored answer \"" + std::string(key) + "\" is not a consent state; asking again");
  return ConsentState::NotAsked;
}

void ConsentStore::Set(std::string_view key, ConsentState state) {
  if (auto it = warned_.find(key); it != warned_.end()) warned_.erase(it);
  if (state == ConsentState::NotAsked) {
    store_.DeleteKey(key);
  } else {
    store_.SetInt(key, static_cast<int>(state));
  }
}

}  // namespace platform
