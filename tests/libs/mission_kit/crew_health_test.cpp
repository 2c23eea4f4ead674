#include "libs/mission_kit/crew_health.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/console_widgets.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// One player ship checked by a crew health check of the given crew-count factors.
class CrewHealthTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  CrewHealth check(std::span<const CrewFactor> factors) { return check({.crew_factors = factors}); }
  // A check of the given rules over the one ship; `ships` and `record` are filled in.
  CrewHealth check(CrewHealthDef def) {
    def.ships = [this] { return std::vector<Entity>{ship}; };
    def.record = [this](Entity p) -> CrewHealthRecord& { return records[p]; };
    return CrewHealth(env, std::move(def));
  }
  const ConsoleWidget* widget(std::string_view key) const {
    const auto* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  std::unordered_map<Entity, CrewHealthRecord> records;
};

// The two missions' rules: the last crew member halves the chance; one also takes a quarter off
// with two left. A reactor falling from 1.0 to 0.6 loses 0.4.
TEST_F(CrewHealthTest, TheCrewLeftScalesTheChance) {
  constexpr CrewFactor kLastHalved[] = {{1, 0.5}};
  constexpr CrewFactor kTwoAndOne[] = {{2, 0.75}, {1, 0.5}};
  const struct {
    std::span<const CrewFactor> factors;
    int crew;
    double chance;
  } cases[] = {{kLastHalved, 3, 0.4}, {kLastHalved, 2, 0.4}, {kLastHalved, 1, 0.2},
               {kTwoAndOne, 3, 0.4},  {kTwoAndOne, 2, 0.3},  {kTwoAndOne, 1, 0.2}};
  for (const auto& c : cases) {
    CrewHealth health = check(c.factors);
    health.startTracking(ship);
    ship.setRepairCrewCount(c.crew).setSystemHealth("reactor", 0.6);
    EXPECT_NEAR(health.fatalityChance(ship), c.chance, 1e-9) << c.crew;
    ship.setSystemHealth("reactor", 1.0);
  }
}

