#pragma once
// Whether consent law applies to this player. On desktop the verdict comes from the system locale's
// country (LC_ALL, then LC_MESSAGES, then LANG, e.g. "de_DE.UTF-8"): it applies in the EU/EEA, the UK and
// Switzerland. The app's settings record may force it, and the command line (--consent-region) wins
// over the record. The forced values are process-wide, like the locale they stand in for.

#include <string>
#include <string_view>

namespace platform {

enum class ConsentRegionOverride { Auto, Inside, Outside };

// The command line's choice; Auto hands the verdict back to the record's setting or the locale.
void SetConsentRegionOverride(ConsentRegionOverride value);
ConsentRegionOverride GetConsentRegionOverride();
// The settings record's choice; used when the command line left it Auto.
void SetConsentRegionSetting(ConsentRegionOverride value);
ConsentRegionOverride GetConsentRegionSetting();

// "auto" / "inside" / "outside" (as --consent-region takes them); false leaves `out` unchanged.
bool ParseConsentRegionOverride(std::string_view text, ConsentRegionOverride& out);

// The two upper-case letters of a locale name's country ("de_DE.UTF-8" -> "DE", "pt-BR" -> "BR");
// empty for "C", "POSIX", "" and names without a country.
std::string LocaleCountry(std::string_view locale);
// True for the countries of the EU, the EEA, the UK ("GB", also "UK") and Switzerland.
bool IsConsentLawCountry(std::string_view country);
// The locale the process runs in: the first non-empty of LC_ALL, LC_MESSAGES, LANG.
std::string SystemLocaleName();

// The verdict: the command line's override, else the record's setting, else the system locale.
bool IsConsentRegion();
// The same with the locale given, for callers (and tests) that know it.
bool IsConsentRegion(std::string_view localeName);

}  // namespace platform
