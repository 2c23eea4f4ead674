// The terrain the nova mission lays in its placement areas: the freighters of the Doomed Ring, mine
// fields, jammers and their call signs, wormholes, and what a crew meets when it picks up a sensor
// jammer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/console_widgets.h"
#include "api/object_kinds.h"
#include "host/format.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

class NovaTerrainBySeed : public testing::TestWithParam<std::uint64_t> {
 protected:

  Game game{GetParam()};
  ZezezoviraRud* m = &game.scenario();
};

TEST_P(NovaTerrainBySeed, TheDoomedRingMakesAHundredAttemptsAndPlacesExactlyTenFreighters) {
  const ZezezoviraRud::PlacementArea& ring = m->placement_areas.at("Doomed Ring");
  EXPECT_GE(ring.attempts, 100);
  const auto row = std::ranges::find(ring.terrain, std::string_view("Transport"), &ZezezoviraRud::TerrainRow::desc);
  ASSERT_NE(row, ring.terrain.end());
  EXPECT_EQ(row->count, 10);
  EXPECT_EQ(row->max, 10);
  EXPECT_DOUBLE_EQ(row->chance, 20);
  EXPECT_GE(m->transport_list.size(), 10u);
  for (const Entity& freighter : m->transport_list) {
    EXPECT_NE(freighter.getTypeName().value_or("").find("Freighter"), std::string::npos);
  }
  // The first ten freighters are dealt one faction each.
  std::set<std::string> factions;
  for (std::size_t i = 0; i < 10; ++i) factions.insert(m->transport_list[i].getFaction().value_or(""));
  EXPECT_EQ(factions.size(), 10u);
}

TEST_P(NovaTerrainBySeed, WarpJammersAreNumberedByTheFactionOfTheNearestStation) {
  ASSERT_FALSE(m->warp_jammer_list.empty());
  std::map<std::string, int> counts;
  for (const Entity& jammer : m->warp_jammer_list) {
    const std::string faction = jammer.getFaction().value_or("");
    const auto letters = nova::warpJammerLetters();
    const auto letter = std::ranges::find(letters, faction, &nova::WarpJammerLetter::faction);
    ASSERT_NE(letter, letters.end()) << faction;
    EXPECT_EQ(jammer.getCallSign(), std::string(letter->id) + "WJ" + std::to_string(++counts[faction]));
  }
}

TEST_P(NovaTerrainBySeed, SensorJammerNumbersRiseByOneToFour) {
  ASSERT_FALSE(m->sensor_jammer_list.empty());
  const std::regex form("SJ([0-9]+)[A-Z]");
  std::vector<int> numbers;
  for (const auto& [call_sign, jammer] : m->sensor_jammer_list) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(call_sign, match, form)) << call_sign;
    EXPECT_EQ(jammer.getCallSign(), call_sign);
    numbers.push_back(std::stoi(match[1]));
    const auto* fields = jammer.get<nova::SensorJammerFields>();
    ASSERT_NE(fields, nullptr);
    EXPECT_GE(fields->jam_range, 12500);
    EXPECT_LE(fields->jam_range, 30000);
    EXPECT_GE(fields->jam_impact, 12500);
    EXPECT_LE(fields->jam_impact, 20000);
  }
  std::ranges::sort(numbers);
  int previous = 0;
  for (const int number : numbers) {
    EXPECT_GE(number - previous, 1);
    EXPECT_LE(number - previous, 4);
    previous = number;
  }
  EXPECT_EQ(previous, m->artifact_number);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NovaTerrainBySeed, testing::Values(1, 2, 3, 4));

class NovaTerrain : public testing::Test {
 protected:

