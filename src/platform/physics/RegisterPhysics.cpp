/*
 * Fills the registry with the physics components, tying each type and its settings to text names.
 * The names are separate strings, so renaming a C++ member leaves the registered name as it was.
 * Fields point straight at members, and the simulation picks up changed values when it next reads
 * them.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"

namespace rs {

void registerPhysics(Registry& registry) {
  // isTrigger and center belong to the Collider base, yet are listed again for each shape, as each
  // type has its own entry.
  registry.add<BoxCollider>("BoxCollider")
      .field("isTrigger", &Collider::isTrigger)
      .field("center", &Collider::center)
      .field("size", &BoxCollider::size);
  registry.add<SphereCollider>("SphereCollider")
      .field("isTrigger", &Collider::isTrigger)
      .field("center", &Collider::center)
      .field("radius", &SphereCollider::radius);
  registry.add<CapsuleCollider>("CapsuleCollider")
      .field("isTrigger", &Collider::isTrigger)
      .field("center", &Collider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
  registry.add<MeshCollider>("MeshCollider")
      .field("isTrigger", &Collider::isTrigger)
      .field("center", &Collider::center)
      .field("mesh", &MeshCollider::mesh);
  // The height field is handed over by the terrain code, not read from content.
  registry.add<TerrainCollider>("TerrainCollider")
      .field("isTrigger", &Collider::isTrigger)
      .field("center", &Collider::center);
  // Mass and isKinematic are compared with the body's record at the next step, and a difference
  // rebuilds the body; drag and gravity changes are applied without a rebuild.
  registry.add<Rigidbody>("Rigidbody")
      .field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("continuous", &Rigidbody::continuous)
      .operation("Sleep", &Rigidbody::sleep)
      .operation("WakeUp", &Rigidbody::wakeUp);
  // driveWheels reads the torques and steerAngle, in degrees, on each step, and counts a negative
  // brakeTorque as zero. Suspension, friction and center are read when rebuildVehicle sets up the
  // wheels.
  registry.add<WheelCollider>("WheelCollider")
      .field("center", &WheelCollider::center)
      .field("radius", &WheelCollider::radius)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("suspensionStiffness", &WheelCollider::suspensionStiffness)
      .field("suspensionDamping", &WheelCollider::suspensionDamping)
      .field("frictionSlip", &WheelCollider::frictionSlip)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace rs
