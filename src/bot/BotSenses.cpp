/*
 * Turns the live world into one Sight per call, holding only what the player's screen would show.
 * The HUD and singletons are read first, because the screen, flight state, pose and escort they
 * yield decide what is looked for next: menu panels when no mission screen is up, enemies and the
 * escort when the helicopter flies. World points pass one of two filters, the view camera's
 * picture with a scenery ray, or the radar's circle. References to the gun, the radar camera and
 * the escort, and two timestamps, carry over between calls; the rest goes into the caller's Sight.
 */
#include "bot/BotSenses.h"

#include <cmath>

#include "economy/CurrencyController.h"
#include "mission/Missiion_Setting.h"
#include "mission/UIGameController.h"
#include "mission/end/Mission_complete.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/UiSystem.h"
#include "player/GamePlayer_Selection.h"
#include "player/HeleHitEffects.h"
#include "player/MissionSettings.h"
#include "player/Raycst_position.h"
#include "player/cameras/RadarCam.h"
#include "weapons/RocketSight.h"
#include "weapons/Roket.h"
#include "weapons/automatiMg.h"
#include "weapons/bombs/booming.h"
#include "weapons/guided/csGuidedSystem.h"
#include "weapons/targets/EnemySoldier.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs {

namespace {

// Caps the contacts of one frame and sizes the buffers in advance, so that filling the contact
// list does not reallocate it in mid flight.
constexpr std::size_t kMostContacts = 256;
// Scenery this much short of the enemy is the ground it stands on, not a hill in between.
constexpr float kSightSlack = 6.0f;
// Length of the rays that probe the way ahead, in world units; scenery farther off leaves
// clearAhead at its huge default.
constexpr float kLookAhead = 70.0f;

bool shown(const Ref<Entity>& e) { return e && e->activeInHierarchy(); }

// Finds the first live component of type T or derived from it. Destroyed components still in the
// list are skipped; the pointer is borrowed from the entity, so it is not to be kept past the
// frame.
template <class T>
const T* componentOf(const Entity& e) {
  for (const auto& c : e.components()) {
    if (const auto* typed = dynamic_cast<const T*>(c.get())) {
      if (!c->destroyed()) return typed;
    }
  }
  return nullptr;
}

// What the enemy's look tells: its health bar, whether it counts, whether it flies. Scenery
// that only breaks (palms) carries no bar and is no enemy to a player.
bool describe(const Entity& e, Contact& c) {
  // The first matching type decides, in the order of these three blocks. A false return drops the
  // entity from the contacts, which is how a wreck with no hit points left disappears even while
  // it keeps its tag.
  if (const auto* fx = componentOf<Enemy_Effects>(e)) {
    c.counts = fx->isKill && !fx->issupply;
    c.flying = false;
    // The guard avoids a division by zero when no full strength is set; the bar then reads empty.
    c.health = fx->fullHitPoints() > 0.0f ? fx->currentHitPoints() / fx->fullHitPoints() : 0.0f;
    return fx->currentHitPoints() > 0.0f;
  }
  if (const auto* fx = componentOf<HeliEfffects>(e)) {
    c.counts = fx->isKill;
    c.flying = true;
    c.health = fx->fullHitPoints() > 0.0f ? fx->currentHitPoints() / fx->fullHitPoints() : 0.0f;
    return fx->currentHitPoints() > 0.0f;
  }
  if (const auto* fx = componentOf<EnemySoldier>(e)) {
    c.counts = true;
    c.flying = false;
    c.health = fx->fullHitPoints() > 0.0f ? fx->currentHitPoints() / fx->fullHitPoints() : 0.0f;
    return fx->currentHitPoints() > 0.0f;
  }
  return false;
}

// Climbs to the top of the hierarchy, so that two parts of one object can be recognised as
// belonging together.
const Entity* rootOf(const Entity& e) {
  const Entity* root = &e;
  for (const Transform* t = e.transform().parent(); t; t = t->parent()) root = &t->entity();
  return root;
}

const Camera* viewCamera(const World& world) {
  const Entity* e = world.findWithTag("MainCamera");
  return e ? e->getComponent<Camera>() : nullptr;
}

}  // namespace