  Game game;
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaTerrain, AMineFieldHoldsTwoRingsOfMines) {
  // Sizes 1 to 3 give 4 + 10, 9 + 15 and 15 + 20 mines on radii of 1000 and 2200 per size.
  const std::map<std::size_t, std::pair<double, double>> radii{
      {14, {1000, 2200}}, {24, {2000, 3200}}, {35, {3000, 4200}}};
  nova::ClearanceList& space = *m->placement_areas.at("Rescue Outer Ring").space;
  std::set<std::size_t> seen;
  for (int field = 0; field < 30 && seen.size() < 3; ++field) {
    const std::size_t before = space.size();
    if (!m->placeMineField("Rescue Outer Ring")) continue;
    const std::size_t mines = space.size() - before;
    ASSERT_TRUE(radii.contains(mines)) << mines;
    seen.insert(mines);
    Vec2 centre{};
    for (std::size_t i = before; i < space.size(); ++i) {
      EXPECT_TRUE(isObjectType(space[i].obj, "Mine"));
      EXPECT_EQ(space[i].dist, 1000);
      centre.x += at(space[i].obj).x / static_cast<double>(mines);
      centre.y += at(space[i].obj).y / static_cast<double>(mines);
    }
    const auto [inner, middle] = radii.at(mines);
    int on_inner = 0;
    for (std::size_t i = before; i < space.size(); ++i) {
      const double d = distance(space[i].obj, centre.x, centre.y);
      EXPECT_TRUE(std::abs(d - inner) < 1 || std::abs(d - middle) < 1) << d;
      on_inner += std::abs(d - inner) < 1 ? 1 : 0;
    }
    EXPECT_EQ(on_inner, mines == 14 ? 4 : mines == 24 ? 9 : 15);
  }
  EXPECT_TRUE(seen.contains(35));
}

TEST_F(NovaTerrain, AnAreaWithoutARecordPlacesNothing) {
  const std::size_t objects = game.host().getAllObjects<Entity>().size();
  EXPECT_FALSE(m->placeMine("Nowhere"));
  EXPECT_FALSE(m->placeAsteroid("Nowhere"));
  EXPECT_EQ(game.host().getAllObjects<Entity>().size(), objects);
}

class NovaWormHole : public NovaTerrain {
 protected:
  static constexpr std::string_view kArea = "Open Circle";
  static constexpr double kRadius = 100000;
  static constexpr Vec2 kCentre{4000000, 4000000};  // far from the mission's world
  /// An empty circle of its own, so that the draws alone decide where things go.
  void SetUp() override {
    NovaTerrain::SetUp();
    m->placement_areas.emplace(
        kArea, ZezezoviraRud::PlacementArea{.space = &space, .shape = nova::AreaShape::circle, .center_x = kCentre.x,
                                            .center_y = kCentre.y, .radius = kRadius});
  }
  /// The next search in the area finds the point `distance` north of its centre.
  void nextSpot(double distance) {
    game.host().rng().queueTestDraw(0, 360, 0);
    game.host().rng().queueTestDraw(0, kRadius, distance);
  }
  std::size_t logLines() { return game.host().log().lines().size(); }

  nova::ClearanceList space;
};

TEST_F(NovaWormHole, TheExitIsSoughtUntilItLiesMoreThan50000AwayAtMost51Times) {
  struct Case {
    int near_exits;  // exits exactly 50000 from the mouth, before the last one
    double last_exit;
    bool warned;
  };
  const Case cases[] = {{49, 50000.5, false}, {50, 50000.5, true}, {50, 50000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.near_exits);
    space.clear();
    const std::size_t lines_before = logLines();
    nextSpot(0);
    for (int i = 0; i < c.near_exits; ++i) nextSpot(50000);
    nextSpot(c.last_exit);
    ASSERT_TRUE(m->placeWormHole(kArea));
    EXPECT_EQ(game.host().rng().pendingTestDraws(), 0U);

    ASSERT_EQ(space.size(), 2U);
    const Entity hole = space[0].obj;
    EXPECT_TRUE(kind::isGravityWell(hole) && !kind::isBlackHole(hole));
    EXPECT_EQ(space[0].dist, 6000);
    const Vec2 exit = hole.getTargetPosition().value_or(Vec2{});
    EXPECT_DOUBLE_EQ(distance(at(hole).x, at(hole).y, exit.x, exit.y), c.last_exit);
    EXPECT_TRUE(kind::isVisualAsteroid(space[1].obj));
    EXPECT_EQ(at(space[1].obj), exit);
    EXPECT_EQ(space[1].dist, 500);

    const std::vector<std::string>& log = game.host().log().lines();
    if (!c.warned) {
      EXPECT_EQ(logLines(), lines_before);
      continue;
    }
    ASSERT_EQ(logLines(), lines_before + 2);
    EXPECT_EQ(log[lines_before], "repeated too many times while placing a wormhole");
    EXPECT_EQ(log[lines_before + 1], "eo_x:\t" + numberText(at(hole).x) + "\teo_y:\t" + numberText(at(hole).y) +
                                         "\twe_x:\t" + numberText(exit.x) + "\twe_y:\t" + numberText(exit.y));
  }
}

