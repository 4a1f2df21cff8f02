/*
 * Finds or builds the app's single sound player and routes each game event to a clip. Instance
 * looks in the app's instances first and instantiates the template only when no player is there.
 * Each event method checks SoundOn before it reads the clip settings, then plays through the one
 * SoundSource, held weakly.
 */
#include "widgets/Sound.h"

#include "platform/device/Device.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "settings/GameSettings.h"
#include "settings/RecordLoader.h"
#include "widgets/SoundLocator.h"

namespace solitaire {

void Sound::RegisterTemplate(platform::Resources& resources) {
  // The source is added before the Sound, so SetSource has a component to point at.
  resources.RegisterTemplate(std::string(SYSTEM_TEMPLATE), [](platform::World& world, platform::Node* parent) {
    platform::Node* system =
        parent ? parent->AddChild(std::string(SYSTEM_TEMPLATE)) : world.CreateNode(std::string(SYSTEM_TEMPLATE));
    platform::Node* fx = system->AddChild(std::string(SOURCE_NODE));
    fx->AddComponent<SoundSource>();
    system->AddComponent<SoundLocator>();
    system->AddComponent<Sound>()->SetSource(fx->GetComponent<SoundSource>());
    return system;
  });
}

Sound& Sound::Instance() { return Instance(RecordApp()); }

Sound& Sound::Instance(platform::App& app) {
  if (Sound* player = app.Instances().Find<Sound>()) return *player;
  platform::Node* system = app.GetResources().Instantiate(SYSTEM_TEMPLATE, app.GetWorld());
  Sound* player = system ? system->GetComponent<Sound>() : nullptr;
  if (!player) {
    // A system built without a player is removed before the throw, so no stray node stays in the
    // world.
    if (system) system->Destroy();
    throw std::logic_error(ASSET_MISSING_MESSAGE);
  }
  system->SetName(std::string(SYSTEM_TEMPLATE));
  platform::Node* fx = system->FindDescendant(SOURCE_NODE);
  // Looked up again by node name, so the player is wired to its source even if the template did
  // not do it.
  player->SetSource(fx ? fx->GetComponent<SoundSource>() : nullptr);
  app.Instances().Claim(player);
  return *player;
}

void Sound::Awake() {
  // The claim fails when another player holds the place, and this whole component then goes.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void Sound::OnDestroy() { GetApp().Instances().Release(this); }

const SoundSettings& Sound::Clips() const { return SoundSettings::Instance(GetApp()); }

// Both switches must be on; either one alone silences the clip.
bool Sound::SoundOn() const { return soundsSwitch_ && GameSettings::Instance(GetApp()).isSoundSet; }

void Sound::Play(SoundSettings::Clip clip) {
  // A missing source or an unset clip is passed over silently.
  if (SoundSource* source = sound.Get(); source && clip) source->Play(*clip);
}

void Sound::PlayRandom(const std::vector<SoundSettings::Clip>& list) {
  if (list.empty()) return;
  if (!random) {
    platform::App& app = GetApp();
    // Without a device the seed is the constant 1, so the draws repeat from run to run.
    random.emplace(app.HasDevice() ? app.GetDevice().GetRandom().DeriveSeed() : 1);
  }
  // A list of three clips draws index 0, 1 or 2; the empty list has already returned.
  Play(list[static_cast<std::size_t>(random->Range(0, static_cast<int>(list.size())))]);
}

void Sound::Up() {
  if (SoundOn()) PlayRandom(Clips().up);
}
void Sound::Down() {
  if (SoundOn()) PlayRandom(Clips().down);
}
void Sound::Win() {
  if (SoundOn()) PlayRandom(Clips().win);
}
void Sound::Claps() {
  if (SoundOn()) PlayRandom(Clips().claps);
}
void Sound::TouchCard() {
  if (SoundOn()) Play(Clips().touchCard);
}
void Sound::MissCard() {
  if (SoundOn()) Play(Clips().missCard);
}
void Sound::CardFound() {
  if (SoundOn()) Play(Clips().destroyKCard);
}
void Sound::HintCard() {
  if (SoundOn()) Play(Clips().hintCard);
}
void Sound::UndoCard() {
  if (SoundOn()) Play(Clips().undoCard);
}
void Sound::StartNew() {
  if (SoundOn()) Play(Clips().startNew);
}
void Sound::ButtonClick() {
  if (SoundOn()) Play(Clips().buttonClick);
}

}  // namespace solitaire
