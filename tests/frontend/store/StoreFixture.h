/*
 * Builds the world the store tests share. The constructor registers the extra components, sets the
 * services, then creates a menu entity holding the roster, canvas and spawner and publishes the
 * first two through their static instances. Both fakes write to one call list, so a test can check
 * the order of requests across them. Tests seed ownership with ownFirst before building a hangar,
 * then step frames and read the screens. The destructor clears the statics, which would otherwise
 * carry over into the next test.
 */
#pragma once
// The hangar, the exchange and the reward panel over a stand-in main menu: a roster and a
// canvas holder that record what the screens asked of them, a spawner with an exchange
// template, the ledger on an in-memory store, headless audio and scripted keys.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frontend/FrontendFixture.h"
#include "economy/CurrencyController.h"
#include "frontend/menu/HeliRoster.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/store/gameobj.h"
#include "frontend/store/shop_dialog.h"
#include "frontend/store/storeUI.h"
#include "frontend/store/video_rewards.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RegisterAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/prefs/EncryptedPreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rs::test {

// Records each request by name in place of acting on it. The list is borrowed and must be set
// before the first call, since the methods use it without a null check.
class FakeRoster : public HeliRoster {
 public:
  std::vector<std::string>* calls = nullptr;
  void chk() override { calls->push_back("chk"); }
  void strtcheck() override { calls->push_back("strtcheck"); }
  void hide() override { calls->push_back("hide"); }
  void startRoutine() override { calls->push_back("startRoutine"); }
};

// Records requests in the list it shares with the roster, and stands in for the menu's part in
// showing a reward.
class FakeCanvas : public MenuCanvas {
 public:
  std::vector<std::string>* calls = nullptr;
  Ref<Entity> reward_panel;
  void mainoff() override { calls->push_back("mainoff"); }
  void mainon() override { calls->push_back("mainon"); }
  void Rewardvideocallback() override {
    calls->push_back("reward");
    // The template stays inactive and reusable; only the copy is switched on, which lets its
    // component start. With no template set the request is only recorded.
    if (Entity* panel = reward_panel.get()) world().instantiate(*panel).setActive(true);
  }
};

// A key with the same bytes on every run, so the encrypted ledger needs nothing from outside the
// test.
inline BalanceKey storeTestKey() {
  std::array<unsigned char, BalanceKey::kSize> bytes{};
  bytes.fill(3);
  return BalanceKey::fromBytes(bytes);
}

// The hangar's prices: entry e of the ten aircraft.
inline constexpr std::array<int, 10> kPrices{0, 15000, 30000, 50000, 80000, 120000, 200000, 0, 0, 0};

class StoreTest : public FrontendTest {
 protected:
  StoreTest() {
    // Component types go into the registry before the menu entity and the templates below are
    // built from them.
    registerAds(registry);
    registry.add<FakeRoster>("FakeRoster");
    registry.add<FakeCanvas>("FakeCanvas");
    // These two are static and keep their values between tests in one process, so each test resets
    // them before anything opens.
    ScreenOpen::ison = false;
    ScreenSpawner::counter = 0;
    world.services().prefs = &prefs;
    world.services().audio = audio.get();
    world.services().input = &input;
    Entity& menu = world.createEntity("Main Menu");
    roster = &menu.addComponent<FakeRoster>();
    roster->calls = &calls;
    HeliRoster::instance = roster;
    canvas = &menu.addComponent<FakeCanvas>();
    canvas->calls = &calls;
    MenuCanvas::instance = canvas;
    canvas->reward_panel = &rewardPanelTemplate();
    spawner = &menu.addComponent<gameobj>();
    // What the spawner copies for the exchange; the original stays inactive in the world.
    spawner->aa = &exchangeTemplate();
  }
  ~StoreTest() override {
    HeliRoster::instance = nullptr;
    MenuCanvas::instance = nullptr;
    ScreenSpawner::instance = nullptr;
    Advertising::instance = nullptr;
    ScreenOpen::ison = false;
  }

  // What the first-start grant leaves, then helicopters 2..n bought in order.
  void ownFirst(int n) {
    // For n = 2 this writes h1 = 1, m2 = 1, h2 = 2, m3 = 2 and count = 2: the m slot is always one
    // above the helicopter's number.
    for (int k = 1; k <= n; ++k) {
      prefs.setInt("h" + std::to_string(k), k);
      prefs.setInt("m" + std::to_string(k + 1), k);
    }
    prefs.setInt("count", n);
  }

