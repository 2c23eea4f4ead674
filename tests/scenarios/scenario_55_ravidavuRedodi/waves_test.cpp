// Plot 1: the first orders, the defence fleets, the pursuit fleets, the pressure waves and the
// spawner that every fleet comes from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm::ravidavu_test {
namespace {

// The summed strength of the fleet's ships by the table's rows.
double strengthOf(const RavidavuRedodi::Fleet& fleet) {
  double sum = 0;
  for (const Entity ship : fleet) {
    const FleetTemplate* row = findRow(ravidavu::shipTemplates(), ship.getTypeName().value_or(""));
    EXPECT_NE(row, nullptr) << ship.getTypeName().value_or("");
    sum += row ? row->strength : 0;
  }
  return sum;
}

TEST(RavidavuWaves, TheFirstOrdersWaitThreeSecondsAndAShip) {
  RavidavuGame game;
  game.session.run(3.5);
  EXPECT_EQ(game->plot1, &RavidavuRedodi::initialOrders);
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game.session.step();
  const std::string home = game->homeStation.getCallSign();
  EXPECT_EQ(RavidavuGame::logEntriesReading(ship, "You are to protect your home base, " + home +
                                                      ", against enemy attack. Respond to other requests as you see fit"),
            1);
  EXPECT_EQ(game->primaryOrders, "Protect " + home);
  EXPECT_EQ(game->initialOrdersMsg, "sent");
  EXPECT_EQ(game->plot1, &RavidavuRedodi::setEnemyDefenseFleet);
}

TEST(RavidavuWaves, EachEnemyStationGetsADefenceFleetThenThePursuitFleetsGo) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game.session.step();  // the first tick places the target platforms
  game->plot1 = &RavidavuRedodi::setEnemyDefenseFleet;
  const std::size_t before = game.all("CpuShip").size();
  game.session.step();
  std::vector<Entity> made = game.all("CpuShip");
  made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
  std::set<Entity> defended;
  for (const Entity defender : made) {
    EXPECT_EQ(RavidavuGame::orderOf(defender), AiOrder::DefendTarget);
    defended.insert(orderTarget(defender));
  }
  EXPECT_EQ(defended, std::set<Entity>(game->enemyStationList.begin(), game->enemyStationList.end()));
  EXPECT_EQ(game->enemyDefenseFleets, "set");
  EXPECT_EQ(game->plot1, &RavidavuRedodi::threadedPursuit);

  game.session.step();
  ASSERT_TRUE(game->ef2 && game->ef3 && game->ef4);
  for (const Entity pursuer : *game->ef2) {
    EXPECT_EQ(pursuer.getFaction(), "Dizede");
    EXPECT_EQ(RavidavuGame::orderOf(pursuer), AiOrder::FlyTowards);
  }
  for (const Entity pursuer : *game->ef3) {
    EXPECT_EQ(pursuer.getFaction(), "Radadir");
    EXPECT_EQ(RavidavuGame::orderOf(pursuer), AiOrder::FlyTowards);
    EXPECT_EQ(pursuer.getImpulseMaxSpeed().forward, game->ef3->front().getImpulseMaxSpeed().forward);
  }
  for (const Entity pursuer : *game->ef4) {
    EXPECT_EQ(pursuer.getFaction(), "Dizede");
    EXPECT_EQ(orderTarget(pursuer), ship);
  }
  EXPECT_EQ(game->plot2, &RavidavuRedodi::destroyef2);
  EXPECT_EQ(game->plot3, &RavidavuRedodi::destroyef3);
  EXPECT_EQ(game->plot4, &RavidavuRedodi::destroyef4);
  EXPECT_EQ(game->plot5, &RavidavuRedodi::helpfulWarning);
  // The warning step, now set, runs later in the same tick.
  EXPECT_DOUBLE_EQ(game->helpfulWarningTimer, 90 - GameSession::kStep);
  EXPECT_EQ(game->waveTimer, 280);
  EXPECT_EQ(game->plot1, &RavidavuRedodi::pressureWaves);
}

struct DangerCase {
  std::string_view murphy;
  double danger;
  double increment;
};

