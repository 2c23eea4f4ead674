// The warp jammer log-in of the undocked menu: the fee of each relation of the jammer to the
// station and to the ship, the range adjustments and their reset, and a fee the faction lacks.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

enum class Rel { friendly, enemy, neutral };

void relate(Entity faction, Entity other, Rel rel) {
  if (rel == Rel::friendly) faction.setFriendly(other);
  if (rel == Rel::enemy) faction.setEnemy(other);
}

struct JammerGame {
  OutpostGame game;
  Entity station_side = testFaction(game, "Station Side");
  Entity ship_side = testFaction(game, "Ship Side");
  Entity station = lonelyStation(game, "Station Side");
  Entity ship;

  JammerGame() {
    terms(station, 50);
    ship = readyShip(game, -500000, -490000);
    ship.setFaction("Ship Side");
  }
  /// A jammer 21 U from the station, so that no enemy of the station stands close to it.
  Entity jammer(std::string_view name, Rel to_station, Rel to_ship, double range = 8000) {
    const Entity faction = testFaction(game, name);
    relate(faction, station_side, to_station);
    relate(faction, ship_side, to_ship);
    const Entity jammer = game->WarpJammer().setFaction(name).setPosition(-521000, -500000).setRange(range);
    jammer.setCallSign(std::string(name));
    jammer.getOrCreate<outpost::WarpJammerFields>()->range = range;
    game->warp_jammer_list.push_back(jammer);
    return jammer;
  }
};

TEST(OutpostWarpJammers, TheFeeGoesByTheJammersRelationToStationAndShip) {
  struct Case {
    const char* name;
    Rel to_station;
    Rel to_ship;
    const char* label;
  };
  const Case cases[] = {
      {"FF", Rel::friendly, Rel::friendly, "FF "},     {"FE", Rel::friendly, Rel::enemy, "FE (10 reputation)"},
      {"FN", Rel::friendly, Rel::neutral, "FN (5 reputation)"}, {"EF", Rel::enemy, Rel::friendly, "EF (15 reputation)"},
      {"EN", Rel::enemy, Rel::neutral, "EN (20 reputation)"},   {"NF", Rel::neutral, Rel::friendly, "NF (10 reputation)"},
      {"NE", Rel::neutral, Rel::enemy, "NE (25 reputation)"},   {"NN", Rel::neutral, Rel::neutral, "NN (20 reputation)"},
  };
  JammerGame jammers;
  for (const Case& row : cases) jammers.jammer(row.name, row.to_station, row.to_ship);
  // An enemy of both is open only beside its own station, where it costs 100.
  const Entity both = jammers.jammer("EE", Rel::enemy, Rel::enemy);
  jammers.game.talk(jammers.ship, jammers.station, {"Connect to warp jammer"});
  for (const Case& row : cases) EXPECT_TRUE(jammers.game.offers(jammers.ship, row.label)) << row.label;
  EXPECT_FALSE(replyStarting(jammers.game, jammers.ship, "EE"));
  jammers.station.getOrCreate<outpost::StationFields>()->warp_jammer_list.push_back(both);
  jammers.game.talk(jammers.ship, jammers.station, {"Connect to warp jammer"});
  EXPECT_TRUE(jammers.game.offers(jammers.ship, "EE (100 reputation)"));
  EXPECT_TRUE(jammers.game.offers(jammers.ship,
                     "Why do I have to pay reputation to log in to some of these warp jammers?"));
}

TEST(OutpostWarpJammers, TheLastAdjustmentSetsTheRangeFromTheNormalOneUntilTheUpkeepResetsIt) {
  JammerGame jammers;
  const Entity jammer = jammers.jammer("FF", Rel::friendly, Rel::friendly);
  jammers.game.talk(jammers.ship, jammers.station, {"Connect to warp jammer"});
  EXPECT_FALSE(jammers.game.offers(jammers.ship,
                      "Why do I have to pay reputation to log in to some of these warp jammers?"));
  jammers.game.choose(jammers.ship, {"FF ", "Reduce range to 1 unit for 1 minute"});
  EXPECT_DOUBLE_EQ(jammer.getRange(), 1000);
  jammers.game.passTime(10);
  const double second = jammers.game->getScenarioTime();
  jammers.game.talk(jammers.ship, jammers.station,
                    {"Connect to warp jammer", "FF ", "Reduce range by 50% for 2 minutes"});
  EXPECT_EQ(jammers.game.page(jammers.ship), "Acknowledged. Range adjusted. Reset timer engaged.");
  EXPECT_DOUBLE_EQ(jammer.getRange(), 4000);
  const auto& fields = *jammer.getOrCreate<outpost::WarpJammerFields>();
  EXPECT_DOUBLE_EQ(fields.reset_time.value_or(0), second + 120);
  jammers.game.session.run(115);
  EXPECT_DOUBLE_EQ(jammer.getRange(), 4000);
  jammers.game.session.run(10);
  EXPECT_DOUBLE_EQ(jammer.getRange(), 8000);
  EXPECT_FALSE(fields.reset_time);
}

TEST(OutpostWarpJammers, TooFewPointsForTheFeeChangeNothing) {
  JammerGame jammers;
  const Entity jammer = jammers.jammer("FN", Rel::friendly, Rel::neutral);
  jammers.ship.setReputationPoints(4);
  jammers.game.talk(jammers.ship, jammers.station, {"Connect to warp jammer", "FN (5 reputation)"});
  EXPECT_EQ(jammers.game.page(jammers.ship), "Insufficient reputation");
  EXPECT_DOUBLE_EQ(*jammers.ship.getReputationPoints(), 4);
  EXPECT_DOUBLE_EQ(jammer.getRange(), 8000);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
