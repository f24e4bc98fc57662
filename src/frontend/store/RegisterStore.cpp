/*
 * Ties text names to the fields and operations of the store screen, the screen spawner, the cash
 * dialog and the video reward panel. Data that fills a field or calls an operation has to use the
 * exact strings given here, so renaming a C++ member is harmless while its string stays the same,
 * but changing a string breaks whatever refers to it.
 */
#include "frontend/store/RegisterStore.h"

#include "frontend/store/gameobj.h"
#include "frontend/store/shop_dialog.h"
#include "frontend/store/storeUI.h"
#include "frontend/store/video_rewards.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/Main_heli.h"

namespace rs {

void registerStore(Registry& r) {
  // Names differ by case alone in places: "H1" and "h1", "F16" and "f16", or "Chinook" and
  // "chinook" are separate fields, so a slip in case binds the wrong one. The limit on hhh uses
  // storeUI's own kAircraft constant, which keeps the two in step.
  r.add<storeUI>("storeUI")
      .field("hhh", &storeUI::hhh, MaxItems{storeUI::kAircraft})
      .field("Hname", &storeUI::Hname)
      .field("speed", &storeUI::speed)
      .field("HP", &storeUI::HP)
      .field("Trunrate", &storeUI::Trunrate)
      .field("Desicrption", &storeUI::Desicrption)
      .field("price", &storeUI::price)
      .field("H1", &storeUI::H1)
      .field("H2", &storeUI::H2)
      .field("H3", &storeUI::H3)
      .field("H4", &storeUI::H4)
      .field("H5", &storeUI::H5)
      .field("H6", &storeUI::H6)
      .field("H7", &storeUI::H7)
      .field("F16", &storeUI::F16)
      .field("WW2", &storeUI::WW2)
      .field("Chinook", &storeUI::Chinook)
      .field("h1", &storeUI::h1)
      .field("h2", &storeUI::h2)
      .field("h3", &storeUI::h3)
      .field("h4", &storeUI::h4)
      .field("h5", &storeUI::h5)
      .field("h6", &storeUI::h6)
      .field("h7", &storeUI::h7)
      .field("f16", &storeUI::f16)
      .field("ww2", &storeUI::ww2)
      .field("chinook", &storeUI::chinook)
      .field("main", &storeUI::main)
      .field("Buy_button", &storeUI::Buy_button)
      .field("count", &storeUI::count)
      .field("Store", &storeUI::Store)
      .operation("GB", &storeUI::GB)
      .operation("ATB", &storeUI::ATB)
      .operation("MIB", &storeUI::MIB)
      .operation("BB", &storeUI::BB)
      .operation("CB", &storeUI::CB)
      .operation("AB", &storeUI::AB)
      .operation("APB", &storeUI::APB)
      .operation("F_16", &storeUI::F_16)
      .operation("WW_2", &storeUI::WW_2)
      .operation("Chinook_button", &storeUI::Chinook_button)
      .operation("check", &storeUI::check)
      .operation("Buy", &storeUI::Buy)
      .operation("back", &storeUI::back);
  // Both operations take an argument: Store_workshopo_button the template entity to open, Shop a
  // number that it stores before opening aa.
  r.add<gameobj>("gameobj")
      .field("aa", &gameobj::aa)
      .operation("Store_workshopo_button", &gameobj::Store_workshopo_button)
      .operation("Shop", &gameobj::Shop);
  // The four amounts are separate operations, so another amount needs its own method and its own
  // entry here.
  r.add<shop_dialog>("shop_dialog")
      .field("Cash", &shop_dialog::Cash)
      .operation("Cash_100000", &shop_dialog::Cash_100000)
      .operation("Cash_200000", &shop_dialog::Cash_200000)
      .operation("Cash_400000", &shop_dialog::Cash_400000)
      .operation("Cash_800000", &shop_dialog::Cash_800000)
      .operation("Cashshop", &shop_dialog::Cashshop)
      .operation("Back", &shop_dialog::Back)
      .operation("callback", &shop_dialog::callback);
  // The upper limit follows kDraws: with 10 draws, range could go up to 9.
  r.add<video_rewards>("video_rewards")
      .field("range", &video_rewards::range, Within{0, video_rewards::kDraws - 1})
      .field("rewardtext", &video_rewards::rewardtext)
      .operation("close", &video_rewards::close);
}

}  // namespace rs