TEST(RavidavuWaves, TheWavesStartAtTheDangerOfTheMurphySetting) {
  const DangerCase cases[] = {{"Easy", 0.5, 0.1}, {"Normal", 0.8, 0.2}, {"Hard", 1, 0.5}};
  for (const DangerCase& c : cases) {
    RavidavuGame game({{"Murphy", std::string(c.murphy)}});
    shipAt(game, "Atlantis", 400000, 400000);
    game->plot1 = &RavidavuRedodi::threadedPursuit;
    game.session.step();
    EXPECT_EQ(game->dangerValue, c.danger) << c.murphy;
    EXPECT_EQ(game->dangerIncrement, c.increment) << c.murphy;
  }
}

TEST(RavidavuWaves, AWaveDelayChosenBeforeThePursuitSetsTheFirstWave) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  ASSERT_TRUE(game.session.pressGM("Delay normal to slow"));
  game->plot1 = &RavidavuRedodi::threadedPursuit;
  game.session.step();
  EXPECT_EQ(game->waveTimer, 600);
}

TEST(RavidavuWaves, WithoutAShipThePursuitWaitsAndKeepsTheFleetsItMade) {
  RavidavuGame game;
  game->plot1 = &RavidavuRedodi::threadedPursuit;
  game.session.step();
  EXPECT_FALSE(game->ef2);
  game->ef2 = RavidavuRedodi::Fleet{};
  game.session.step();
  // The home fleet needs no ship; the last one does.
  EXPECT_TRUE(game->ef3);
  EXPECT_FALSE(game->ef4);
  const RavidavuRedodi::Fleet ef3 = *game->ef3;
  shipAt(game, "Atlantis", 400000, 400000);
  game.session.step();
  EXPECT_EQ(*game->ef3, ef3);
  EXPECT_TRUE(game->ef4);
  EXPECT_EQ(game->plot1, &RavidavuRedodi::pressureWaves);
}

// One Atlantis (strength 52) at "Enemies" "Normal": a fleet of danger 1 asks 52 and one of half
// danger 26; the fleets come as near as the kinds allow, never past it.
TEST(RavidavuWaves, AFleetAsksItsDangerTimesThePlayersPower) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  EXPECT_EQ(game->playerPower(), 52);
  for (const double danger : {1.0, 0.5}) {
    const double asked = 52 * danger;
    const double got = strengthOf(game->spawnEnemies(0, 0, danger));
    EXPECT_LE(got, asked);
    EXPECT_GT(got, asked - 2);
  }
  // A strength below the weakest kind makes nothing; without ships the least asked is 5.
  EXPECT_TRUE(game->spawnEnemies(0, 0, 1, "Dizede", 1.5).empty());
}

TEST(RavidavuWaves, WithoutPlayerShipsAFleetStillAsksFive) {
  RavidavuGame game;
  EXPECT_EQ(game->playerPower(), 0);
  const double got = strengthOf(game->spawnEnemies(0, 0, 1));
  EXPECT_LE(got, 5);
  EXPECT_GT(got, 3);
}

TEST(RavidavuWaves, AShipWithoutAScoreCountsTwentyFour) {
  RavidavuGame game;
  game.session.spawnPlayerShip("Atlantis");
  EXPECT_EQ(game->playerPower(), 24);
}

TEST(RavidavuWaves, TheFirstWaveRaisesTheDangerToOneOnNormal) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  game->plot1 = &RavidavuRedodi::threadedPursuit;
  game.session.step();
  game->waveTimer = 0.01;
  game.session.step();
  EXPECT_DOUBLE_EQ(*game->dangerValue, 1.0);
  EXPECT_GE(game->waveTimer, 280 + 10 + 1);
  EXPECT_LE(game->waveTimer, 280 + 10 + 60 + 0.05);
}

// A wave with its rolls chosen: every sortie and part fails its gate; the closing roll decides.
void quietWave(RavidavuGame& game, double closing_roll) {
  Host& host = game.host();
  for (std::size_t i = 0; i < game->enemyStationList.size(); ++i) host.rng().queueTestDraw(1, 5, 5);
  for (int part = 0; part < 5; ++part) host.rng().queueTestDraw(1, 5, 5);
  host.rng().queueTestDraw(1, 100, closing_roll);
  game->waveTimer = 0;
  game->pressureWaves(0.05);
}

