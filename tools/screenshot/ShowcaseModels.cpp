/*
 * Builds two models out of coloured primitives, each part given as shape, colour, position,
 * rotation in degrees and scale. Both face +z, which is what a yaw of 0 shows. Each call allocates
 * a new model, so callers wanting to share one must keep the pointer.
 */
#include "screenshot/ShowcaseModels.h"

#include "platform/render/Model.h"

namespace rs {

std::shared_ptr<Model> makeHelicopterModel() {
  auto m = std::make_shared<Model>();
  m->assetName = "ShowcaseHelicopter";
  const Color olive{0.33f, 0.4f, 0.22f, 1.0f};
  const Color dark{0.15f, 0.16f, 0.14f, 1.0f};
  const Color glass{0.35f, 0.7f, 0.85f, 1.0f};
  // Turned 90 degrees about x so that the long y axis lies along z, as for the tail boom and the
  // tank's barrel.
  m->addPart({Shape::Capsule, olive, Vec3(0, 0, 0), Vec3(90, 0, 0), Vec3(1.6f, 2.2f, 1.6f)});
  m->addPart({Shape::Sphere, glass, Vec3(0, 0.25f, 1.9f), Vec3(0), Vec3(1.2f, 1.0f, 1.3f)});
  m->addPart({Shape::Cylinder, olive, Vec3(0, 0.35f, -3.6f), Vec3(90, 0, 0), Vec3(0.45f, 3.5f, 0.45f)});
  m->addPart({Shape::Wedge, olive, Vec3(0, 1.0f, -5.2f), Vec3(0), Vec3(0.15f, 1.4f, 0.9f)});
  // Two bars through the same centre at 20 and 110 degrees, a right angle apart, make a
  // four-bladed rotor.
  m->addPart({Shape::Box, dark, Vec3(0, 1.35f, 0), Vec3(0, 20, 0), Vec3(10.0f, 0.06f, 0.35f)});
  m->addPart({Shape::Box, dark, Vec3(0, 1.35f, 0), Vec3(0, 110, 0), Vec3(10.0f, 0.06f, 0.35f)});
  m->addPart({Shape::Cylinder, dark, Vec3(0, 1.1f, 0), Vec3(0), Vec3(0.3f, 0.5f, 0.3f)});
  m->addPart({Shape::Box, dark, Vec3(-0.8f, -1.1f, 0), Vec3(0), Vec3(0.12f, 0.12f, 3.0f)});
  m->addPart({Shape::Box, dark, Vec3(0.8f, -1.1f, 0), Vec3(0), Vec3(0.12f, 0.12f, 3.0f)});
  m->addPart({Shape::Cone, dark, Vec3(1.3f, -0.2f, 0.6f), Vec3(90, 0, 0), Vec3(0.35f, 1.4f, 0.35f)});
  m->addPart({Shape::Cone, dark, Vec3(-1.3f, -0.2f, 0.6f), Vec3(90, 0, 0), Vec3(0.35f, 1.4f, 0.35f)});
  return m;
}

std::shared_ptr<Model> makeTankModel() {
  auto m = std::make_shared<Model>();
  m->assetName = "ShowcaseTank";
  const Color sand{0.72f, 0.62f, 0.4f, 1.0f};
  const Color dark{0.2f, 0.2f, 0.18f, 1.0f};
  m->addPart({Shape::Box, sand, Vec3(0, 0.7f, 0), Vec3(0), Vec3(3.2f, 1.0f, 5.5f)});
  // Centred at half its 0.9 height, so the underside sits at y = 0 and the tank can be placed
  // directly at ground height.
  m->addPart({Shape::Box, dark, Vec3(-1.8f, 0.45f, 0), Vec3(0), Vec3(0.7f, 0.9f, 5.8f)});
  m->addPart({Shape::Box, dark, Vec3(1.8f, 0.45f, 0), Vec3(0), Vec3(0.7f, 0.9f, 5.8f)});
  m->addPart({Shape::Cylinder, sand, Vec3(0, 1.5f, -0.3f), Vec3(0), Vec3(2.2f, 0.7f, 2.2f)});
  m->addPart({Shape::Cylinder, dark, Vec3(0, 1.55f, 2.2f), Vec3(90, 0, 0), Vec3(0.25f, 3.2f, 0.25f)});
  return m;
}

}  // namespace rs
