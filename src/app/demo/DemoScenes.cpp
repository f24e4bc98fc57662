/*
 * Provides two small components and the code-built scenes that use them. registerDemo makes the
 * components known by name with their fields and operations, while buildCodeScene creates entities
 * directly and does not need the registry.
 */
#include "app/demo/DemoScenes.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace rs {

void Spinner::update() {
  // Scaled by the frame time to be independent of frame rate: at 90 degrees per second a 0.1 s
  // frame turns 9 degrees.
  transform().rotate(Vec3(0.0f, degreesPerSecond * time().deltaTime(), 0.0f));
}

void KeyMover::update() {
  const Input* input = services().input;
  if (!input) return;
  Vec3 move(0.0f);
  if (input->getKey(Key::Up) || input->getKey(Key::W)) move.z += 1.0f;
  if (input->getKey(Key::Down) || input->getKey(Key::S)) move.z -= 1.0f;
  if (input->getKey(Key::Right)) move.x += 1.0f;
  if (input->getKey(Key::Left)) move.x -= 1.0f;
  // Opposite keys cancel out. The sum is not normalised, so Up with Right moves about 1.41 times
  // `speed`.
  transform().translate(move * speed * time().deltaTime());
}

void registerDemo(Registry& registry) {
  registry.add<Spinner>("Spinner").field("degreesPerSecond", &Spinner::degreesPerSecond);
  registry.add<KeyMover>("KeyMover")
      .field("speed", &KeyMover::speed)
      .operation("SetSpeed", &KeyMover::SetSpeed)
      .operation("Stop", &KeyMover::Stop);
}

bool buildCodeScene(std::string_view name, World& world) {
  // A known name that adds nothing, so it succeeds instead of counting as unknown.
  if (name == "empty") return true;
  if (name != "demo") return false;
  Entity& ground = world.createEntity("Ground");
  ground.setTag("G");
  Entity& mover = world.createEntity("Mover");
  mover.setTag("Player");
  mover.transform().setPosition(Vec3(0.0f, 20.0f, 0.0f));
  mover.addComponent<KeyMover>();
  Entity& rotor = world.createEntity("Rotor", &mover);
  rotor.transform().setLocalPosition(Vec3(0.0f, 1.5f, 0.0f));
  rotor.addComponent<Spinner>().degreesPerSecond = 720.0f;
  return true;
}

}  // namespace rs