// The rolls of a wave up to the two rare parts: every sortie and the first three parts fail.
void failTheCommonParts(RavidavuGame& game) {
  Host& host = game.host();
  for (std::size_t i = 0; i < game->enemyStationList.size(); ++i) host.rng().queueTestDraw(1, 5, 5);
  for (int part = 0; part < 3; ++part) host.rng().queueTestDraw(1, 5, 5);
}

// The ships made since `before` ships stood.
std::vector<Entity> madeSince(RavidavuGame& game, std::size_t before) {
  std::vector<Entity> made = game.all("CpuShip");
  made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
  return made;
}

struct ApproachCase {
  double gate;
  double form;
};

// The home approach comes only on a gate roll of exactly 1: in a pyramid with matched impulse on
// a form roll of at most 3, else as a roaming fleet 30 to 40 U from the home station.
TEST(RavidavuWaves, TheHomeApproachComesOnAGateOfExactlyOne) {
  const ApproachCase cases[] = {{1, 3}, {1, 4}, {2, 0}};
  for (const ApproachCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "gate " << c.gate << " form " << c.form);
    RavidavuGame game;
    shipAt(game, "Atlantis", 400000, 400000);
    game->dangerValue = 0.8;
    Host& host = game.host();
    failTheCommonParts(game);
    host.rng().queueTestDraw(1, 5, c.gate);
    if (c.gate <= 1) {
      host.rng().queueTestDraw(1, 100, 1);
      host.rng().queueTestDraw(1, 5, c.form);
    }
    host.rng().queueTestDraw(1, 5, 5);  // no nebula ambush
    if (c.gate > 1) host.rng().queueTestDraw(1, 100, 100);  // no closing fleets
    const std::size_t before = game.all("CpuShip").size();
    game->waveTimer = 0;
    game->pressureWaves(0.05);
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    const std::vector<Entity> made = madeSince(game, before);
    EXPECT_EQ(game->waveSpawned, c.gate <= 1);
    if (c.gate > 1) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_FALSE(made.empty());
    const Vec2 home = *game->homeStation.getPosition();
    for (const Entity ship : made) {
      const Vec2 at = *ship.getPosition();
      const double from_home = std::hypot(at.x - home.x, at.y - home.y);
      if (c.form <= 3) {
        EXPECT_EQ(RavidavuGame::orderOf(ship), AiOrder::FlyTowards);
        EXPECT_EQ(ship.getFaction(), "Radadir");
        EXPECT_EQ(ship.getImpulseMaxSpeed().forward, made.front().getImpulseMaxSpeed().forward);
        EXPECT_GE(from_home, 30000 - 1e-6);
      } else {
        EXPECT_EQ(RavidavuGame::orderOf(ship), AiOrder::Roaming);
        EXPECT_EQ(ship.getFaction(), game->targetEnemyStation.getFaction());
      }
    }
    if (c.form > 3) {
      const Vec2 at = *made.front().getPosition();
      const double from_home = std::hypot(at.x - home.x, at.y - home.y);
      EXPECT_GE(from_home, 30000);
      EXPECT_LE(from_home, 40000);
    }
  }
}

// The nebula ambush comes only on a gate roll of exactly 1, out of the one nebula within 30 U of
// the ship closest to the target (not the one just beyond), and attacks that ship.
TEST(RavidavuWaves, TheNebulaAmbushComesOnAGateOfExactlyOne) {
  for (const double gate : {1.0, 2.0}) {
    SCOPED_TRACE(gate);
    RavidavuGame game;
    const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
    const Entity near = game->Nebula().setPosition(400000, 429900);
    game->Nebula().setPosition(430100, 400000);
    game->dangerValue = 0.8;
    Host& host = game.host();
    failTheCommonParts(game);
    host.rng().queueTestDraw(1, 5, 5);  // no home approach
    host.rng().queueTestDraw(1, 5, gate);
    if (gate <= 1) {
      host.rng().queueTestDraw(1, 100, 1);
    } else {
      host.rng().queueTestDraw(1, 100, 100);  // no closing fleets
    }
    const std::size_t before = game.all("CpuShip").size();
    game->waveTimer = 0;
    game->pressureWaves(0.05);
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    const std::vector<Entity> made = madeSince(game, before);
    EXPECT_EQ(game->waveSpawned, gate <= 1);
    if (gate > 1) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_FALSE(made.empty());
    const Vec2 first = *made.front().getPosition();
    EXPECT_EQ(first.x, near.getPosition()->x);
    EXPECT_EQ(first.y, near.getPosition()->y);
    for (const Entity attacker : made) {
      EXPECT_EQ(orderTarget(attacker), ship);
      EXPECT_EQ(attacker.getFaction(), game->targetEnemyStation.getFaction());
    }
  }
}

