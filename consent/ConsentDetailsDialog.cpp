/*
 * Works in two passes over the sections: the first adds up the panel's height, the second places
 * the nodes at a running `top`, so both must use the same sizes and gaps. Each toggle shares one
 * bool between its flip handler and a closing step held by the dialog component. Both ways to
 * close go through ConsentDialog::Close, which runs those steps, then `onClosed`, and destroys the
 * root. A dialog removed without Close drops the steps but still calls `onClosed`.
 */
#include "consent/ConsentDetailsDialog.h"

#include <utility>

#include "consent/ConsentDialog.h"
#include "consent/ConsentToggle.h"
#include "consent/ConsentWidgets.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {

using namespace platform;

namespace {

constexpr float kPanelWidth = 980;
constexpr float kInset = 60;
constexpr float kTextSize = 38;
constexpr float kTitleSize = 48;
constexpr float kLinkHeight = 76;

// A block of the panel's width at `top` (distance from the panel's top edge) of `height`.
Node* Row(Node& panel, const std::string& name, float top, float height, float inset = kInset) {
  Node* row = panel.AddChild(name);
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  row->SetAnchoredPosition({0, -top});
  // The row is anchored to both side edges, so this is relative to the panel: 980 - 2 * 60 = 860
  // wide, the same width the text heights are measured for.
  row->SetSizeDelta({-2 * inset, height});
  return row;
}

// Must match the placing code in Show: 90 heading, 10 gap, the text, then for a button a 20 gap
// and 110 height. Text 200 high gives 300 for a toggle and 430 with a button.
float SectionHeight(const ConsentSection& s) {
  const float text = ConsentWidgets::TextHeight(s.text, kTextSize, kPanelWidth - 2 * kInset);
  return 90 + 10 + text + (s.type == ConsentSection::Type::Button ? 20 + 110 : 0);
}

}  // namespace

ConsentDialog* ConsentDetailsDialog::Show(App& app, std::shared_ptr<ConsentStore> store,
                                          std::vector<ConsentSection> sections, std::vector<ConsentLink> links,
                                          std::function<void()> onClosed) {
  using W = ConsentWidgets;
  // The holder keeps the catalogue alive while the raw pointer is passed to the builders below.
  const std::shared_ptr<const ArtCatalogue> artHolder = W::Art(app);
  const ArtCatalogue* art = artHolder.get();

  // Heading, sections with rules between, the links' heading and lines, the close button.
  float height = 130 + 30;
  // The extra 40 is the 20 before and the 20 after the rule that follows each section.
  for (const auto& s : sections) height += SectionHeight(s) + 40;
  if (!links.empty()) height += 70 + kLinkHeight * static_cast<float>(links.size()) + 30;
  height += 130 + 80;
  const Vec2 panelSize{kPanelWidth, height};

  Node* root = W::Root(app, "ConsentDetailsDialog");
  Node* panel = W::Panel(*root, art, panelSize, kTitle);
  auto* dialog = root->AddComponent<ConsentDialog>();

  float top = 130 + 30;
  int index = 0;
  for (auto& s : sections) {
    const std::string name = "Section" + std::to_string(index++);
    const float textHeight = W::TextHeight(s.text, kTextSize, kPanelWidth - 2 * kInset);
    Node* head = Row(*panel, name, top, 90);
    Node* label = head->AddChild("Label");
    label->Stretch();
    W::Label(*label, s.title, kTitleSize, W::kInk, Alignment::MiddleLeft);
    if (s.type == ConsentSection::Type::Toggle) {
      // The whole heading row is the switch's hit area: the row takes the tap, the switch shows it.
      head->AddComponent<Image>()->SetColor({1, 1, 1, 0});
      head->AddComponent<Button>();
      const ConsentState stored = store->Get(s.key);
      // A stored answer wins over the default: with defaultOn true, NotAsked shows on but No shows
      // off.
      const bool on = stored == ConsentState::NotAsked ? s.defaultOn : stored == ConsentState::Yes;
      const std::string key = s.key;
      // The switch's value outlives its nodes: the close may come when they are being removed.
      auto value = std::make_shared<bool>(on);
      ConsentToggle::Build(*head, art, on, [store, key, value](bool now) {
        *value = now;
        store->Set(key, now ? ConsentState::Yes : ConsentState::No);
      });
      head->SetName("Toggle_" + key);
      // Stores the shown value even if the switch was never flipped, so closing turns a NotAsked
      // key into an answer.
      dialog->AddClosing([store, key, value] { store->Set(key, *value ? ConsentState::Yes : ConsentState::No); });
    }
    Node* text = Row(*panel, name + "Text", top + 100, textHeight);
    W::Label(*text, s.text, kTextSize, W::kMuted, Alignment::UpperLeft);
    float bottom = top + 100 + textHeight;
    if (s.type == ConsentSection::Type::Button) {
      // 55 is half the button's height, which leaves a gap of 20 between the text and its top
      // edge.
      Button* button = W::TextButton(*panel, art, name + "Button", s.buttonLabel, 0, {0.5f, 1},
                                     {0, -(bottom + 20 + 55)}, {660, 110});
      if (s.onPress) button->AddClickListener(s.onPress);
      bottom += 20 + 110;
    }
    top = bottom + 20;
    W::Rule(*panel, -top, kInset);
    top += 20;
  }

  if (!links.empty()) {
    Node* head = Row(*panel, "LinksTitle", top, 70);
    W::Label(*head, kLinksTitle, kTitleSize, W::kInk, Alignment::MiddleLeft);
    top += 70;
    int i = 0;
    for (const auto& link : links) {
      W::Link(*panel, "Link" + std::to_string(i++), link.label, link.url, {0.5f, 1}, {0, -(top + kLinkHeight / 2)},
              {kPanelWidth - 2 * kInset, kLinkHeight}, 40);
      top += kLinkHeight;
    }
  }

  W::TextButton(*panel, art, "CloseButton", kClose, 1, {0.5f, 0}, {0, 40 + 65}, {440, 130})->AddClickListener([dialog] {
    dialog->Close();
  });
  W::CloseCross(*panel, art)->AddClickListener([dialog] { dialog->Close(); });

  // Setup fits the panel to the screen at once from `panelSize`, so the height summed above must
  // cover all that was placed.
  dialog->Setup(ConsentDialog::Kind::Details, panel, panelSize, std::move(onClosed));
  return dialog;
}

}  // namespace solitaire
