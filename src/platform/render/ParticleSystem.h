#pragma once
// Billboard particles for muzzle flashes, explosions, smoke and splashes: a burst when played
// and/or a steady rate, sent out in a cone around the entity's forward axis, with colour and
// size blended from start to end over each particle's life. The pool is sized once
// (maxParticles), so playing and emitting never allocate.
//
// Particles take their own random numbers, so effects never shift the game's random stream.

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Drawable.h"

namespace rs {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float sizeScale = 1.0f;
};

class ParticleSystem : public Drawable {
 public:
  float duration = 1.0f;         // seconds of emission per cycle
  bool looping = false;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float lifetimeVariation = 0.3f;  // 0..1: share of the lifetime that is random
  float startSpeed = 5.0f;
  float speedVariation = 0.3f;
  float startSize = 1.0f;
  float endSize = 2.0f;
  float sizeVariation = 0.2f;
  Color startColor{1.0f, 0.85f, 0.4f, 1.0f};
  Color endColor{0.3f, 0.3f, 0.3f, 0.0f};
  float rateOverTime = 0.0f;     // particles per second while emitting
  int burstCount = 20;           // particles sent at the start of each cycle
  int maxParticles = 100;
  float gravityModifier = 0.0f;  // times 9.81 m/s^2 downward
  float drag = 0.0f;             // share of speed lost per second
  float spread = 30.0f;          // half angle of the emission cone in degrees; 180 = all round
  float shapeRadius = 0.0f;      // particles start inside this sphere
  bool additive = true;          // glowing fire; off for smoke
  bool worldSpace = true;        // particles stay behind when the emitter moves
  bool unscaledTime = false;     // runs on while the game is paused (a death's explosion)

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  void Play();
  void Stop();   // stops emitting; live particles finish their lives
  void Clear();  // removes live particles
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || count_ > 0; }
  std::size_t particleCount() const { return count_; }
  const Particle& particle(std::size_t i) const { return particles_[i]; }
  // Colour and size of a live particle at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  // Advances the simulation by dt seconds (update does this with the frame time).
  void simulate(float dt);

  DrawableKind kind() const override { return DrawableKind::Particles; }

 private:
  void reservePool();
  float random01();

  std::vector<Particle> particles_;
  std::size_t count_ = 0;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool playing_ = false;
  bool burstDone_ = false;
  std::uint64_t rng_ = 0;
};

}  // namespace rs