// The falls since the marks add up; a repair counts against them; the marks become the present
// health, so the same damage counts once.
TEST_F(CrewHealthTest, TheChanceSumsTheFallsSinceTheMarks) {
  const struct {
    const char* what;
    int crew;
    double reactor_before, reactor, impulse;
    double chance;
  } cases[] = {
      {"a third of the reactor", 3, 1.0, 0.7, 1.0, 0.3},
      {"the same with the last crew member", 1, 1.0, 0.7, 1.0, 0.15},
      {"two falls", 2, 1.0, 0.8, 0.6, 0.6},
      {"a repair offsets a fall", 2, 0.5, 0.8, 0.7, 0.0},
  };
  for (const auto& c : cases) {
    CrewHealth health = check(halvedForTheLastCrewMember());
    health.trackSystems(ship);
    records[ship].health[static_cast<std::size_t>(WornSystem::reactor)].prev = c.reactor_before;
    ship.setRepairCrewCount(c.crew).setSystemHealth("reactor", c.reactor).setSystemHealth("impulse", c.impulse);
    EXPECT_NEAR(health.fatalityChance(ship), c.chance, 1e-9) << c.what;
    EXPECT_NEAR(health.fatalityChance(ship), 0, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(records[ship].health[static_cast<std::size_t>(WornSystem::reactor)].prev, c.reactor) << c.what;
    ship.setSystemHealth("reactor", 1.0).setSystemHealth("impulse", 1.0);
  }
}

TEST_F(CrewHealthTest, ALossTellsTheStaffedConsolesOfTheDefinition) {
  CrewHealth health = check({.consoles = engineeringCrewConsoles().first(2)});
  ship.setRepairCrewCount(4);
  ASSERT_TRUE(host.players().seatCrew(ship, {"Engineering+", "DamageControl"}));
  health.crewFate(ship, 1);
  EXPECT_EQ(ship.getRepairCrewCount(), 3);
  EXPECT_EQ(widget("repairCrewFatality"), nullptr);
  ASSERT_NE(widget("repairCrewFatalityPlus"), nullptr);
  EXPECT_EQ(widget("repairCrewFatalityPlus")->caption, "One of your repair crew has perished");
  EXPECT_EQ(widget("repairCrewFatalityDmg"), nullptr) << "damage control is not among the two";
}

// A ship without crew: at Murphy 1 a roll of 3 revives one, 3.01 does not; without revival no
// roll is made.
TEST_F(CrewHealthTest, AShipWithoutCrewIsRevivedOnlyWhereTheMissionAllowsIt) {
  const struct {
    bool revive;
    double roll;
    int crew;
  } cases[] = {{true, 3, 1}, {true, 3.01, 0}, {false, 1, 0}};  // the last leaves its draw queued
  for (const auto& c : cases) {
    CrewHealth health = check({.revive_crew = c.revive});
    ship.setRepairCrewCount(0);
    host.rng().queueTestDraw(1, 100, c.roll);
    health.healthCheck(health.healthCheckTimer() + 0.01);
    EXPECT_EQ(ship.getRepairCrewCount(), c.crew) << c.revive << " " << c.roll;
    EXPECT_EQ(host.rng().pendingTestDraws(), c.revive ? 0U : 1U);
  }
}

// Where the mission asks for it, a lost feature is also told to the stations that use it.
TEST_F(CrewHealthTest, ALostFeatureIsToldToItsUsersWhereTheMissionAsks) {
  const struct {
    int outcome;
    std::string_view key;
    std::string_view first_user, second_user;
  } cases[] = {
      {3, "probe_launch_damage_message", "_relay", "_ops"},
      {4, "hack_damage_message", "_relay", "_ops"},
      {5, "scan_damage_message", "_science", "_ops"},
      {6, "combat_maneuver_damage_message", "_helm", "_tac"},
      {7, "self_destruct_damage_message", "", ""},
  };
  for (const bool users : {false, true}) {
    for (const auto& c : cases) {
      testing_kit::KitWorld world;
      const Entity p = world.env.PlayerSpaceship().setTemplate("Atlantis");
      std::unordered_map<Entity, CrewHealthRecord> marks;
      CrewHealth health(world.env, {.ships = [p] { return std::vector<Entity>{p}; },
                                    .record = [&marks](Entity e) -> CrewHealthRecord& { return marks[e]; },
                                    .consoles = engineeringCrewConsoles().first(2),
                                    .tell_feature_users = users});
      health.startTracking(p);
      ASSERT_TRUE(world.host.players().seatCrew(
          p, {"Engineering", "Relay", "Operations", "Science", "Helms", "Tactical"}));
      world.host.rng().queueTestDraw(0, 1, 0);
      world.host.scriptRng().queueTestDraw(1, 7, c.outcome);
      health.crewFate(p, 1);
      const auto* widgets = p.get<ConsoleWidgets>();
      ASSERT_NE(widgets, nullptr);
      EXPECT_NE(widgets->find(c.key), nullptr) << c.key;
      // Each feature has its own users; the self-destruct has none.
      std::size_t told = 0;
      for (const std::string_view suffix : {"_relay", "_ops", "_science", "_helm", "_tac"}) {
        if (widgets->find(std::string(c.key) + std::string(suffix))) ++told;
      }
      const bool has_users = !c.first_user.empty();
      EXPECT_EQ(told, users && has_users ? 2U : 0U) << c.key << " " << users;
      if (users && has_users) {
        EXPECT_NE(widgets->find(std::string(c.key) + std::string(c.first_user)), nullptr) << c.key;
        EXPECT_NE(widgets->find(std::string(c.key) + std::string(c.second_user)), nullptr) << c.key;
      }
    }
  }
}

// A mission may count beams only beyond a reach: a first mount of exactly that reach is no weapon.
TEST_F(CrewHealthTest, BeamsCountOnlyBeyondTheReachGiven) {
  const struct {
    double range;
    double reach;
    double chance;
  } cases[] = {{1, 1, 0}, {1.5, 1, 0.4}, {1, 0, 0.4}, {0, 0, 0}};
  for (const auto& c : cases) {
    CrewHealth health = check({.beam_reach = c.reach});
    health.startTracking(ship);
    ship.setBeamWeapon(0, 30, 0, c.range, 6, 5).setSystemHealth("beamweapons", 0.6);
    EXPECT_NEAR(health.fatalityChance(ship), c.chance, 1e-9) << c.range << " " << c.reach;
    ship.setSystemHealth("beamweapons", 1.0);
    records.clear();
  }
}

TEST_F(CrewHealthTest, ASystemGainedLaterIsTrackedFromFullHealth) {
  CrewHealth health = check(CrewHealthDef{});
  ship.setWarpDrive(false);
  health.startTracking(ship);
  ship.setWarpDrive(true).setSystemHealth("warp", 0.8);
  EXPECT_NEAR(health.fatalityChance(ship), 0.2, 1e-9);
}

TEST_F(CrewHealthTest, WithoutTheCoolantMarkEveryFatalRollCostsACrewMember) {
  CrewHealth health = check(CrewHealthDef{});
  const int crew = ship.getRepairCrewCount();
  const double coolant = ship.getMaxCoolant();
  health.crewFate(ship, 2);
  EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), coolant);
  health.crewFate(ship, 0);
  EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
}