TEST(RavidavuWaves, TheNebulaAmbushWithoutANebulaInRangeSpawnsNothing) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  game->Nebula().setPosition(430100, 400000);
  game->dangerValue = 0.8;
  Host& host = game.host();
  failTheCommonParts(game);
  host.rng().queueTestDraw(1, 5, 5);
  host.rng().queueTestDraw(1, 5, 1);
  host.rng().queueTestDraw(1, 100, 1);
  host.rng().queueTestDraw(1, 100, 100);  // nothing spawned: the closing roll, failed
  const std::size_t before = game.all("CpuShip").size();
  game->waveTimer = 0;
  game->pressureWaves(0.05);
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  EXPECT_FALSE(game->waveSpawned);
  EXPECT_EQ(game.all("CpuShip").size(), before);
}

TEST(RavidavuWaves, OnlyTheClosingFleetsSpawnedKeepsTheJumpStart) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game->dangerValue = 0.8;
  game->dangerIncrement = 0.2;
  const std::size_t before = game.all("CpuShip").size();
  quietWave(game, 1);
  EXPECT_EQ(game.host().rng().pendingTestDraws(), 0U);
  EXPECT_FALSE(game->waveSpawned);
  EXPECT_TRUE(game->jump_start);
  std::vector<Entity> made = game.all("CpuShip");
  made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(RavidavuGame::orderOf(made.back()), AiOrder::Attack);
  EXPECT_EQ(orderTarget(made.back()), ship);
  EXPECT_EQ(RavidavuGame::orderOf(made.front()), AiOrder::Roaming);
}

TEST(RavidavuWaves, AWaveWithNothingSpawnedKeepsTheJumpStartAndOneThatSpawnsClearsIt) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  game->dangerValue = 0.8;
  const std::size_t before = game.all("CpuShip").size();
  quietWave(game, 100);
  EXPECT_TRUE(game->jump_start);
  EXPECT_EQ(game.all("CpuShip").size(), before);
  // A sortie of the first enemy station spawns: the jump start is spent.
  game.host().rng().queueTestDraw(1, 5, 1);
  game->waveTimer = 0;
  game->pressureWaves(0.05);
  EXPECT_TRUE(game->waveSpawned);
  EXPECT_FALSE(game->jump_start);
}

TEST(RavidavuWaves, EachProdTimePassedRestoresTheJumpStartOneAWave) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  game->dangerValue = 0.8;
  game->jump_start = false;
  game.host().game().advance(1800);
  quietWave(game, 100);
  EXPECT_FALSE(game->jump_start) << "1800 s is not yet past";
  game.host().game().advance(1800.5);
  game->jump_start = false;
  quietWave(game, 100);
  EXPECT_TRUE(game->jump_start);
  EXPECT_TRUE(game->recurring_prods[0].used);
  EXPECT_FALSE(game->recurring_prods[1].used);
  game->jump_start = false;
  quietWave(game, 100);
  EXPECT_TRUE(game->jump_start);
  EXPECT_TRUE(game->recurring_prods[1].used);
  EXPECT_FALSE(game->recurring_prods[2].used);
}

// With the jump start spent the chance is the larger of 5 + 4 x difficulty and the reputation's
// share: 177 reputation on Normal is 44.25, below it a roll of 44 passes and 44.25 does not.
TEST(RavidavuWaves, TheChanceFollowsTheReputation) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game->dangerValue = 0.8;
  ship.addReputationPoints(3);
  ASSERT_EQ(ship.getReputationPoints(), 177);
  for (const double roll : {44.0, 44.25}) {
    game->jump_start = false;
    const std::size_t before = game.all("CpuShip").size();
    quietWave(game, roll);
    EXPECT_EQ(game.all("CpuShip").size() > before, roll < 44.25) << roll;
  }
}

