#include "libs/mission_kit/station_traffic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

class StationTrafficTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  Entity station(double x, std::string_view call_sign) {
    return env.SpaceStation().setTemplate("Small Station").setPosition(x, 0).setCallSign(std::string(call_sign));
  }
  Entity freighter() { return env.CpuShip().setTemplate("Goods Freighter 1").setCallSign("Tug").setPosition(0, 0); }
  static void dock(Entity ship, Entity at) {
    DockingPort& port = *ship.getOrCreate<DockingPort>();
    port.state = DockingState::Docked;
    port.target = at;
  }
  bool logged(std::string_view line) {
    const std::vector<std::string>& log = host.log().lines();
    return std::ranges::find(log, line) != log.end();
  }
  double now() { return env.getScenarioTime(); }
};

// The stations a ship at the centre meets, walked in this order: C 300 "Bravo", Own 50 with the
// ship's call sign, A 500 "Alpha", B 100 "Bravo", F far out, the ship itself, and one gone.
class NearStationsTest : public StationTrafficTest {
 protected:
  void SetUp() override {
    const Entity gone = station(10, "Gone");
    list = {c, own, a, b, f, ship, gone};
    gone.destroy();
  }
  Entity ship = freighter();
  Entity c = station(300, "Bravo");
  Entity own = station(50, "Tug");
  Entity a = station(500, "Alpha");
  Entity b = station(100, "Bravo");
  Entity f = station(2e7, "Far");
  std::vector<Entity> list;
};

TEST_F(NearStationsTest, EachMissionsRuleFindsItsNearestAndOrdersTheOthers) {
  using Leaves = NearStationsDef::Leaves;
  using Order = NearStationsDef::Order;
  const struct Case {
    const char* rule;
    NearStationsDef def;
    Entity nearest;
    std::vector<Entity> others;
  } cases[] = {
      {"by call sign, the nearest leaves", {}, b, {c, a, f}},
      {"every one of its call sign leaves", {.leaves = Leaves::all_of_call_sign}, b, {a, f}},
      {"the first of its call sign leaves", {.leaves = Leaves::first_of_call_sign}, b, {a, b, f}},
      {"in the order passed over", {.order = Order::passed_over}, b, {a, c, f}},
      {"by the ship itself, the last fills the gap",
       {.by_call_sign = false, .order = Order::last_fills_gap},
       own,
       {c, f, a, b}},
  };
  for (const Case& k : cases) {
    const NearStations found = nearStations(ship, list, k.def);
    ASSERT_TRUE(found.nearest) << k.rule;
    EXPECT_EQ(*found.nearest, k.nearest) << k.rule;
    EXPECT_EQ(found.others, k.others) << k.rule;
  }
}

TEST_F(StationTrafficTest, AStationAtTheReachIsNeverTheNearest) {
  const Entity ship = freighter();
  const struct Case {
    double at;
    bool found;
  } cases[] = {{9999998.5, true}, {9999999, false}};
  for (const Case k : cases) {
    const std::vector<Entity> list = {station(k.at, "Edge")};
    const NearStations near = nearStations(ship, list, {.reach = 9999999});
    EXPECT_EQ(near.nearest.has_value(), k.found) << k.at;
    EXPECT_EQ(near.others.empty(), k.found) << k.at;
  }
}

TEST_F(StationTrafficTest, EqualDistancesGoToTheFirstInTheList) {
  const Entity ship = freighter();
  const Entity east = station(100, "East");
  const Entity west = station(-100, "West");
  EXPECT_EQ(nearStations(ship, std::vector<Entity>{east, west}, {}).nearest, east);
  EXPECT_EQ(nearStations(ship, std::vector<Entity>{west, east}, {}).nearest, west);
}