// A mission of two consoles: a certain fate is heard only at those where a crew member is.
TEST_F(CrewHealthTest, ACrewLossIsHeardOnlyAtTheConsolesTheDefinitionNames) {
  CrewHealth health(env, {.ships = [this] { return std::vector<Entity>{ship}; },
                          .record = [this](Entity p) -> CrewHealthRecord& { return records[p]; },
                          .consoles = engineeringCrewConsoles().first(2)});
  health.trackSystems(ship);
  EXPECT_FALSE(records[ship].initialCoolant);
  ASSERT_TRUE(host.players().seatCrew(ship, "Engineering+"));
  ASSERT_TRUE(host.players().seatCrew(ship, "DamageControl"));
  const int crew = ship.getRepairCrewCount();
  health.crewFate(ship, 1);
  EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
  const auto* widgets = ship.get<ConsoleWidgets>();
  ASSERT_NE(widgets, nullptr);
  EXPECT_NE(widgets->find("repairCrewFatalityPlus"), nullptr);
  EXPECT_EQ(widgets->find("repairCrewFatalityDmg"), nullptr);
  EXPECT_EQ(widgets->find("repairCrewFatality"), nullptr);
}

TEST_F(CrewHealthTest, TheTimerRestartsAtDeltaPlusTheInterval) {
  CrewHealth health = check(CrewHealthDef{});
  health.healthCheck(7.5);
  EXPECT_DOUBLE_EQ(health.healthCheckTimer(), 0.5);
  health.healthCheck(1);
  EXPECT_DOUBLE_EQ(health.healthCheckTimer(), 9);
}

