/*
 * Decides whether consent law applies by asking the command line's choice, then the record's, and
 * last the country in the locale name. The first choice that isn't Auto ends the search, so the
 * locale name is parsed only when both are Auto. The two choices are process-wide atomics, each
 * read and written on its own, so a setter may run on another thread than the verdict.
 */
#include "platform/consent/ConsentRegion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

std::atomic<ConsentRegionOverride> commandLineChoice{ConsentRegionOverride::Auto};
std::atomic<ConsentRegionOverride> recordChoice{ConsentRegionOverride::Auto};

// The EU member states (Greece also as "EL", the EU's own code), the other EEA states (Iceland,
// Liechtenstein, Norway), the United Kingdom ("GB", also written "UK") and Switzerland. Sorted.
constexpr std::array<std::string_view, 34> kCountries = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GB", "GR", "HR", "HU",
    "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK", "UK"};

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void SetConsentRegionOverride(ConsentRegionOverride value) { commandLineChoice = value; }
ConsentRegionOverride GetConsentRegionOverride() { return commandLineChoice; }
void SetConsentRegionSetting(ConsentRegionOverride value) { recordChoice = value; }
ConsentRegionOverride GetConsentRegionSetting() { return recordChoice; }

bool ParseConsentRegionOverride(std::string_view text, ConsentRegionOverride& out) {
  if (text == "auto") {
    out = ConsentRegionOverride::Auto;
  } else if (text == "inside") {
    out = ConsentRegionOverride::Inside;
  } else if (text == "outside") {
    out = ConsentRegionOverride::Outside;
  } else {
    return false;
  }
  return true;
}

// A missing '.' or '@' gives npos, the largest value, so the minimum picks the earlier mark or
// keeps the whole name. "zh_Hans_CN.UTF-8" leaves "Hans_CN" after the first separator; the next
// one sits at index 4, so the script is skipped and "CN" remains.
std::string LocaleCountry(std::string_view locale) {
  // language[_COUNTRY][.codeset][@modifier]; some systems write language-COUNTRY.
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  const auto split = locale.find_first_of("_-");
  if (split == std::string_view::npos) return {};
  std::string_view country = locale.substr(split + 1);
  // "zh_Hans_CN" style names carry a script first.
  if (country.size() == 4) return {};
  if (const auto more = country.find_first_of("_-"); more != std::string_view::npos) {
    if (more == 4)
      country = country.substr(5);
    else
      country = country.substr(0, more);
  }
  if (country.size() != 2 || !IsAlpha(country[0]) || !IsAlpha(country[1])) return {};
  std::string out(country);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool IsConsentLawCountry(std::string_view country) {
  // The search relies on kCountries staying sorted and compares exactly, so "de" is not found; an
  // empty country isn't either, which makes a locale without one count as outside.
  return std::binary_search(kCountries.begin(), kCountries.end(), country);
}

std::string SystemLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty is passed over like an unset one.
    if (value && *value) return value;
  }
  return {};
}

bool IsConsentRegion(std::string_view localeName) {
  // The order is the precedence: with the command line Auto, the record Outside and the locale
  // "de_DE", the answer is false.
  for (ConsentRegionOverride choice : {GetConsentRegionOverride(), GetConsentRegionSetting()}) {
    if (choice == ConsentRegionOverride::Inside) return true;
    if (choice == ConsentRegionOverride::Outside) return false;
  }
  return IsConsentLawCountry(LocaleCountry(localeName));
}

bool IsConsentRegion() { return IsConsentRegion(SystemLocaleName()); }

}  // namespace platform
