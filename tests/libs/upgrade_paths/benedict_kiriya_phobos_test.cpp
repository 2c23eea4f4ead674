#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Benedict", "Kiriya", "Phobos M3P"});
  return table;
}

TEST(BenedictKiriyaPhobosUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 3U);
}

TEST(BenedictKiriyaPhobosUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Benedict", {4, 4, 3, 4, 5, 3, 2}},
      {"Kiriya", {6, 3, 3, 3, 5, 3, 2}},
      {"Phobos M3P", {3, 4, 5, 4, 3, 3, 4}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(BenedictKiriyaPhobosUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Benedict", UpgradeSystem::beam, 4, "arc 10, dir 0, rng 1000, cyc 7, dmg 4, tar 90, tdr 0, trt 5; "
                                           "arc 10, dir 180, rng 1000, cyc 7, dmg 4, tar 90, tdr 180, trt 5"},
      {"Benedict", UpgradeSystem::missiles, 1, "no tubes | 0/0/0/0/0"},
      {"Benedict", UpgradeSystem::missiles, 2, "dir 180, M, 20 s, min | 0/0/0/2/0"},
      {"Benedict", UpgradeSystem::missiles, 9, "dir 0, S, 8 s, hom; dir 60, S, 8 s, hom; dir 120, S, 8 s, hom; "
                                               "dir 300, S, 8 s, hom; dir 240, S, 8 s, hom; dir 180, M, 10 s, min | "
                                               "5/0/0/5/0"},
      {"Benedict", UpgradeSystem::shield, 3, "70"},
      {"Benedict", UpgradeSystem::shield, 4, "50/50"},
      {"Benedict", UpgradeSystem::ftl, 2, "jump 40000/4000, warp 0"},
      {"Benedict", UpgradeSystem::ftl, 8, "jump 90000/5000, warp 300"},
      {"Kiriya", UpgradeSystem::beam, 6, "arc 10, dir 0, rng 1000, cyc 6, dmg 4, tar 90, tdr 0, trt 5; "
                                         "arc 10, dir 180, rng 1000, cyc 6, dmg 4, tar 90, tdr 180, trt 5; "
                                         "arc 10, dir -90, rng 1000, cyc 6, dmg 4, tar 40, tdr -90, trt 5; "
                                         "arc 10, dir 90, rng 1000, cyc 6, dmg 4, tar 40, tdr 90, trt 5"},
      {"Kiriya", UpgradeSystem::ftl, 2, "jump 0/0, warp 300"},
      {"Kiriya", UpgradeSystem::ftl, 8, "jump 20000/2000, warp 800"},
      {"Phobos M3P", UpgradeSystem::beam, 9, "arc 90, dir -15, rng 1200, cyc 8, dmg 6; "
                                             "arc 90, dir 15, rng 1200, cyc 8, dmg 6; "
                                             "arc 30, dir 0, rng 1200, cyc 8, dmg 6"},
      {"Phobos M3P", UpgradeSystem::missiles, 1, "dir 1, S, 12 s, hvl; dir -1, S, 12 s, hvl | 0/0/0/0/10"},
      {"Phobos M3P", UpgradeSystem::missiles, 13, "dir 1, M, 8 s, hom nuk emp hvl; dir -1, M, 8 s, hom nuk emp hvl; "
                                                  "dir 180, M, 12 s, min | 12/3/5/4/20"},
      {"Phobos M3P", UpgradeSystem::shield, 3, "120"},
      {"Phobos M3P", UpgradeSystem::shield, 4, "60/60"},
      {"Phobos M3P", UpgradeSystem::ftl, 2, "jump 0/0, warp 300"},
      {"Phobos M3P", UpgradeSystem::ftl, 3, "jump 20000/2000, warp 300"},
      {"Phobos M3P", UpgradeSystem::sensors, 9, "short 5000, long 30000, prox_scan 3"},
  });
}

TEST(BenedictKiriyaPhobosUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Benedict", {}},
      {"Kiriya", {}},
      {"Phobos M3P", {}},
  });
}

TEST(BenedictKiriyaPhobosUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Benedict", UpgradeSystem::beam, 2, "double arc width", "reduce turret speed by 20%"},
      {"Benedict", UpgradeSystem::missiles, 12, "increase homing missile capacity by 50%",
       "reduced homing missile tube size to small"},
      {"Benedict", UpgradeSystem::missiles, 13, "medium sized homing misile tubes", "reduced mine capacity by 1/6"},
      {"Kiriya", UpgradeSystem::missiles, 10, "double homing missile capacity", "slowed mine load speed by 1/6"},
      {"Kiriya", UpgradeSystem::missiles, 12, "increase homing missile capacity by 50%",
       "reduced medium sized homing missile tubes to small"},
      {"Phobos M3P", UpgradeSystem::beam, 1, std::nullopt, "increased the cycle time by 1/9"},
      {"Phobos M3P", UpgradeSystem::sensors, 8, "increase short range sensors by ~11%",
       "cut automated proximity scanner range by 2/3"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