TEST_F(NovaWormHole, AnAreaWithoutRoomForTheMouthGetsAnAsteroidInstead) {
  // Nothing lies 6000 clear of the listed object, but an asteroid of up to 800 fits.
  const Entity marker = m->Artifact().setPosition(kCentre.x, kCentre.y);
  m->placement_areas.at(std::string(kArea)).radius = 10000;
  space = {{marker, nova::ClearShape::circle, 5000}};
  EXPECT_FALSE(m->placeWormHole(kArea));
  ASSERT_EQ(space.size(), 2U);
  EXPECT_TRUE(isObjectType(space[1].obj, "Asteroid"));
}

TEST_F(NovaWormHole, APlayerShipComesOutWithHalfItsMaximumEnergy) {
  nextSpot(0);
  nextSpot(60000);
  ASSERT_TRUE(m->placeWormHole(kArea));
  const Entity hole = space[0].obj;
  const Vec2 exit = hole.getTargetPosition().value_or(Vec2{});
  // Above and below half, and a ship without a crew, which fares as its twin outside the hole.
  struct Case {
    bool player;
    double energy;
  };
  for (const Case c : {Case{true, 1000}, Case{true, 100}, Case{false, 100}}) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.energy);
    const auto make = [&] {
      return c.player ? game.session.spawnPlayerShip("Atlantis") : m->CpuShip().setTemplate("Atlantis X23");
    };
    const Entity ship = make();
    const Entity twin = make();
    ship.setEnergy(c.energy).setPosition(at(hole).x, at(hole).y);
    twin.setEnergy(c.energy).setPosition(kCentre.x, kCentre.y - 2 * kRadius);
    game.session.step();
    EXPECT_EQ(at(ship), exit);
    if (c.player) {
      // One tick of the reactor at most on top.
      EXPECT_NEAR(ship.getEnergy(), ship.getMaxEnergy() / 2, 1);
    } else {
      EXPECT_EQ(ship.getEnergy(), twin.getEnergy());
    }
    ship.destroy();
    twin.destroy();
  }
}

class NovaSensorJammerPickUp : public NovaTerrain {
 protected:
  // A crew flies into a jammer; the ship is the first the mission sets up.
  Entity collect(Entity jammer) {
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    const Vec2 p = at(jammer);
    ship.setPosition(p.x, p.y);
    game.session.step();
    return ship;
  }
  static const ConsoleWidget* widget(Entity ship, std::string_view key) {
    const auto* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  Entity jammer() const { return m->sensor_jammer_list.begin()->second; }
};

TEST_F(NovaSensorJammerPickUp, AnUnscannedJammerFriesTheScannersWithAMessageOnScienceAndOperations) {
  const Entity j = jammer();
  const std::string call_sign = j.getCallSign();
  const Entity ship = collect(j);
  EXPECT_FALSE(j.isValid());
  EXPECT_FALSE(m->sensor_jammer_list.contains(call_sign));
  EXPECT_FALSE(ship.getCanScan());
  const std::string text = "The unscanned artifact we just picked up has fried our scanners";
  const ConsoleWidget* science = widget(ship, "scanner_dead");
  const ConsoleWidget* operations = widget(ship, "scanner_dead_ops");
  ASSERT_NE(science, nullptr);
  ASSERT_NE(operations, nullptr);
  EXPECT_EQ(science->position, "Science");
  EXPECT_EQ(science->caption, text);
  EXPECT_EQ(operations->position, "Operations");
  EXPECT_EQ(operations->caption, text);
}

TEST_F(NovaSensorJammerPickUp, AScannedJammerIsCollectedWithoutHarm) {
  const Entity j = jammer();
  j.setScanState("fullscan");
  const std::string call_sign = j.getCallSign();
  const Entity ship = collect(j);
  EXPECT_FALSE(j.isValid());
  EXPECT_FALSE(m->sensor_jammer_list.contains(call_sign));
  EXPECT_TRUE(ship.getCanScan());
  EXPECT_EQ(widget(ship, "scanner_dead"), nullptr);
}

}  // namespace
}  // namespace tarnholm::testing_nova
