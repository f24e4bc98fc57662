#pragma once
// A world with the render classes registered and a headless renderer as its service.

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RegisterRender.h"

namespace rs::test {

struct RenderRegistry {
  Registry registry;
  RenderRegistry() { registerRender(registry); }
};

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() { world.services().renderer = &renderer; }

  HeadlessRenderer renderer{Vec2(1280.0f, 720.0f)};
  RenderRegistry classes;
  World world{classes.registry};
};

}  // namespace rs::test
