#pragma once
// A mission as the mission settings see it: the HUD with its mission-complete button, a
// failure panel to copy and the message label; the player's helicopter with its registry and
// hull; the ledger on an in-memory store; small launchers standing in for the real ones; and
// the mission settings with their three supply buttons and counts.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "economy/CurrencyController.h"
#include "enemies/WaveCounter.h"
#include "enemies/vehicles/PatrolMoveController.h"
#include "mission/Missiion_Setting.h"
#include "mission/UIGameController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "weapons/Magazines.h"
#include "weapons/RegisterWeapons.h"

namespace rs::testing {

// A missile launcher with a magazine, counting what was fired since the last full reload.
class TestLauncher : public GuidedLauncher {
 public:
  std::int32_t magazine = 4;
  std::int32_t loaded = 4;
  int fullReloads = 0;
  void start() override { instance = this; }
  void fire() {
    --loaded;
    ++m_count;
  }
  void Refilling(std::int32_t amount) override {
    loaded = std::min(magazine, loaded + amount);
    m_count = std::max(0, m_count - amount);
  }
  void Data_reload() override {
    loaded = magazine;
    m_count = 0;
    ++fullReloads;
  }
};

class TestBombBay : public BombBay {
 public:
  std::int32_t magazine = 4;
  std::int32_t loaded = 4;
  int fullReloads = 0;
  void start() override { instance = this; }
  void drop() {
    --loaded;
    ++Mcount;
  }
  void Refilling(std::int32_t amount) override {
    loaded = std::min(magazine, loaded + amount);
    Mcount = std::max(0, Mcount - amount);
  }
  void Data_reload() override {
    loaded = magazine;
    Mcount = 0;
    ++fullReloads;
  }
};

// A static spawner's wave counter, as the settings on its entity stop it.
class TestWaves : public WaveCounter {};

inline Registry& settingsRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerWeapons(registry);
    registerMission(registry);
    registry.add<TestLauncher>("TestLauncher");
    registry.add<TestBombBay>("TestBombBay");
    registry.add<TestWaves>("TestWaves");
    registry.add<PatrolMoveController>("PatrolMoveController");
    return true;
  }();
  (void)filled;
  return registry;
}

inline BalanceKey settingsTestKey() {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(3);
  return BalanceKey::fromBytes(bytes);
}

class MissionRig : public PlayerWorld {
 protected:
  explicit MissionRig(int vouchers = 2) : PlayerWorld(settingsRegistry()) {
    CurrencyController::SetRefill(vouchers);
    CurrencyController::SetRepair(vouchers);
    CurrencyController::SetShield(vouchers);
    CurrencyController::SetBalance(0);
    CurrencyController::SetCash(0);
    buildHud();
  }
  ~MissionRig() override {
    world.clear();
    GuidedLauncher::instance = nullptr;
    BombBay::instance = nullptr;
  }

  void buildHud() {
    Entity& root = world.createEntity("Mission HUD");
    hud = &root.addComponent<UIGameController>();
    Entity& complete = world.createEntity("Complete Button", &root);
    complete.setActive(false);
    hud->Complete_screen_button = &complete;
    Entity& failed = world.createEntity("Failed Panel");
    failed.setActive(false);  // a prototype: only its copies show
    hud->Mission_fail_panel = &failed;
    Entity& message = world.createEntity("Message", &root);
    hud->mesg = &message.addComponent<Label>();
    message.setActive(false);
  }

  // The player's helicopter with a hull of 100 points, registered.
  Entity& spawnPlayer() {
    data->Health = 100.0f;
    Entity& root = world.createEntity("Player");
    root.setTag("P");
    root.addComponent<Rigidbody>().isKinematic = true;
    BoxCollider& box = world.createEntity("Hull", &root).addComponent<BoxCollider>();
    hull = &root.addComponent<HeleHitEffects>();
    hull->h = data;
    player = &root.addComponent<GamePlayer_Selection>();
    player->Heli_health = hull;
    player->h_collider = &box;
    return root;
  }

  // The mission settings with their buttons and count labels; `kills` to win.
  Missiion_Setting& placeSettings(int kills) {
    Entity& root = world.createEntity("Mission Settings");
    settings = &root.addComponent<Missiion_Setting>();
    settings->killscount = kills;
    auto button = [&](const char* name) {
      return &world.createEntity(name, &root).addComponent<Button>();
    };
    auto label = [&](const char* name) {
      return &world.createEntity(name, &root).addComponent<Label>();
    };
    settings->Refill = button("Refill");
    settings->Repair = button("Repair");
    settings->Shield = button("Shield");
    settings->Refill_Count = label("Refill Count");
    settings->Repair_Count = label("Repair Count");
    settings->Shield_Count = label("Shield Count");
    return *settings;
  }

  // A whole mission: HUD, player, settings for `kills`, started.
  void startMission(int kills) {
    spawnPlayer();
    placeSettings(kills);
    step();
  }

  TestLauncher& missiles() {
    auto& launcher = world.createEntity("Missiles").addComponent<TestLauncher>();
    step();
    return launcher;
  }
  TestBombBay& bombs() {
    auto& bay = world.createEntity("Bombs").addComponent<TestBombBay>();
    step();
    return bay;
  }

  bool completeShown() const { return hud->Complete_screen_button->activeSelf(); }
  int failurePanels() const {
    std::vector<Entity*> all;
    world.allEntities(all);
    int n = 0;
    for (Entity* e : all) {
      n += e->name() == "Failed Panel" && e != hud->Mission_fail_panel.get() ? 1 : 0;
    }
    return n;
  }

  MemoryPreferences plainStore;
  EncryptedPreferences balances{plainStore, settingsTestKey(), [](std::string_view) {}};
  CurrencyController::StoreBinding binding{balances};
  std::shared_ptr<Helicopter_data> data = std::make_shared<Helicopter_data>();
  UIGameController* hud = nullptr;
  HeleHitEffects* hull = nullptr;
  GamePlayer_Selection* player = nullptr;
  Missiion_Setting* settings = nullptr;
};

}  // namespace rs::testing
