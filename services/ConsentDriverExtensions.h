#pragma once
// The headless driver's view of the consent step: the dump part "consent" with the two consent keys'
// states, the terms-of-service state, whether consent law applies and which consent dialog is open
// ("none", "terms", "details"). The dialogs' buttons are tapped with tap-text (their labels) or
// tap-node ("AcceptButton", "DeclineButton", "Close", "CloseButton", "Toggle_Publicidad").

namespace platform {
class Driver;
}  // namespace platform

namespace solitaire {

void RegisterConsentDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
