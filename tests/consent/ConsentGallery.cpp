// consent-gallery OUTDIR: the terms-of-service and detailed consent dialogs drawn by the headless
// renderer with the game's art over a plain table, portrait and landscape, for looking at them.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "art/ArtGenerator.h"
#include "consent/ConsentDetailsDialog.h"
#include "consent/ConsentDialog.h"
#include "consent/TermsOfServiceDialog.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentStore.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;
using namespace solitaire;

// One section of each kind: the first keeps the default type and has a key to store its switch
// under, the second is a button with a label but no action, since nobody presses it here.
std::vector<ConsentSection> Sections() {
  std::vector<ConsentSection> s(2);
  s[0].key = "Publicidad";
  s[0].title = "Ads Personalization";
  s[0].text =
      "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but "
      "they will no longer be tailored toward you.";
  s[1].type = ConsentSection::Type::Button;
  s[1].title = "Game Analytics";
  s[1].text =
      "The collected data allows us to optimize the gameplay and update the game with new enjoyable content. "
      "You can see your collected data or change your settings from the dashboard.";
  s[1].buttonLabel = "Open Analytics Dashboard";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 stands for wrong usage, while 1 is kept for pictures that could not be written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: consent-gallery OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  int failed = 0;
  // Each orientation gets its own app, so no dialog or art of the portrait pass shows up in the
  // landscape pictures.
  for (bool portrait : {true, false}) {
    App app;
    app.SetRenderer(std::make_unique<SoftwareRenderer>());
    const int w = portrait ? 1080 : 1920, h = portrait ? 1920 : 1080;
    app.GetScreen().SetSize(w, h);
    // The art is generated for the size class of this screen, so it has to be made anew for each
    // orientation.
    app.GetResources().Register<ArtCatalogue>(
        "ArtCatalogue", std::make_shared<const ArtCatalogue>(ArtGenerator::Generate(ArtSizeClass::ForScreen(w, h))));
    Node* table = app.GetWorld().CreateNode("Table");
    table->AddComponent<Canvas>();
    table->AddComponent<Image>()->SetColor({0.05f, 0.38f, 0.2f, 1});
    FrameworkStore store;
    auto consent = std::make_shared<ConsentStore>(store);
    // Runs three frames so that a dialog just opened is built and laid out before the picture is
    // taken. The name gets the orientation added: "consent-terms" becomes
    // consent-terms-portrait.png in the first pass.
    auto shot = [&](const std::string& name) {
      for (int i = 0; i < 3; ++i) app.RunFrame(20'000);
      const auto file = dir / (name + (portrait ? "-portrait.png" : "-landscape.png"));
      if (!app.GetRenderer().Screenshot(app.GetWorld(), file)) {
        std::fprintf(stderr, "could not write %s\n", file.string().c_str());
        // A failed picture is only counted, so the remaining ones are still attempted and the exit
        // code tells of the failure at the end.
        ++failed;
      }
    };
    ConsentDialog* terms =
        TermsOfServiceDialog::Show(app, consent, {"https://example.com/terms", "https://example.com/privacy"}, [] {});
    shot("consent-terms");
    // Closed before the details dialog opens, so that the second picture does not show both.
    terms->Close();
    ConsentDetailsDialog::Show(app, consent, Sections(),
                               {{"Ad Network Privacy Policy", "https://example.com/1"},
                                {"Game Privacy Policy", "https://example.com/2"},
                                {"More About Your Privacy", "https://example.com/3"}},
                               [] {});
    shot("consent-details");
  }
  return failed == 0 ? 0 : 1;
}