TEST_F(StationTrafficTest, GoneEntriesLeaveAsTheRuleSays) {
  using Rule = GoneEntries::Rule;
  const std::string_view line = "out of passes";
  const struct Case {
    const char* rule;
    GoneEntries gone;
    std::vector<int> kept;  // indices of the first list, in their new order
    bool dropped;
    bool says_so;
  } cases[] = {
      {"skip", {.rule = Rule::skip}, {0, 1, 2, 3, 4}, false, false},
      {"erase", {.rule = Rule::erase}, {0, 2, 4}, true, false},
      {"no bound", {.rule = Rule::last_fills_gap}, {0, 4, 2}, true, false},
      {"one pass", {.rule = Rule::last_fills_gap, .most_passes = 1, .exhausted_line = line}, {0, 4, 2, 3}, true, true},
      {"the third pass finds it clean", {.rule = Rule::last_fills_gap, .most_passes = 3, .exhausted_line = line},
       {0, 4, 2}, true, true},
      {"a fourth pass is left", {.rule = Rule::last_fills_gap, .most_passes = 4, .exhausted_line = line},
       {0, 4, 2}, true, false},
  };
  for (const Case& k : cases) {
    KitWorld world;
    std::vector<Entity> made;
    for (int n = 0; n < 5; ++n) made.push_back(world.env.SpaceStation());
    std::vector<Entity> list = made;
    made[1].destroy();
    made[3].destroy();
    EXPECT_EQ(dropGone(world.env, list, k.gone), k.dropped) << k.rule;
    ASSERT_EQ(list.size(), k.kept.size()) << k.rule;
    for (std::size_t n = 0; n < list.size(); ++n) {
      EXPECT_EQ(list[n], made[static_cast<std::size_t>(k.kept[n])]) << k.rule << " " << n;
    }
    const std::vector<std::string>& log = world.host.log().lines();
    EXPECT_EQ(std::ranges::find(log, line) != log.end(), k.says_so) << k.rule;
  }
}

TEST_F(StationTrafficTest, ARandomNearStationIsOneOfTheNearestOrTheLastFound) {
  const Entity ship = freighter();
  std::vector<Entity> row;
  for (int n = 1; n <= 7; ++n) row.push_back(station(n * 100, "S" + std::to_string(n)));
  const Entity recalled = station(-9000, "Old");
  const struct Case {
    const char* rule;
    std::size_t stations;
    NearPickDef def;
    bool recall;
    std::set<Entity> drawn;
    std::optional<Entity> last_found;
  } cases[] = {
      {"five of seven", 7, {}, false, {row[0], row[1], row[2], row[3], row[4]}, row[4]},
      {"all of three", 3, {}, false, {row[0], row[1], row[2]}, row[2]},
      {"two of seven", 7, {.count = 2}, false, {row[0], row[1]}, row[1]},
      {"none", 0, {}, false, {}, std::nullopt},
      {"the last found stands in", 2, {.last_stands_in = true}, false, {row[0], row[1]}, row[1]},
      {"none found, none recalled", 0, {.last_stands_in = true}, false, {}, std::nullopt},
      {"none found, the recalled one", 0, {.last_stands_in = true}, true, {recalled}, recalled},
  };
  for (const Case& k : cases) {
    std::vector<Entity> list(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(k.stations));
    std::set<Entity> drawn;
    int farthest = 0;
    for (int n = 0; n < 60; ++n) {
      std::optional<Entity> last = k.recall ? std::optional(recalled) : std::nullopt;
      const std::optional<Entity> picked = randomNearStation(env, ship, list, k.def, &last);
      if (picked) drawn.insert(*picked);
      if (picked && k.stations > 0 && *picked == list[k.stations - 1]) ++farthest;
      EXPECT_EQ(last, k.last_found) << k.rule;
    }
    EXPECT_EQ(drawn, k.drawn) << k.rule;
    // Standing in for three more, the farther of two comes up about four times in five.
    if (k.def.last_stands_in && k.stations == 2) {
      EXPECT_GT(farthest, 36) << k.rule;
    }
  }
}

TEST_F(StationTrafficTest, ARandomNearStationDropsTheGoneOnesFirst) {
  const Entity ship = freighter();
  const Entity kept = station(100, "Kept");
  const Entity lost = station(50, "Lost");
  std::vector<Entity> list = {lost, kept};
  lost.destroy();
  EXPECT_EQ(randomNearStation(env, ship, list, {}), kept);
  EXPECT_EQ(list.size(), 2U) << "skipped, not dropped";
  EXPECT_EQ(randomNearStation(env, ship, list, {.gone = {.rule = GoneEntries::Rule::erase}}), kept);
  EXPECT_EQ(list, std::vector<Entity>{kept});
}

