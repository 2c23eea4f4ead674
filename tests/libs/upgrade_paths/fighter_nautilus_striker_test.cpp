#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Player Fighter", "Nautilus", "Striker"});
  return table;
}

TEST(FighterNautilusStrikerUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 3U);
}

TEST(FighterNautilusStrikerUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Player Fighter", {4, 4, 3, 3, 4, 2, 4}},
      {"Nautilus", {4, 5, 3, 4, 5, 2, 4}},
      {"Striker", {3, 4, 2, 3, 5, 3, 2}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(FighterNautilusStrikerUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Player Fighter", UpgradeSystem::beam, 4, "arc 40, dir 0, rng 1000, cyc 7, dmg 6; "
                                                 "arc 40, dir 0, rng 800, cyc 7, dmg 6"},
      {"Player Fighter", UpgradeSystem::missiles, 5, "dir 0, S, 8 s, hvl; dir 0, M, 10 s, hvl | 0/0/0/0/4"},
      {"Player Fighter", UpgradeSystem::missiles, 11, "dir 0, S, 8 s, hom hvl; dir 0, M, 10 s, hvl; "
                                                      "dir 180, M, 15 s, min | 4/0/0/2/6"},
      {"Player Fighter", UpgradeSystem::shield, 4, "60"},
      {"Player Fighter", UpgradeSystem::shield, 5, "40/40"},
      {"Player Fighter", UpgradeSystem::ftl, 2, "jump 0/0, warp 400"},
      {"Player Fighter", UpgradeSystem::ftl, 3, "jump 20000/2000, warp 400"},
      {"Nautilus", UpgradeSystem::beam, 4, "arc 10, dir 35, rng 1000, cyc 7, dmg 5, tar 60, tdr 35, trt 2; "
                                           "arc 10, dir -35, rng 1000, cyc 7, dmg 5, tar 60, tdr -35, trt 2"},
      {"Nautilus", UpgradeSystem::missiles, 14, "dir 180, L, 8 s, min hvl; dir 180, L, 8 s, hom min; "
                                                "dir 180, M, 8 s, min | 4/0/0/12/6"},
      {"Nautilus", UpgradeSystem::shield, 3, "60"},
      {"Nautilus", UpgradeSystem::shield, 4, "50/50"},
      {"Nautilus", UpgradeSystem::ftl, 7, "jump 55000/5500, warp 0"},
      {"Nautilus", UpgradeSystem::ftl, 8, "jump 55000/5500, warp 300"},
      {"Striker", UpgradeSystem::beam, 8, "arc 60, dir -15, rng 1000, cyc 5, dmg 6; "
                                          "arc 60, dir 15, rng 1000, cyc 5, dmg 6; "
                                          "arc 20, dir 0, rng 1500, cyc 5, dmg 5"},
      {"Striker", UpgradeSystem::missiles, 1, "no tubes | 0/0/0/0/0"},
      {"Striker", UpgradeSystem::missiles, 2, "dir 90, S, 20 s, hvl; dir -90, S, 20 s, hvl | 0/0/0/0/2"},
      {"Striker", UpgradeSystem::missiles, 12, "dir 90, M, 9 s, hom hvl; dir -90, M, 9 s, hom hvl; "
                                               "dir 180, M, 15 s, min | 4/0/0/2/8"},
      {"Striker", UpgradeSystem::shield, 3, "60"},
      {"Striker", UpgradeSystem::shield, 4, "40/40"},
      {"Striker", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Striker", UpgradeSystem::ftl, 4, "jump 30000/3000, warp 500"},
  });
}

TEST(FighterNautilusStrikerUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Player Fighter", {"impulse accel_back 36 < 40"}},
      {"Nautilus", {"impulse max_back 88 < 100"}},
      {"Striker", {"ftl jump_long 40000 < 50000"}},
  });
}

TEST(FighterNautilusStrikerUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Player Fighter", UpgradeSystem::missiles, 1, std::nullopt, "increased tube load speed"},
      {"Player Fighter", UpgradeSystem::missiles, 9, "add a mining tube",
       "reduced capacity: homing: 25%, mining: 50%, HVLI: 1/6"},
      {"Nautilus", UpgradeSystem::beam, 6, "increase damage by 20%", "cut turret speed in half"},
      {"Nautilus", UpgradeSystem::missiles, 12, "reduce tube load speed time by 20%",
       "reduced capacity: homing: 50%, mine: 25%, HVLI: 1/6"},
      {"Striker", UpgradeSystem::missiles, 2, "add small HVLI broadsides", "slowed tube load time"},
      {"Striker", UpgradeSystem::missiles, 8, "add a mining tube", "cut mine capacity in half"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
