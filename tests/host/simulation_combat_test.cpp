#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/relations.h"
#include "host/ship_systems.h"
#include "host/simulation_fixture.h"
#include "host/systems/combat.h"

namespace tarnholm {
namespace {

class Combat : public SimulationTest {
 protected:
  // A still target of the player ships' enemy faction with a big hull and no shields, at (x, y).
  Entity target(double x, double y) { return cpu("Phobos T3", x, y).setShieldsMax({}).setHullMax(1000).setHull(1000); }
  // A player ship at the origin pointing east with one beam: arc 30, range 1000, every 2 seconds.
  Entity gunner() {
    const Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setRotation(0);
    ship.get<BeamWeapons>()->mounts.resize(1);
    return ship.setBeamWeapon(0, 30, 0, 1000, 2, 5);
  }
};

TEST_F(Combat, EnemiesFightUntilOneIsDestroyedWithItsCallbacks) {
  const Entity red = cpu("Adder MK5", 0, 0).orderRoaming();
  const Entity blue = cpu("Adder MK5", 3000, 0).setFaction("Diver Uvud").orderRoaming();
  std::vector<std::pair<Entity, Entity>> destructions;
  std::vector<Entity> destroyed;
  for (const Entity ship : {red, blue}) {
    ship.onDestruction([&](Entity self, Entity by) { destructions.emplace_back(self, by); });
    ship.onDestroyed([&](Entity self) { destroyed.push_back(self); });
  }
  ASSERT_TRUE(runUntil(
      900, [&] { return !red.isValid() || !blue.isValid(); }, 0.1));
  EXPECT_NE(red.isValid(), blue.isValid());
  const Entity loser = red.isValid() ? blue : red;
  const Entity winner = red.isValid() ? red : blue;
  ASSERT_EQ(destructions.size(), 1U);
  EXPECT_EQ(destructions[0], std::make_pair(loser, winner));
  EXPECT_EQ(destroyed, std::vector<Entity>{loser});
  // The winner, with nobody left to fight, stops aiming at the wreck.
  host.tick(0.1);
  EXPECT_FALSE(winner.get<WeaponsTarget>()->entity.isValid());
}

// An enemy of the Radadir made from `fresh`, short of its T.
template <class T>
Entity enemyWithout(Entity fresh, Entity) {
  fresh.setFaction("Diver Uvud").remove<T>();
  return fresh;
}

// Who a Radadir ship fights and fires at: hostility needs another live world object with a hull of
// an enemy faction; an order to attack also opens fire on one that is no enemy. Each case makes
// the other side from a fresh still target.
TEST_F(Combat, HostilityAndFireFollowHullTransformFactionAndOrders) {
  struct Case {
    const char* name;
    Entity (*make)(Entity fresh, Entity shooter);
    bool ordered;
    bool hostile;
    bool may_fire;
  };
  const auto enemy = [](Entity fresh, Entity) { return fresh.setFaction("Diver Uvud"); };
  const auto neutral = [](Entity fresh, Entity) { return fresh.setFaction("Independent"); };
  const Case cases[] = {
      {"enemy", enemy, false, true, true},
      {"enemy ordered", enemy, true, true, true},
      {"neutral", neutral, false, false, false},
      {"neutral ordered", neutral, true, false, true},
      {"own side ordered", [](Entity fresh, Entity) { return fresh.setFaction("Radadir"); }, true, false, true},
      {"itself ordered", [](Entity, Entity shooter) { return shooter; }, true, false, false},
      {"no entity ordered", [](Entity, Entity) { return Entity(); }, true, false, false},
      {"destroyed enemy ordered",
       [](Entity fresh, Entity) {
         fresh.setFaction("Diver Uvud").destroy();
         return fresh;
       },
       true, false, false},
      {"enemy without hull ordered", enemyWithout<Hull>, true, false, false},
      {"enemy without transform ordered", enemyWithout<Transform>, true, false, false},
      {"enemy without faction", enemyWithout<Faction>, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity shooter = cpu("Adder MK5", 0, 0).setFaction("Radadir");
    const Entity other = c.make(target(500, 0), shooter);
    if (c.ordered) shooter.orderAttack(other);
    EXPECT_EQ(transformIfHostile(shooter, other), c.hostile ? other.get<Transform>() : nullptr);
    EXPECT_EQ(mayFireAt(shooter, other), c.may_fire);
  }
}

// The nearest enemy wins by a hair either way round, a tie goes to the first created, and nearer
// ships that are no enemies are passed over: objects in creation order, at these places around
// a ship at the origin.
TEST_F(Combat, NearestHostileWinsByTheLastBitOfDistance) {
  constexpr double kEdge = 5000.0;
  const double hair = std::nextafter(kEdge, 1e9);
  struct Case {
    const char* name;
    std::vector<std::array<double, 2>> enemies;
    std::size_t nearest;
    std::vector<std::array<double, 2>> friends;
  };
  const Case cases[] = {
      {"nearer by a hair after", {{hair, 0}, {kEdge, 0}}, 1, {}},
      {"nearer by a hair before", {{kEdge, 0}, {hair, 0}}, 0, {}},
      {"a tie, in another cell after", {{3000, 4000}, {-kEdge, 0}}, 0, {}},
      {"a tie, in another cell before", {{-kEdge, 0}, {3000, 4000}}, 0, {}},
      {"plainly nearer after", {{9000, 0}, {0, 1000}}, 1, {}},
      {"plainly farther after", {{0, 1000}, {9000, 0}}, 0, {}},
      {"friends nearer", {{9000, 0}}, 0, {{100, 0}, {0, -hair}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = cpu("Adder MK5", 0, 0).setFaction("Radadir");
    std::vector<Entity> made;
    for (const auto& f : c.friends) made.push_back(target(f[0], f[1]).setFaction("Radadir"));
    std::vector<Entity> enemies;
    for (const auto& e : c.enemies) enemies.push_back(target(e[0], e[1]).setFaction("Diver Uvud"));
    EXPECT_EQ(Entity(nearestHostile(host, ship, {0, 0}, 10'000)), enemies[c.nearest]);
    ship.destroy();
    for (Entity& e : made) e.destroy();
    for (Entity& e : enemies) e.destroy();
  }
}

TEST_F(Combat, HostilitySeesRelationsAndFactionsChangedByScripts) {
  const Entity shooter = cpu("Adder MK5", 0, 0).setFaction("Radadir");
  const Entity other = target(500, 0).setFaction("Independent");
  EXPECT_EQ(transformIfHostile(shooter, other), nullptr);
  other.setFaction("Diver Uvud");
  EXPECT_NE(transformIfHostile(shooter, other), nullptr);
  env.getFactionInfo("Radadir").setNeutral(env.getFactionInfo("Diver Uvud"));
  EXPECT_EQ(transformIfHostile(shooter, other), nullptr);
  shooter.setFaction("Ghosts");
  EXPECT_NE(transformIfHostile(shooter, other), nullptr);
}

// The nearest enemy follows each way a script changes a faction or a relation, one change a row,
// in turn on one world: a Radadir ship at the origin, `near` at 100 and an enemy at 3000.
TEST_F(Combat, NearestHostileFollowsFactionsAndRelationsChangedAtRunTime) {
  const Entity ship = cpu("Adder MK5", 0, 0).setFaction("Radadir");
  const Entity near = target(100, 0).setFaction("Radadir");
  const Entity far = target(3000, 0).setFaction("Diver Uvud");
  const Entity radadir = env.getFactionInfo("Radadir");
  const Entity diver_uvud = env.getFactionInfo("Diver Uvud");
  struct Step {
    const char* name;
    std::function<void()> change;
    bool near_hostile;
    bool far_hostile;
  };
  const Step steps[] = {
      {"as made", [] {}, false, true},
      {"near joins the enemy by name", [&] { near.setFaction("Diver Uvud"); }, true, true},
      {"near loses its faction", [&] { near.setFactionId(Entity()); }, false, true},
      {"near joins the enemy by entity", [&] { near.setFactionId(diver_uvud); }, true, true},
      {"an unknown name takes the faction away", [&] { near.setFaction("nobody"); }, false, true},
      {"near takes the side of its owner", [&] { near.setOwner(far); }, true, true},
      {"the factions make peace", [&] { radadir.setNeutral(diver_uvud); }, false, false},
      {"the factions fall out again", [&] { radadir.setEnemy(diver_uvud); }, true, true},
      {"the ship turns to the enemy's side", [&] { ship.setFaction("Diver Uvud"); }, false, false},
      {"the ship back again", [&] { ship.setFaction("Radadir"); }, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const Entity expected = step.near_hostile ? near : step.far_hostile ? far : Entity();
    EXPECT_EQ(Entity(nearestHostile(host, ship, {0, 0}, 10'000)), expected);
    EXPECT_EQ(ship.areEnemiesInRange(200), step.near_hostile);
  }
}

// Factions share the grid's marks once there are many: a nearer ship of a faction that shares the
// enemy's mark, but is no enemy, is passed over.
TEST_F(Combat, NearestHostilePassesOverAFactionThatSharesTheEnemysMark) {
  const Entity ship = cpu("Adder MK5", 0, 0).setFaction("Radadir");
  const Entity enemy = target(3000, 0).setFaction("Diver Uvud");
  const SpatialGrid::Marks enemy_marks = host.enemyMarks(FactionRelations(ship));
  const SpatialGrid& grid = host.store().grid();
  ASSERT_NE(grid.marks(enemy.id().index) & enemy_marks, 0U);
  Entity sharing;
  for (int i = 0; i < 32 && !sharing.isValid(); ++i) {
    const Entity faction = env.FactionInfo().setName("Nation " + std::to_string(i));
    const Entity other = target(100, 0).setFactionId(faction);
    if ((grid.marks(other.id().index) & enemy_marks) != 0) {
      sharing = other;
    } else {
      other.destroy();
    }
  }
  ASSERT_TRUE(sharing.isValid());
  EXPECT_EQ(Entity(nearestHostile(host, ship, {0, 0}, 10'000)), enemy);
  EXPECT_FALSE(ship.areEnemiesInRange(200));
  env.getFactionInfo("Radadir").setEnemy(*sharing.getFactionId());
  EXPECT_EQ(Entity(nearestHostile(host, ship, {0, 0}, 10'000)), sharing);
  EXPECT_TRUE(ship.areEnemiesInRange(200));
}

TEST_F(Combat, OrderedAttackFiresAtANeutralOthersLeaveIt) {
  const Entity neutral = target(600, 0).setFaction("Independent");
  const Entity attacker = cpu("Adder MK5", 0, 0).orderAttack(neutral);
  const Entity rover = cpu("Adder MK5", 1200, 0).setRotation(180).orderRoaming();
  std::vector<Entity> instigators;
  neutral.onTakingDamage([&](Entity, Entity by) { instigators.push_back(by); });
  runFor(4, 0.1);
  ASSERT_FALSE(instigators.empty());
  EXPECT_EQ(std::count(instigators.begin(), instigators.end(), rover), 0);
  EXPECT_EQ(instigators[0], attacker);
}

TEST_F(Combat, BeamFiresOncePerCycleOnlyWithinArcAndRange) {
  struct Case {
    const char* name;
    Vec2 at;
    int hits;
  };
  const Case cases[] = {
      {"ahead in range", {900, 0}, 3}, {"at the arc's edge", {900, 220}, 3}, {"outside the arc", {900, 600}, 0},
      {"astern", {-900, 0}, 0},        {"beyond range", {1500, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = gunner();
    const Entity enemy = target(c.at.x, c.at.y);
    ship.commandSetTarget(enemy);
    std::vector<Entity> instigators;
    enemy.onTakingDamage([&](Entity, Entity by) { instigators.push_back(by); });
    runFor(5);  // shots at 0, 2 and 4 seconds
    EXPECT_EQ(instigators, std::vector<Entity>(static_cast<std::size_t>(c.hits), ship));
    EXPECT_DOUBLE_EQ(enemy.getHull(), 1000.0 - 5.0 * c.hits);
    ship.destroy();
    enemy.destroy();
  }
}

// A beam system powered below zero winds its mounts' cycles back up, those that stood ready too:
// powered again, the mount waits as long as the system ran backwards before it fires.
TEST_F(Combat, BeamSystemRunningBackwardsWindsItsReadyMountsBackUp) {
  const Entity ship = gunner().setSystemPower("beamweapons", -1);
  const Entity enemy = target(900, 0);
  ship.commandSetTarget(enemy);
  runFor(2);
  ship.setSystemPower("beamweapons", 1);
  runFor(1.9);
  EXPECT_EQ(enemy.getHull(), 1000.0);
  runFor(0.2);
  EXPECT_EQ(enemy.getHull(), 995.0);
}

// The far target lies beyond the beam's range by its centre and within it by its hull once that
// is 600 wide: a hit on the near target widens it, in the tick in which the second gunner fires.
TEST_F(Combat, BeamReachesAHullWidenedByAnEarlierHitInTheSameTick) {
  const Entity first = gunner();
  const Entity second = gunner().setPosition(0, 100000);
  const Entity near = target(900, 0);
  const Entity far = target(1500, 100000);
  for (const Entity& e : {first, second, near, far}) e.setSize(100);
  first.commandSetTarget(near);
  second.commandSetTarget(far);
  near.onTakingDamage([far](Entity, Entity) { far.setSize(600); });
  host.tick(kFrame);
  EXPECT_EQ(near.getHull(), 995.0);
  EXPECT_EQ(far.getHull(), 995.0);
}

TEST_F(Combat, BeamHoldsFireAtFriendsAndItsDamageTypeCounts) {
  const Entity ship = gunner();
  const Entity friendly = target(900, 0).setFaction("Diver Uvud");
  ship.commandSetTarget(friendly);
  runFor(3);
  EXPECT_EQ(friendly.getHull(), 1000.0);

  // EMP damage stops at the shields (unpowered, so that they do not recharge meanwhile).
  const Entity enemy = target(900, 0).setShieldsMax({100}).setSystemPower("frontshield", 0);
  ship.setBeamWeaponDamageType(0, "emp").commandSetTarget(enemy);
  runFor(3);
  EXPECT_EQ(enemy.getHull(), 1000.0);
  EXPECT_EQ(enemy.getShieldLevel(0), 90.0);
}

TEST_F(Combat, HullDamageAlsoDamagesASystemWhenPerSystemDamageIsOn) {
  for (const bool per_system : {true, false}) {
    SCOPED_TRACE(per_system);
    host.game().setPerSystemDamage(per_system);
    const Entity ship = gunner();
    ship.commandSetBeamSystemTarget("impulse");
    const Entity enemy = target(900, 0);
    ship.commandSetTarget(enemy);
    host.tick(kFrame);
    // 5 of 1000 hull points, four times over for an aimed hit (less what auto-repair mended since).
    EXPECT_NEAR(enemy.getSystemHealth("impulse"), per_system ? 0.98 : 1.0, 1e-3);
    EXPECT_EQ(enemy.getSystemHealth("maneuver"), 1.0);
    ship.destroy();
    enemy.destroy();
  }

  // Unaimed hits take the target's systems in turn.
  host.game().setPerSystemDamage(true);
  const Entity ship = gunner();
  const Entity enemy = target(900, 0).setHullMax(100).setHull(100);
  ship.commandSetTarget(enemy);
  runFor(3);  // two hits of 5 hull points
  int damaged = 0;
  for (const char* system : {"reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp", "jumpdrive",
                             "frontshield", "rearshield"}) {
    if (!enemy.hasSystem(system) || enemy.getSystemHealth(system) >= 0.99) continue;
    ++damaged;
    // Each by the hit's share of the hull alone.
    EXPECT_NEAR(enemy.getSystemHealth(system), 0.95, 0.015) << system;
  }
  EXPECT_EQ(damaged, 2);
}

TEST_F(Combat, BeamsAimedAtTheImpulseEngineHaltAShipLongBeforeItsHullGivesOut) {
  const Entity ship = gunner();
  ship.commandSetBeamSystemTarget("impulse");
  const Entity freighter = cpu("Personnel Freighter 2", 900, 0).setShieldsMax({}).setHullMax(80).setHull(80);
  freighter.get<ImpulseEngine>()->system.auto_repair_per_second = 0.0;
  ship.commandSetTarget(freighter);
  // Hits of 5 at 0, 2, 4 and 6 seconds: each takes 1/16 of the hull, and a quarter of the engine.
  runFor(5);
  EXPECT_GT(freighter.getSystemHealth("impulse"), 0.0);
  runFor(2);
  EXPECT_LE(freighter.getSystemHealth("impulse"), 0.0);
  EXPECT_DOUBLE_EQ(freighter.getHull(), 60.0);
  EXPECT_EQ(freighter.getSystemHealth("maneuver"), 1.0);
}

TEST_F(Combat, CpuTubesLoadFromStorageAndMissilesHitAfterTheirFlight) {
  const Entity ship = cpu("Phobos T3", 0, 0).orderStandGround();
  ship.setWeaponTubeCount(1).setTubeLoadTime(0, 4).setWeaponStorage("Homing", 1).setWeaponStorage("HVLI", 0);
  ship.get<BeamWeapons>()->mounts.clear();
  const Entity enemy = target(2000, 0).setFaction("Diver Uvud");
  runFor(3.9);
  EXPECT_FALSE(ship.getWeaponTubeLoadType(0));
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 0);
  host.tick(0.2);  // loaded and fired: 2000 at 500 per second takes 4 seconds
  EXPECT_FALSE(ship.getWeaponTubeLoadType(0));
  runFor(3.8);
  EXPECT_EQ(enemy.getHull(), 1000.0);
  runFor(0.4);
  EXPECT_EQ(enemy.getHull(), 1000.0 - 35.0);
  // Nothing left to load, until the spent ship rearms (below).
  runFor(5);
  EXPECT_EQ(enemy.getHull(), 1000.0 - 35.0);
}

// A CPU ship that has nothing left to fight with would be out of the game for good: it rearms, one
// missile of each kind its tubes take (up to its capacity) every ten seconds. A ship that can still
// fire, by beams or from storage, does not.
TEST_F(Combat, SpentMissileShipRearmsSlowly) {
  const auto spent = [&](bool beams) {
    const Entity ship = cpu("Phobos T3", 0, 0).orderIdle();
    ship.setWeaponTubeCount(1).setTubeLoadTime(0, 1).setWeaponStorageMax("Homing", 2).setWeaponStorageMax("HVLI", 1);
    ship.setWeaponStorage("Homing", 0).setWeaponStorage("HVLI", 0).setWeaponStorage("Nuke", 0);
    if (!beams) ship.get<BeamWeapons>()->mounts.clear();
    return ship;
  };
  const Entity bomber = spent(false);
  const Entity gunship = spent(true);
  const Entity stocked = spent(false).setWeaponStorage("Nuke", 1).setWeaponTubeDirection(0, 180);
  stocked.get<MissileTubes>()->tubes[0].allow_nuke = false;  // the nuke in store fits no tube
  const Entity blunt = spent(true);
  for (BeamMount& mount : blunt.get<BeamWeapons>()->mounts) mount.range = 0;  // beams that reach nowhere
  // Its second tube loads the one homing missile, which its first tube does not take: armed still.
  const Entity loaded = spent(false).setWeaponTubeCount(2).setTubeLoadTime(1, 1).setWeaponStorage("Homing", 1);
  loaded.get<MissileTubes>()->tubes[0].allow_homing = false;
  runFor(9.5, 0.1);
  EXPECT_EQ(bomber.getWeaponStorage("HVLI"), 0);
  // One of each kind; the homing missile, preferred, goes straight into the tube.
  runFor(1, 0.1);
  EXPECT_EQ(bomber.getWeaponStorage("HVLI"), 1);
  EXPECT_EQ(bomber.getWeaponStorage("Mine"), 0);  // CPU ships lay no mines
  EXPECT_EQ(stocked.getWeaponStorage("HVLI"), 1);
  EXPECT_EQ(gunship.getWeaponStorage("HVLI"), 0);
  EXPECT_EQ(blunt.getWeaponStorage("HVLI"), 1);
  EXPECT_EQ(loaded.getWeaponTubeLoadType(1), "Homing");
  runFor(1, 0.1);
  EXPECT_EQ(bomber.getWeaponTubeLoadType(0), "Homing");
  EXPECT_FALSE(gunship.getWeaponTubeLoadType(0));
  // Ten seconds after its second tube loaded, it has gained nothing.
  EXPECT_EQ(loaded.getWeaponStorage("Homing"), 0);
}

TEST_F(Combat, CrewFiresALoadedTube) {
  const Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setRotation(0);
  const Entity enemy = target(1000, 0);
  std::vector<Entity> instigators;
  enemy.onTakingDamage([&](Entity, Entity by) { instigators.push_back(by); });
  ship.commandFireTubeAtTarget(0, enemy);  // empty: nothing flies
  ship.commandLoadTube(0, "Homing");
  runFor(ship.getTubeLoadTime(0) + 0.1, 0.1);
  ASSERT_EQ(ship.getWeaponTubeLoadType(0), "Homing");
  ship.commandFireTubeAtTarget(0, enemy);
  host.tick(0.1);
  EXPECT_FALSE(ship.getWeaponTubeLoadType(0));
  runFor(1.9, 0.1);  // 1000 at 500 per second
  EXPECT_TRUE(instigators.empty());
  runFor(0.2, 0.1);
  EXPECT_EQ(instigators, std::vector<Entity>{ship});
  EXPECT_EQ(enemy.getHull(), 1000.0 - 35.0);

  // A mine is laid behind the tube, and does not go off under its layer.
  ship.commandLoadTube(4, "Mine");
  runFor(ship.getTubeLoadTime(4) + 0.1, 0.1);
  ship.commandFireTube(4);
  runFor(2, 0.1);
  const auto mines = host.getEntitiesWithComponent<Entity>("delayed_explode_on_touch");
  ASSERT_EQ(mines.size(), 1U);
  EXPECT_EQ(mines[0].getOwner(), ship);
  EXPECT_LT(mines[0].getPosition()->x, -100.0);
  EXPECT_NEAR(mines[0].getPosition()->y, 0.0, 1e-6);
}

TEST_F(Combat, SystemsWithAutoRepairMendUpToTheirMaximum) {
  const Entity ship = cpu("Phobos T3", 0, 0);
  ship.setSystemHealth("impulse", 0.5).setSystemHealth("maneuver", 0.5).setSystemHealthMax("maneuver", 0.6);
  ship.setSystemHealth("frontshield", 0.5).setSystemHealth("rearshield", 0.2).setSystemHealthMax("rearshield", 0.3);
  ship.get<ImpulseEngine>()->system.auto_repair_per_second = 0.1;
  ship.get<ManeuveringThrusters>()->system.auto_repair_per_second = 0.1;
  auto& shields = *ship.get<Shields>();
  shields.front.auto_repair_per_second = 0.1;
  shields.rear.auto_repair_per_second = 0.1;
  runFor(2, 0.1);
  EXPECT_NEAR(ship.getSystemHealth("impulse"), 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("maneuver"), 0.6);
  // Both shield systems live in one component, and each mends by itself.
  EXPECT_NEAR(ship.getSystemHealth("frontshield"), 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("rearshield"), 0.3);
}

TEST_F(Combat, ASystemJustBelowItsMaximumNeverMendsPastIt) {
  const Entity ship = cpu("Phobos T3", 0, 0).setWarpDrive(true).setJumpDrive(true).setShieldsMax({50, 50});
  ship.getOrCreate<Reactor>();  // every one of the nine systems
  for (const ShipSystemKind& kind : kShipSystems) {
    const ShipSystemRef system = findShipSystem(ship, kind.name);
    ASSERT_TRUE(system) << kind.name;
    system.system->auto_repair_per_second = 0.1;
    ship.setSystemHealthMax(kind.name, 0.5).setSystemHealth(kind.name, 0.499);
  }
  std::array<double, kShipSystems.size()> highest{};
  for (int tick = 0; tick < 20; ++tick) {
    host.tick(0.1);
    for (std::size_t i = 0; i < kShipSystems.size(); ++i) {
      highest[i] = std::max(highest[i], ship.getSystemHealth(kShipSystems[i].name));
    }
  }
  for (std::size_t i = 0; i < kShipSystems.size(); ++i) {
    EXPECT_EQ(highest[i], 0.5) << kShipSystems[i].name;
    EXPECT_EQ(ship.getSystemHealth(kShipSystems[i].name), 0.5) << kShipSystems[i].name;
  }
}

// Damages every system the entity has, and has each mend by itself.
void damageEverySystem(Entity e) {
  for (const ShipSystemKind& kind : kShipSystems) {
    if (const ShipSystemRef found = kind.find(e)) {
      found.system->health = 0.5;
      found.system->auto_repair_per_second = 0.1;
    }
  }
}

// A damaged ship at (0, y) with every one of the nine systems.
Entity mendingShip(Environment& env, double y) {
  const Entity ship = env.CpuShip().setTemplate("Phobos T3").setPosition(0, y).orderIdle();
  ship.setWarpDrive(true).setJumpDrive(true).getOrCreate<Reactor>();
  damageEverySystem(ship);
  return ship;
}

// Fits a damaged C to a new entity: one more than its pool held.
template <class C>
void fitDamaged(Environment& env, std::vector<Entity>& ships) {
  const Entity e = env.createEntity();
  e.getOrCreate<C>();
  damageEverySystem(e);
  ships.push_back(e);
}

// The systems that mend are found once and kept from tick to tick; each of these changes must show
// on the very next tick, for every system, those whose values the change moved in their pools too.
TEST(AutoRepair, EveryChangeToWhatMendsShowsOnTheNextTick) {
  struct Case {
    const char* change;
    void (*apply)(Environment& env, std::vector<Entity>& ships);
  };
  const Case cases[] = {
      {"more ships than the pools held",
       [](Environment& env, std::vector<Entity>& ships) {
         for (int i = 0; i < 50; ++i) ships.push_back(mendingShip(env, -1000.0 - 100.0 * i));
       }},
      {"the first ship destroyed", [](Environment&, std::vector<Entity>& ships) { ships[0].destroy(); }},
      {"a reactor fitted", fitDamaged<Reactor>},
      {"beams fitted", fitDamaged<BeamWeapons>},
      {"tubes fitted", fitDamaged<MissileTubes>},
      {"thrusters fitted", fitDamaged<ManeuveringThrusters>},
      {"an impulse engine fitted", fitDamaged<ImpulseEngine>},
      {"a warp drive fitted", fitDamaged<WarpDrive>},
      {"a jump drive fitted", fitDamaged<JumpDrive>},
      {"shields fitted", fitDamaged<Shields>},
      {"a health and a rate written in place",
       [](Environment&, std::vector<Entity>& ships) {
         ShipSystem& impulse = ships[2].get<ImpulseEngine>()->system;
         impulse.health = 0.125;
         impulse.auto_repair_per_second = 0.4;
       }},
  };
  constexpr double kDelta = 0.1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestHost host;
    Environment env{host};
    loadFactionDefinitions(env);
    std::vector<Entity> ships;
    for (int i = 0; i < 4; ++i) ships.push_back(mendingShip(env, 1000.0 * i));
    host.tick(kDelta);
    c.apply(env, ships);
    std::vector<std::pair<const ShipSystem*, double>> expected;
    for (const Entity& ship : ships) {
      for (const ShipSystemKind& kind : kShipSystems) {
        const ShipSystemRef found = ship.isValid() ? kind.find(ship) : ShipSystemRef{};
        if (!found) continue;
        const ShipSystem& system = *found.system;
        const bool mends = system.health < system.health_max && system.auto_repair_per_second > 0.0;
        expected.emplace_back(
            &system, mends ? std::min(system.health_max, system.health + system.auto_repair_per_second * kDelta)
                           : system.health);
      }
    }
    host.tick(kDelta);
    for (const auto& [system, health] : expected) EXPECT_EQ(system->health, health);
  }
}

}  // namespace
}  // namespace tarnholm