BotSenses::BotSenses() { tagged_.reserve(kMostContacts); }

// The radar looks straight down, so height is left out and only the ground distance counts. With
// range 100, a point 60 east and 80 north lies exactly on the rim (3600 + 6400 = 10000) and is
// still shown.
bool BotSenses::onRadar(const RadarView& radar, const Vec3& point) {
  if (!radar.shown) return false;
  const float dx = point.x - radar.centre.x;
  const float dz = point.z - radar.centre.z;
  return dx * dx + dz * dz <= radar.range * radar.range;
}

// The cheap tests on depth and picture edges come first, and the ray is cast only for points that
// pass them. Just the one point is tested, so an enemy whose origin lies outside the frame is out
// of the picture even if part of it shows.
bool BotSenses::inPicture(const Camera& camera, PhysicsWorld* physics, const Vec3& point,
                          const Entity* target) {
  const Vec3 v = camera.worldToViewportPoint(point);
  // Written as a negation so that a NaN depth is rejected along with points behind the camera.
  if (!(v.z > 0.0f) || v.z > camera.farClipPlane) return false;
  if (v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return false;
  if (!physics) return true;
  const Vec3 eye = camera.transform().position();
  const Vec3 to = point - eye;
  const float distance = glm::length(to);
  // Keeps the division that makes the ray direction from dividing by almost zero.
  if (distance < 1e-3f) return true;
  const auto hit = physics->raycastScenery(eye, to / distance, distance, kAllLayers);
  // Met nothing, or the ground it stands on, or its own walls: it is in sight.
  return !hit || hit->distance >= distance - kSightSlack ||
         (target && hit->entity && rootOf(*hit->entity) == rootOf(*target));
}

// The order matters: readHud sets the screen, position, heading and escort_ that the later steps
// use, and it clears escortSeen, which is set again only at the end here.
void BotSenses::look(const World& world, PhysicsWorld* physics, Sight& out) {
  out.contacts.clear();
  if (out.contacts.capacity() < kMostContacts) out.contacts.reserve(kMostContacts);
  readHud(world, out);
  if (out.screen == Screen::None) readMenu(world, out);
  out.clearAhead = 1e6f;
  if (out.flying && physics) {
    // What lies in front, level and a little below, as the pilot sees it coming.
    const float h = out.heading * kDegToRad;
    // The second ray drops 0.12 per unit forward, about 8 units at full length, so it meets rising
    // ground that the level ray passes over. The nearer hit wins.
    for (const float dip : {0.0f, 0.12f}) {
      const Vec3 dir = glm::normalize(Vec3(std::sin(h), -dip, std::cos(h)));
      if (const auto hit = physics->raycastScenery(out.position, dir, kLookAhead, kAllLayers)) {
        out.clearAhead = std::fmin(out.clearAhead, hit->distance);
      }
    }
  }
  if (out.flying && (out.screen == Screen::Playing || out.screen == Screen::Won)) {
    // The radar picture shows only from the cockpit; its camera looks down from above.
    const Entity* radarPicture = world.findWithTag("2");
    out.cockpitView = radarPicture && radarPicture->activeInHierarchy();
    RadarView radar;
    if (out.cockpitView) {
      if (!radarCam_) radarCam_ = world.findObjectOfType<RadarCam>();
      if (const RadarCam* cam = radarCam_.get()) {
        if (const auto* radarCamera = cam->entity().getComponent<Camera>()) {
          radar = RadarView{true, cam->transform().position(), radarCamera->orthographicSize};
        }
      }
    }
    // With no camera, enemies and the escort can still be reported through the radar.
    const Camera* camera = viewCamera(world);
    seeEnemies(world, physics, camera, radar, out);
    // The escorted unit, where the picture or the radar shows it.
    if (const Entity* unit = escort_.get(); unit && unit->activeInHierarchy()) {
      const Vec3 at = unit->transform().position();
      if ((camera && inPicture(*camera, physics, at, unit)) || onRadar(radar, at)) {
        out.escortSeen = true;
        out.escortPosition = at;
        out.escortForward = unit->transform().forward();
      }
    }
  }
}

void BotSenses::readHud(const World& world, Sight& out) {
  const Ref<UIGameController> hud = UIGameController::current();
  out.screen = Screen::None;
  out.level = 0;
  if (hud) {
    out.level = hud->level_index + 1;
    out.ceiling = static_cast<float>(hud->max);
    out.floor = static_cast<float>(hud->min);
    switch (hud->flow()) {
      case UIGameController::Flow::Start:
        out.screen = shown(hud->Start_panel) ? Screen::Briefing : Screen::None;
        break;
      case UIGameController::Flow::Countdown:
        out.screen = Screen::Countdown;
        break;
      case UIGameController::Flow::Playing:
        out.screen = Screen::Playing;
        break;
      case UIGameController::Flow::Paused:
        out.screen = Screen::Paused;
        break;
    }
    // Checked after the switch and only for Playing, so a paused game stays Paused even with the
    // button up.
    if (out.screen == Screen::Playing && shown(hud->Complete_screen_button)) {
      out.screen = Screen::Won;
    }
    out.boostFitted = shown(hud->boost);
    out.joystickScheme = shown(hud->Joystic);
    const double now = world.time().unscaledTime();
    if (out.screen == Screen::Won) wonShownAt_ = now;
    // An end screen stops time, in the frame after the one that put it up: it is looked for
    // while time stands, and just after the MISSION COMPLETE button went.
    if (world.time().timeScale() == 0.0f || now - wonShownAt_ < 3.0) {
      if (const auto* panel = world.findObjectOfType<Mission_complete>()) {
        out.screen = panel->ismissioncomplete ? Screen::EndComplete : Screen::EndFailed;
      }
    }
  }

  const Entity* heli = GamePlayer_Selection::player();
  out.flying = heli && heli->activeInHierarchy();
  if (out.flying) {
    const Transform& t = heli->transform();
    out.position = t.position();
    const Vec3 f = t.forward();
    // Forward along +x gives atan2(1, 0), a heading of 90 degrees, so turning right is positive.
    out.heading = std::atan2(f.x, f.z) * kRadToDeg;
    // A forward y of -0.5 gives 30 degrees nose down. The clamp keeps rounding just past 1 from
    // turning asin into NaN.
    out.pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, -f.y))) * kRadToDeg;
  }
  if (const HeleHitEffects* hull = HeleHitEffects::instance.get()) {
    out.hull = hull->fullHitPoints() > 0.0f
                   ? std::fmax(0.0f, hull->currentHitPoints() / hull->fullHitPoints())
                   : 0.0f;
  }
  // The ray's value is a distance downwards: at height 40 with 25 measured, the ground is at 15.
  // Without a hit the ground is taken as 100 below the helicopter.
  if (const Raycst_position* ray = Raycst_position::instance.get(); ray && ray->hit1.collider) {
    out.groundBelow = out.position.y - ray->point;
  } else {
    out.groundBelow = out.position.y - 100.0f;
  }

  out.kills = 0;
  out.killsNeeded = 0;
  out.escort = false;
  out.escortSeen = false;
  // Cleared on every call, so a unit from an earlier mission is not followed when the present
  // settings name none.
  escort_ = nullptr;
  if (const MissionSettings* settings = MissionSettings::instance.get()) {
    out.kills = settings->Enemy_Kill_Count;
    // The flag is read inverted: a cleared ShieldOn is reported as a running shield.
    out.shieldRunning = !settings->ShieldOn;
  }
  if (const Missiion_Setting* settings = Missiion_Setting::current().get()) {
    out.killsNeeded = settings->killscount;
    out.escort = settings->isothergameplayer;
    escort_ = settings->OtherGameplayer;
  }

  const RocketSight* rockets = RocketSight::instance.get();
  out.rocketLock = rockets && rockets->aim_check;
  if (const auto* pods = dynamic_cast<const Roket*>(rockets)) {
    out.rocketsReloading = pods->R && pods->Count >= static_cast<float>(pods->R->Megsize);
  }
  out.missileLocks = 0;
  out.missilesLeft = 0;
  if (const auto* rack = dynamic_cast<const csGuidedSystem*>(GuidedLauncher::instance.get())) {
    out.missilesLeft = rack->misilecount;
    for (std::size_t i = 0; i < rack->markCount(); ++i) {
      const ScreenAnchor* mark = rack->mark(i);
      if (mark && mark->entity().activeInHierarchy()) ++out.missileLocks;
    }
  }
  out.hasBombs = false;
  if (const auto* bay = dynamic_cast<const booming*>(BombBay::instance.get());
      bay && bay->entity().activeInHierarchy()) {
    out.hasBombs = true;
    out.bombsLeft = bay->M_count;
    if (const Entity* ring = bay->Aim.get()) out.bombRing = ring->transform().position();
  }
  out.gunReloading = false;
  // The world is searched only while the reference is empty and the helicopter is there; otherwise
  // the gun found earlier is used.
  if (!gun_ && out.flying) gun_ = world.findObjectOfType<automatiMg>();
  if (const automatiMg* gun = gun_.get()) {
    // The count rises with use: reaching the magazine size means the magazine is spent.
    out.gunReloading = gun->bullet && gun->b_count >= static_cast<float>(gun->bullet->Megsize);
  }

  out.repairs = CurrencyController::GetRepair();
  out.refills = CurrencyController::GetRefill();
  out.shields = CurrencyController::GetShield();
}

