/*
 * Adds a "consent" section to the headless driver's dump, filled from the app's consent manager
 * and whichever consent dialog is open at that moment.
 */
#include "services/ConsentDriverExtensions.h"

#include <string>

#include <nlohmann/json.hpp>

#include "consent/ConsentDialog.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/headless/Driver.h"
#include "services/GDPRManager.h"

namespace solitaire {

namespace {

void DumpConsent(platform::App& app, nlohmann::ordered_json& out) {
  out = nlohmann::ordered_json::object();
  auto* manager = app.Instances().Find<GDPRManager>();
  out["manager"] = manager != nullptr;
  // Without a manager these three keys are left out, so readers should test "manager" first.
  if (manager) {
    const ConsentAnswers answers = manager->Answers();
    out["Publicidad"] = answers.ads;
    out["Analiticas"] = answers.analytics;
    out["termsOfService"] = answers.termsOfService;
  }
  // With no manager to ask, the platform's own region test answers instead.
  out["applicable"] = manager ? manager->IsGDPRApplicable() : platform::IsConsentRegion();
  solitaire::ConsentDialog* dialog = solitaire::ConsentDialog::FindOpen(app);
  out["dialog"] = dialog ? std::string(solitaire::ConsentDialog::KindName(dialog->GetKind())) : std::string("none");
}

}  // namespace

void RegisterConsentDriverExtensions(platform::Driver& driver) { driver.RegisterDumpSection("consent", DumpConsent); }

}  // namespace solitaire
