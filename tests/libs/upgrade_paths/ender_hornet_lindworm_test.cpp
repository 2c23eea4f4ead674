#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Ender", "MP52 Hornet", "ZX-Lindworm"});
  return table;
}

TEST(EnderHornetLindwormUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 3U);
}

TEST(EnderHornetLindwormUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Ender", {3, 2, 2, 3, 4, 2, 2}},
      {"MP52 Hornet", {4, 3, 3, 2, 2, 2, 2}},
      {"ZX-Lindworm", {2, 5, 2, 3, 4, 2, 2}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(EnderHornetLindwormUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Ender", UpgradeSystem::beam, 1, "arc 10, dir -90, rng 1500, cyc 8.1, dmg 4, tar 60, tdr -90, trt 6; "
                                        "arc 10, dir -90, rng 1500, cyc 8, dmg 4, tar 60, tdr -90, trt 6; "
                                        "arc 10, dir 90, rng 1500, cyc 8.1, dmg 4, tar 60, tdr 90, trt 6; "
                                        "arc 10, dir 90, rng 1500, cyc 8, dmg 4, tar 60, tdr 90, trt 6"},
      {"Ender", UpgradeSystem::beam, 11, "arc 10, dir -80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr -80, trt 6; "
                                         "arc 10, dir -100, rng 2500, cyc 5, dmg 5, tar 120, tdr -100, trt 6; "
                                         "arc 10, dir 80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr 80, trt 6; "
                                         "arc 10, dir 100, rng 2500, cyc 5, dmg 5, tar 120, tdr 100, trt 6; "
                                         "arc 10, dir -80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr -80, trt 6; "
                                         "arc 10, dir -100, rng 2500, cyc 5, dmg 5, tar 120, tdr -100, trt 6; "
                                         "arc 10, dir 80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr 80, trt 6; "
                                         "arc 10, dir 100, rng 2500, cyc 5, dmg 5, tar 120, tdr 100, trt 6; "
                                         "arc 10, dir -80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr -80, trt 6; "
                                         "arc 10, dir -100, rng 2500, cyc 5, dmg 5, tar 120, tdr -100, trt 6; "
                                         "arc 10, dir 80, rng 2500, cyc 5.1, dmg 5, tar 120, tdr 80, trt 6; "
                                         "arc 10, dir 100, rng 2500, cyc 5, dmg 5, tar 120, tdr 100, trt 6"},
      {"Ender", UpgradeSystem::missiles, 1, "no tubes | 0/0/0/0/0"},
      {"Ender", UpgradeSystem::missiles, 12, "dir 0, M, 9 s, hom; dir 180, M, 9 s, hom; dir 0, L, 12 s, hom; "
                                             "dir 180, L, 12 s, hom | 20/0/0/0/0"},
      {"Ender", UpgradeSystem::shield, 3, "800"},
      {"Ender", UpgradeSystem::shield, 4, "600/600"},
      {"Ender", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Ender", UpgradeSystem::ftl, 9, "jump 50000/2000, warp 0"},
      {"MP52 Hornet", UpgradeSystem::beam, 7, "arc 30, dir 5, rng 900, cyc 4, dmg 3; "
                                              "arc 30, dir -5, rng 900, cyc 4, dmg 3; "
                                              "arc 20, dir 0, rng 800, cyc 6, dmg 6"},
      {"MP52 Hornet", UpgradeSystem::missiles, 1, "no tubes | 0/0/0/0/0"},
      {"MP52 Hornet", UpgradeSystem::missiles, 7, "dir 180, S, 12 s, hvl; dir 180, M, 12 s, hvl | 0/0/0/0/2"},
      {"MP52 Hornet", UpgradeSystem::missiles, 13, "dir 180, S, 10 s, hom hvl; dir 180, M, 12 s, hvl; "
                                                   "dir 180, M, 20 s, min | 4/0/0/2/6"},
      {"MP52 Hornet", UpgradeSystem::shield, 4, "80"},
      {"MP52 Hornet", UpgradeSystem::shield, 5, "50/50"},
      {"MP52 Hornet", UpgradeSystem::ftl, 2, "jump 0/0, warp 400"},
      {"MP52 Hornet", UpgradeSystem::ftl, 3, "jump 20000/2000, warp 400"},
      {"ZX-Lindworm", UpgradeSystem::beam, 6, "arc 10, dir 0, rng 700, cyc 6, dmg 2, tar 270, tdr 0, trt 2; "
                                              "arc 10, dir 180, rng 700, cyc 6, dmg 2, tar 270, tdr 180, trt 2"},
      {"ZX-Lindworm", UpgradeSystem::beam, 8, "arc 10, dir 0, rng 800, cyc 6, dmg 2, tar 200, tdr 0, trt 3; "
                                              "arc 10, dir 180, rng 800, cyc 6, dmg 2, tar 200, tdr 180, trt 3"},
      {"ZX-Lindworm", UpgradeSystem::missiles, 6, "dir 0, S, 15 s, hom hvl; dir 1, S, 15 s, hvl; "
                                                  "dir -1, S, 15 s, hvl | 1/0/0/0/8"},
      {"ZX-Lindworm", UpgradeSystem::missiles, 7, "dir 0, S, 15 s, hom hvl; dir 1, S, 15 s, hvl; "
                                                  "dir -1, S, 15 s, hvl | 1/0/0/0/10"},
      {"ZX-Lindworm", UpgradeSystem::missiles, 8, "dir 0, S, 15 s, hom hvl; dir 1, S, 15 s, hvl; "
                                                  "dir -1, S, 15 s, hvl; dir 2, S, 15 s, hvl; dir -2, S, 15 s, hvl | "
                                                  "1/0/0/0/10"},
      {"ZX-Lindworm", UpgradeSystem::missiles, 9, "dir 0, S, 15 s, hom hvl; dir 1, S, 15 s, hvl; "
                                                  "dir -1, S, 15 s, hvl; dir 2, S, 15 s, hvl; dir -2, S, 15 s, hvl | "
                                                  "2/0/0/0/10"},
      {"ZX-Lindworm", UpgradeSystem::missiles, 17, "dir 0, M, 12 s, hom hvl; dir 1, S, 9 s, hvl; "
                                                   "dir -1, S, 9 s, hvl; dir 2, S, 9 s, hvl; dir -2, S, 9 s, hvl; "
                                                   "dir 3, S, 9 s, hvl; dir -3, S, 9 s, hvl | 4/0/0/0/20"},
      {"ZX-Lindworm", UpgradeSystem::shield, 4, "80"},
      {"ZX-Lindworm", UpgradeSystem::shield, 5, "60/60"},
      {"ZX-Lindworm", UpgradeSystem::ftl, 2, "jump 0/0, warp 400"},
      {"ZX-Lindworm", UpgradeSystem::ftl, 3, "jump 20000/2000, warp 400"},
  });
}

TEST(EnderHornetLindwormUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Ender", {}},
      {"MP52 Hornet", {"impulse max_back 120 < 125", "impulse accel_back 36 < 40"}},
      {"ZX-Lindworm", {"beam tar 200 < 270", "impulse accel_front 24 < 25"}},
  });
}

TEST(EnderHornetLindwormUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Ender", UpgradeSystem::beam, 10, "reduce cycle time by ~17%", "adjusted angles for less coverage"},
      {"Ender", UpgradeSystem::ftl, 8, "increase jump range by ~11%", "increased minimum jump range to 5 units"},
      {"MP52 Hornet", UpgradeSystem::missiles, 12, "add a mining tube",
       "reduced capacity: homing: 25%, mine: 50%, HVLI: 1/3"},
      {"MP52 Hornet", UpgradeSystem::impulse, 4, "increase maneuverability by 25%", "removed combat maneuver boost"},
      {"ZX-Lindworm", UpgradeSystem::beam, 7, "increase turret speed by 50%",
       "reduced range by 1/8, increased arc width by 7/20"},
      {"ZX-Lindworm", UpgradeSystem::ftl, 3, "add 20u jump drive", "removed warp speed by 20%"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
