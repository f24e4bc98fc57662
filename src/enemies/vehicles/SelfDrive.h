#pragma once
// The drive of a four-wheeled unit (the submarine uses it too): it follows a loop of waypoint
// nodes found by tag, steers round obstacles with five forward rays and two side rays, and
// backs up when it has been avoiding too long. Its motor torque is the knob the gunners and
// the submarine turn to stop and start the unit.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace rs {

class SelfDrive : public Component {
 public:
  Ref<Entity> TargetCar;           // the body whose wheels and position are used
  Ref<Entity> waypoint;            // root of the waypoint path (found by tag on start)
  float maxSteerAngle = 70.0f;     // degrees
  float turnSpeed = 5.0f;
  float maxTorque = 400.0f;        // applied to all four wheels each step; bodyTorqe at start
  float bodyTorqe = 10.0f;         // the unit's cruising torque
  std::string Waypoint_tag;        // tag of the waypoint path's root
  float sensorLength = 25.0f;      // forward rays; the side rays are a fifth of it
  Vec3 frontSensorPos{0.0f, 1.0f, 0.5f};
  float frontSideSensorPos = 1.2f;
  float frontSensorAngle = 20.0f;  // degrees
  float targetSteerAngle = 0.0f;
  std::vector<Ref<Entity>> nodes;  // the path's nodes, depth first
  int currentNode = 0;
  bool avoiding = false;
  bool isStuck = false;
  float countdown = 10.0f;         // avoiding seconds left before the unit counts as stuck
  Ref<WheelCollider> FR, FL, BL, BR;
  Ref<Entity> TireFL, TireFR, TireRL, TireRR;

  void start() override;
  void fixedUpdate() override;

  void Engine(float Torque);
  void ApplySteer();
  void UpdateMeshPos();
  void CheckNodeDistance();
  void Sensors();
  void LerpToSteerAngle();

  // True once start found the path and all eight wheel parts; an incomplete unit stays put.
  bool ready() const { return ready_; }

 private:
  bool findPath();
  bool findWheels();

  Ref<Rigidbody> body_;  // the car's body, which its own sensor rays look past
  bool ready_ = false;
};

}  // namespace rs
