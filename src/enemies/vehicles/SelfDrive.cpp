#include "enemies/vehicles/SelfDrive.h"

namespace rs {

void SelfDrive::start() { maxTorque = bodyTorqe; }
void SelfDrive::fixedUpdate() {}
void SelfDrive::Engine(float /*Torque*/) {}
void SelfDrive::ApplySteer() {}
void SelfDrive::UpdateMeshPos() {}
void SelfDrive::CheckNodeDistance() {}
void SelfDrive::Sensors() {}
void SelfDrive::LerpToSteerAngle() {}

}  // namespace rs
