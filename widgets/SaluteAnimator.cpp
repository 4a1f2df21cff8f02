/*
 * Builds a particle burst under a card and replays it in the look of a suit. AddTo makes the node
 * once and hands the burst and pictures over; each Show then sets picture and tint before playing.
 * The burst is held weakly, so a destroyed one just ends Show early, after the sound.
 */
#include "widgets/SaluteAnimator.h"

#include <string>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "settings/GameSettings.h"
#include "widgets/ParticleBurst.h"
#include "widgets/Sound.h"
#include "widgets/WindowKit.h"

namespace solitaire {

namespace {
// Red suits burst warm, black suits cool, so the suit reads even without its picture.
constexpr platform::Color SUIT_TINT[4] = {
    {1.0f, 0.45f, 0.35f, 1}, {1.0f, 0.35f, 0.45f, 1}, {0.55f, 0.85f, 1.0f, 1}, {0.75f, 0.75f, 1.0f, 1}};
}  // namespace

SaluteAnimator& SaluteAnimator::AddTo(platform::Node& card) {
  platform::Node* burstNode = card.AddChild("Salute");
  burstNode->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  burstNode->SetSizeDelta({10, 10});
  auto* burst = burstNode->AddComponent<ParticleBurst>();
  burst->count = 30;
  burst->duration = 0.6f;
  burst->speed = 380;
  burst->size = 30;
  std::array<platform::SpriteRef, 4> pictures;
  if (platform::App* app = card.GetWorld().GetApp())
    for (int s = 0; s < 4; ++s) pictures[s] = WindowKit::Picture(*app, solitaire::ArtNames::Salute(s));
  // Hidden until the first Show, which switches it on.
  burstNode->SetActive(false);
  auto* salute = card.AddComponent<SaluteAnimator>();
  salute->SetParts(burst, pictures);
  return *salute;
}

void SaluteAnimator::SetParts(ParticleBurst* suitParticle, std::array<platform::SpriteRef, 4> suitTextures) {
  suitParticle_ = suitParticle;
  suitTextures_ = std::move(suitTextures);
}

void SaluteAnimator::Show(int suit) {
  // The suit indexes both four-entry arrays below, so this check must come first.
  if (suit < 0 || suit > 3) return;
  platform::App& app = GetApp();
  if (!GameSettings::Instance(app).isEffectSet) return;
  // Sound::Instance throws when its template is not registered, so a scene without sound must skip
  // the call.
  if (app.GetResources().HasTemplate(Sound::SYSTEM_TEMPLATE)) Sound::Instance(app).CardFound();
  ParticleBurst* burst = suitParticle_.Get();
  if (!burst) return;
  burst->SetPicture(suitTextures_[suit]);
  burst->tint = SUIT_TINT[suit];
  burst->GetNode().SetActive(true);
  burst->Play();
}

}  // namespace solitaire
