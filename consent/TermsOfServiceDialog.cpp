/*
 * Lays out the terms dialog from the shared widgets and ties its buttons to the consent store.
 * Accept leads to one handler, while Not Now and the close cross share the other; each records its
 * answer first and then closes the dialog, so the closed callback can read the stored state. Only
 * these handlers write to the store, so showing the dialog records nothing.
 */
#include "consent/TermsOfServiceDialog.h"

#include <utility>

#include "consent/ConsentDialog.h"
#include "consent/ConsentWidgets.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace solitaire {

using namespace platform;

namespace {
constexpr Vec2 kPanelSize{960, 1010};
}  // namespace

ConsentDialog* TermsOfServiceDialog::Show(App& app, std::shared_ptr<ConsentStore> store,
                                          const TermsOfServiceLinks& links, std::function<void()> onClosed) {
  using W = ConsentWidgets;
  // Holds the catalogue for as long as the raw pointer below is in use.
  const std::shared_ptr<const ArtCatalogue> artHolder = W::Art(app);
  const ArtCatalogue* art = artHolder.get();
  Node* root = W::Root(app, "ConsentTermsDialog");
  Node* panel = W::Panel(*root, art, kPanelSize, kTitle);
  auto* dialog = root->AddComponent<ConsentDialog>();

  // The text box spans 160 to 580 below the panel's top, between the 130 high heading and the rule
  // at 605.
  Node* body = W::Box(*panel, "Text", {0.5f, 1}, {0, -160 - 210}, {kPanelSize.x - 120, 420});
  W::Label(*body, kText, 40, W::kInk, Alignment::MiddleCenter);

  W::Rule(*panel, -605, 60);
  W::Link(*panel, "TermsLink", kTermsLink, links.termsOfService, {0.5f, 1}, {-215, -675}, {400, 132});
  W::Link(*panel, "PrivacyLink", kPrivacyLink, links.privacyPolicy, {0.5f, 1}, {215, -675}, {400, 132});
  W::Rule(*panel, -745, 60);

  // Closing without accepting: the answer No is recorded and the dialog goes.
  auto decline = [dialog, store] {
    // The first answer stands: without this check, a tap on the cross after Accept could turn Yes
    // into No.
    if (dialog->IsClosed()) return;
    store->SetTermsOfService(ConsentState::No);
    dialog->Close();
  };
  auto accept = [dialog, store] {
    if (dialog->IsClosed()) return;
    store->SetTermsOfService(ConsentState::Yes);
    dialog->Close();
  };
  W::TextButton(*panel, art, "DeclineButton", kDecline, 0, {0.5f, 0}, {-230, 120}, {420, 130})
      ->AddClickListener(decline);
  W::TextButton(*panel, art, "AcceptButton", kAccept, 1, {0.5f, 0}, {230, 120}, {420, 130})->AddClickListener(accept);
  W::CloseCross(*panel, art)->AddClickListener(decline);

  dialog->Setup(ConsentDialog::Kind::TermsOfService, panel, kPanelSize, std::move(onClosed));
  return dialog;
}

}  // namespace solitaire
