#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Amalgam", "Midian", "Raven", "Squid"});
  return table;
}

TEST(AmalgamMidianRavenSquidUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 4U);
}

TEST(AmalgamMidianRavenSquidUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Amalgam", {4, 4, 3, 4, 5, 2, 3}},
      {"Midian", {4, 5, 5, 2, 5, 2, 3}},
      {"Raven", {3, 4, 3, 3, 5, 2, 3}},
      {"Squid", {2, 4, 3, 3, 4, 2, 2}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(AmalgamMidianRavenSquidUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Amalgam", UpgradeSystem::beam, 4, "arc 90, dir -20, rng 1200, cyc 8, dmg 6; "
                                          "arc 90, dir 20, rng 1200, cyc 8, dmg 6; "
                                          "arc 10, dir -60, rng 1000, cyc 6, dmg 4, tar 60, tdr -60, trt 0.6; "
                                          "arc 10, dir 60, rng 1000, cyc 6, dmg 4, tar 60, tdr 60, trt 0.6"},
      {"Amalgam", UpgradeSystem::beam, 6, "arc 90, dir -20, rng 1200, cyc 8, dmg 8; "
                                          "arc 90, dir 20, rng 1200, cyc 8, dmg 8; "
                                          "arc 10, dir -60, rng 1000, cyc 6, dmg 6, tar 60, tdr -60, trt 0.6; "
                                          "arc 10, dir 60, rng 1000, cyc 6, dmg 6, tar 60, tdr 60, trt 0.6; "
                                          "arc 10, dir 0, rng 800, cyc 8, dmg 4, tar 130, tdr 0, trt 0.6; "
                                          "arc 10, dir 120, rng 800, cyc 8, dmg 4, tar 130, tdr 120, trt 0.6; "
                                          "arc 10, dir 240, rng 800, cyc 8, dmg 4, tar 130, tdr 240, trt 0.6"},
      {"Amalgam", UpgradeSystem::missiles, 4, "dir -90, M, 12 s, hom; dir 90, M, 12 s, hom; dir 180, M, 16 s, min; "
                                              "dir 180, M, 16 s, min | 6/0/0/2/0"},
      {"Amalgam", UpgradeSystem::missiles, 11, "dir -90, L, 8 s, hom; dir 90, L, 8 s, hom; dir 180, M, 16 s, min; "
                                               "dir 180, M, 16 s, min | 20/0/0/10/0"},
      {"Amalgam", UpgradeSystem::shield, 3, "120"},
      {"Amalgam", UpgradeSystem::shield, 4, "80/80"},
      {"Amalgam", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Amalgam", UpgradeSystem::ftl, 7, "jump 50000/5000, warp 450"},
      {"Midian", UpgradeSystem::beam, 3, "arc 10, dir 180, rng 1000, cyc 6, dmg 2, tar 120, tdr 180, trt 0.2"},
      {"Midian", UpgradeSystem::beam, 4, "arc 40, dir -20, rng 800, cyc 6, dmg 2; "
                                         "arc 40, dir 20, rng 800, cyc 6, dmg 2; "
                                         "arc 10, dir 180, rng 1000, cyc 6, dmg 2, tar 120, tdr 180, trt 0.2"},
      {"Midian", UpgradeSystem::missiles, 10, "dir -2, S, 8 s, hom; dir 2, S, 8 s, hom; "
                                              "dir -90, M, 12 s, nuk emp hvl; dir 90, M, 12 s, nuk emp hvl; "
                                              "dir 180, M, 12 s, hom; dir 180, M, 15 s, min | 12/2/5/3/8"},
      {"Midian", UpgradeSystem::missiles, 17, "dir -2, M, 8 s, hom; dir 2, M, 8 s, hom; "
                                              "dir -90, M, 10 s, nuk emp hvl; dir 90, M, 10 s, nuk emp hvl; "
                                              "dir 180, L, 10 s, hom hvl; dir 180, M, 12 s, min | 16/3/6/6/16"},
      {"Midian", UpgradeSystem::shield, 3, "120"},
      {"Midian", UpgradeSystem::shield, 4, "90/60"},
      {"Midian", UpgradeSystem::ftl, 2, "jump 0/0, warp 600"},
      {"Midian", UpgradeSystem::ftl, 6, "jump 20000/2000, warp 900"},
      {"Raven", UpgradeSystem::beam, 4, "arc 10, dir -60, rng 900, cyc 6, dmg 10, tar 90, tdr -60, trt 1; "
                                        "arc 10, dir 60, rng 900, cyc 6, dmg 10, tar 90, tdr 60, trt 1"},
      {"Raven", UpgradeSystem::missiles, 6, "dir 0, M, 12 s, hom; dir -30, S, 8 s, nuk; dir 30, S, 8 s, nuk; "
                                            "dir -60, S, 8 s, emp; dir 60, S, 8 s, emp; dir 180, M, 10 s, min | "
                                            "6/2/3/2/0"},
      {"Raven", UpgradeSystem::missiles, 10, "dir 0, L, 12 s, hom hvl; dir -30, S, 8 s, nuk; dir 30, S, 8 s, nuk; "
                                             "dir -60, S, 8 s, emp; dir 60, S, 8 s, emp; dir 180, M, 10 s, min | "
                                             "6/4/4/4/5"},
      {"Raven", UpgradeSystem::shield, 3, "120"},
      {"Raven", UpgradeSystem::shield, 4, "80/80"},
      {"Raven", UpgradeSystem::ftl, 2, "jump 0/0, warp 250"},
      {"Raven", UpgradeSystem::ftl, 5, "jump 20000/2000, warp 360"},
      {"Squid", UpgradeSystem::beam, 6, "arc 10, dir 0, rng 1000, cyc 4, dmg 4, tar 80, tdr 0, trt 1; "
                                        "arc 10, dir 0, rng 800, cyc 6, dmg 6, tar 60, tdr 0, trt 0.5"},
      {"Squid", UpgradeSystem::beam, 7, "arc 10, dir 0, rng 1000, cyc 4, dmg 6, tar 80, tdr 0, trt 1; "
                                        "arc 10, dir 0, rng 800, cyc 6, dmg 9, tar 60, tdr 0, trt 0.5"},
      {"Squid", UpgradeSystem::missiles, 5, "dir 0, M, 12 s, hvl; dir 0, M, 12 s, hvl; "
                                            "dir -90, M, 10 s, hom nuk emp hvl; dir -90, M, 10 s, hom; "
                                            "dir 90, M, 10 s, hom nuk emp hvl; dir 90, M, 10 s, hom; "
                                            "dir 170, M, 15 s, min; dir 190, M, 15 s, min | 6/2/2/2/6"},
      {"Squid", UpgradeSystem::missiles, 10, "dir 0, L, 12 s, hvl; dir 0, L, 12 s, hvl; "
                                             "dir -90, M, 8 s, hom nuk emp hvl; dir -90, L, 10 s, hom; "
                                             "dir 90, M, 8 s, hom nuk emp hvl; dir 90, L, 10 s, hom; "
                                             "dir 170, M, 15 s, min; dir 190, M, 15 s, min | 12/4/4/6/16"},
      {"Squid", UpgradeSystem::shield, 3, "120"},
      {"Squid", UpgradeSystem::shield, 4, "80/80"},
      {"Squid", UpgradeSystem::ftl, 2, "jump 15000/1500, warp 0"},
      {"Squid", UpgradeSystem::ftl, 6, "jump 30000/3000, warp 250"},
  });
}

TEST(AmalgamMidianRavenSquidUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Amalgam", {"impulse max_front 77 < 80", "impulse accel_front 18 < 20"}},
      {"Midian", {"beam tar 200 < 220"}},
      {"Raven", {}},
      {"Squid", {}},
  });
}

TEST(AmalgamMidianRavenSquidUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Amalgam", UpgradeSystem::beam, 1, std::nullopt, std::nullopt},
      {"Amalgam", UpgradeSystem::beam, 2, "increase range by 25%", std::nullopt},
      {"Midian", UpgradeSystem::missiles, 14, "make rear mine tube large sized", std::nullopt},
      {"Midian", UpgradeSystem::missiles, 17, "Add HVLI capability to rear tube", std::nullopt},
      {"Raven", UpgradeSystem::missiles, 3, "increase tube load speed by ~23%", std::nullopt},
      {"Raven", UpgradeSystem::hull, 5, "increase hull max by ~4%", std::nullopt},
      {"Squid", UpgradeSystem::missiles, 10, "increase capacity: homing:20% HVLI:60%", std::nullopt},
      {"Squid", UpgradeSystem::sensors, 4, "increase long range scan range by 20%", std::nullopt},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
