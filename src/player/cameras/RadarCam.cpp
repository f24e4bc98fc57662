/*
 * Keeps the radar camera at a fixed world offset from the player and turns it with the player's
 * heading. The radar display is updated first, so it follows the HUD even without a player.
 */
#include "player/cameras/RadarCam.h"

#include "platform/core/Entity.h"
#include "player/FlightHud.h"
#include "player/GamePlayer_Selection.h"
#include "player/ShowEntity.h"

namespace rs {

void RadarCam::start() { Player = GamePlayer_Selection::player(); }

void RadarCam::lateUpdate() {
  const FlightHud* hud = FlightHud::instance.get();
  show(radar, !(hud && hud->ison));
  if (!Player) Player = GamePlayer_Selection::player();
  if (!Player) return;
  const Transform& player = Player->transform();
  transform().setPosition(player.position() + Offset);
  const Vec3 own = transform().eulerAngles();
  // Only yaw is copied, so the player's pitch and roll never tilt the radar view.
  transform().setEulerAngles(Vec3(own.x, player.eulerAngles().y, own.z));
}

}  // namespace rs
