#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

constexpr const char* kCouplingReason = "A damaged power coupling makes it too dangerous to recharge ships.";

class StatusReport : public CommsLibraryTest {
 protected:
  void SetUp() override {
    home = station(50);
    home.setCallSign("Halden");
    home.setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(true);
    crew = ship();
  }
  /// The report, through the information page when docked.
  std::string report() {
    EXPECT_TRUE(game.hail(crew, home));
    if (crew.isDocked(home)) chooseAt(crew, 0);
    chooseAt(crew, 0);
    return message(crew);
  }

  Entity home;
  Entity crew;
};

TEST_F(StatusReport, HullShieldsAndServicesComeFirst) {
  home.setShieldsMax({100, 100}).setShields({100, 100});
  EXPECT_EQ(report(),
            "Hull:100%\nShields:   0:100%   1:100%\nReplenish scan probes: nominal.\nRepair ship hull: "
            "nominal.\nRecharge ship energy stores: nominal.");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  home.setShieldsMax({200});
  home.setShields({50});
  EXPECT_TRUE(report().starts_with("Hull:100%\nShield:25%\n"));
}

TEST_F(StatusReport, RepairedSystemsAreListedInOrder) {
  configure([&](CommsConfig& config) { config.include_major_systems_repair_in_status = true; });
  record(home).system_repair = {{"warp", {true}}, {"reactor", {true}}, {"impulse", {false}}};
  EXPECT_NE(report().find("\nRepair these major systems: reactor, warp drive."), std::string::npos);
  record(home).system_repair = {{"impulse", {false}}};
  EXPECT_EQ(report().find("Repair these major"), std::string::npos);
}

TEST_F(StatusReport, OrdnanceLinesAndMissingTypesBecomeImprovements) {
  configure([&](CommsConfig& config) { config.include_ordnance_in_status = true; });
  record(home).weapon_available = {{"Nuke", true}, {"EMP", false}, {"Homing", true}, {"Mine", false}, {"HVLI", true}};
  record(home).weapon_cost = {{"Nuke", 15}, {"Homing", 2}, {"HVLI", 1}};
  EXPECT_TRUE(report().ends_with("\nOrdnance available: nukes@15 rep, homings@2 rep, HVLIs@1 rep."));
  configure([&](CommsConfig& config) { config.station_improvement_button_in_status = true; });
  report();
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Improve station services", "Back"}));
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew).size(), 3U);  // EMP, Mine, "Back"
}

class Improvements : public StatusReport {
 protected:
  void SetUp() override {
    StatusReport::SetUp();
    configure([&](CommsConfig& config) { config.station_improvement_button_in_status = true; });
    home.setSharesEnergyWithDocked(false);
    stationFields(home).energy_fail_reason = kCouplingReason;
  }
  /// The energy improvement's page.
  void openImprovement() {
    ASSERT_TRUE(game.hail(crew, home));
    if (crew.isDocked(home)) chooseAt(crew, 0);  // information
    chooseAt(crew, 0);                            // status report
    choose(crew, "Improve station services");
    chooseAt(crew, 0);
  }
};

TEST_F(Improvements, ADeliveryRestoresTheServiceAndRewardsTheShip) {
  const Entity seller = station("Diver Uvud", 20000, 0);
  record(seller).goods = {{"battery", {5, 20}}};
  fields(crew).goods = {{"battery", 1}};
  fields(crew).cargo = 2;
  dock(crew, home);
  EXPECT_NE(report().find(std::string("\n") + kCouplingReason), std::string::npos);
  openImprovement();
  EXPECT_TRUE(message(crew).ends_with(" could be improved with battery. You may be able to get battery from stations "
                                      "or transports."))
      << message(crew);
  const double before = *record(home).friendlyness;
  choose(crew, "Provide battery to station Halden");
  EXPECT_EQ(message(crew), "We can recharge again! Come back any time to have your batteries instantly recharged.");
  EXPECT_EQ(fields(crew).goods.at("battery"), 0);
  EXPECT_EQ(fields(crew).cargo, 3);
  EXPECT_GE(*record(home).friendlyness, before + 3);
  EXPECT_LE(*record(home).friendlyness, before + 9);
  EXPECT_TRUE(home.getSharesEnergyWithDocked());
  EXPECT_EQ(fields(crew).instant_energy, std::vector<Entity>{home});
  // From now on docking there recharges the ship at once.
  crew.setEnergyLevel(0);
  game.step();
  EXPECT_DOUBLE_EQ(crew.getEnergyLevel(), crew.getEnergyLevelMax());
}

