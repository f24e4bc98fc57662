/*
 * Switches a hull between surfaced and submerged on a repeating timer. update counts the period
 * and schedules Action by name, and Action changes the collider, the animator flag, the drive's
 * torque and Isunderwater together.
 */
#include "enemies/vehicles/SubmrineAi.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void SubmrineAi::start() {
  // Reads bodyTorqe rather than maxTorque, so the result does not depend on whether the drive has
  // started yet.
  if (SelfDrive* drive = Drive.get()) vhiclesspeed = drive->bodyTorqe;
  // Its hull can be hit until the first dive: let it be seen up there too.
  if (Animator* anim = SubmrineAnim.get()) anim->SetBool("isattack", !Isunderwater);
}

void SubmrineAi::update() {
  time += Component::time().deltaTime();
  if (time > Dtime) {
    // Restarts when the change is scheduled, not when it happens, so the one-second delay does not
    // lengthen each period.
    time = 0.0f;
    invoke("Action", 1.0f);
  }
}

void SubmrineAi::Action() {
  SelfDrive* drive = Drive.get();
  if (Isunderwater) {
    if (BoxCollider* hull = coll.get()) hull->setEnabled(true);
    if (Animator* anim = SubmrineAnim.get()) anim->SetBool("isattack", true);
    if (drive) drive->maxTorque = kSurfacedTorque;
    Isunderwater = false;
  } else {
    if (Animator* anim = SubmrineAnim.get()) anim->SetBool("isattack", false);
    if (BoxCollider* hull = coll.get()) hull->setEnabled(false);
    if (drive) drive->maxTorque = vhiclesspeed;
    Isunderwater = true;
  }
}

}  // namespace rs
