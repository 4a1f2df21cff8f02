#pragma once
// The consent answers, kept in the framework store: one int per consent key ("Publicidad",
// "Analiticas", ...) and one for the terms of service, each a ConsentState. A key that is missing, of
// another type, or holds a number that is no state reads as NotAsked (the last two with one warning per key),
// so a damaged answer is asked again rather than guessed.

#include <set>
#include <string>
#include <string_view>

namespace platform {

enum class ConsentState;
class FrameworkStore;

class ConsentStore {
 public:
  // The consent keys the game asks for.
  static constexpr std::string_view kAdsKey = "Publicidad";
  static constexpr std::string_view kAnalyticsKey = "Analiticas";
  // Where the terms-of-service answer is kept.
  static constexpr std::string_view kTermsKey = "ConsentTermsOfService";

  // `store` is not owned and must outlive this object.
  explicit ConsentStore(FrameworkStore& store) : store_(store) {}

  ConsentState Get(std::string_view key) const;
  // Writes the state; NotAsked removes the key.
  void Set(std::string_view key, ConsentState state);
  ConsentState TermsOfService() const { return Get(kTermsKey); }
  void SetTermsOfService(ConsentState state) { Set(kTermsKey, state); }

  FrameworkStore& Store() const { return store_; }

 private:
  FrameworkStore& store_;
  mutable std::set<std::string, std::less<>> warned_;  // keys whose bad value was reported
};

}  // namespace platform
