// The enemies that keep the crews busy: the minor enemy's pincer fleets and ambush, the Dizede
// attack groups with their warp jammers, and the platforms circling the Dizede base.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/components/placement.h"
#include "libs/mission_kit/formations.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

// Map units that a ship may have moved in the tick that placed it.
constexpr double kDrift = 1000;

class NovaPressure : public testing::Test {
 protected:

  GameSession& s() { return game.session; }
  Vec2 spawn() const { return {m->player_spawn_x, m->player_spawn_y}; }
  std::vector<Entity> warpJammerList() {
    std::vector<Entity> found;
    for (const Entity& e : game.host().getAllObjects<Entity>()) {
      if (e.get<WarpJammerRecord>()) found.push_back(e);
    }
    return found;
  }
  std::size_t warpJammers() { return warpJammerList().size(); }

  Game game{1, {{"First", "Seconds"}, {"Second", "Seconds"}}};
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaPressure, PincerFleetsSpawnOnTheFirstUnpausedTickAndFlyAtTheSpawnPoint) {
  s().stepPaused();
  EXPECT_EQ(m->minor_trap_set, nova::TrapStage::unset);
  EXPECT_TRUE(m->minor_trap_fleet.empty());
  s().step();
  EXPECT_EQ(m->minor_trap_set, nova::TrapStage::initialized);
  // Without a player ship every fleet has strength 5: one ship of each drive on the flanks.
  const std::vector<Entity>& fleet = m->minor_trap_fleet;
  ASSERT_GE(fleet.size(), 3u);
  EXPECT_EQ(fleet[0].getTypeName(), "Racer");
  EXPECT_LT(distance(fleet[0], m->right_pincer.x, m->right_pincer.y), kDrift);
  EXPECT_EQ(fleet[1].getTypeName(), "Strikeship");
  EXPECT_LT(distance(fleet[1], m->left_pincer.x, m->left_pincer.y), kDrift);
  for (std::size_t i = 2; i < fleet.size(); ++i) EXPECT_LT(distance(fleet[i], m->minor_enemy_station), 12000);
  for (const Entity& ship : fleet) {
    EXPECT_EQ(ship.getFaction(), m->minor_enemy);
    EXPECT_EQ(ship.getOrder(), "Fly towards");
    EXPECT_EQ(ship.getOrderTargetLocation(), spawn());
  }
  EXPECT_EQ(m->minor_trap_ships.size(), 5 + fleet.size());
  EXPECT_TRUE(std::equal(fleet.begin(), fleet.end(), m->minor_trap_ships.begin() + 5, m->minor_trap_ships.end()));
}

TEST_F(NovaPressure, PincerShipsAreLetLooseOnePerTickAsTheyArriveAndLostOnesDropped) {
  s().step();
  std::vector<Entity> fleet = m->minor_trap_fleet;
  ASSERT_GE(fleet.size(), 3u);
  const auto listed = [&](Entity ship) { return std::ranges::count(m->minor_trap_fleet, ship) == 1; };
  // Both take up their defence at the spawn point, as on arrival.
  fleet[0].orderDefendLocation(spawn().x, spawn().y);
  fleet[1].orderDefendLocation(spawn().x, spawn().y);
  s().step();
  EXPECT_EQ(fleet[0].getOrder(), "Roaming");
  EXPECT_FALSE(listed(fleet[0]));
  EXPECT_EQ(fleet[1].getOrder(), "Defend Location");
  EXPECT_TRUE(listed(fleet[1]));
  s().destroy(fleet[2]);
  s().step();
  EXPECT_EQ(m->minor_trap_fleet.size(), fleet.size() - 2);
  EXPECT_TRUE(listed(fleet[1]));
  s().step();
  EXPECT_EQ(fleet[1].getOrder(), "Roaming");
  EXPECT_FALSE(listed(fleet[1]));

  for (const Entity& ship : m->minor_trap_fleet) s().destroy(ship);
  const std::size_t left = m->minor_trap_fleet.size();
  for (std::size_t i = 0; i < left; ++i) s().step();
  EXPECT_EQ(m->minor_trap_set, nova::TrapStage::initialized);
  s().step();
  EXPECT_EQ(m->minor_trap_set, nova::TrapStage::done);
}

