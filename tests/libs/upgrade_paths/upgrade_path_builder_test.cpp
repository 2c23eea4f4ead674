#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/environment.h"
#include "host/host.h"
#include "libs/upgrade_paths/upgrade_path_check.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"
#include "support/test_host.h"

namespace tarnholm::upgrades {
namespace {

class UpgradePathBuilder : public ::testing::Test {
 protected:
  void build() { UpgradePathUtility(env, globals).playerShipUpgradeDowngradeData(); }

  TestHost host{{.seed = 1}, {.stock_data = false}};
  Environment env{host};
  UpgradeGlobals globals;
};

TEST_F(UpgradePathBuilder, BaseCostDefaultsToFiveAndKeepsAnyValueSetBefore) {
  const std::optional<double> cases[][2] = {{std::nullopt, 5}, {10, 10}, {0, 0}};
  for (const auto& [before, after] : cases) {
    globals.base_upgrade_cost = before;
    build();
    EXPECT_EQ(globals.base_upgrade_cost, after);
  }
}

TEST_F(UpgradePathBuilder, EveryTemplateOfTheMasterTableHasASoundEntry) {
  build();
  EXPECT_EQ(checkUpgradePathTable(*globals.upgrade_path), std::vector<std::string>{});
  EXPECT_EQ(globals.upgrade_path->size(), templateShapes().size());
}

TEST_F(UpgradePathBuilder, TextsAreTranslatedInTheirOwnContexts) {
  host.catalogue().add("upgrade-comms", "increase range by 25%", "Reichweite +25%");
  host.catalogue().add("downgrade-comms", "reduced range by 20%", "Reichweite -20%");
  // Same texts under the other context: picking the wrong context shows.
  host.catalogue().add("downgrade-comms", "increase range by 25%", "wrong context");
  host.catalogue().add("upgrade-comms", "reduced range by 20%", "wrong context");
  build();
  const auto& beam = globals.upgrade_path->at("Atlantis").beam;
  EXPECT_EQ(beam.level(2)->desc, "Reichweite +25%");
  EXPECT_EQ(beam.level(1)->downgrade, "Reichweite -20%");
  EXPECT_EQ(beam.level(3)->desc, "increase arc by 1/3");
}

TEST_F(UpgradePathBuilder, RebuildReplacesTheTableAndLeavesTheOldOneToItsHolders) {
  build();
  globals.upgrade_path->at("Atlantis").providers = true;
  const std::shared_ptr<const UpgradePathTable> kept = globals.upgrade_path;
  build();
  EXPECT_NE(globals.upgrade_path, kept);
  EXPECT_FALSE(globals.upgrade_path->at("Atlantis").providers);
  EXPECT_TRUE(kept->at("Atlantis").providers);
}

}  // namespace
}  // namespace tarnholm::upgrades
