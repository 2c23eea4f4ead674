#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const UpgradePathTable& paths() {
  static const UpgradePathTable table = buildPaths({"Marrowick", "Piranha", "Flavia P.Falcon"});
  return table;
}

TEST(MarrowickPiranhaFlaviaUpgradePaths, PassTheTableCheck) {
  EXPECT_EQ(checkUpgradePathTable(paths(), shapesOf(paths())), std::vector<std::string>{});
  EXPECT_EQ(paths().size(), 3U);
}

TEST(MarrowickPiranhaFlaviaUpgradePaths, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(paths(), {
      {"Marrowick", {4, 3, 6, 4, 5, 3, 6}},
      {"Piranha", {3, 5, 3, 4, 3, 3, 3}},
      {"Flavia P.Falcon", {4, 5, 3, 4, 4, 2, 4}},
  });
}

// The start level, the drives as they come, the front shield split in two and the top missile level.
TEST(MarrowickPiranhaFlaviaUpgradePaths, DecisiveLevels) {
  expectLevels(paths(), {
      {"Marrowick", UpgradeSystem::beam, 6, "arc 20, dir 0, rng 1200, cyc 6, dmg 4; "
                                            "arc 60, dir 0, rng 1000, cyc 6, dmg 4; "
                                            "arc 90, dir 0, rng 800, cyc 6, dmg 4"},
      {"Marrowick", UpgradeSystem::beam, 7, "arc 4, dir 0, rng 1400, cyc 6, dmg 4; "
                                            "arc 20, dir 0, rng 1200, cyc 6, dmg 4; "
                                            "arc 60, dir 0, rng 1000, cyc 6, dmg 4; "
                                            "arc 90, dir 0, rng 800, cyc 6, dmg 4"},
      {"Marrowick", UpgradeSystem::missiles, 10, "dir -90, M, 15 s, hom nuk emp hvl; "
                                                 "dir 90, M, 15 s, hom nuk emp hvl; dir 180, M, 20 s, min | 4/1/2/2/8"},
      {"Marrowick", UpgradeSystem::missiles, 14, "dir -90, M, 12 s, hom nuk emp hvl; "
                                                 "dir 90, M, 12 s, hom nuk emp hvl; dir 180, M, 20 s, min | "
                                                 "8/2/4/4/10"},
      {"Marrowick", UpgradeSystem::shield, 3, "80"},
      {"Marrowick", UpgradeSystem::shield, 4, "50/50"},
      {"Marrowick", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Marrowick", UpgradeSystem::ftl, 7, "jump 50000/5000, warp 400"},
      {"Piranha", UpgradeSystem::beam, 1, "arc 30, dir 0, rng 800, cyc 8, dmg 4"},
      {"Piranha", UpgradeSystem::beam, 7, "arc 45, dir 0, rng 1000, cyc 7, dmg 5; "
                                          "arc 30, dir 0, rng 1000, cyc 7, dmg 5"},
      {"Piranha", UpgradeSystem::missiles, 5, "dir -90, L, 15 s, hvl; dir 90, L, 15 s, hvl; "
                                              "dir -90, M, 15 s, hom hvl; dir 90, M, 15 s, hom hvl; "
                                              "dir 180, M, 15 s, min | 4/0/0/3/10"},
      {"Piranha", UpgradeSystem::missiles, 16, "dir -90, L, 8 s, hom hvl; dir 90, L, 8 s, hom hvl; "
                                               "dir -90, M, 8 s, hom nuk emp hvl; dir 90, M, 8 s, hom nuk emp hvl; "
                                               "dir -90, L, 8 s, hom hvl; dir 90, L, 8 s, hom hvl; "
                                               "dir 180, M, 8 s, min; dir 180, M, 8 s, min; dir 180, M, 8 s, min | "
                                               "16/6/8/9/24"},
      {"Piranha", UpgradeSystem::shield, 3, "80"},
      {"Piranha", UpgradeSystem::shield, 4, "50/50"},
      {"Piranha", UpgradeSystem::ftl, 2, "jump 20000/2000, warp 0"},
      {"Piranha", UpgradeSystem::ftl, 7, "jump 50000/5000, warp 400"},
      {"Flavia P.Falcon", UpgradeSystem::beam, 7, "arc 40, dir 170, rng 1200, cyc 6, dmg 5; "
                                                  "arc 40, dir 190, rng 1200, cyc 6, dmg 5"},
      {"Flavia P.Falcon", UpgradeSystem::beam, 8, "arc 40, dir 170, rng 1200, cyc 6, dmg 5; "
                                                  "arc 40, dir 190, rng 1200, cyc 6, dmg 5; "
                                                  "arc 60, dir 0, rng 1200, cyc 6, dmg 5"},
      {"Flavia P.Falcon", UpgradeSystem::missiles, 7, "dir 180, S, 20 s, hom nuk min hvl; "
                                                      "dir 180, M, 20 s, hom min | 5/1/0/1/5"},
      {"Flavia P.Falcon", UpgradeSystem::missiles, 15, "dir 180, S, 15 s, hom nuk min hvl; "
                                                       "dir 180, M, 15 s, hom emp min hvl; "
                                                       "dir 180, L, 15 s, hom min hvl | 7/2/4/4/9"},
      {"Flavia P.Falcon", UpgradeSystem::shield, 3, "90"},
      {"Flavia P.Falcon", UpgradeSystem::shield, 4, "80/80"},
      {"Flavia P.Falcon", UpgradeSystem::ftl, 2, "jump 0/0, warp 350"},
      {"Flavia P.Falcon", UpgradeSystem::ftl, 7, "jump 20000/2000, warp 650"},
  });
}

TEST(MarrowickPiranhaFlaviaUpgradePaths, TopLevelsAgainstTheStockFit) {
  expectShortfalls(paths(), {
      {"Marrowick", {}},
      {"Piranha", {}},
      {"Flavia P.Falcon", {}},
  });
}

TEST(MarrowickPiranhaFlaviaUpgradePaths, TextsAsWritten) {
  expectTexts(paths(), {
      {"Marrowick", UpgradeSystem::missiles, 11, "20% faster broadside loading",
       "reduced homing mine and HVLI capacity"},
      {"Marrowick", UpgradeSystem::shield, 9, "increase front shield charge capacity by 20%",
       "reduced rear chield charge capacity by 20%"},
      {"Piranha", UpgradeSystem::missiles, 13, "increase tube load speed by 25%",
       "removed 3rd mining tube, reduced mine, EMP and nuke capacity"},
      {"Piranha", UpgradeSystem::impulse, 7, "add combat maneuver strafe", "cut impulse acceleration in half"},
      {"Flavia P.Falcon", UpgradeSystem::missiles, 8, "increase HVLI capacity by 40%",
       "removed HVLI capbility from medium tube"},
      {"Flavia P.Falcon", UpgradeSystem::shield, 9, "increase shield charge capacity by 10%",
       "reduced read shield charge capacity by 7/40"},
  });
}

}  // namespace
}  // namespace tarnholm::upgrades
