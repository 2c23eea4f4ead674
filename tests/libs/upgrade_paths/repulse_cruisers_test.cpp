#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Repulse", "Player Cruiser", "Player Missile Cr."});
  return table;
}

TEST(RepulseAndCruisersUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 3U);
}

TEST(RepulseAndCruisersUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Repulse", {5, 4, 5, 4, 5, 2, 4}},
      {"Player Cruiser", {2, 6, 4, 3, 5, 2, 4}},
      {"Player Missile Cr.", {4, 5, 4, 3, 5, 2, 4}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(RepulseAndCruisersUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Repulse", UpgradeSystem::beam, 11, "arc 10, dir 90, rng 1200, cyc 5, dmg 7, tar 200, tdr 90, trt 4; "
                                           "arc 10, dir -90, rng 1200, cyc 5, dmg 7, tar 200, tdr -90, trt 4"},
      {"Repulse", UpgradeSystem::missiles, 10, "dir 0, L, 12 s, hom hvl; dir 180, L, 12 s, hom hvl; "
                                               "dir 180, M, 20 s, min | 8/0/0/1/10"},
      {"Repulse", UpgradeSystem::missiles, 14, "dir 0, L, 9 s, hom hvl; dir 180, L, 9 s, hom hvl; "
                                               "dir 180, M, 15 s, min | 10/0/0/4/12"},
      {"Repulse", UpgradeSystem::shield, 3, "90"},
      {"Repulse", UpgradeSystem::shield, 4, "80/80"},
      {"Repulse", UpgradeSystem::ftl, 2, "jump 25000/2500, warp 0"},
      {"Repulse", UpgradeSystem::ftl, 7, "jump 60000/5000, warp 300"},
      {"Player Cruiser", UpgradeSystem::beam, 2, "arc 60, dir -15, rng 1000, cyc 8, dmg 6; "
                                                 "arc 60, dir 15, rng 1000, cyc 8, dmg 6"},
      {"Player Cruiser", UpgradeSystem::missiles, 13, "dir -90, M, 6 s, hom nuk emp hvl; "
                                                      "dir 90, M, 6 s, hom nuk emp hvl; dir 180, M, 10 s, min | "
                                                      "8/2/4/4/10"},
      {"Player Cruiser", UpgradeSystem::shield, 3, "90"},
      {"Player Cruiser", UpgradeSystem::shield, 4, "80/80"},
      {"Player Cruiser", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Player Cruiser", UpgradeSystem::ftl, 8, "jump 55000/5500, warp 400"},
      {"Player Missile Cr.", UpgradeSystem::beam, 1, "no beams"},
      {"Player Missile Cr.", UpgradeSystem::beam, 2, "arc 30, dir 180, rng 800, cyc 8, dmg 4"},
      {"Player Missile Cr.", UpgradeSystem::missiles, 8, "dir 0, M, 10 s, hom nuk emp hvl; "
                                                         "dir 0, M, 10 s, hom nuk emp hvl; "
                                                         "dir -90, M, 10 s, hom hvl; dir 90, M, 10 s, hom hvl; "
                                                         "dir -90, M, 10 s, hom hvl; dir 90, M, 10 s, hom hvl; "
                                                         "dir 180, M, 10 s, min | 16/2/4/1/10"},
      {"Player Missile Cr.", UpgradeSystem::missiles, 18, "dir 0, M, 6.7 s, hom nuk emp hvl; "
                                                          "dir 0, M, 6.7 s, hom nuk emp hvl; "
                                                          "dir -90, M, 6.7 s, hom hvl; dir 90, M, 6.7 s, hom hvl; "
                                                          "dir -90, L, 8 s, hom hvl; dir 90, L, 8 s, hom hvl; "
                                                          "dir 180, M, 8.4 s, min; dir 170, M, 8.4 s, min; "
                                                          "dir 190, M, 8.4 s, min | 36/10/16/18/16"},
      {"Player Missile Cr.", UpgradeSystem::shield, 3, "120"},
      {"Player Missile Cr.", UpgradeSystem::shield, 4, "90/60"},
      {"Player Missile Cr.", UpgradeSystem::ftl, 2, "jump 0/0, warp 400"},
      {"Player Missile Cr.", UpgradeSystem::ftl, 8, "jump 20000/2000, warp 800"},
  });
}

TEST(RepulseAndCruisersUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Repulse", {"beam trt 4 < 5"}},
      {"Player Cruiser", {"impulse accel_back 16 < 20"}},
      {"Player Missile Cr.", {"impulse accel_back 12 < 15"}},
  });
}

TEST(RepulseAndCruisersUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Repulse", UpgradeSystem::beam, 9, "increase damage by 40%", "reduced arc width"},
      {"Repulse", UpgradeSystem::missiles, 2, "decrease tube load time by 20%",
       "reduced capacity: homing:50%, HVLI: 1/3"},
      {"Player Cruiser", UpgradeSystem::missiles, 12, "increase homing capacity by 1/3",
       "reduced capacity: nuke: 50%, EMP: 50%, mine: 25%"},
      {"Player Cruiser", UpgradeSystem::ftl, 9, "increase warp speed by 25%", "reduced jump range by 1/12"},
      {"Player Missile Cr.", UpgradeSystem::missiles, 4, "add broadside tubes",
       "switched to small tubes from medium tubes"},
      {"Player Missile Cr.", UpgradeSystem::missiles, 16, "increase capacity: nuke:100%, EMP:2/3, mine:100%, HVLI:20%",
       "slowed medium tubes' load time"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
