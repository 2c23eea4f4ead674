#include "libs/mission_kit/ordnance_restock.h"

#include <gtest/gtest.h>

#include <string>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A ship holding 2 homing missiles of 6 hails a station that restocks them at 3 apiece: a load
// of 4 for 12 points.
class OrdnanceRestockTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  std::string restock(double points, bool one_when_short) {
    ship.takeReputationPoints(ship.getReputationPoints().value_or(0));
    ship.addReputationPoints(points);
    station.setCommsFunction([this, one_when_short](Entity source, Entity) {
      restockOrdnance(env, source, "Homing",
                      {.price = 3, .back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); },
                       .one_when_short = one_when_short});
    });
    host.comms().hail(ship, station);
    const CommsPage* page = host.comms().page(ship);
    return page ? page->message : std::string();
  }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", 2);
  Entity station = env.SpaceStation().setTemplate("Small Station").setPosition(500, 0);
};

TEST_F(OrdnanceRestockTest, AShortPurseGetsOneOnlyWhenTheMissionSaysSo) {
  const struct {
    double points;
    bool one_when_short;
    std::string page;
    int stock;
  } cases[] = {{13, true, "You are fully loaded and ready to explode things.", 6},
               {12, true, "You can't afford as much as I'd like to give you", 2},
               {3, true, "Not enough reputation.", 2},
               {12, false, "You are fully loaded and ready to explode things.", 6},
               {11, false, "Not enough reputation.", 2}};
  for (const auto& c : cases) {
    ship.setWeaponStorage("Homing", 2);
    EXPECT_EQ(restock(c.points, c.one_when_short), c.page) << c.points << " " << c.one_when_short;
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.stock) << c.points;
    host.comms().close(ship);
  }
}

TEST_F(OrdnanceRestockTest, GetJustOneAddsOneMissileForItsPrice) {
  restock(12, true);
  ASSERT_TRUE(host.comms().choose(ship, "Get just one"));
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 3);
  EXPECT_EQ(ship.getReputationPoints(), 9);
  EXPECT_EQ(host.comms().page(ship)->message, "We generously resupplied you with one weapon charge.\nPut it to good use.");
}

}  // namespace
}  // namespace tarnholm