TEST(RavidavuWaves, ASortieThatWinsTheAttackRollButLosesTheChanceKeepsRoaming) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  game->dangerValue = 0.8;
  game->jump_start = false;
  Host& host = game.host();
  host.rng().queueTestDraw(1, 5, 2);    // the first station's sortie
  host.rng().queueTestDraw(1, 5, 3);    // the attack order
  host.rng().queueTestDraw(1, 100, 99);  // but the chance fails
  const std::size_t before = game.all("CpuShip").size();
  game->waveTimer = 0;
  game->pressureWaves(0.05);
  std::vector<Entity> made = game.all("CpuShip");
  ASSERT_GT(made.size(), before);
  EXPECT_EQ(RavidavuGame::orderOf(made[before]), AiOrder::Roaming);
}

TEST(RavidavuWaves, APyramidOfTwentyPutsFifteenInItsPlacesAndFiveAtTheApex) {
  RavidavuGame game;
  RavidavuRedodi::Fleet group;
  for (int n = 0; n < 20; ++n) group.push_back(game->CpuShip().setTemplate("Adder MK5"));
  const Vec2 home = *game->homeStation.getPosition();
  const RavidavuRedodi::Fleet set = *game->vectorOn(game->homeStation, 1, 30000, 0, group);
  ASSERT_EQ(set.size(), 20U);
  const Vec2 apex = home + vectorFromAngle(0, 30000);
  std::set<std::pair<long, long>> places;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const Vec2 at = *set[i].getPosition();
    const bool at_apex = std::abs(at.x - apex.x) < 1e-6 && std::abs(at.y - apex.y) < 1e-6;
    if (i >= 15) {
      EXPECT_TRUE(at_apex) << i;
    }
    places.insert({std::lround(at.x), std::lround(at.y)});
    EXPECT_EQ(RavidavuGame::orderOf(set[i]), AiOrder::FlyTowards);
    EXPECT_NEAR(set[i].getHeading(), 270, 1e-9);
  }
  // Fifteen places, the first of them the apex, and the five beyond stand there too.
  EXPECT_EQ(places.size(), 15U);
  EXPECT_LT(std::abs(set[0].getPosition()->x - apex.x), 1e-6);
}

struct PlatformCase {
  std::string_view murphy;
  std::vector<std::string_view> platforms;
};

TEST(RavidavuWaves, TheTargetGetsItsPlatformsByMurphyOnTheFirstUnpausedTick) {
  const PlatformCase cases[] = {
      {"Easy", {}},
      {"Normal", {"WP-9", "WP-15", "WP-46", "WP-20"}},
      {"Hard", {"WP-9", "WP-15", "WP-46", "WP-20", "WP-66"}},
  };
  for (const PlatformCase& c : cases) {
    RavidavuGame game({{"Murphy", std::string(c.murphy)}});
    const std::size_t before = game.all("CpuShip").size();
    game.session.stepPaused();
    EXPECT_EQ(game.all("CpuShip").size(), before);
    game.session.step();
    std::vector<Entity> made = game.all("CpuShip");
    made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(made.size(), c.platforms.size()) << c.murphy;
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i].getCallSign(), c.platforms[i]);
      EXPECT_EQ(made[i].getTypeName(), "Defense platform");
      EXPECT_EQ(made[i].getFaction(), "Radadir");
      EXPECT_NEAR(distance(made[i], game->targetEnemyStation), i < 4 ? 3000 : 6000, 1e-6);
    }
    if (made.size() >= 2) {
      EXPECT_NEAR(std::fmod(angleRotation(game->targetEnemyStation, made[1]) -
                                angleRotation(game->targetEnemyStation, made[0]) + 360,
                            360),
                  90, 1e-6);
    }
  }
}

TEST(RavidavuWaves, TheFifthPlatformCirclesATenthOfADegreeATick) {
  RavidavuGame game({{"Murphy", "Hard"}});
  game.session.step();
  const Entity wp66 = game->wp66;
  ASSERT_EQ(wp66.getCallSign(), "WP-66");
  for (int n = 1; n <= 3; ++n) {
    game.session.step();
    EXPECT_NEAR(angleRotation(game->targetEnemyStation, wp66), 0.1 * (n + 1), 1e-6);
    EXPECT_NEAR(distance(wp66, game->targetEnemyStation), 6000, 1e-6);
  }
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
