#pragma once
// Fire and smoke on a wreck. The wreck is hidden until its unit dies; when it is shown the
// fire and the smoke start, the fire burns `duration` seconds and goes out, and the smoke
// thins over `fade` seconds more and stops. The flames and smoke plumes are either children
// of the wreck (they come with every copy of the unit) or templates, copied once under the
// wreck the first time it burns.

#include <vector>

#include "platform/core/Component.h"

namespace rs {

class ParticleSystem;
class AudioSource;

class WreckFire : public Component {
 public:
  std::vector<Ref<Entity>> fire;
  std::vector<Ref<Entity>> smoke;
  float duration = 25.0f;  // seconds the fire burns
  float fade = 10.0f;      // seconds the smoke takes to thin out after it

  void onEnable() override;
  void update() override;

  bool burning() const { return elapsed_ < duration; }
  bool smoking() const { return elapsed_ < duration + fade; }

 private:
  struct Part {
    Ref<ParticleSystem> particles;
    float baseRate = 0.0f;
  };
  void gather(std::vector<Ref<Entity>>& parts, std::vector<Part>& out);
  void setRates(std::vector<Part>& parts, float share);
  static void stop(std::vector<Part>& parts);

  std::vector<Part> fire_;
  std::vector<Part> smoke_;
  std::vector<Ref<AudioSource>> sounds_;
  float elapsed_ = 0.0f;
  bool gathered_ = false;
  bool fireOut_ = false;
  bool out_ = false;
};

}  // namespace rs