TEST(NovaAmbush, SpringsWithinFiveThousand) {
  const struct {
    double distance;
    bool springs;
  } cases[] = {{4999, true}, {5000, false}};
  for (const auto& c : cases) {
    Game g(1);
    ZezezoviraRud& mission = g.scenario();
    std::vector<Entity> guards = *mission.minor_enemy_ambush;
    // One guard on whole coordinates, so that the distance is exact.
    for (std::size_t i = 1; i < guards.size(); ++i) g.session.destroy(guards[i]);
    guards[0].setPosition(40000, 30000);
    const Entity p = g.session.spawnPlayerShip("Atlantis");
    p.setPosition(40000 + c.distance, 30000);
    g.session.step();
    EXPECT_EQ(mission.minor_enemy_ambush.has_value(), !c.springs) << c.distance;
    EXPECT_EQ(guards[0].getOrder(), c.springs ? "Roaming" : "Stand Ground") << c.distance;
  }
}

TEST_F(NovaPressure, AttackersAreDealtInTurnToTheirSlotsAboutTheHalfwayPoints) {
  const Entity first = s().spawnPlayerShip("Atlantis");
  const Entity second = s().spawnPlayerShip("Piranha");
  first.setPosition(10000, 0);
  second.setPosition(-20000, 6000);
  std::vector<Entity> attackers;
  for (int i = 0; i < 7; ++i) attackers.push_back(m->CpuShip().setTemplate("Adder MK3").setFaction("Dizede"));
  m->dealAttackers(attackers);

  const Vec2 base{m->nemesis_x, m->nemesis_y};
  const Entity players[] = {first, second};
  for (std::size_t i = 0; i < attackers.size(); ++i) {
    const Entity target = players[i % 2];
    EXPECT_EQ(attackers[i].getOrder(), "Attack") << i;
    EXPECT_EQ(attackers[i].getOrderTarget(), target) << i;
    const FormationSlot slot = hexagonalFormation()[i];
    EXPECT_NEAR(at(attackers[i]).x, (at(target).x + base.x) / 2 + slot.x * 500, 1e-6) << i;
    EXPECT_NEAR(at(attackers[i]).y, (at(target).y + base.y) / 2 + slot.y * 500, 1e-6) << i;
  }
  ASSERT_TRUE(m->mid_player_fleets.has_value());
  const std::vector<nova::AttackGroup>& groups = *m->mid_player_fleets;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].player, first);
  EXPECT_EQ(groups[0].attackers, (std::vector<Entity>{attackers[0], attackers[2], attackers[4], attackers[6]}));
  EXPECT_EQ(groups[1].player, second);
  EXPECT_EQ(groups[1].attackers, (std::vector<Entity>{attackers[1], attackers[3], attackers[5]}));
  EXPECT_EQ(first.get<nova::PlayerFields>()->mid_fleet_jammed, false);
  EXPECT_EQ(second.get<nova::PlayerFields>()->mid_fleet_jammed, false);
}

TEST_F(NovaPressure, AttackGroupsLaunchHalfwayThroughTheSecondDelayOnePerPlayerShip) {
  const Entity first = s().spawnPlayerShip("Atlantis");
  const Entity second = s().spawnPlayerShip("Piranha");
  ASSERT_TRUE(s().runWhile([&] { return !m->mid_fleet_launched; }, 30));
  EXPECT_GT(s().time(), m->nova_delay + m->hunt_delay / 2);
  EXPECT_LE(s().time(), m->nova_delay + m->hunt_delay / 2 + 2 * GameSession::kStep);
  ASSERT_TRUE(m->mid_player_fleets.has_value());
  const std::vector<nova::AttackGroup>& groups = *m->mid_player_fleets;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].player, first);
  EXPECT_EQ(groups[1].player, second);
  for (const nova::AttackGroup& group : groups) {
    for (const Entity& attacker : group.attackers) {
      EXPECT_EQ(attacker.getFaction(), "Dizede");
      EXPECT_EQ(attacker.getOrderTarget(), group.player);
    }
  }
  // Three fleets of 68 each, dealt in turn.
  EXPECT_GE(groups[0].attackers.size() + groups[1].attackers.size(), 3u);
  EXPECT_GE(groups[0].attackers.size(), groups[1].attackers.size());
  EXPECT_LE(groups[0].attackers.size(), groups[1].attackers.size() + 1);
}

TEST_F(NovaPressure, WithoutPlayerShipsNoAttackGroupIsMade) {
  const auto dizedeShips = [&] {
    return std::ranges::count_if(game.all("CpuShip"),
                                 [](Entity ship) { return ship.getFaction() == "Dizede"; });
  };
  s().step();
  const auto before = dizedeShips();
  ASSERT_TRUE(s().runWhile([&] { return !m->mid_fleet_launched; }, 30));
  s().step();
  EXPECT_FALSE(m->mid_player_fleets.has_value());
  EXPECT_EQ(dizedeShips(), before);
}

