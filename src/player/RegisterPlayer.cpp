/*
 * Publishes the player's types to the registry, pairing each component or asset with a name and
 * its chosen fields and operations with member pointers. registerPlayer() is the single entry
 * point: it adds the tags first, then the assets, then the components, handing the hull, the
 * alternative controllers and the cameras to three local helpers. The name strings are separate
 * from the C++ identifiers, so renaming a member does not rename its entry. State left out of the
 * chains, such as the rays' hit records, has no entry here.
 */
#include "player/RegisterPlayer.h"

#include "aircraft/FlightSystem.h"
#include "platform/core/Registry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/Controller.h"
#include "player/GamePlayer_Selection.h"
#include "player/GameTags.h"
#include "player/HeleHitEffects.h"
#include "player/HelicopterController.h"
#include "player/HelicopterSpawners.h"
#include "player/Helicopter_controller.h"
#include "player/Helicopter_data.h"
#include "player/Main_heli.h"
#include "player/PlayerController.h"
#include "player/PlayerMoveController.h"
#include "player/Raycst_position.h"
#include "player/aceloro.h"
#include "player/cameras/CamSwitch.h"
#include "player/cameras/ChaseCameras.h"
#include "player/cameras/RadarCam.h"
#include "player/cameras/ShowroomCameras.h"
#include "player/cameras/Targetcrosshr.h"
#include "player/cameras/camra.h"
#include "player/helicoptercc.h"