void BotSenses::readMenu(const World& world, Sight& out) {
  const Entity* missions = world.find("Mission Panel");
  const Entity* main = world.find("Main Panel");
  const Entity* menu = world.find("Menu Manager");
  if (!menu) return;
  if (missions) {
    out.screen = Screen::MenuMissions;
  } else if (main) {
    out.screen = Screen::MenuMain;
  } else {
    out.screen = Screen::MenuOther;
    return;
  }
  if (out.screen != Screen::MenuMissions) return;
  // Where on the screen level 1's button is, as an eye runs over the strip: a few times a
  // second, each point of a coarse grid asked what widget is drawn there.
  const double now = world.time().unscaledTime();
  // Between scans the caller's Sight keeps the last answer, so the same object has to be passed
  // each time. The negative start value lets the very first scan through at once.
  if (now - lastScan_ < 0.25 && lastScan_ >= 0.0) return;
  lastScan_ = now;
  out.firstLevelShown = false;
  const UiSystem* ui = world.findObjectOfType<UiSystem>();
  if (!ui) return;
  const Vec2 size = ui->screenSize();
  constexpr float kStep = 16.0f;
  // Sampling starts half a step in, at the cell centres. A 1280 by 720 screen takes at most 80 by
  // 45, or 3600, hit tests, which is why the scan is throttled.
  for (float y = kStep / 2.0f; y < size.y; y += kStep) {
    for (float x = kStep / 2.0f; x < size.x; x += kStep) {
      // The topmost widget may be a child of the button, such as its caption, so the parents are
      // climbed until the name matches or the root is passed.
      for (const Entity* e = ui->hitTest(Vec2(x, y)); e;) {
        if (e->name() == "Level 1") {
          out.firstLevelShown = true;
          // The hit test counts y from the top, the pointer from the bottom: on a 720 pixel
          // screen, a hit at y 8 is stored as 712.
          out.firstLevelAt = Vec2(x, size.y - y);
          return;
        }
        const Transform* up = e->transform().parent();
        e = up ? &up->entity() : nullptr;
      }
    }
  }
}

// Appends to out.contacts without clearing it; look empties the list beforehand.
void BotSenses::seeEnemies(const World& world, PhysicsWorld* physics, const Camera* camera,
                           const RadarView& radar, Sight& out) {
  for (const char* tag : {"E", "E1"}) {
    world.findAllWithTag(tag, tagged_);
    for (const Entity* e : tagged_) {
      Contact c;
      if (!describe(*e, c)) continue;
      c.id = e->serial();
      c.position = e->transform().position();
      // The picture is tried first and the radar only for what it misses, so an enemy shown by
      // both is listed once, with inView set.
      c.inView = camera && inPicture(*camera, physics, c.position, e);
      if (!c.inView && !onRadar(radar, c.position)) continue;
      // Enemies beyond the cap are dropped in the order found, not by distance.
      if (out.contacts.size() < kMostContacts) out.contacts.push_back(c);
    }
  }
}

}  // namespace rs
