#pragma once
// The player's choice of language, as a settings window sees it: the languages offered (codes of the
// translation file, base first), the choice in force ("auto": the system's), and choosing one (stored
// and shown at once). The localization service claims this place (InstanceRegistry::ClaimAs), so a
// window finds it by this interface alone.

#include <string>
#include <vector>

namespace platform {

class LanguageChoice {
 public:
  virtual ~LanguageChoice() = default;
  virtual std::vector<std::string> OfferedLanguages() const = 0;
  virtual std::string ChosenLanguage() const = 0;
  virtual void ChooseLanguage(const std::string& language) = 0;
};

}  // namespace platform
