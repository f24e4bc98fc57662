/*
 * Polls the keyboard each frame: B acts once per press, W for as long as it is held, so at 60
 * frames a second the tool sinks 6 units a second.
 */
#include "weapons/bombs/boomb.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

void boomb::update() {
  const Input* input = services().input;
  if (!input) return;
  if (input->getKeyDown(Key::B)) {
    if (const Entity* bomb = Bomb.get()) {
      world().instantiate(*bomb, transform().position(), bomb->transform().rotation());
    }
  }
  if (input->getKey(Key::W)) {
    transform().setPosition(transform().position() - Vec3(0.0f, kDropPerFrame, 0.0f));
  }
}

}  // namespace rs