TEST_F(StationTrafficTest, ARandomStationSaysSoOnlyWhenNoneIsLeftAndItHasALine) {
  const struct Case {
    bool left;
    std::string_view line;
    bool says_so;
  } cases[] = {{true, "none left", false}, {false, "none left", true}, {false, "", false}};
  for (const Case k : cases) {
    KitWorld world;
    const Entity lost = world.env.SpaceStation();
    std::vector<Entity> list = {lost};
    if (k.left) list.push_back(world.env.SpaceStation());
    lost.destroy();
    const std::optional<Entity> picked =
        randomStation(world.env, list, {.gone = {.rule = GoneEntries::Rule::erase}, .empty_line = k.line});
    EXPECT_EQ(picked.has_value(), k.left) << k.line;
    const std::vector<std::string>& log = world.host.log().lines();
    EXPECT_EQ(log.size() == 1 && log[0] == "none left", k.says_so) << k.left << " " << k.line;
  }
}

// A freighter docked at `home`, with `next` as the station it would move on to.
class RoutesTest : public StationTrafficTest {
 protected:
  void SetUp() override {
    dock(ship, home);
    ship.getOrCreate<RouteFields>()->target = home;
    routes.next = [this](Entity) { return next; };
  }
  RouteFields& route() { return *ship.getOrCreate<RouteFields>(); }
  void cycle() { moveOnFreighters(env, list, routes); }
  std::optional<Entity> orderedTo() const { return ship.getOrderTarget(); }

  Entity home = station(100, "Home");
  Entity away = station(900, "Away");
  Entity ship = freighter();
  std::optional<Entity> next = away;
  std::vector<Entity> list = {ship};
  StationRoutesDef routes;
};

TEST_F(RoutesTest, CountedRestsRunDownThenTheFreighterMovesOn) {
  route().undock_delay = 2;
  cycle();
  EXPECT_EQ(route().undock_delay, 1);
  cycle();
  EXPECT_EQ(route().undock_delay, 0);
  EXPECT_NE(orderedTo(), away);
  cycle();
  EXPECT_EQ(route().target, away);
  EXPECT_EQ(orderedTo(), away);
  EXPECT_GE(route().undock_delay, 1);
  EXPECT_LE(route().undock_delay, 4);
}

TEST_F(RoutesTest, AFreighterUnderWayIsLeftAlone) {
  ship.getOrCreate<DockingPort>()->state = DockingState::NotDocking;
  cycle();
  EXPECT_EQ(route().target, home);
  EXPECT_NE(orderedTo(), away);
  EXPECT_EQ(route().undock_delay, 0);
}

TEST_F(RoutesTest, WithNoNextStationItStaysOrIsSentAgain) {
  next = std::nullopt;
  for (const bool stays : {true, false}) {
    routes.stays_without_next = stays;
    route().undock_delay = 0;
    ship.orderIdle();
    cycle();
    EXPECT_EQ(route().target, home) << stays;
    EXPECT_EQ(orderedTo() == home, !stays) << stays;
    EXPECT_EQ(route().undock_delay > 0, !stays) << stays;
  }
}

TEST_F(RoutesTest, AGoneStationEndsTheRestOnlyWhenTheMissionSaysSo) {
  const Entity lost = station(300, "Lost");
  route().target = lost;
  dock(ship, lost);
  route().undock_delay = 3;
  lost.destroy();
  for (const bool ends : {false, true}) {
    routes.gone_target_ends_rest = ends;
    cycle();
    EXPECT_EQ(route().target == away, ends) << ends;
  }
}

TEST_F(RoutesTest, RestsInSecondsEndOnlyAfterTheirTime) {
  routes.counts_cycles = false;
  routes.stay_least = 15;
  routes.stay_most = 45;
  cycle();
  ASSERT_TRUE(route().undock_time);
  const double stay = *route().undock_time - now();
  EXPECT_GE(stay, 15);
  EXPECT_LE(stay, 45);
  route().undock_time = now();
  cycle();
  EXPECT_EQ(route().target, home) << "at its time it still rests";
  route().undock_time = now() - 0.001;
  cycle();
  EXPECT_EQ(route().target, away);
  EXPECT_EQ(orderedTo(), away);
  EXPECT_FALSE(route().undock_time);
  EXPECT_EQ(route().undock_delay, 0) << "no cycles drawn";
}

