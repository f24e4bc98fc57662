#pragma once
// A headless game on the content as shipped, for tests that play a shipped scene through the
// whole game; the class-wide state a session leaves behind is cleared for the next test.

#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "economy/Dbonus_Acast.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "player/MissionSettings.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"

namespace rs::test {

// The class-wide state a played session leaves behind (the ledger's hand-over, the mission's
// settings, target effects, the explosion count).
inline void clearSessionClassWide() {
  Dbonus_Acast::instance = nullptr;
  Dbonus_Acast::resetHandOver();
  MissionSettings::instance = nullptr;
  Enemy_Effects::instance = nullptr;
  EffectCopies::instance = nullptr;
  Explosion_destroy::count = 0;
}

class ShippedSession : public ::testing::Test {
 protected:
  ShippedSession() {
    Explosion_destroy::count = 0;
    SessionSetup setup;
    setup.headless = true;
    setup.contentDir = RS_CONTENT_DIR;
    setup.heli = 5;
    session = std::make_unique<GameSession>(setup);
  }
  ~ShippedSession() override {
    session.reset();
    clearSessionClassWide();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) session->frame().run(1.0 / 60.0);
  }
  Entity& named(const char* name) {
    Entity* e = session->world().find(name);
    EXPECT_NE(e, nullptr) << name;
    return *e;
  }

  std::unique_ptr<GameSession> session;
};

}  // namespace rs::test
