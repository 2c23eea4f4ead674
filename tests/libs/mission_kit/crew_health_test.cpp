#include "libs/mission_kit/crew_health.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// One player ship checked by a crew health check of the given crew-count factors.
class CrewHealthTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  CrewHealth check(std::span<const CrewFactor> factors) {
    return CrewHealth(env, {.ships = [this] { return std::vector<Entity>{ship}; },
                            .record = [this](Entity p) -> CrewHealthRecord& { return records[p]; },
                            .crew_factors = factors});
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

TEST_F(CrewHealthTest, ASystemGainedLaterIsTrackedFromFullHealth) {
  CrewHealth health = check({});
  ship.setWarpDrive(false);
  health.startTracking(ship);
  ship.setWarpDrive(true).setSystemHealth("warp", 0.8);
  EXPECT_NEAR(health.fatalityChance(ship), 0.2, 1e-9);
}

TEST_F(CrewHealthTest, WithoutTheCoolantMarkEveryFatalRollCostsACrewMember) {
  CrewHealth health = check({});
  const int crew = ship.getRepairCrewCount();
  const double coolant = ship.getMaxCoolant();
  health.crewFate(ship, 2);
  EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), coolant);
  health.crewFate(ship, 0);
  EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
}

TEST_F(CrewHealthTest, TheTimerRestartsAtDeltaPlusTheInterval) {
  CrewHealth health = check({});
  health.healthCheck(7.5);
  EXPECT_DOUBLE_EQ(health.healthCheckTimer(), 0.5);
  health.healthCheck(1);
  EXPECT_DOUBLE_EQ(health.healthCheckTimer(), 9);
}

}  // namespace
}  // namespace tarnholm
