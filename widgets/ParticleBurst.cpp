/*
 * Throws a ring of small images out from the node's centre, then moves and fades them frame by
 * frame. Play only marks a burst as pending; the next Update spawns it, and later ones age it
 * until Stop removes the particles. Stop clears both the pending and the playing flag, so
 * disabling the component also cancels a burst that has not spawned yet.
 */
#include "widgets/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace solitaire {

double ParticleBurst::NextRandom() {
  // Seeded from the device (repeatable under --seed); a private sequence without one.
  platform::App& app = GetApp();
  if (app.HasDevice()) return app.GetDevice().GetRandom().Value();
  // An xorshift step; the state must not be 0, or it would stay 0. Dropping 11 of the 64 bits
  // leaves 53, which a double holds exactly, so the result is at least 0 and below 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return double(state_ >> 11) / double(1ull << 53);
}

void ParticleBurst::Play() {
  // The particles are made on the next update: a burst started while its window is being switched
  // on (from an OnEnable) would otherwise get children that stay inactive.
  Stop();
  playPending_ = true;
}

void ParticleBurst::Spawn() {
  playPending_ = false;
  constexpr double TWO_PI = 6.283185307179586;
  for (int i = 0; i < count; ++i) {
    platform::Node* node = GetNode().AddChild("Particle");
    node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->SetPivot({0.5f, 0.5f});
    // The factor runs from 0.6 to 1.4, so a size of 34 gives particles of about 20 to 48 units.
    const float s = size * static_cast<float>(0.6 + 0.8 * NextRandom());
    node->SetSizeDelta({s, s});
    auto* image = node->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
    if (picture_) image->SetSprite(picture_);
    const float shade = static_cast<float>(0.85 + 0.15 * NextRandom());
    image->SetColor({tint.r * shade, tint.g * shade, tint.b * shade, tint.a});
    // Each particle gets its own sector and strays over at most 80% of it, which keeps the ring
    // even. With 36 particles, number 3 flies somewhere between 30 and 38 degrees.
    const double angle = TWO_PI * (i + NextRandom() * 0.8) / std::max(1, count);
    // From half to one and a half times the speed: 260 to 780 for 520.
    const float v = speed * static_cast<float>(0.5 + NextRandom());
    particles_.push_back({node, {static_cast<float>(std::cos(angle)) * v, static_cast<float>(std::sin(angle)) * v}});
  }
  elapsed_ = 0;
  playing_ = true;
}

void ParticleBurst::Stop() {
  for (auto& p : particles_)
    if (auto* node = p.node.Get()) {
      node->SetActive(false);
      node->Destroy();
    }
  particles_.clear();
  playing_ = false;
  playPending_ = false;
}

// Particles destroyed from elsewhere or hidden with a parent are not counted.
int ParticleBurst::LiveParticles() const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.node && p.node->ActiveInHierarchy(); }));
}

void ParticleBurst::Update() {
  if (playPending_) {
    Spawn();
    // The new particles stay at the centre for this frame; their time starts with the next one.
    return;
  }
  if (!playing_) return;
  const float dt = GetApp().GetTime().DeltaTime();
  elapsed_ += dt;
  // Checked before the division below, so a duration of 0 ends the burst and life stays under 1.
  if (elapsed_ >= duration) {
    Stop();
    return;
  }
  const float life = elapsed_ / duration;
  for (auto& p : particles_) {
    platform::Node* node = p.node.Get();
    if (!node) continue;
    p.velocity.y -= 900 * dt;  // a little gravity, so the burst falls like sparks
    node->SetAnchoredPosition(
        {node->AnchoredPosition().x + p.velocity.x * dt, node->AnchoredPosition().y + p.velocity.y * dt});
    // Fades in a straight line: 0.3 s into a burst of 0.6 s the alpha is half the tint's.
    if (auto* image = node->GetComponent<platform::Image>()) image->SetAlpha(tint.a * (1 - life));
  }
}

}  // namespace solitaire