// A roll from 1 to 100 meets the chance as a percentage: just below it is fatal, on it is not.
TEST_F(CrewHealthTest, APercentRollIsFatalOnlyBelowTheChance) {
  const struct {
    bool percent;
    double roll;
    double chance;
    bool fatal;
  } cases[] = {
      {true, 39.9, 40, true},
      {true, 40, 40, false},
      {false, 0.39, 0.4, true},
      {false, 0.4, 0.4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    CrewHealth health = check({.percent_roll = c.percent});
    ship.setRepairCrewCount(3);
    host.rng().queueTestDraw(c.percent ? 1 : 0, c.percent ? 100 : 1, c.roll);
    health.crewFate(ship, c.chance);
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    EXPECT_EQ(ship.getRepairCrewCount(), c.fatal ? 2 : 3);
  }
}

// Where a fatal roll costs features only: the pick runs over the features still working, self
// destruct never among them, then the extra fate where it is possible; crew and coolant stay, and
// nothing is told.
TEST_F(CrewHealthTest, AFeaturesOnlyFateKnocksOutAWorkingFeatureOrBefallsTheExtra) {
  using Has = bool (Entity::*)() const;
  const Has probe = &Entity::getCanLaunchProbe;
  const Has hack = &Entity::getCanHack;
  const Has scan = &Entity::getCanScan;
  const Has combat = &Entity::getCanCombatManeuver;
  const struct {
    const char* what;
    std::vector<Has> working;
    bool extra_possible;
    int pick;  // from 1; 0 for no pick
    std::optional<Has> lost;
    bool extra;
  } cases[] = {
      {"the first of four", {probe, hack, scan, combat}, false, 1, probe, false},
      {"the last of four", {probe, hack, scan, combat}, false, 4, combat, false},
      {"the second of two", {hack, scan}, false, 2, scan, false},
      {"a feature before the extra", {scan}, true, 1, scan, false},
      {"the extra after the features", {scan}, true, 2, std::nullopt, true},
      {"the extra alone", {}, true, 1, std::nullopt, true},
      {"nothing left", {}, false, 0, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int befallen = 0;
    CrewHealth health =
        check({.percent_roll = true,
               .features_only = true,
               .extra_fate = {.possible = [&](Entity) { return c.extra_possible; }, .befall = [&](Entity p) {
                                EXPECT_EQ(p, ship);
                                ++befallen;
                              }}});
    health.startTracking(ship);
    ASSERT_TRUE(host.players().seatCrew(ship, "Engineering"));
    ship.setCanLaunchProbe(false).setCanHack(false).setCanScan(false).setCanCombatManeuver(false);
    ship.setCanSelfDestruct(true).setRepairCrewCount(3).setMaxCoolant(10);
    if (std::ranges::find(c.working, probe) != c.working.end()) ship.setCanLaunchProbe(true);
    if (std::ranges::find(c.working, hack) != c.working.end()) ship.setCanHack(true);
    if (std::ranges::find(c.working, scan) != c.working.end()) ship.setCanScan(true);
    if (std::ranges::find(c.working, combat) != c.working.end()) ship.setCanCombatManeuver(true);
    host.rng().queueTestDraw(1, 100, 1);
    const int fates = static_cast<int>(c.working.size()) + (c.extra_possible ? 1 : 0);
    if (c.pick > 0) host.scriptRng().queueTestDraw(1, fates, c.pick);
    health.crewFate(ship, 2);
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
    for (const Has feature : {probe, hack, scan, combat}) {
      const bool was_working = std::ranges::find(c.working, feature) != c.working.end();
      EXPECT_EQ((ship.*feature)(), was_working && c.lost != feature);
    }
    EXPECT_TRUE(ship.getCanSelfDestruct());
    EXPECT_EQ(befallen, c.extra ? 1 : 0);
    EXPECT_EQ(ship.getRepairCrewCount(), 3);
    EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), 10);
    for (const std::string_view key : {"probe_launch_damage_message", "hack_damage_message", "scan_damage_message",
                                       "combat_maneuver_damage_message", "repairCrewFatality", "coolantLoss"}) {
      EXPECT_EQ(widget(key), nullptr) << key;
    }
  }
}

// The diagnostic prints come with the definition's flag, and only then.
TEST_F(CrewHealthTest, TheDiagnosticPrintsOnlyWhereTheDefinitionAsks) {
  for (const bool diagnostic : {false, true}) {
    SCOPED_TRACE(diagnostic);
    testing_kit::KitWorld world;
    const Entity p = world.env.PlayerSpaceship().setTemplate("Atlantis");
    std::unordered_map<Entity, CrewHealthRecord> marks;
    CrewHealth health(world.env, {.ships = [p] { return std::vector<Entity>{p}; },
                                  .record = [&marks](Entity e) -> CrewHealthRecord& { return marks[e]; },
                                  .healthDiagnostic = diagnostic});
    health.trackSystems(p);
    world.host.log().clear();
    health.healthCheck(7.5);
    EXPECT_FALSE(world.host.log().contains("health check timer expired"));
    health.healthCheck(1);
    EXPECT_EQ(world.host.log().contains("health check timer expired"), diagnostic);
    EXPECT_EQ(world.host.log().contains("valid ship"), diagnostic);
  }
}

