// The opening map by seed: the Striker at the origin, the trio of Independent stations, the Dizede
// base behind its chain of nebulae, the artifacts by Murphy, the research belts, the shuttles and
// the GM's first report.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

using scavenger::AsteroidFields;
using scavenger::TransportFields;

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};

double bearingOf(Entity e) {
  const Vec2 at = *e.getPosition();
  return std::fmod(std::atan2(at.y, at.x) * 180 / std::acos(-1.0) + 360, 360);
}

TEST(ScavengerWorld, TheStrikerStartsAtTheOriginWithoutDrivesAndTwentyReputationOnce) {
  for (const std::uint64_t seed : kSeeds) {
    ScavengerGame game({}, seed);
    const Entity p = game.ship();
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p, game->player);
    EXPECT_EQ(p.getTypeName(), "Striker");
    EXPECT_EQ(p.getFaction(), "Independent");
    EXPECT_EQ(*p.getPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(p.hasWarpDrive());
    EXPECT_FALSE(p.hasJumpDrive());
    EXPECT_EQ(p.getLongRangeRadarRange(), 25000);
    const ZavareDuzaverod::PlayerFields& fields = *p.get<ZavareDuzaverod::PlayerFields>();
    EXPECT_EQ(fields.shipScore, 8);
    EXPECT_EQ(fields.maxCargo, 4);
    EXPECT_EQ(fields.cargo, 4);
    const double reputation = p.getReputationPoints().value_or(0);
    EXPECT_EQ(reputation, 20);
    const std::string call_sign = p.getCallSign();
    game->setPlayer();
    game.session.stepPaused();
    EXPECT_EQ(p.getReputationPoints(), reputation);
    EXPECT_EQ(p.getCallSign(), call_sign);
    EXPECT_FALSE(game->allowNewPlayerShips());
  }
}

TEST(ScavengerWorld, ThreeIndependentStationsTheThirdWithin31000) {
  for (const std::uint64_t seed : kSeeds) {
    ScavengerGame game({}, seed);
    const std::vector<Entity>& trio = game->independent_station;
    ASSERT_EQ(trio.size(), 3U) << seed;
    EXPECT_EQ(trio[0], game->first_station);
    for (const Entity station : trio) EXPECT_EQ(station.getFaction(), "Independent");
    const double d = distance(trio[0], 0.0, 0.0);
    const double d2 = distance(trio[1], 0.0, 0.0);
    const double d3 = distance(trio[2], 0.0, 0.0);
    EXPECT_GE(d, 8000);
    EXPECT_LE(d, 15000);
    EXPECT_GE(d2 - d, 1000 - 1e-6);
    EXPECT_LE(d2 - d, 8000 + 1e-6);
    EXPECT_GE(d3 - d2, 1000 - 1e-6);
    EXPECT_LE(d3 - d2, 8000 + 1e-6);
    EXPECT_LE(d3, 31000);
    EXPECT_NEAR(bearingOf(trio[0]), game->first_station_angle, 1e-6);
    const double second = std::fmod(bearingOf(trio[1]) - game->first_station_angle + 720, 360);
    EXPECT_GE(second, 90 - 1e-6);
    EXPECT_LE(second, 140 + 1e-6);
    const double third = std::fmod(game->first_station_angle - bearingOf(trio[2]) + 720, 360);
    EXPECT_GE(third, 90 - 1e-6);
    EXPECT_LE(third, 140 + 1e-6);
    const CommsData& terms = *trio[0].get<CommsData>();
    EXPECT_TRUE(terms.weapon_available.at("Homing") && terms.weapon_available.at("EMP") &&
                terms.weapon_available.at("Nuke"));
    EXPECT_EQ(terms.weapon_cost.at("Homing"), 2);
    EXPECT_EQ(terms.weapon_cost.at("Nuke"), 12);
    EXPECT_EQ(terms.weapon_cost.at("EMP"), 9);
    EXPECT_GE(terms.weapon_cost.at("HVLI"), 1);
    EXPECT_LE(terms.weapon_cost.at("HVLI"), 3);
    EXPECT_GE(terms.weapon_cost.at("Mine"), 2);
    EXPECT_LE(terms.weapon_cost.at("Mine"), 5);
    EXPECT_TRUE(terms.scan_repair.value_or(false) && terms.jump_overcharge.value_or(false));
    EXPECT_TRUE(trio[0].getSharesEnergyWithDocked());
  }
}

// The base stands 11 to 15 U beyond the first station, the concealing nebula 2.5 U short of it on
// the line; the further nebulae by Murphy, each 4 U at least from the others.
TEST(ScavengerWorld, TheDizedeBaseHidesBehindItsNebulaChain) {
  const struct {
    const char* murphy;
    int most;
  } cases[] = {{"Easy", 3}, {"Normal", 4}, {"Hard", 6}};
  for (const auto& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      ScavengerGame game({{"Murphy", c.murphy}}, seed);
      const Entity base = game->dizede_harassing_station;
      ASSERT_TRUE(base.isValid());
      EXPECT_EQ(base.getFaction(), "Dizede");
      EXPECT_EQ(base.getTypeName(), "Large Station");
      const double apart = distance(base, game->first_station);
      EXPECT_GE(apart, 11000 - 1e-6);
      EXPECT_LE(apart, 15000 + 1e-6);
      const Entity hidden = game->concealing_nebula;
      EXPECT_NEAR(distance(hidden, base), 2500, 1e-6);
      EXPECT_NEAR(distance(hidden, game->first_station), apart - 2500, 1e-6);
      const std::vector<Entity> nebulae = game.all("Nebula");
      ASSERT_FALSE(nebulae.empty());
      EXPECT_EQ(nebulae.front(), hidden);
      EXPECT_GE(static_cast<int>(nebulae.size()) - 1, 2) << c.murphy;
      EXPECT_LE(static_cast<int>(nebulae.size()) - 1, c.most) << c.murphy;
      for (std::size_t i = 0; i < nebulae.size(); ++i) {
        for (std::size_t j = i + 1; j < nebulae.size(); ++j) EXPECT_GE(distance(nebulae[i], nebulae[j]), 4000);
      }
      const double beyond = distance(base, game->evx, game->evy);
      EXPECT_NEAR(beyond, 20000, 1e-6);
      EXPECT_GE(game->ev_angle, 0);
      EXPECT_LT(game->ev_angle, 360);
    }
  }
}