TEST_F(RoutesTest, ATimedRestEndsAwayFromTheStationOnlyWhenTheMissionSaysSo) {
  routes.counts_cycles = false;
  ship.getOrCreate<DockingPort>()->state = DockingState::NotDocking;
  for (const bool only_docked : {true, false}) {
    routes.leaves_only_docked = only_docked;
    route().undock_time = now() - 1;
    cycle();
    EXPECT_EQ(route().target == away, !only_docked) << only_docked;
  }
}

TEST_F(RoutesTest, GoneFreightersLeaveTheListAfterTheWalkOrRestartIt) {
  const struct Case {
    bool restarts;
    int most_passes;
    bool clean;
    bool says_so;
    int turns;
  } cases[] = {
      {false, 0, true, false, 2}, {true, 2, false, true, 3}, {true, 3, true, true, 5}, {true, 4, true, false, 5}};
  for (const Case k : cases) {
    KitWorld world;
    std::vector<Entity> made;
    for (int n = 0; n < 4; ++n) made.push_back(world.env.CpuShip());
    std::vector<Entity> ships = made;
    made[1].destroy();
    made[2].destroy();
    int turns = 0;
    const StationRoutesDef def{.fields = [&](Entity e) -> RouteFields& {
                                 ++turns;
                                 return *e.getOrCreate<RouteFields>();
                               },
                               .next = [](Entity) { return std::nullopt; },
                               .restarts_on_gone = k.restarts,
                               .most_passes = k.most_passes,
                               .exhausted_line = "out of passes"};
    EXPECT_EQ(moveOnFreighters(world.env, ships, def), k.clean) << k.most_passes;
    EXPECT_EQ(ships, (std::vector<Entity>{made[0], made[3]})) << k.most_passes;
    const std::vector<std::string>& log = world.host.log().lines();
    EXPECT_EQ(std::ranges::find(log, "out of passes") != log.end(), k.says_so) << k.most_passes;
    // A restarted walk takes the ones before the gone one again.
    EXPECT_EQ(turns, k.turns) << k.most_passes;
  }
}

TEST_F(StationTrafficTest, ASpawnedFreighterStartsAtItsDrawnPlace) {
  const struct Case {
    const char* rule;
    bool counts_cycles;
    bool from_station;
    bool distance_first;
  } cases[] = {{"bearing first", true, true, false},
               {"distance first", true, true, true},
               {"from the centre", true, false, false},
               {"no rest drawn", false, true, false}};
  for (const Case& k : cases) {
    KitWorld world(7);
    KitWorld twin(7);
    const Entity at = world.env.SpaceStation().setPosition(5000, -3000);
    // The twin makes the same objects, so that its draws stand where the world's do.
    twin.env.SpaceStation();
    twin.env.CpuShip();
    int delay = 0;
    const FreighterSpawnDef spawn{.station = [&](Entity) { return at; },
                                  .make = [&](Entity) { return world.env.CpuShip(); },
                                  .load = [&](Entity ship) { delay = ship.getOrCreate<RouteFields>()->undock_delay; },
                                  .from_station = k.from_station,
                                  .distance_first = k.distance_first};
    const std::optional<Entity> ship = spawnFreighter(world.env, spawn, {.counts_cycles = k.counts_cycles});
    ASSERT_TRUE(ship) << k.rule;
    EXPECT_EQ(ship->getOrCreate<RouteFields>()->target, at) << k.rule;
    EXPECT_EQ(ship->getOrderTarget(), at) << k.rule;
    const int rest = k.counts_cycles ? twin.env.irandom(1, 4) : 0;
    EXPECT_EQ(delay, rest) << k.rule << ": loaded once the rest is drawn";
    double bearing = 0;
    double reach = 0;
    if (k.distance_first) {
      reach = twin.env.random(25000, 40000);
      bearing = twin.env.random(0, 360);
    } else {
      bearing = twin.env.random(0, 360);
      reach = twin.env.random(25000, 40000);
    }
    const Vec2 origin = k.from_station ? Vec2{5000, -3000} : Vec2{};
    const Vec2 expected = origin + vectorFromAngle(bearing, reach);
    const Vec2 got = ship->getPosition().value_or(Vec2{});
    EXPECT_DOUBLE_EQ(got.x, expected.x) << k.rule;
    EXPECT_DOUBLE_EQ(got.y, expected.y) << k.rule;
  }
}

