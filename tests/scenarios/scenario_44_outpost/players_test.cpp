// The set-up of the player ships: level 1 of their type, the upgrade offers of the first ship of a
// type, the second set-up by the tick, the briefings and the loss of the last ship.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

using Offers = std::map<std::string, CommsData::Map<CommsData::Map<int>>>;

Offers offersOf(OutpostGame& game) {
  Offers offers;
  for (const Entity station : game->station_list) {
    if (const auto* record = station.get<CommsData>()) offers[station.getCallSign()] = record->upgrade_offer;
  }
  return offers;
}

TEST(OutpostPlayers, AnAtlantisStartsAtLevelOneWithOneShieldAndNoDrives) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const outpost::PlayerFields& fields = game->fieldsOf(ship);
  ASSERT_TRUE(fields.upgrade_path);
  for (const int level : *fields.upgrade_path) EXPECT_EQ(level, 1);
  EXPECT_EQ(ship.getShieldCount(), 1);
  EXPECT_FALSE(ship.hasJumpDrive());
  EXPECT_FALSE(ship.hasWarpDrive());
  EXPECT_FALSE(ship.getCanCombatManeuver());
  EXPECT_EQ(ship.getFaction(), game->player_faction);
  EXPECT_DOUBLE_EQ(fields.shipScore, 33);
  EXPECT_EQ(fields.maxCargo, 6);
  EXPECT_EQ(fields.cargo, 6);
  EXPECT_EQ(ship.getMaxScanProbeCount(), 10);
  EXPECT_DOUBLE_EQ(fields.normal_long_range_radar.value_or(0), ship.getLongRangeRadarRange());
  EXPECT_EQ(fields.maxRepairCrew, static_cast<int>(ship.getRepairCrewCount()));
  EXPECT_DOUBLE_EQ(fields.crew.initialCoolant.value_or(-1), ship.getMaxCoolant());
}

TEST(OutpostPlayers, TheFirstShipOfATypePlacesItsOffersOnce) {
  OutpostGame game;
  const Offers before = offersOf(game);
  game.session.spawnPlayerShip("Atlantis");
  const Offers first = offersOf(game);
  EXPECT_NE(first, before);
  // Per system: two outpost stations with half the levels, one ring station with all of them.
  const std::map<std::string, int> levels{{"beam", 8},    {"missiles", 11}, {"shield", 10}, {"hull", 7},
                                          {"impulse", 18}, {"ftl", 11},     {"sensors", 11}};
  for (const auto& [system, count] : levels) {
    int outpost_half = 0;
    int ring_all = 0;
    for (const Entity station : game->inner_circle) {
      const auto& offer = station.get<CommsData>()->upgrade_offer;
      if (offer.contains("Atlantis") && offer.at("Atlantis").contains(system)) {
        EXPECT_EQ(offer.at("Atlantis").at(system), count / 2) << system;
        ++outpost_half;
      }
    }
    for (const Entity station : game->circle_stations) {
      const auto& offer = station.get<CommsData>()->upgrade_offer;
      if (offer.contains("Atlantis") && offer.at("Atlantis").contains(system)) {
        EXPECT_EQ(offer.at("Atlantis").at(system), count) << system;
        EXPECT_FALSE(station.isEnemy(game->station_regional_hq)) << station.getCallSign();
        ++ring_all;
      }
    }
    EXPECT_EQ(outpost_half, 2) << system;
    EXPECT_EQ(ring_all, 1) << system;
  }
  game.session.spawnPlayerShip("Atlantis");
  EXPECT_EQ(offersOf(game), first);
  game.session.spawnPlayerShip("Phobos M3P");
  EXPECT_NE(offersOf(game), first);
}

TEST(OutpostPlayers, AShipSpawnedLaterIsSetUpByTheHookAndAgainByTheTick) {
  OutpostGame game;
  game.session.step();
  const std::size_t names = game->player_ship_names_for.at("Atlantis").size();
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  EXPECT_EQ(game->player_ship_names_for.at("Atlantis").size(), names - 1);
  EXPECT_FALSE(game->fieldsOf(ship).pidx);
  ship.setPosition(0, 0);
  game.session.step();
  EXPECT_EQ(game->player_ship_names_for.at("Atlantis").size(), names - 2);
  EXPECT_EQ(game->fieldsOf(ship).pidx, 1);
  EXPECT_NEAR(ship.getPosition()->x, game->player_spawn_x, 1e-6);
  game.session.step();
  EXPECT_EQ(game->player_ship_names_for.at("Atlantis").size(), names - 2);
}

TEST(OutpostPlayers, AnUnknownTypeIsReportedToTheGMAndKeepsItsTemplate) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ship.setTypeName("Proto-Atlantis");
  game->setPlayers(ship);
  EXPECT_EQ(game.gmMessage(), "Player ship " + ship.getCallSign() +
                                  "'s template type (Proto-Atlantis) could not be found in table PlayerShipStats");
}

TEST(OutpostPlayers, TheStartReputationComesWheneverTheFactionHasNone) {
  OutpostGame game({{"Reputation", "Hero"}});
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 50);
  ship.setReputationPoints(10);
  game->setPlayers(ship);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 10);
  ship.setReputationPoints(0);
  game->setPlayers(ship);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 50);
}

TEST(OutpostBriefings, ComeEightAndOneHundredFiftySecondsAfterTheShipIsFirstSeen) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const std::string first_start = "You've been assigned to this outpost";
  const std::string second_start = "Intelligence operatives tell us";
  game.session.step();
  const double seen = game.session.time();
  game.session.runWhile([&] { return game.session.time() < seen + 7.9; }, 10);
  EXPECT_EQ(game.logEntriesStartingWith(ship, first_start), 0);
  game.session.runWhile([&] { return game.session.time() <= seen + 8.05; }, 10);
  EXPECT_EQ(game.logEntriesStartingWith(ship, first_start), 1);
  int listed = 0;
  for (const Entity station : game->inner_circle) {
    listed += game.logEntriesReading(ship, station.getCallSign() + " (" + station.getFaction().value_or("") +
                                               ") in sector " + station.getSectorName());
  }
  EXPECT_EQ(listed, 4);
  game.session.runWhile([&] { return game.session.time() < seen + 149.9; }, 200);
  EXPECT_EQ(game.logEntriesStartingWith(ship, second_start), 0);
  game.session.runWhile([&] { return game.session.time() <= seen + 150.05; }, 10);
  EXPECT_EQ(game.logEntriesStartingWith(ship, second_start), 1);
  game.session.run(5);
  EXPECT_EQ(game.logEntriesStartingWith(ship, first_start), 1);
  EXPECT_EQ(game.logEntriesStartingWith(ship, second_start), 1);
}

TEST(OutpostBriefings, APausedTickStartsNoTimer) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  EXPECT_EQ(game->fieldsOf(ship).pidx, 1);
  EXPECT_FALSE(game->fieldsOf(ship).briefing_time);
  EXPECT_EQ(game->main_gm_set, &OutpostDefence::mainGMButtonsDuringPause);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
