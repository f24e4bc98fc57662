#pragma once
// The end of an effect: `lifetime` seconds after it is shown, a copy from an EffectPool hides
// again (free for the pool's next Play); a copy made any other way removes itself.

#include "platform/core/Component.h"

namespace rs {

class EffectPool;

class PooledEffect : public Component {
 public:
  float lifetime = 2.0f;  // seconds of game time

  void onEnable() override;
  void update() override;

  bool pooled() const { return static_cast<bool>(pool_); }

 private:
  friend class EffectPool;

  Ref<EffectPool> pool_;
  float shown_ = 0.0f;
};

}  // namespace rs