TEST(ScavengerWorld, ArtifactsByMurphyStandTheirDistanceFromTheirAnchors) {
  const struct {
    const char* murphy;
    std::size_t count;
    double distance;
    double scan;
  } cases[] = {{"Easy", 2, 300, 1}, {"Normal", 3, 250, 2}, {"Hard", 4, 150, 4}};
  for (const auto& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      ScavengerGame game({{"Murphy", c.murphy}}, seed);
      const std::vector<Entity> artifacts = game.all("Artifact");
      ASSERT_EQ(artifacts.size(), c.count) << c.murphy << " " << seed;
      // Each stands `distance` from a research asteroid (its anchor: a belt's last or one drawn).
      for (const Entity artifact : artifacts) {
        const bool anchored = std::ranges::any_of(game->research_asteroids, [&](Entity rock) {
          return std::abs(distance(rock, artifact) - c.distance) < 1e-6;
        });
        EXPECT_TRUE(anchored) << c.murphy << " " << seed;
        EXPECT_EQ(artifact.getDescription("notscanned"), "Object of unknown origin");
      }
      EXPECT_EQ(game->crxy.has_value(), c.count >= 3);
      EXPECT_EQ(game->drxy.has_value(), c.count == 4);
    }
  }
}

TEST(ScavengerWorld, EveryBeltAsteroidIsAResearchAsteroidWithOneTarget) {
  for (const std::uint64_t seed : kSeeds) {
    ScavengerGame game({}, seed);
    const std::vector<Entity>& rocks = game->research_asteroids;
    ASSERT_GE(rocks.size(), 2U * 39);
    const Entity target = game->target_asteroid;
    ASSERT_NE(std::ranges::find(rocks, target), rocks.end());
    const AsteroidFields& fields = *target.get<AsteroidFields>();
    const double most[] = {2.0, 7.0, 15.0, 19.0};
    const std::size_t places[] = {0, 5, 13, 17};
    int held = 0;
    for (const auto& amount : fields.elements) held += amount ? 1 : 0;
    EXPECT_EQ(held, 4);
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(fields.elements[places[i]]);
      EXPECT_LE(*fields.elements[places[i]], most[i]);
    }
    EXPECT_TRUE(target.getDescription("fullscan").ends_with("rock:remainder"));
    for (const Entity rock : rocks) {
      const AsteroidFields& rock_fields = *rock.get<AsteroidFields>();
      const std::string scanned = rock.getDescription("fullscan");
      if (rock != target && rock_fields.composition == 0) {
        EXPECT_TRUE(scanned.ends_with(", just rock")) << scanned;
      }
      if (rock_fields.composition >= 100) {
        EXPECT_TRUE(scanned.ends_with(":remainder")) << scanned;
      }
      const double size = rock.getSize();
      EXPECT_GE(size, 10);
      EXPECT_LE(size, 390);
    }
  }
}

TEST(ScavengerWorld, ThreeShuttlesPlyOneToThreeTwoToOneThreeToTwo) {
  for (const std::uint64_t seed : kSeeds) {
    ScavengerGame game({}, seed);
    const std::vector<Entity>& trio = game->independent_station;
    const std::vector<Entity>& transports = game->transports_around_independent_trio;
    ASSERT_EQ(transports.size(), 3U);
    const std::size_t ends[] = {2, 0, 1};
    char letter = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const TransportFields& route = *transports[i].get<TransportFields>();
      EXPECT_EQ(route.targetStart, trio[i]);
      EXPECT_EQ(route.targetEnd, trio[ends[i]]);
      EXPECT_EQ(*transports[i].getPosition(), *trio[i].getPosition());
      EXPECT_EQ(transports[i].getFaction(), "Independent");
      const std::optional<Entity> dock = transports[i].getOrderTarget();
      ASSERT_TRUE(dock);
      EXPECT_TRUE(*dock == route.targetStart || *dock == route.targetEnd);
      const std::string call_sign = transports[i].getCallSign();
      if (i == 0) letter = call_sign[0];
      EXPECT_EQ(call_sign[0], letter) << call_sign;
      const std::string type = transports[i].getTypeName().value_or("");
      EXPECT_TRUE(type.find(" Freighter ") != std::string::npos) << type;
    }
  }
}

TEST(ScavengerWorld, TheFirstReportHasEightLinesNamingTheHarassment) {
  ScavengerGame game;
  ASSERT_TRUE(game.session.pressGM("+Missions"));
  ASSERT_TRUE(game.session.pressGM("Mission Status"));
  EXPECT_EQ(game.gmMessage(),
            "Plot 1: Dizede harassment\nPlot 2: nil\nPlot 3: nil\nPlot 4: nil\nPlot 5: nil\nPlot 6: nil\nPlot 7: "
            "nil\nPlot 8: nil");
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
