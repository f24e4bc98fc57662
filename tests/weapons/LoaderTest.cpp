// The loader: the upgrade table's keys land in the right asset and field, whole numbers and
// the float homing keys included, and a key the workshop has not written leaves the value
// the content gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WeaponsFixture.h"
#include "economy/KeyTable.h"

namespace rs::testing {
namespace {

// Fills a loader with numbered assets, writes preference keys, steps one frame and checks which
// fields took the stored values. The loader copies on its first frame, so keys have to be set
// before step(), or heli() called by hand afterwards. Each list slot holds its own object with
// mostly index-based values, so a value that lands in the wrong slot shows up.
class LoaderTest : public WeaponsWorld {
 protected:
  LoaderTest() {
    Entity& e = world.createEntity("helita");
    loader = &e.addComponent<helita>();
    // Two gun assets for each of the seven helicopters: slots 2k and 2k + 1 belong to helicopter
    // k.
    for (int i = 0; i < 14; ++i) {
      auto data = std::make_shared<B_R_Sobject>();
      data->Speed = 1000 + i;
      data->Megsize = 2000 + i;
      data->Reload_time = 3000.5f + static_cast<float>(i);
      loader->Bulluet.push_back(data);
    }
    for (int k = 0; k < 7; ++k) {
      auto heli = std::make_shared<Helicopter_data>();
      heli->speed = 10 + k;
      heli->TrunRate = 20.5f + static_cast<float>(k);
      heli->Health = 900.0f + static_cast<float>(k);
      loader->Heli.push_back(heli);
      auto missile = std::make_shared<Messile_Sobject>();
      missile->Megsize = 2 + k;
      missile->M_U_Speed = 40.5f;
      missile->M_F_Speed = 2.5f;
      missile->Range = 250 + k;
      loader->Messile.push_back(missile);
    }
  }

  helita* loader = nullptr;
};

TEST_F(LoaderTest, EachKeyOfTheTableLandsInItsAssetAndField) {
  struct Case {
    std::string key;
    int value;
    std::function<float(const helita&)> read;
  };
  // The rows fit a key number of seven times a field group plus the helicopter's index. data27 is
  // 3 * 7 + 6, helicopter 6, whose first gun asset is Bulluet[12]; data48 is 6 * 7 + 6 and reaches
  // its second, Bulluet[13].
  const Case cases[] = {
      {"data21", 11, [](const helita& h) { return float(h.Bulluet[0]->Speed); }},
      {"data27", 17, [](const helita& h) { return float(h.Bulluet[12]->Speed); }},
      {"data42", 12, [](const helita& h) { return float(h.Bulluet[1]->Speed); }},
      {"data48", 18, [](const helita& h) { return float(h.Bulluet[13]->Speed); }},
      {"data30", 33, [](const helita& h) { return float(h.Bulluet[4]->Megsize); }},
      {"data51", 34, [](const helita& h) { return float(h.Bulluet[5]->Megsize); }},
      {"data0", 44, [](const helita& h) { return float(h.Heli[0]->speed); }},
      {"data13", 45, [](const helita& h) { return h.Heli[6]->TrunRate; }},
      {"data18", 1700, [](const helita& h) { return h.Heli[4]->Health; }},
      {"data59", 9, [](const helita& h) { return float(h.Messile[3]->Megsize); }},
      {"data65", 77, [](const helita& h) { return h.Messile[2]->M_U_Speed; }},
      {"data76", 400, [](const helita& h) { return float(h.Messile[6]->Range); }},
  };
  // All keys are stored before the only step and read back after it, so a key that overwrote
  // another one's field would be caught.
  for (const Case& c : cases) prefs.setInt(c.key, c.value);
  step();
  for (const Case& c : cases) EXPECT_EQ(c.read(*loader), float(c.value)) << c.key;
  // Neighbours the keys above do not name keep their content values.
  EXPECT_EQ(loader->Bulluet[2]->Speed, 1002);
  // Built as 20.5 + 5.
  EXPECT_EQ(loader->Heli[5]->TrunRate, 25.5f);
}

TEST_F(LoaderTest, OneReloadKeyServesGunAndRocketsAndHomingKeysAreFloats) {
  prefs.setInt("data38", 4);  // helicopter 3
  prefs.setFloat("speed5", 3.75f);
  step();
  // Helicopter 3 owns slots 6 and 7, so both take the 4; slot 8 belongs to helicopter 4 and keeps
  // 3000.5 + 8.
  EXPECT_EQ(loader->Bulluet[6]->Reload_time, 4.0f);
  EXPECT_EQ(loader->Bulluet[7]->Reload_time, 4.0f);
  EXPECT_EQ(loader->Bulluet[8]->Reload_time, 3008.5f);
  EXPECT_EQ(loader->Messile[5]->M_F_Speed, 3.75f);
  EXPECT_EQ(loader->Messile[4]->M_F_Speed, 2.5f);
}

TEST_F(LoaderTest, AbsentKeysLeaveTheContentValuesAndZeroIsCopiedAsGiven) {
  step();
  EXPECT_EQ(loader->Bulluet[0]->Megsize, 2000);
  EXPECT_EQ(loader->Heli[4]->Health, 904.0f);
  EXPECT_EQ(loader->Messile[6]->Range, 256);
  EXPECT_EQ(helita::instance.get(), loader) << "registered on its first frame";

  prefs.setInt(keys::dataKey(2, 4), 0);  // a present key is copied, whatever it holds
  // Calling heli() directly reads the new key without another frame.
  loader->heli();
  EXPECT_EQ(loader->Heli[4]->Health, 0.0f);
}

TEST_F(LoaderTest, ShortListsAndMissingAssetsAreSkipped) {
  loader->Bulluet.resize(3);
  loader->Bulluet[1] = nullptr;
  loader->Heli.clear();
  // data22 aims at slot 2, the last one left and just past the null slot, while data0 aims at the
  // emptied Heli list. The frame has to pass over the gaps and still copy the 99.
  prefs.setInt("data22", 99);
  prefs.setInt("data0", 99);
  step();
  EXPECT_EQ(loader->Bulluet[2]->Speed, 99);
}

}  // namespace
}  // namespace rs::testing
