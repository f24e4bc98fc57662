#pragma once
// A headless world for the missile launcher and its missiles: physics, the tally, a HUD whose
// pause flag the marks obey, a main camera at the origin looking along +z, a UI system that
// lays out and records the marks, and builders for enemies, a missile template and a
// launcher at the origin facing +z.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiFixture.h"
#include "economy/Dbonus_Acast.h"
#include "economy/RegisterEconomy.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenAnchor.h"
#include "player/PlayerFixture.h"
#include "sound/LockRadio.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/guided/ML.h"
#include "weapons/guided/csGuidedCheck.h"
#include "weapons/guided/csGuidedMissile.h"
#include "weapons/guided/csGuidedSystem.h"

namespace rs::testing {

// Records the tags of the colliders that enter its trigger.
class EntryRecorder : public Component {
 public:
  std::vector<std::string> entered;
  void onTriggerEnter(Collider& other) override { entered.push_back(other.tag()); }
};

inline Registry& guidedRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEconomy(registry);
    registerWeapons(registry);
    registry.add<TestHud>("TestHud");
    registry.add<EntryRecorder>("EntryRecorder");
    return true;
  }();
  (void)filled;
  return registry;
}

class GuidedWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame

  GuidedWorld() : world(guidedRegistry()) {
    world.services().prefs = &prefs;
    world.services().physics = &physics;
    world.services().input = &input;
    world.setFixedStepper(&physics);
    input.setScreenSize(Vec2(800.0f, 600.0f));
    input.setAccelerationEmulated(false);
    ui = &world.createEntity("EventSystem").addComponent<UiSystem>();
    Entity& eye = world.createEntity("Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>().fieldOfView = 60.0f;
    tally = &world.createEntity("Tally").addComponent<Dbonus_Acast>();
    hud = &world.createEntity("Hud").addComponent<TestHud>();
    data->Megsize = 4;
    data->M_U_Speed = 50.0f;
    data->Range = 200;
    data->assetName = "Test Missile";
  }
  ~GuidedWorld() override {
    world.clear();
    // Class-wide state outlives a world: leave none behind for the next test.
    GuidedLauncher::instance = nullptr;
    LockRadio::radio = false;
    Dbonus_Acast::instance = nullptr;
    FlightHud::instance = nullptr;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.runFrame(kFrame);
      input.beginFrame();
    }
  }
  void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }

  // An enemy tagged "E" carrying the lock component and a 4-unit trigger box that records
  // what enters it.
  Entity& enemy(const std::string& name, const Vec3& at) {
    Entity& e = world.createEntity(name);
    e.setTag("E");
    e.transform().setPosition(at);
    e.addComponent<csGuidedCheck>();
    auto& box = e.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(4.0f);
    e.addComponent<EntryRecorder>();
    return e;
  }

  // A hidden missile template tagged "C": a trigger capsule along its nose on a body without
  // gravity, homing with T (csGuidedMissile or ML), bursting into "Boom" or "Splash".
  template <class T>
  Entity& missileTemplate() {
    Entity& holder = world.createEntity("Prototypes");
    holder.setActive(false);
    prototypes = &holder;
    boom = &world.createEntity("Boom", &holder);
    splash = &world.createEntity("Splash", &holder);
    Entity& m = world.createEntity("Missile", &holder);
    m.setTag("C");
    auto& body = m.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& capsule = m.addComponent<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.4f;
    capsule.height = 2.0f;
    capsule.direction = 2;
    auto& homing = m.addComponent<T>();
    homing.M_data = data;
    homing.TargetTag = {"E"};
    homing.coll = &capsule;
    homing.collredious = 3.0f;
    homing.MissileRB = &body;
    homing.ExplosionEffect = boom;
    homing.Watereffect = splash;
    return m;
  }

  // A missile of the template flying from `at` along `heading`, shown now.
  HomingMissile& launch(Entity& source, const Vec3& at, const Vec3& heading, Entity* target) {
    Entity& copy = world.instantiate(source, at, lookRotation(heading));
    copy.setActive(true);
    auto* homing = copy.getComponent<HomingMissile>();
    homing->Guided = true;
    homing->Target = target;
    return *homing;
  }

  // The launcher at the origin facing +z with two ports, a count label and a mark widget
  // in its own HUD canvas (800 x 600 units: a unit is a pixel).
  csGuidedSystem& launcher(TargettingState mode = TargettingState::Single) {
    Entity& source = missileTemplate<csGuidedMissile>();
    Entity& rack = world.createEntity("Rack");
    Entity& left = world.createEntity("Left Port", &rack);
    left.transform().setLocalPosition(Vec3(-1.0f, 0.0f, 0.0f));
    Entity& right = world.createEntity("Right Port", &rack);
    right.transform().setLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    Entity& canvas = world.createEntity("Rack HUD", &rack);
    canvas.addComponent<RectTransform>();
    canvas.addComponent<UiCanvas>().referenceResolution = Vec2(800.0f, 600.0f);
    Entity& count = world.createEntity("Count", &canvas);
    count.addComponent<RectTransform>();
    Entity& mark = world.createEntity("Lock Mark", &canvas);
    auto& rect = mark.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vec2(0.0f);
    auto& anchor = mark.addComponent<ScreenAnchor>();
    Entity& picture = world.createEntity("Picture", &mark);
    picture.addComponent<RectTransform>().fillParent();
    picture.addComponent<Image>();
    anchor.content = &picture;
    mark.setActive(false);

    auto& l = rack.addComponent<csGuidedSystem>();
    l.M_data = data;
    l.TargetTag = {"E"};
    l.TargettingType = mode;
    l.LockedObjectAngle = 10.0f;
    l.FirePort = {&left, &right};
    l.Missile = &source;
    l.MaxFireDelayTime = 0.2f;
    l.mcount_text = &count.addComponent<Label>();
    l.LockMark = &mark;
    return l;
  }

  // Every homing missile in the world, in launch order.
  std::vector<HomingMissile*> missiles() const {
    std::vector<HomingMissile*> out;
    for (Component* c : world.components()) {
      auto* m = dynamic_cast<HomingMissile*>(c);
      if (m && !m->destroyed() && m->entity().activeInHierarchy()) out.push_back(m);
    }
    return out;
  }

  // Shown copies of an effect template.
  int shownCopies(const Entity& source) const {
    int n = 0;
    std::vector<Entity*> all;
    world.allEntities(all);
    for (const Entity* e : all) {
      if (e != &source && e->name() == source.name() && e->activeInHierarchy()) ++n;
    }
    return n;
  }

  // The lock marks the GUI pass draws: rects of the mark picture's size.
  std::vector<Rect> drawnMarks(float size) {
    canvas.calls.clear();
    ui->draw(canvas);
    std::vector<Rect> out;
    for (const test::DrawCall& call : canvas.ofKind(test::DrawCall::Rect_)) {
      if (std::abs(call.rect.width - size) < 0.01f) out.push_back(call.rect);
    }
    return out;
  }

  MemoryPreferences prefs;
  PhysicsWorld physics;
  Input input;
  World world;
  test::RecordingCanvas canvas;
  UiSystem* ui = nullptr;
  Dbonus_Acast* tally = nullptr;
  TestHud* hud = nullptr;
  Entity* prototypes = nullptr;
  Entity* boom = nullptr;
  Entity* splash = nullptr;
  std::shared_ptr<Messile_Sobject> data = std::make_shared<Messile_Sobject>();
};

}  // namespace rs::testing