namespace rs {

namespace {

// Several names here are close to those of the main flight component: Helicopter_controller,
// Controller and PlayerController are separate types from HelicopterController, so check both the
// template argument and the string when editing.
void registerAlternatives(Registry& registry) {
  // All six fields also exist on HelicopterController under the same names. start() overwrites
  // euler and initAccel with the current pose and accelerometer reading, so values set earlier for
  // those two do not survive it, while the four tuning values do.
  registry.add<Helicopter_controller>("Helicopter_controller")
      .field("turnSpeed", &Helicopter_controller::turnSpeed)
      .field("maxTurnLean", &Helicopter_controller::maxTurnLean)
      .field("maxTilt", &Helicopter_controller::maxTilt)
      .field("sensitivity", &Helicopter_controller::sensitivity)
      .field("euler", &Helicopter_controller::euler)
      .field("initAccel", &Helicopter_controller::initAccel);
  registry.add<helicoptercc>("helicoptercc")
      .field("aaa", &helicoptercc::aaa)
      .field("a", &helicoptercc::a)
      .field("tilt", &helicoptercc::tilt)
      .field("max_Rotor_Force", &helicoptercc::max_Rotor_Force)
      .field("rotor_Velocity", &helicoptercc::rotor_Velocity)
      .field("max_tail_Rotor_Force", &helicoptercc::max_tail_Rotor_Force)
      .field("max_Tail_Rotor_Velocity", &helicoptercc::max_Tail_Rotor_Velocity)
      .field("tail_Rotor_Velocity", &helicoptercc::tail_Rotor_Velocity)
      .operation("paused", &helicoptercc::paused);
  // Down, Ddown, FUp and BUp are also registered by HelicopterController, as are H, par1 and the
  // two altitude limits. A member name is therefore unique only within its type and does not tell
  // the two controllers apart.
  registry.add<Controller>("Controller")
      .field("H", &Controller::H)
      .field("par1", &Controller::par1)
      .field("HelicopterModel", &Controller::HelicopterModel)
      .field("Max_Altitude", &Controller::Max_Altitude)
      .field("Min_Altitude", &Controller::Min_Altitude)
      .field("TurnTiltForce", &Controller::TurnTiltForce)
      .field("diff", &Controller::diff)
      .field("tiltforce", &Controller::tiltforce)
      .field("speed", &Controller::speed)
      .field("hMove", &Controller::hMove)
      .operation("Down", &Controller::Down)
      .operation("Ddown", &Controller::Ddown)
      .operation("FUp", &Controller::FUp)
      .operation("BUp", &Controller::BUp);
  // The component never looks up flight itself, and update() returns early while it is empty, so
  // the reference has to be supplied through this field. Active and Acceleration must both be true
  // as well.
  registry.add<PlayerController>("PlayerController")
      .field("flight", &PlayerController::flight)
      .field("Active", &PlayerController::Active)
      .field("Acceleration", &PlayerController::Acceleration)
      .field("SimpleControl", &PlayerController::SimpleControl)
      .field("AccelerationSensitivity", &PlayerController::AccelerationSensitivity);
  // It has no fields to list: its 0.5 threshold and 1.5 divisor are constants inside update().
  registry.add<PlayerMoveController>("PlayerMoveController");
  // Only the tuning values are listed. The running state, xValue, yValue and lowPassValue, is left
  // out and starts at zero. LowPassKernelWidthInSeconds is a divisor in update(), so it must not
  // be zero.
  registry.add<aceloro>("aceloro")
      .field("xValueMinMax", &aceloro::xValueMinMax)
      .field("yValueMinMax", &aceloro::yValueMinMax)
      .field("AccelerometerUpdateInterval", &aceloro::AccelerometerUpdateInterval)
      .field("LowPassKernelWidthInSeconds", &aceloro::LowPassKernelWidthInSeconds)
      .field("cameraSpeed", &aceloro::cameraSpeed);
}

void registerHull(Registry& registry) {
  // Damage per hit is never negative: a hit that healed would hide a content mistake.
  constexpr Within kDamage{0, 1e6};
  // The three damage amounts share the kDamage range, and isheli is limited to 0 to 2; the other
  // numeric fields carry no range here. TagField marks explo_tag as holding a tag name rather than
  // free text. "Controller" is a field of this component here, not the component type registered
  // under the same string.
  registry.add<HeleHitEffects>("HeleHitEffects")
      .field("Maxhealth", &HeleHitEffects::Maxhealth)
      .field("h", &HeleHitEffects::h)
      .field("R_amount", &HeleHitEffects::R_amount, kDamage)
      .field("B_amount", &HeleHitEffects::B_amount, kDamage)
      .field("C_amount", &HeleHitEffects::C_amount, kDamage)
      .field("H_Bar", &HeleHitEffects::H_Bar)
      .field("a", &HeleHitEffects::a)
      .field("Maxdata", &HeleHitEffects::Maxdata)
      .field("repairdata", &HeleHitEffects::repairdata)
      .field("IsGameplayer", &HeleHitEffects::IsGameplayer)
      .field("isbomer", &HeleHitEffects::isbomer)
      .field("isparent", &HeleHitEffects::isparent)
      .field("isdistructible", &HeleHitEffects::isdistructible)
      .field("ishealth", &HeleHitEffects::ishealth)
      .field("Bigexplo", &HeleHitEffects::Bigexplo)
      .field("distroyed_obj", &HeleHitEffects::distroyed_obj)
      .field("explo_tag", &HeleHitEffects::explo_tag, TagField{})
      .field("waterimapct", &HeleHitEffects::waterimapct)
      .field("ParentObj", &HeleHitEffects::ParentObj)
      .field("Health_percentage", &HeleHitEffects::Health_percentage)
      .field("Controller", &HeleHitEffects::Controller)
      .field("Flight", &HeleHitEffects::Flight)
      .field("Destruction", &HeleHitEffects::Destruction)
      .field("heliAI", &HeleHitEffects::heliAI)
      .field("isheli", &HeleHitEffects::isheli, Within{0, 2})
      .operation("TakeDemage", &HeleHitEffects::TakeDemage)
      .operation("Die", &HeleHitEffects::Die)
      .operation("Repair", &HeleHitEffects::Repair)
      .operation("healthdata", &HeleHitEffects::healthdata);
}

// Many of the references below are filled by the components' own start() or update(). The comments
// on each chain tell which ones are not, because those stay empty unless they are set through the
// field.
void registerCameras(Registry& registry) {
  // start() looks up target, radar, innerview, engsmook and rawimage, replacing whatever was set.
  // It does not look up radarcamra or camaaa, so both depend on these fields; left empty, the
  // radar camera and the near-plane change are skipped. Offset also comes only from here. Of the
  // three operations, only cam keeps aa in step with the view; HeliCam and main change what is
  // shown and leave aa alone.
  registry.add<camra>("camra")
      .field("target", &camra::target)
      .field("radar", &camra::radar)
      .field("radarcamra", &camra::radarcamra)
      .field("rawimage", &camra::rawimage)
      .field("innerview", &camra::innerview)
      .field("engsmook", &camra::engsmook)
      .field("aa", &camra::aa)
      .field("Offset", &camra::Offset)
      .field("camaaa", &camra::camaaa)
      .operation("cam", &camra::cam)
      .operation("HeliCam", &camra::HeliCam)
      .operation("main", &camra::main);
  // start() replaces all four entity references by tag lookup and resets a to 0, so earlier values
  // for them are lost.
  registry.add<CamSwitch>("CamSwitch")
      .field("Mcam", &CamSwitch::Mcam)
      .field("Hcam", &CamSwitch::Hcam)
      .field("HeliSubCamra", &CamSwitch::HeliSubCamra)
      .field("HeliSubCamraui", &CamSwitch::HeliSubCamraui)
      .field("a", &CamSwitch::a)
      .operation("Cam", &CamSwitch::Cam)
      .operation("HeliCam", &CamSwitch::HeliCam)
      .operation("MainCam", &CamSwitch::MainCam)
      .operation("wait", &CamSwitch::startWait);
  // Target is never looked up, and the camera stands still without it. Offset mixes meanings: x is
  // the look-ahead distance, z the distance behind, and y the height as a fraction of z.
  registry.add<CameraSmoothFollow>("CameraSmoothFollow")
      .field("Target", &CameraSmoothFollow::Target)
      .field("Offset", &CameraSmoothFollow::Offset);
  // Target may stay empty if Tag is set, since lateUpdate() then searches by that tag. The two
  // damping values are rates per second, multiplied by the frame time.
  registry.add<csCameraSmoothMove>("csCameraSmoothMove")
      .field("Target", &csCameraSmoothMove::Target)
      .field("Tag", &csCameraSmoothMove::Tag, TagField{})
      .field("Distance", &csCameraSmoothMove::Distance)
      .field("height", &csCameraSmoothMove::height)
      .field("heightDamping", &csCameraSmoothMove::heightDamping)
      .field("rotationDamping", &csCameraSmoothMove::rotationDamping);
  // start() replaces Player with the selected helicopter; Offset and the radar display come from
  // these fields.
  registry.add<RadarCam>("RadarCam")
      .field("Player", &RadarCam::Player)
      .field("Offset", &RadarCam::Offset)
      .field("radar", &RadarCam::radar);
  // start() replaces cam only when an entity tagged "0" exists; otherwise a value set here
  // remains.
  registry.add<Targetcrosshr>("Targetcrosshr").field("cam", &Targetcrosshr::cam);
  registry.add<HoriPivott>("HoriPivott")
      .field("rotationSpeed", &HoriPivott::rotationSpeed)
      .field("lerpSpeed", &HoriPivott::lerpSpeed);
  registry.add<VertPivot_Spheree>("VertPivot_Spheree")
      .field("rotationSpeed", &VertPivot_Spheree::rotationSpeed)
      .field("lerpSpeed", &VertPivot_Spheree::lerpSpeed)
      .field("minimumTilt", &VertPivot_Spheree::minimumTilt)
      .field("maximumTilt", &VertPivot_Spheree::maximumTilt);
  registry.add<camrotater>("camrotater")
      .field("target", &camrotater::target)
      .operation("seeet", &camrotater::seeet);
  registry.add<camrarotation>("camrarotation")
      .field("speed", &camrarotation::speed)
      .field("target", &camrarotation::target);
}

}  // namespace

void registerPlayer(Registry& registry) {
  // Tags go in before any component, so they are already present when the TagField fields of the
  // hull and the cameras are registered.
  for (std::string_view tag : kGameTags) registry.addTag(tag);
  // These two derive from Asset rather than Component, hence addAsset instead of add.
  registry.addAsset<Helicopter_data>("Helicopter_data")
      .field("speed", &Helicopter_data::speed)
      .field("TrunRate", &Helicopter_data::TrunRate)
      .field("Health", &Helicopter_data::Health);
  registry.addAsset<Main_heli>("Main_heli")
      .field("index", &Main_heli::index)
      .field("helies", &Main_heli::helies);

  registry.add<HelicopterController>("HelicopterController")
      .field("H", &HelicopterController::H)
      .field("par1", &HelicopterController::par1)
      .field("Max_Altitude", &HelicopterController::Max_Altitude)
      .field("Min_Altitude", &HelicopterController::Min_Altitude)
      .field("turnSpeed", &HelicopterController::turnSpeed)
      .field("maxTurnLean", &HelicopterController::maxTurnLean)
      .field("maxTilt", &HelicopterController::maxTilt)
      .field("sensitivity", &HelicopterController::sensitivity)
      .field("euler", &HelicopterController::euler)
      .field("initAccel", &HelicopterController::initAccel)
      .field("hight", &HelicopterController::hight)
      .operation("Down", &HelicopterController::Down)
      .operation("Ddown", &HelicopterController::Ddown)
      .operation("FUp", &HelicopterController::FUp)
      .operation("BUp", &HelicopterController::BUp)
      .operation("F_Move", &HelicopterController::F_Move)
      .operation("B_Move", &HelicopterController::B_Move)
      .operation("Boost", &HelicopterController::Boost)
      .operation("Recalibrate", &HelicopterController::Recalibrate);

  // start() replaces Raycast_point with the player, and the ground ray overwrites point whenever
  // it hits. The hit records and the static instance are left out.
  registry.add<Raycst_position>("Raycst_position")
      .field("point", &Raycst_position::point)
      .field("Raycast_point", &Raycst_position::Raycast_point);

  registry.add<GamePlayer_Selection>("GamePlayer_Selection")
      .field("gameplayer", &GamePlayer_Selection::gameplayer)
      .field("Heli_health", &GamePlayer_Selection::Heli_health)
      .field("h_collider", &GamePlayer_Selection::h_collider)
      .field("M1", &GamePlayer_Selection::M1)
      .field("M2", &GamePlayer_Selection::M2)
      .field("Old", &GamePlayer_Selection::Old)
      .operation("Shader_Aply", &GamePlayer_Selection::Shader_Aply)
      .operation("Repair", &GamePlayer_Selection::Repair)
      .operation("Shield_Call", &GamePlayer_Selection::Shield_Call)
      .operation("wait_call", &GamePlayer_Selection::wait_call);
  registerHull(registry);

  // player_switch and playerswitch are two types whose names differ by one underscore. Seven
  // fields match; this one adds Plyer_position and the other seenheli, so a mixed-up name would
  // still find most of its fields.
  registry.add<player_switch>("player_switch")
      .field("Gazzel", &player_switch::Gazzel)
      .field("Cobra", &player_switch::Cobra)
      .field("Attack", &player_switch::Attack)
      .field("MI17", &player_switch::MI17)
      .field("Bomer", &player_switch::Bomer)
      .field("Apachi", &player_switch::Apachi)
      .field("Warsong", &player_switch::Warsong)
      .field("Plyer_position", &player_switch::Plyer_position);
  registry.add<playerswitch>("playerswitch")
      .field("Gazzel", &playerswitch::Gazzel)
      .field("Cobra", &playerswitch::Cobra)
      .field("Attack", &playerswitch::Attack)
      .field("MI17", &playerswitch::MI17)
      .field("Bomer", &playerswitch::Bomer)
      .field("Apachi", &playerswitch::Apachi)
      .field("Warsong", &playerswitch::Warsong)
      .field("seenheli", &playerswitch::seenheli);

  registerAlternatives(registry);
  registerCameras(registry);
}

}  // namespace rs
