#pragma once
// What the bot knows of the game: only what a player sees on the screen. Its own
// helicopter's place and heading, the HUD (hull bar, ammunition counts, kills, which panel is
// up, the rocket crosshair's lock and the missile lock marks), the radar picture's contacts
// while the radar is shown, and the enemies inside the view camera's picture that no ground
// or building hides. Everything here reads the world; nothing writes it.

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Camera;
class UiSystem;
class RadarCam;
class automatiMg;
class Entity;
class PhysicsWorld;
class World;

// One enemy as the player sees it.
struct Contact {
  std::uint64_t id = 0;  // tells the same enemy apart from frame to frame
  Vec3 position{0.0f};
  float health = 1.0f;  // its health bar, 0..1
  bool counts = true;   // a target that counts a kill (it carries a health bar)
  bool flying = false;  // a helicopter or an aircraft
  bool inView = false;  // in the picture this frame (else only on the radar)
};

// Which screen is up.
enum class Screen : std::uint8_t {
  None,      // neither a mission nor the main menu (loading)
  Briefing,  // the start panel with its START button
  Countdown,
  Playing,
  Paused,
  Won,           // the MISSION COMPLETE button is up over the flight
  EndComplete,   // the end screen of a won mission
  EndFailed,     // the end screen of a lost one
  MenuMain,      // the main menu's main panel
  MenuMissions,  // its mission panel with the level strip
  MenuOther,     // another panel or screen over the main menu
};

struct Sight {
  Screen screen = Screen::None;
  int level = 0;        // 1-based, from the HUD; 0 outside a level
  bool flying = false;  // the own helicopter is there
  Vec3 position{0.0f};
  float heading = 0.0f;   // degrees, 0 along +z, positive to the right
  float pitch = 0.0f;     // degrees, positive nose down
  float hull = 1.0f;      // the hull bar, 0..1
  float ceiling = 60.0f;  // the level's height limits
  float floor = 20.0f;
  float groundBelow = 0.0f;  // height of what is under the helicopter (the ground ray)
  float clearAhead = 1e6f;   // how far the way ahead is free of ground and buildings
  int kills = 0;
  int killsNeeded = 0;
  bool escort = false;      // an escort mission
  bool escortSeen = false;  // the escorted unit is in the picture or on the radar
  Vec3 escortPosition{0.0f};
  Vec3 escortForward{0.0f, 0.0f, 1.0f};
  bool rocketLock = false;  // the crosshair rests on an enemy in reach
  int missileLocks = 0;     // lock marks shown
  int missilesLeft = 0;     // the missile button's count
  bool hasBombs = false;
  int bombsLeft = 0;
  Vec3 bombRing{0.0f};        // where the next bomb falls
  bool gunReloading = false;  // the gun's bar refills
  bool rocketsReloading = false;
  bool boostFitted = false;  // the boost button is shown
  bool joystickScheme = false;  // the on-screen joystick is shown, not the tilt buttons
  bool cockpitView = false;  // the radar picture is up
  int repairs = 0;           // the supply buttons' counts
  int refills = 0;
  int shields = 0;
  bool shieldRunning = false;
  bool firstLevelShown = false;   // the mission panel shows level 1's button, at:
  Vec2 firstLevelAt{0.0f};        // pixels from the bottom left, as the pointer reads them
  std::vector<Contact> contacts;  // what is in sight or on the radar this frame
};

// The radar picture: a ring round its camera's place, as wide as the camera's half height;
// nothing while the picture is not shown.
struct RadarView {
  bool shown = false;
  Vec3 centre{0.0f};
  float range = 0.0f;
};

class BotSenses {
 public:
  BotSenses();
  // Fills `out` from what the screen shows now. `physics` answers the line-of-sight
  // questions (null: nothing in the picture is hidden).
  void look(const World& world, PhysicsWorld* physics, Sight& out);

  // The enemies the picture of `camera` (null: none) and the radar show, into out.contacts.
  void seeEnemies(const World& world, PhysicsWorld* physics, const Camera* camera,
                  const RadarView& radar, Sight& out);
  // Whether `target` (at `point`) is in the camera's picture, within its draw distance, with
  // no ground or building between.
  static bool inPicture(const Camera& camera, PhysicsWorld* physics, const Vec3& point,
                        const Entity* target);
  static bool onRadar(const RadarView& radar, const Vec3& point);

 private:
  void readHud(const World& world, Sight& out);
  void readMenu(const World& world, Sight& out);

  std::vector<Entity*> tagged_;
  // Found once per mission, looked up again when gone.
  Ref<automatiMg> gun_;
  Ref<RadarCam> radarCam_;
  Ref<Entity> escort_;
  double lastScan_ = -1.0;
  double wonShownAt_ = -100.0;
};

}  // namespace rs