TEST_F(Improvements, FriendlinessRisesNoHigherThan100) {
  record(home).friendlyness = 98;
  fields(crew).goods = {{"nickel", 1}};
  stationFields(home).improvement_goods = {{"energy", "nickel"}};
  dock(crew, home);
  openImprovement();
  choose(crew, "Provide nickel to station Halden");
  EXPECT_DOUBLE_EQ(*record(home).friendlyness, 100);
}

TEST_F(Improvements, AnUnsoldGoodIsPutOnSaleWhereTheFewestGoodsAre) {
  const Entity busy = station("Diver Uvud", 20000, 0);
  record(busy).goods = {{"food", {5, 10}}, {"medicine", {5, 10}}};
  const Entity quiet = station("Diver Uvud", -20000, 0);
  record(quiet).goods = {{"luxury", {0, 10}}};
  const Entity hostile = station("Radadir", 0, 20000);
  openImprovement();
  ASSERT_TRUE(stationFields(home).improvement_goods.contains("energy"));
  const std::string good = stationFields(home).improvement_goods.at("energy");
  EXPECT_TRUE(game.logged("needed good selected from possible improvement goods:")) << good;
  ASSERT_TRUE(record(quiet).goods.contains(good));
  const GoodStock placed = record(quiet).goods.at(good);
  EXPECT_GE(placed.quantity, 5);
  EXPECT_LE(placed.quantity, 9);
  EXPECT_GE(placed.cost, 30);
  EXPECT_LE(placed.cost, 90);
  EXPECT_FALSE(record(busy).goods.contains(good));
  EXPECT_FALSE(hostile.get<CommsData>() && hostile.get<CommsData>()->goods.contains(good));
  // Not docked and without the good: the page names it and offers no delivery.
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(Improvements, AGoneImprovedStationLeavesTheListAndAnEmptyListGoes) {
  fields(crew).instant_hull = std::vector<Entity>{home};
  home.destroy();
  game.step();
  ASSERT_TRUE(fields(crew).instant_hull);
  EXPECT_TRUE(fields(crew).instant_hull->empty());
  game.step();
  EXPECT_FALSE(fields(crew).instant_hull);
}

TEST_F(Improvements, SeedingARegionPutsEachGoodOnSaleOnce) {
  record(home).goods = {{"battery", {0, 20}}};
  stationFields(home).energy_fail_reason.reset();  // every reason of energy asks for battery among others
  const Entity quiet = station("Diver Uvud", 20000, 0);
  quiet.setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(true);
  const Entity hostile = station("Radadir", -20000, 0);
  configure([&](CommsConfig& config) {
    config.regionStations = {home, quiet, hostile};
    config.player_faction = "Diver Uvud";
  });
  comms().initializeImprovementMissions();
  const auto& chosen = *comms().mission_good();
  // The station that sells a candidate of its own lack takes it, whatever the quantity.
  ASSERT_TRUE(chosen.contains("energy"));
  EXPECT_EQ(chosen.at("energy").good, "battery");
  EXPECT_EQ(chosen.at("energy").station, home);
  EXPECT_EQ(comms().mission_goods()->at("energy"), std::vector<std::string>{"battery"});
  // One missile good goes on sale at the one station left; the others find none.
  int placed = 0;
  for (const char* kind : {"Homing", "Nuke", "EMP", "Mine", "HVLI"}) {
    ASSERT_TRUE(chosen.contains(kind));
    if (!chosen.at(kind).station.isValid()) continue;
    ++placed;
    EXPECT_EQ(chosen.at(kind).station, quiet);
    const GoodStock stock = record(quiet).goods.at(chosen.at(kind).good);
    EXPECT_GE(stock.quantity, 3);
    EXPECT_LE(stock.quantity, 8);
  }
  EXPECT_EQ(placed, 1);
  EXPECT_FALSE(hostile.get<CommsData>() && !hostile.get<CommsData>()->goods.empty());
  EXPECT_TRUE(game.logged("Missions and goods final:"));
}

}  // namespace
}  // namespace tarnholm