// A check by the clock comes once the clock has passed its time, whatever the tick's delta; a
// countdown only once the deltas have used the interval up.
TEST_F(CrewHealthTest, AClockTimedCheckComesOnceTheClockHasPassedItsTime) {
  const struct {
    bool clock_timed;
    double clock;
    double delta;
    bool checked;
    double timer;
  } cases[] = {
      {true, 8, 1, false, 8},
      {true, 8.25, 0, true, 16.25},
      {false, 8.25, 7.75, false, 0.25},
      {false, 0, 8.25, true, 16.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clock_timed << " " << c.clock << " " << c.delta);
    testing_kit::KitWorld world;
    const Entity p = world.env.PlayerSpaceship().setTemplate("Atlantis");
    std::unordered_map<Entity, CrewHealthRecord> marks;
    CrewHealth health(world.env, {.ships = [p] { return std::vector<Entity>{p}; },
                                  .record = [&marks](Entity e) -> CrewHealthRecord& { return marks[e]; },
                                  .clock_timed = c.clock_timed,
                                  .healthDiagnostic = true});
    world.host.game().advance(c.clock);
    health.healthCheck(c.delta);
    EXPECT_EQ(world.host.log().contains("health check timer expired"), c.checked);
    EXPECT_DOUBLE_EQ(health.healthCheckTimer(), c.timer);
  }
}

// A warp drive gained after set-up and reset at 0.7: where the reset starts tracking it, the next
// check counts its fall from 0.7, else from full health; the reactor, tracked from set-up, counts
// from its reset either way.
TEST_F(CrewHealthTest, AResetStartsTrackingOnlyWhereTheMissionAsks) {
  const struct {
    bool starts;
    double chance;
  } cases[] = {{false, 0.5 + 0.1}, {true, 0.2 + 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starts);
    records.clear();
    CrewHealth health = check({.reset_starts_tracking = c.starts});
    ship.setWarpDrive(false).setSystemHealth("reactor", 1.0);
    health.trackSystems(ship);
    ship.setWarpDrive(true).setSystemHealth("warp", 0.7).setSystemHealth("reactor", 0.9);
    health.resetPreviousSystemHealth(ship);
    EXPECT_EQ(records[ship].health[static_cast<std::size_t>(WornSystem::warp)].healthy, c.starts);
    ship.setSystemHealth("warp", 0.5).setSystemHealth("reactor", 0.8);
    EXPECT_NEAR(health.fatalityChance(ship), c.chance, 1e-9);
  }
}

// The lines naming the ship come with the definition's flag, in place of the step lines, and with
// the diagnostic on from the start or switched on later.
TEST_F(CrewHealthTest, ADiagnosticByShipNamesTheShipsChanceAndRecoveredCoolant) {
  const struct {
    bool by_ship;
    bool diagnostic;
    bool switched_on;
    bool step_lines;
    bool ship_lines;
  } cases[] = {
      {false, true, false, true, false},
      {true, true, false, false, true},
      {true, false, true, false, true},
      {true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.by_ship << " " << c.diagnostic << " " << c.switched_on);
    testing_kit::KitWorld world;
    const Entity p = world.env.PlayerSpaceship().setTemplate("Atlantis").setCallSign("Ox");
    std::unordered_map<Entity, CrewHealthRecord> marks;
    CrewHealth health(world.env, {.ships = [p] { return std::vector<Entity>{p}; },
                                  .record = [&marks](Entity e) -> CrewHealthRecord& { return marks[e]; },
                                  .diagnose_by_ship = c.by_ship,
                                  .healthDiagnostic = c.diagnostic});
    if (c.switched_on) health.setHealthDiagnostic(true);
    health.startTracking(p);
    p.setRepairCrewCount(3).setMaxCoolant(10).setSystemHealth("reactor", 0.75);
    world.host.rng().queueTestDraw(0, 1, 0.99);  // no fate
    world.host.rng().queueTestDraw(1, 100, 1);  // a recovery, of nothing
    health.healthCheck(health.healthCheckTimer() + 0.01);
    EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U);
    const auto& lines = world.host.log().lines();
    EXPECT_EQ(world.host.log().contains("health check timer expired"), c.step_lines);
    EXPECT_EQ(world.host.log().contains("valid ship"), c.step_lines);
    EXPECT_EQ(world.host.log().contains("health check: Ox fatality chance: 0.25"), c.ship_lines);
    EXPECT_EQ(world.host.log().contains("health check: Ox coolant recovered: 0"), c.ship_lines);
    EXPECT_EQ(lines.size(), c.step_lines ? 4U : c.ship_lines ? 2U : 0U);
  }
}

}  // namespace
}  // namespace tarnholm