  // A hangar screen as the template lays it out: ten displays, ten selectors, six labels.
  storeUI& hangar() {
    Entity& root = world.createEntity("Store");
    storeUI& ui = root.addComponent<storeUI>();
    ui.Store = &root;
    static constexpr const char* kNames[] = {"Gazzel", "Warsong", "Bomer", "Cobra", "MI17",
                                             "Attack", "Apachi", "F16", "WW2", "Chinook"};
    // Pointers to members let one loop fill the named fields. Position is the entry number, so
    // this list, the selectors, kNames and kPrices must keep the same order.
    Ref<Entity> storeUI::*displays[] = {&storeUI::H1, &storeUI::H2, &storeUI::H3, &storeUI::H4,
                                        &storeUI::H5, &storeUI::H6, &storeUI::H7, &storeUI::F16,
                                        &storeUI::WW2, &storeUI::Chinook};
    Ref<Entity> storeUI::*selectors[] = {&storeUI::h1, &storeUI::h2, &storeUI::h3, &storeUI::h4,
                                         &storeUI::h5, &storeUI::h6, &storeUI::h7, &storeUI::f16,
                                         &storeUI::ww2, &storeUI::chinook};
    for (std::size_t e = 0; e < 10; ++e) {
      auto p = std::make_shared<Player>();
      p->assetName = kNames[e];
      // Adding the entry number makes each aircraft's stats different, so a label showing the
      // wrong aircraft fails its check: entry 1 has HP 1001, entry 2 has 1002.
      p->HP = 1000 + static_cast<int>(e);
      p->speed = 20 + static_cast<int>(e);
      p->trunrate = 50 + static_cast<int>(e);
      p->price = kPrices[e];
      p->description = std::string("about ") + kNames[e];
      // Pushed in entry order, so the index in hhh matches the display and selector set below.
      ui.hhh.push_back(p);
      ui.*displays[e] = &world.createEntity(std::string("Display ") + kNames[e], &root);
      ui.*selectors[e] = &world.createEntity(std::string("Select ") + kNames[e], &root);
    }
    // Each label gets its own child entity under the screen's root.
    auto label = [&](const char* name) {
      return Ref<Label>(&world.createEntity(name, &root).addComponent<Label>());
    };
    ui.Hname = label("Name");
    ui.HP = label("HP");
    ui.speed = label("Speed");
    ui.Trunrate = label("Turn");
    ui.Desicrption = label("Description");
    ui.price = label("Price");
    ui.Buy_button = &world.createEntity("Buy", &root).addComponent<Button>();
    return ui;
  }

  // The displays shown, by entry.
  std::vector<int> shown(const storeUI& ui) const {
    // Same order as in hangar(), or the numbers returned would name other aircraft.
    const Ref<Entity> storeUI::*displays[] = {&storeUI::H1, &storeUI::H2, &storeUI::H3,
                                              &storeUI::H4, &storeUI::H5, &storeUI::H6,
                                              &storeUI::H7, &storeUI::F16, &storeUI::WW2,
                                              &storeUI::Chinook};
    std::vector<int> out;
    for (int e = 0; e < 10; ++e) {
      // Reads the display's own flag, whatever the state of its parents.
      if ((ui.*displays[e])->activeSelf()) out.push_back(e);
    }
    return out;
  }

  // Null when no exchange is open, which tests use to check that it has closed.
  shop_dialog* exchangeUp() const { return shop_dialog::showing.get(); }

  // Holds the key down for exactly one world frame. The release is followed by another beginFrame,
  // so neither the press nor the release is still fresh input when the test runs its next frame.
  void pressBack() {
    input.beginFrame();
    input.keyDown(Key::Escape);
    frames(1);
    input.keyUp(Key::Escape);
    input.beginFrame();
  }

  // The next three depend on each other in this order: the encrypted store wraps prefs, and the
  // ledger binds to the encrypted store. Members are destroyed in reverse, so each goes before the
  // one it refers to.
  MemoryPreferences prefs;
  EncryptedPreferences balances{prefs, storeTestKey()};
  CurrencyController::StoreBinding ledger{balances};
  std::unique_ptr<AudioSystem> audio = [] {
    AudioOptions options;
    options.headless = true;
    return openAudioSystem(options);
  }();
  Input input;
  std::vector<std::string> calls;
  // Borrowed pointers to components on the menu entity, set in the constructor and not deleted
  // here.
  FakeRoster* roster = nullptr;
  FakeCanvas* canvas = nullptr;
  gameobj* spawner = nullptr;

 private:
  Entity& exchangeTemplate() {
    Entity& root = world.createEntity("Exchange");
    root.setActive(false);  // a template: never awake itself
    root.addComponent<shop_dialog>().Cash = &world.createEntity("Cash Page", &root);
    // Starts hidden, so a page seen active was opened by the request and not by the template.
    root.findChild("Cash Page")->setActive(false);
    return root;
  }
  Entity& rewardPanelTemplate() {
    Entity& root = world.createEntity("Reward Panel");
    // Deactivated before the component is added, so the template itself never draws or credits a
    // reward.
    root.setActive(false);
    root.addComponent<video_rewards>().rewardtext =
        &world.createEntity("Reward Text", &root).addComponent<Label>();
    return root;
  }
};

}  // namespace rs::test
