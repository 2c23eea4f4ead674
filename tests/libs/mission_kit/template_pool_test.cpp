#include "libs/mission_kit/template_pool.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using Names = std::vector<std::string_view>;
using V = CpuShipVariants;

constexpr FleetRole kWarper[] = {FleetRole::warper};
constexpr FleetRole kBeamFighter[] = {FleetRole::fighter, FleetRole::beamer};
// Two kinds of one strength stand together, so that the order of ties shows.
constexpr FleetTemplate kRows[] = {
    {"Light", 4, &V::stockTemplate, kBeamFighter}, {"Tie A", 10, &V::stockTemplate, kWarper},
    {"Heavy", 50, &V::hornetMV52, {}},              {"Tie B", 10, &V::hornetMT55, kWarper},
    {"Middle", 20, &V::stockTemplate, kBeamFighter},
};

TEST(TemplatePool, TakesTheKindsUpToTheStrengthBothEndsIncluded) {
  EXPECT_EQ(getTemplatePool(kRows, 20, {}), (Names{"Light", "Tie A", "Tie B", "Middle"}));
  EXPECT_EQ(getTemplatePool(kRows, 19.99, {}), (Names{"Light", "Tie A", "Tie B"}));
  EXPECT_EQ(getTemplatePool(kRows, 3.99, {}), Names{});
  EXPECT_EQ(getTemplatePool(kRows, 50, {.full_strongest_first = true}),
            (Names{"Heavy", "Middle", "Tie A", "Tie B", "Light"}));
}

// A limited pool stops once it holds its size: the strongest that fit, or the weakest.
TEST(TemplatePool, HeavyAndLightPoolsHoldTheirSizeOfTheStrongestOrTheWeakest) {
  const struct {
    PoolSelectivity selectivity;
    std::size_t size;
    double max_strength;
    Names pool;
  } cases[] = {
      {PoolSelectivity::less_heavy, 2, 50, {"Heavy", "Middle"}},
      {PoolSelectivity::less_heavy, 2, 49, {"Middle", "Tie A"}},
      {PoolSelectivity::less_heavy, 4, 49, {"Middle", "Tie A", "Tie B", "Light"}},
      {PoolSelectivity::less_heavy, 5, 49, {"Middle", "Tie A", "Tie B", "Light"}},
      {PoolSelectivity::more_light, 2, 50, {"Light", "Tie B"}},
      {PoolSelectivity::more_light, 3, 10, {"Light", "Tie B", "Tie A"}},
      {PoolSelectivity::more_light, 9, 10, {"Light", "Tie B", "Tie A"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getTemplatePool(kRows, c.max_strength, {.selectivity = c.selectivity, .size = c.size}), c.pool)
        << static_cast<int>(c.selectivity) << " " << c.size << " " << c.max_strength;
  }
}

TEST(TemplatePool, CompositionsAdmitByRoleBuilderOrAll) {
  const struct {
    std::optional<std::string_view> composition;
    Names pool;
  } cases[] = {
      {"Random", {"Light", "Tie A", "Heavy", "Tie B", "Middle"}},
      {"Non-DB", {"Heavy", "Tie B"}},
      {"Warpers", {"Tie A", "Tie B"}},
      {"Beamers", {"Light", "Middle"}},
      {"Drones", {}},
      {"Nobody", {}},
      {std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const PoolRule rule{.by_composition = true, .composition = c.composition};
    EXPECT_EQ(getTemplatePool(kRows, 100, rule), c.pool) << c.composition.value_or("(none)");
  }
}

TEST(FleetStrength, IsDangerTimesFactorTimesPowerButAtLeastFive) {
  EXPECT_EQ(fleetStrength(0.5, 0.25, 30), 5);  // 3.75
  EXPECT_EQ(fleetStrength(1, 1, 5), 5);
  EXPECT_EQ(fleetStrength(1, 1.05, 5), 5.25);
  EXPECT_EQ(fleetStrength(0, 2, 100), 5);
  EXPECT_EQ(fleetStrength(-1, 2, 100), 5);
  EXPECT_EQ(fleetStrength(2, 0.5, 52), 52);
}

class PlayerPowerTest : public testing::Test {
 protected:
  Entity ship(std::string call_sign, std::optional<double> score) {
    const Entity made = env.PlayerSpaceship().setTemplate("Atlantis").setCallSign(call_sign);
    scores[call_sign] = score;
    return made;
  }
  double power(PlayerPowerRule rule) {
    return playerPower(env, [this](Entity p) { return scores.at(p.getCallSign()); }, rule);
  }

  TestHost host;
  Environment env{host};
  std::map<std::string, std::optional<double>> scores;
};

TEST_F(PlayerPowerTest, SumsTheScoresCountingAShipWithoutOneAsTwentyFour) {
  EXPECT_EQ(power({}), 0);
  ship("A", 10);
  ship("B", std::nullopt);
  EXPECT_EQ(power({}), 34);
  EXPECT_EQ(power({.unscored = 0}), 10);
  EXPECT_EQ(power({.slots = 1}), 10);
  EXPECT_EQ(power({.slots = 2}), 34);
}

TEST_F(PlayerPowerTest, SlotsPastTheRuleAndGoneShipsAddNothing) {
  for (int n = 1; n <= 9; ++n) ship("S" + std::to_string(n), 1);
  EXPECT_EQ(power({.slots = 8}), 8);
  EXPECT_EQ(power({.slots = 32}), 9);
  EXPECT_EQ(power({}), 9);
  env.getPlayerShip(2)->destroy();
  EXPECT_EQ(power({.slots = 8}), 7);
  EXPECT_EQ(power({}), 8);
}

}  // namespace
}  // namespace tarnholm