TEST_F(StationTrafficTest, WithNoStationNoFreighterIsSent) {
  for (const bool ship_first : {true, false}) {
    std::vector<Entity> made;
    const FreighterSpawnDef spawn{.ship_first = ship_first,
                                  .station = [](Entity) { return std::nullopt; },
                                  .make = [&](Entity) {
                                    made.push_back(env.CpuShip());
                                    return made.back();
                                  }};
    EXPECT_FALSE(spawnFreighter(env, spawn, {})) << ship_first;
    ASSERT_EQ(made.size(), ship_first ? 1U : 0U) << ship_first;
    if (ship_first) {
      EXPECT_FALSE(made[0].isValid()) << "the one made first is destroyed";
    }
  }
}

TEST_F(StationTrafficTest, AFreighterMadeFirstIsWhatTheStationIsDrawnFor) {
  const Entity at = station(100, "Home");
  Entity asked_for;
  Entity made_for = env.CpuShip();
  for (const bool ship_first : {true, false}) {
    const FreighterSpawnDef spawn{.ship_first = ship_first,
                                  .station = [&](Entity ship) -> std::optional<Entity> {
                                    asked_for = ship;
                                    return at;
                                  },
                                  .make = [&](Entity given) {
                                    made_for = given;
                                    return env.CpuShip();
                                  }};
    const std::optional<Entity> ship = spawnFreighter(env, spawn, {});
    ASSERT_TRUE(ship);
    EXPECT_EQ(asked_for, ship_first ? *ship : Entity()) << ship_first;
    EXPECT_EQ(made_for, ship_first ? Entity() : at) << ship_first;
  }
}

TEST(CycleClock, ACycleComesAsTheClockSays) {
  const struct Case {
    bool lowers_above_zero;
    bool due_at_zero;
    double left;
    bool due;
    double after;
  } cases[] = {
      {false, false, 1.5, false, 0.5}, {false, false, 1, false, 0},   {false, false, 0.5, true, -0.5},
      {false, true, 1, true, 0},       {false, true, 1.5, false, 0.5}, {true, false, 0, false, 0},
      {true, true, 0, true, 0},        {true, false, -2, true, -2},    {true, false, 0.5, true, -0.5},
  };
  for (const Case k : cases) {
    double left = k.left;
    EXPECT_EQ(cycleDue(left, 1, {.lowers_above_zero = k.lowers_above_zero, .due_at_zero = k.due_at_zero}), k.due)
        << k.lowers_above_zero << k.due_at_zero << " " << k.left;
    EXPECT_DOUBLE_EQ(left, k.after) << k.lowers_above_zero << k.due_at_zero << " " << k.left;
  }
}

TEST(CycleClock, TheNextWaitIsTheDrawWithTheTickAndTheExtraWhenAsked) {
  for (const bool adds_tick : {false, true}) {
    testing_kit::KitWorld world(3);
    testing_kit::KitWorld twin(3);
    double left = 0;
    rewindCycle(world.env, left, 0.25, {.adds_tick = adds_tick, .least = 15, .most = 45, .extra = 16});
    EXPECT_DOUBLE_EQ(left, (adds_tick ? 0.25 : 0) + twin.env.random(15, 45) + 16) << adds_tick;
  }
}

TEST_F(StationTrafficTest, ATimedCycleComesOnlyAfterItsTime) {
  std::optional<double> at;
  const CycleTime clock{.base = 30, .least = 5, .most = 45};
  EXPECT_FALSE(cycleDueAt(env, at, clock));
  ASSERT_TRUE(at);
  EXPECT_GE(*at - now(), 35);
  EXPECT_LE(*at - now(), 75);
  at = now();
  EXPECT_FALSE(cycleDueAt(env, at, clock)) << "at its time";
  EXPECT_DOUBLE_EQ(*at, now()) << "kept, not drawn again";
  at = now() - 0.001;
  EXPECT_TRUE(cycleDueAt(env, at, clock));
  EXPECT_FALSE(at);
}

}  // namespace
}  // namespace tarnholm
