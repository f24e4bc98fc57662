#pragma once
// A mission at its end, built in code: the HUD, the mission settings with a radar, the
// player's helicopter with its registry, hull and launchers, the tally, and the ledger bound
// to the world's store in memory. endPanel() puts up a panel as the HUD would.

#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyController.h"
#include "economy/Dbonus_Acast.h"
#include "economy/LevelChoice.h"
#include "economy/RegisterEconomy.h"
#include "mission/Missiion_Setting.h"
#include "mission/RegisterMission.h"
#include "mission/UIGameController.h"
#include "mission/end/Mission_complete.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RegisterAds.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/ui/Label.h"
#include "player/PlayerFixture.h"
#include "weapons/Magazines.h"

namespace rs::testing {

// The missile launcher and bomb bay as the revival sees them, counting full reloads.
class RevivalLauncher : public GuidedLauncher {
 public:
  int reloads = 0;
  void start() override { instance = this; }
  void Refilling(std::int32_t) override {}
  void Data_reload() override { ++reloads; }
};
class RevivalBombBay : public BombBay {
 public:
  int reloads = 0;
  void start() override { instance = this; }
  void Refilling(std::int32_t) override {}
  void Data_reload() override { ++reloads; }
};

inline Registry& endRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEconomy(registry);
    registerAds(registry);
    registerMission(registry);
    registry.add<RevivalLauncher>("RevivalLauncher");
    registry.add<RevivalBombBay>("RevivalBombBay");
    return true;
  }();
  (void)filled;
  return registry;
}

inline BalanceKey endTestKey() {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(3);
  return BalanceKey::fromBytes(bytes);
}

class EndWorld : public PlayerWorld {
 protected:
  EndWorld() : PlayerWorld(endRegistry()) {
    world.services().audio = &audio;
    hud = &world.createEntity("Mission HUD").addComponent<UIGameController>();
    // The in-flight group: without it the HUD keeps bringing up its start panel.
    world.createEntity("Flight HUD", &hud->entity()).setTag("5");
    settings = &world.createEntity("Mission Settings").addComponent<Missiion_Setting>();
    settings->radar = &world.createEntity("Radar");
    tally = &world.createEntity("Tally").addComponent<Dbonus_Acast>();
    Entity& heli = world.createEntity("Gazzel");
    player = &heli.addComponent<GamePlayer_Selection>();
    hull = &heli.addComponent<HeleHitEffects>();
    hull->Maxhealth = 200.0f;  // full hit points, as its data would give
    player->Heli_health = hull;
    launcher = &heli.addComponent<RevivalLauncher>();
    bombs = &heli.addComponent<RevivalBombBay>();
    step();
  }
  ~EndWorld() override {
    world.clear();
    Dbonus_Acast::resetHandOver();
    LevelChoice::indexoflevel = LevelChoice::kNotChosen;
    GuidedLauncher::instance = nullptr;
    BombBay::instance = nullptr;
    Advertising::instance = nullptr;
  }

  // The settled tally of a mission: destruction bonus and ammunition cost.
  void earned(std::int32_t bonus, std::int32_t ammunition) {
    tally->Distruction_bonus = bonus;
    tally->Ammo_Cast = ammunition;
  }

  // A panel as the templates have it (the gold button hidden until the panel shows it), put
  // up as the HUD does; its start runs in the next frame.
  Mission_complete& endPanel(bool complete) {
    Entity& root = world.createEntity(complete ? "Mission Complete" : "Mission Failed");
    Mission_complete& panel = root.addComponent<Mission_complete>();
    panel.ismissioncomplete = complete;
    auto label = [&](const char* name) {
      Label& l = world.createEntity(name, &root).addComponent<Label>();
      l.text = "-";
      return Ref<Label>(&l);
    };
    panel.Kill_text = label("Bonus");
    panel.Ammo_text = label("Ammo");
    panel.Mission_text = label("Level Bonus");
    panel.Total_text = label("Total");
    panel.videobutton = &world.createEntity("Watch Video", &root);
    Entity& gold = world.createEntity("Revive", &root);
    gold.setActive(false);
    panel.goldbutton = &gold;
    return panel;
  }

  bool logged(const std::string& line) {
    for (const std::string& l : world.log().lines()) {
      if (l.find(line) != std::string::npos) return true;
    }
    return false;
  }
  float timeScale() { return world.time().timeScale(); }

  EncryptedPreferences balances{prefs, endTestKey()};
  CurrencyController::StoreBinding ledger{balances};
  UIGameController* hud = nullptr;
  Missiion_Setting* settings = nullptr;
  Dbonus_Acast* tally = nullptr;
  GamePlayer_Selection* player = nullptr;
  HeleHitEffects* hull = nullptr;
  RevivalLauncher* launcher = nullptr;
  RevivalBombBay* bombs = nullptr;
};

}  // namespace rs::testing
