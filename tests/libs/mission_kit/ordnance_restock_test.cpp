#include "libs/mission_kit/ordnance_restock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A ship holding 2 homing missiles of 6 hails a station that restocks them at 3 apiece: a load
// of 4 for 12 points.
class OrdnanceRestockTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  std::string restock(double points, bool one_when_short) {
    return restock(points, {.back = {}, .one_when_short = one_when_short});
  }
  // The restock at 3 apiece with `def`'s other fields.
  std::string restock(double points, OrdnanceRestockDef def) {
    ship.takeReputationPoints(ship.getReputationPoints().value_or(0));
    ship.addReputationPoints(points);
    def.price = 3;
    def.back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); };
    station.setCommsFunction([this, def](Entity source, Entity) { restockOrdnance(env, source, "Homing", def); });
    host.comms().hail(ship, station);
    const CommsPage* page = host.comms().page(ship);
    return page ? page->message : std::string();
  }
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    if (const CommsPage* page = host.comms().page(ship)) {
      for (const CommsReply& reply : page->replies) out.push_back(reply.caption);
    }
    return out;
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

TEST_F(OrdnanceRestockTest, TheShortPursePagesSpeakInTheirMissionsContexts) {
  host.catalogue().add("ammo-comms", "You can't afford as much as I'd like to give you", "short (ammo)");
  host.catalogue().add("needRep-comms", "You can't afford as much as I'd like to give you", "short (rep)");
  host.catalogue().add("ammo-comms", "Get just one", "one (ammo)");
  host.catalogue().add("needRep-comms", "Get just one", "one (rep)");
  const struct {
    std::string_view short_context;
    std::string_view one_context;
    std::string page;
    std::string reply;
  } cases[] = {{"ammo-comms", "needRep-comms", "short (ammo)", "one (rep)"},
               {"needRep-comms", "needRep-comms", "short (rep)", "one (rep)"},
               {"ammo-comms", "ammo-comms", "short (ammo)", "one (ammo)"}};
  for (const auto& c : cases) {
    ship.setWeaponStorage("Homing", 2);
    EXPECT_EQ(restock(12, {.back = {}, .one_when_short = true, .short_context = c.short_context, .one_context = c.one_context}),
              c.page)
        << c.short_context;
    EXPECT_EQ(captions(), (std::vector<std::string>{c.reply, "Back"})) << c.one_context;
    host.comms().close(ship);
  }
}

TEST_F(OrdnanceRestockTest, OneMissilesPageAndItsBackFollowTheMission) {
  const struct {
    bool one_reads_as_load;
    bool back_after_one;
    int stock;
    std::string page;
    std::vector<std::string> replies;
  } cases[] = {
      {false, false, 2, "We generously resupplied you with one weapon charge.\nPut it to good use.", {}},
      {true, false, 2, "We generously resupplied you with some weapon charges.\nPut them to good use.", {}},
      {false, true, 2, "We generously resupplied you with one weapon charge.\nPut it to good use.", {"Back"}},
      {true, true, 2, "We generously resupplied you with some weapon charges.\nPut them to good use.", {"Back"}},
      {false, false, 3, "We generously resupplied you with one weapon charge.\nPut it to good use.", {}},
  };
  for (const auto& c : cases) {
    ship.setWeaponStorage("Homing", c.stock);
    // Just short of the whole load (6 - stock missiles at 3), enough for one.
    restock(3.0 * (6 - c.stock), {.back = {},
                                  .one_when_short = true,
                                  .one_reads_as_load = c.one_reads_as_load,
                                  .back_after_one = c.back_after_one,
                                  .note = " (rationed)"});
    ASSERT_TRUE(host.comms().choose(ship, "Get just one")) << c.stock;
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.stock + 1);
    EXPECT_EQ(host.comms().page(ship)->message, c.page) << c.one_reads_as_load << " " << c.stock;
    EXPECT_EQ(captions(), c.replies) << c.back_after_one;
    host.comms().close(ship);
  }
}

TEST_F(OrdnanceRestockTest, TheNoteFollowsTheFullHoldAndAShortLoadOnly) {
  const struct {
    double refill;
    int stock;
    std::string note;
    std::string page;
  } cases[] = {
      {1, 6, "", "Sorry, sir, but you are as fully stocked as I can allow."},
      {1, 6, " (rationed)", "Sorry, sir, but you are as fully stocked as I can allow. (rationed)"},
      {0.5, 2, " (rationed)", "We generously resupplied you with some weapon charges.\nPut them to good use. (rationed)"},
      {0.5, 2, "", "We generously resupplied you with some weapon charges.\nPut them to good use."},
      {1, 2, " (rationed)", "You are fully loaded and ready to explode things."},
  };
  for (const auto& c : cases) {
    ship.setWeaponStorage("Homing", c.stock);
    EXPECT_EQ(restock(100, {.refill = c.refill, .back = {}, .note = c.note}), c.page) << c.refill << " " << c.stock;
    host.comms().close(ship);
  }
}

}  // namespace
}  // namespace tarnholm
