#pragma once
// A burst of small pictures flying out from the node's centre and fading: a few dozen particles,
// each with its own direction, speed, spin-free size and tint, for `duration` seconds of game time.
// The particles are children of the node, made when the burst starts and removed when it ends.

#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace solitaire {

class ParticleBurst : public platform::Component {
 public:
  int count = 36;                    // 36     particles per burst
  float duration = 0.6f;             // 0.6    seconds a burst lasts
  float speed = 520;                 // 520    average speed in canvas units per second
  float size = 34;                   // 34     particle size in canvas units
  platform::Color tint{1, 1, 1, 1};  // white  colour of the particles (varied slightly)

  void SetPicture(platform::SpriteRef picture) { picture_ = std::move(picture); }
  const platform::SpriteRef& Picture() const { return picture_; }
  // Starts a burst on the next frame (a running one starts over).
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_ || playPending_; }
  int LiveParticles() const;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  struct Particle {
    platform::Weak<platform::Node> node;
    platform::Vec2 velocity;
  };
  double NextRandom();
  void Spawn();

  platform::SpriteRef picture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  bool playing_ = false;
  bool playPending_ = false;
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace solitaire
