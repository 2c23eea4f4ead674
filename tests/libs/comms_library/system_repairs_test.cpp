#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

// The docked interactive menu with repairs: information, dispatch office, restock, repair.
constexpr std::size_t kRepairEntry = 3;

class SystemRepairs : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.stations_repair_ships = true; });
    home = station(90);
    crew = ship();
    dock(crew, home);
  }
  void openRepairs() {
    ASSERT_TRUE(game.hail(crew, home));
    chooseAt(crew, kRepairEntry);
  }

  Entity home;
  Entity crew;
};

TEST_F(SystemRepairs, NothingToRepairSaysSoWithoutReplies) {
  openRepairs();
  ASSERT_TRUE(replies(crew).empty()) << message(crew);
  ASSERT_TRUE(game.hail(crew, home));
  firstPhrasing(4);
  chooseAt(crew, kRepairEntry);
  EXPECT_EQ(message(crew), "No applicable repair service available");
}

TEST_F(SystemRepairs, OnlyADamagedSystemWithAPricedOfferIsRepaired) {
  struct Case {
    double health_max;
    double cost;
    bool offered;
  };
  const Case cases[] = {{1, 10, false}, {0.999, 10, true}, {0.5, 0, false}, {0.5, 12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health_max << " for " << c.cost);
    record(home).system_repair = {{"reactor", {.avail = true, .cost = c.cost, .max = 0.9}}};
    crew.setSystemHealthMax("reactor", c.health_max);
    openRepairs();
    EXPECT_EQ(replies(crew).size(), c.offered ? 1U : 0U);
  }
}

TEST_F(SystemRepairs, APrimaryRepairIsBoughtOncePerShipAndStation) {
  record(home).system_repair = {{"impulse", {.avail = true, .cost = 12, .max = 0.9}},
                                {"reactor", {.avail = true, .cost = 10}}};
  crew.setSystemHealthMax("impulse", 0.5).setReputationPoints(100);
  openRepairs();
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Repair impulse engines max health up to 90.0% (12 rep)"});
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getReputationPoints(), 88);
  EXPECT_EQ(crew.getSystemHealthMax("impulse"), 0.9);
  EXPECT_TRUE(stationFields(home).player_system_repair_service.at(crew).at("impulse"));

  crew.setSystemHealthMax("impulse", 0.5);
  openRepairs();
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(SystemRepairs, SecondaryRepairsListWhatTheShipLacksAndTheStationFixes) {
  CommsData& data = record(home);
  data.scan_repair = true;
  data.hack_repair = false;
  data.combat_maneuver_repair = true;
  data.service_cost["scan_repair"] = 4;
  data.service_cost["combat_maneuver_repair"] = 6;
  crew.setCanScan(false).setCanHack(false).setCanCombatManeuver(false);
  openRepairs();
  chooseAt(crew, 0);
  // No combat maneuver repair for a ship whose drive does not allow it.
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Repair scanning system (4 Rep)"});

  fields(crew).combat_maneuver_capable = true;
  openRepairs();
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Repair scanning system (4 Rep)",
                                                     "Repair combat maneuver (6 Rep)"}));
  choose(crew, "Repair scanning system (4 Rep)");
  EXPECT_EQ(message(crew), "Your scanners have been repaired.");
  EXPECT_TRUE(crew.getCanScan());

  // Undocked, nothing is repaired.
  openRepairs();
  chooseAt(crew, 0);
  undock(crew);
  choose(crew, "Repair combat maneuver (6 Rep)");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_FALSE(crew.getCanCombatManeuver());
}

TEST_F(SystemRepairs, RatesTunedBackAreOfferedAtTheSameTermsToEveryShip) {
  record(home).friendlyness = 100;
  const auto detune = [](Entity ship) {
    PlayerShipFields& f = fields(ship);
    f.coolant_rate = PlayerShipFields::Map<double>{};
    for (const char* system : {"reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp", "jumpdrive",
                               "frontshield", "rearshield"}) {
      (*f.coolant_rate)[system] = ship.getSystemCoolantRate(system);
    }
    ship.setSystemCoolantRate("impulse", ship.getSystemCoolantRate("impulse") + 0.2);
  };
  detune(crew);
  openRepairs();
  ASSERT_EQ(replies(crew).size(), 1U);
  chooseAt(crew, 0);
  EXPECT_NE(message(crew).find("impulse engines"), std::string::npos) << message(crew);
  chooseAt(crew, 0);  // the coolant kind
  ASSERT_EQ(replies(crew).size(), 2U);
  const std::string offer = replies(crew).front();
  const TuneOffer terms = stationFields(home).player_system_tune_coolant_service.at("impulse");
  ASSERT_TRUE(terms.avail);
  EXPECT_EQ(offer, "impulse engines (" + std::to_string(*terms.cost) + " reputation)");
  const double original = fields(crew).coolant_rate->at("impulse");
  choose(crew, offer);
  EXPECT_EQ(crew.getSystemCoolantRate("impulse"), original);

  // Tuned back, it is no longer listed; another ship gets the station's same price.
  openRepairs();
  EXPECT_TRUE(replies(crew).empty());
  const Entity other = ship("Atlantis", 0, -1000);
  dock(other, home);
  detune(other);
  ASSERT_TRUE(game.hail(other, home));
  chooseAt(other, kRepairEntry);
  chooseAt(other, 0);
  chooseAt(other, 0);
  EXPECT_EQ(replies(other).front(), offer);
}

TEST_F(SystemRepairs, AStationOfFriendlinessOneNeverTunes) {
  record(home).friendlyness = 1;
  fields(crew).heat_rate = PlayerShipFields::Map<double>{{"reactor", crew.getSystemHeatRate("reactor") + 0.5}};
  openRepairs();
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_FALSE(stationFields(home).player_system_tune_heat_service.at("reactor").avail);
}

}  // namespace
}  // namespace tarnholm