TEST_F(NovaPressure, AttackersInRangeDropOneJammerEachThenTheGroupIsDropped) {
  const Entity p = s().spawnPlayerShip("Atlantis");
  ASSERT_TRUE(s().runWhile([&] { return !m->mid_fleet_launched; }, 30));
  ASSERT_TRUE(m->mid_player_fleets.has_value());
  const std::vector<Entity> attackers = m->mid_player_fleets->at(0).attackers;
  ASSERT_GE(attackers.size(), 2u);
  EXPECT_EQ(m->mid_player_fleets->at(0).player, p);
  const Vec2 prey = at(p);
  attackers[0].setPosition(prey.x + 3000, prey.y);
  attackers[1].setPosition(prey.x, prey.y - 5000);
  const std::size_t jammers = warpJammers();
  s().step();
  const std::vector<Entity> dropped = warpJammerList();
  ASSERT_EQ(dropped.size(), jammers + 2);
  const Vec2 drops[] = {{prey.x + 3000, prey.y}, {prey.x, prey.y - 5000}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Entity jammer = dropped[jammers + i];
    EXPECT_LT(distance(jammer, drops[i].x, drops[i].y), kDrift);
    EXPECT_GE(jammer.getRange(), 10000);
    EXPECT_LE(jammer.getRange(), 15000);
    EXPECT_GE(jammer.getHull(), 40);
    EXPECT_LE(jammer.getHull(), 50);
    EXPECT_FALSE(jammer.getFaction().has_value());
  }
  EXPECT_EQ(p.get<nova::PlayerFields>()->mid_fleet_jammed, true);
  s().step();
  ASSERT_TRUE(m->mid_player_fleets.has_value());
  EXPECT_TRUE(m->mid_player_fleets->empty());
  s().step();
  EXPECT_FALSE(m->mid_player_fleets.has_value());
  EXPECT_EQ(warpJammers(), jammers + 2);
}

TEST_F(NovaPressure, AGroupWhosePlayerShipIsLostIsDropped) {
  const Entity p = s().spawnPlayerShip("Atlantis");
  ASSERT_TRUE(s().runWhile([&] { return !m->mid_fleet_launched; }, 30));
  s().destroy(p);
  const std::size_t jammers = warpJammers();
  s().step();
  ASSERT_TRUE(m->mid_player_fleets.has_value());
  EXPECT_TRUE(m->mid_player_fleets->empty());
  s().step();
  EXPECT_FALSE(m->mid_player_fleets.has_value());
  EXPECT_EQ(warpJammers(), jammers);
}

TEST_F(NovaPressure, ALostPlatformLeavesTheOthersCircling) {
  s().step();
  std::vector<Entity> platforms = m->nemesis_defense;
  ASSERT_EQ(platforms.size(), 6u);
  s().destroy(platforms[1]);
  std::vector<Vec2> before;
  for (const Entity& platform : platforms) before.push_back(at(platform));
  s().step();
  // The walk stops at the lost one: those before it moved, those after it stand.
  EXPECT_NE(at(platforms[0]), before[0]);
  for (std::size_t i = 2; i < platforms.size(); ++i) EXPECT_EQ(at(platforms[i]), before[i]) << i;
  ASSERT_EQ(m->nemesis_defense.size(), 5u);
  EXPECT_EQ(m->nemesis_defense[1], platforms[5]);
  s().step();
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    if (i == 1) continue;
    EXPECT_NE(at(platforms[i]), before[i]) << i;
    EXPECT_NEAR(distance(platforms[i], m->nemesis_x, m->nemesis_y), 3000, 1e-6) << i;
  }
}

TEST_F(NovaPressure, ScanningATrapShipRevealsTheMinorEnemyStationOnce) {
  s().step();
  const Entity p = s().spawnPlayerShip("Atlantis");
  const Entity pincer = m->minor_trap_ships.back();
  EXPECT_FALSE(m->minorTrapScan(p));
  EXPECT_EQ(p.getWaypointCount(), 0);
  pincer.setScanStateByFaction(m->player_faction, "simplescan");
  EXPECT_TRUE(m->minorTrapScan(p));
  EXPECT_TRUE(m->minorTrapScan(p));
  ASSERT_EQ(p.getWaypointCount(), 1);
  EXPECT_EQ(p.getWaypoint(1), at(m->minor_enemy_station));
  EXPECT_EQ(p.get<nova::PlayerFields>()->minor_enemy_station_located, 1);
  s().destroy(pincer);
  EXPECT_FALSE(m->minorTrapScan(p));
}

}  // namespace
}  // namespace tarnholm::testing_nova
