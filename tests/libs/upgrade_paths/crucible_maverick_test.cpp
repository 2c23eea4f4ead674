#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Crucible", "Maverick"});
  return table;
}

TEST(CrucibleMaverickUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 2U);
}

TEST(CrucibleMaverickUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Crucible", {3, 4, 5, 3, 5, 3, 4}},
      {"Maverick", {5, 3, 5, 3, 5, 3, 4}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(CrucibleMaverickUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Crucible", UpgradeSystem::beam, 3, "arc 60, dir -20, rng 950, cyc 6.5, dmg 4; "
                                           "arc 60, dir 20, rng 950, cyc 6.5, dmg 4"},
      {"Crucible", UpgradeSystem::shield, 3, "120"},
      {"Crucible", UpgradeSystem::shield, 4, "60/60"},
      {"Crucible", UpgradeSystem::ftl, 7, "jump 0/0, warp 800"},
      {"Crucible", UpgradeSystem::ftl, 8, "jump 20000/2000, warp 800"},
      {"Crucible", UpgradeSystem::missiles, 11, "dir 0, S, 6 s, hvl; dir 0, M, 8 s, hvl; dir 0, L, 10 s, hvl; "
                                                "dir -90, M, 8 s, hom nuk emp hvl; dir 90, M, 8 s, hom nuk emp hvl; "
                                                "dir 180, M, 8 s, min | 12/6/9/8/30"},
      {"Maverick", UpgradeSystem::beam, 7, "arc 90, dir -20, rng 1500, cyc 6, dmg 6; "
                                           "arc 90, dir 20, rng 1500, cyc 6, dmg 6; "
                                           "arc 40, dir -70, rng 1000, cyc 6, dmg 6; "
                                           "arc 40, dir 70, rng 1000, cyc 6, dmg 6; "
                                           "arc 10, dir 0, rng 2000, cyc 6, dmg 6"},
      {"Maverick", UpgradeSystem::beam, 8, "arc 90, dir -20, rng 1500, cyc 6, dmg 6; "
                                           "arc 90, dir 20, rng 1500, cyc 6, dmg 6; "
                                           "arc 40, dir -70, rng 1000, cyc 6, dmg 6; "
                                           "arc 40, dir 70, rng 1000, cyc 6, dmg 6; "
                                           "arc 10, dir 0, rng 2000, cyc 6, dmg 6; "
                                           "arc 10, dir 180, rng 800, cyc 6, dmg 4, tar 180, tdr 180, trt 0.5"},
      {"Maverick", UpgradeSystem::shield, 4, "60/60"},
      {"Maverick", UpgradeSystem::ftl, 2, "jump 0/0, warp 400"},
      {"Maverick", UpgradeSystem::missiles, 11, "dir -90, M, 8 s, hom nuk emp hvl; dir 90, M, 8 s, hom nuk emp hvl; "
                                                "dir 180, M, 8 s, min | 6/2/4/2/10"},
      {"Maverick", UpgradeSystem::sensors, 3, "short 4000, long 20000, prox_scan 1"},
  });
}

TEST(CrucibleMaverickUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Crucible", {"beam arc 60 < 70", "impulse accel_front 35 < 40", "impulse accel_back 25 < 40"}},
      {"Maverick", {"impulse accel_front 35 < 40", "impulse accel_back 25 < 40"}},
  });
}

TEST(CrucibleMaverickUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Crucible", UpgradeSystem::beam, 2, "increase range by ~6%", "increased cycle time by by ~8%"},
      {"Crucible", UpgradeSystem::impulse, 17, "increase combat maneuver strafe by 20%",
       "decreased max impulse forward speed by 1/18 and reverse by 10%"},
      {"Maverick", UpgradeSystem::beam, 1, std::nullopt, "decrease range by 1/3"},
      {"Maverick", UpgradeSystem::shield, 9, "increase shield charge capacity by 20%",
       "reduced chield charge capacity by 10%"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
