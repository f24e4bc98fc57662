/*
 * Describes the front end's data assets and components to a registry, tying string names to types,
 * fields and operations. registerFrontend fills in the two groups defined here first, then passes
 * the same registry on to the store, levels, menu, workshop and settings. The strings are separate
 * from the C++ identifiers, so renaming a member in code leaves its registered name unchanged.
 */
#include "frontend/RegisterFrontend.h"

#include "frontend/ClickToLoadAsync.h"
#include "frontend/GlobalEngine.h"
#include "frontend/LAD.h"
#include "frontend/LevelButtonClicker.h"
#include "frontend/LoadMainMenu.h"
#include "frontend/LoadScene.h"
#include "frontend/LookPointMarker.h"
#include "frontend/SceneKeepers.h"
#include "frontend/assets/LevelSettings.h"
#include "frontend/assets/StoreData.h"
#include "frontend/level_selection.h"
#include "frontend/store/RegisterStore.h"
#include "frontend/levels/RegisterLevels.h"
#include "frontend/menu/RegisterMenu.h"
#include "frontend/workshop/RegisterWorkshop.h"
#include "frontend/settings/RegisterSettings.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs {

namespace {

// The data assets of the store, the workshop and the level list.
void registerDataAssets(Registry& r) {
  // Of these fields only price carries a range; the others are registered without one.
  r.addAsset<Player>("Player")
      .field("Hname", &Player::Hname)
      .field("description", &Player::description)
      .field("HP", &Player::HP)
      .field("speed", &Player::speed)
      .field("trunrate", &Player::trunrate)
      .field("price", &Player::price, Within{0, kContentIntLimit})  // dollars, never negative
      .field("H_number", &Player::H_number)
      .field("buy", &Player::buy);
  r.addAsset<workshopguns>("workshopguns")
      .field("Gun_Name", &workshopguns::Gun_Name)
      .field("Range", &workshopguns::Range)
      .field("Demage_Redious", &workshopguns::Demage_Redious)
      .field("Speed", &workshopguns::Speed)
      // Prices are whole and never negative: a negative one would pay the player.
      .field("price", &workshopguns::price, Within{0, kContentIntLimit})
      .field("GNO", &workshopguns::GNO)
      .field("buy", &workshopguns::buy);
  r.addAsset<LevelSettings>("LevelSettings")
      .field("LevelUnlocked", &LevelSettings::LevelUnlocked)
      .field("LevelLocked", &LevelSettings::LevelLocked);
}

void registerRouting(Registry& r) {
  r.add<level_selection>("level_selection")
      .field("fillimage", &level_selection::fillimage)
      .field("loading", &level_selection::loading)
      .operation("levelcheck", &level_selection::levelcheck);
  // No fields are listed because its settings are static members, which belong to the class and
  // not to an instance.
  r.add<GlobalEngine>("GlobalEngine");
  // This type and the next three declare no per-instance data, so the type name is all there is to
  // register.
  r.add<LoadScene>("LoadScene");
  r.add<LoadMainMenu>("LoadMainMenu");
  r.add<DND>("DND");
  r.add<DonotDestroyOnLoad>("DonotDestroyOnLoad");
  // The async member is left out: it is runtime state that LoadLevel fills when a load begins.
  r.add<ClickToLoadAsync>("ClickToLoadAsync")
      .field("loadingBar", &ClickToLoadAsync::loadingBar)
      .field("loadingImage", &ClickToLoadAsync::loadingImage)
      .operation("ClickAsync", &ClickToLoadAsync::ClickAsync);
  // Only aa is listed; the index of the open overlay is private and starts at kNoOverlay for each
  // new instance.
  r.add<LAD>("LAD")
      .field("aa", &LAD::aa)
      .operation("LoadAddOnClick", &LAD::LoadAddOnClick)
      .operation("UnLoad", &LAD::UnLoad);
  // The hover methods are not listed as operations, since they are overrides of the PointerHandler
  // interface.
  r.add<LevelButtonClicker>("LevelButtonClicker")
      .field("loadcampaign", &LevelButtonClicker::loadcampaign)
      .field("levelname", &LevelButtonClicker::levelname)
      .field("loadlevel", &LevelButtonClicker::loadlevel)
      .field("bgnormalTex", &LevelButtonClicker::bgnormalTex)
      .field("bghoverTex", &LevelButtonClicker::bghoverTex)
      .field("btnClick", &LevelButtonClicker::btnClick)
      .operation("LoadLevel", &LevelButtonClicker::LoadLevel);
  // The hit member and the static instance stay unregistered; update fills in both while running.
  // point is registered, but the next ray that hits overwrites it.
  r.add<sceneload>("sceneload")
      .field("point", &sceneload::point)
      .field("aaa", &sceneload::aaa);
}

}  // namespace

void registerFrontend(Registry& registry) {
  registerDataAssets(registry);
  registerRouting(registry);
  registerStore(registry);
  registerLevels(registry);
  registerMenu(registry);
  registerWorkshop(registry);
  registerSettings(registry);
}

}  // namespace rs
