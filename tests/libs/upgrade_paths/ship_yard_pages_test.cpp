#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "upgrade_path_test_support.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"
#include "support/test_host.h"

namespace tarnholm::upgrades {
namespace {

// An entry and everything under it: its name, its image and mesh where they differ from its
// parent's, its description lines, its key/value pairs in their order, then its children, each
// tier indented by two more spaces.
struct Look {
  std::string image;
  std::string mesh;
};

void dumpEntry(Entity entry, const Look& parent, const std::string& indent, std::string& out) {
  const auto& record = *entry.get<ScienceDatabaseRecord>();
  const Look look{record.image, entry.has<MeshRender>() ? entry.get<MeshRender>()->mesh : "(none)"};
  out += indent + record.name + "\n";
  if (look.image != parent.image) out += indent + "  image: " + (look.image.empty() ? "(none)" : look.image) + "\n";
  if (look.mesh != parent.mesh) out += indent + "  mesh: " + look.mesh + "\n";
  std::istringstream lines(record.description);
  for (std::string line; std::getline(lines, line);) out += indent + "  | " + line + "\n";
  for (const KeyValue& pair : record.key_values) out += indent + "  " + pair.key + " = " + pair.value + "\n";
  for (const Entity child : entry.getEntries()) dumpEntry(child, look, indent + "  ", out);
}

std::string readGolden(std::string_view name) {
  std::ifstream file(std::filesystem::path(TARNHOLM_TESTS_DIR) / "libs/upgrade_paths" / name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

UpgradePathTable atlantisOnly() { return buildPaths({"Atlantis"}); }

class ShipYardPages : public ::testing::Test {
 protected:
  void add(std::string_view key) { utility.addShipUpgradeInfoToScienceDatabase(key); }
  void useTable(UpgradePathTable table) { globals.upgrade_path = std::make_shared<UpgradePathTable>(std::move(table)); }
  std::size_t entryCount() { return env.getEntitiesWithComponent(ScienceDatabaseRecord::kName).size(); }
  Entity shipYard() { return env.queryScienceDatabase("Ship Yard").value_or(Entity()); }
  Entity page(std::string_view system, std::string_view level) {
    return env.queryScienceDatabase("Ship Yard", "Atlantis", system, level).value_or(Entity());
  }
  std::string dump() {
    std::string out;
    dumpEntry(shipYard(), {"", "(none)"}, "", out);
    return out;
  }

  TestHost host;
  Environment env{host};
  UpgradeGlobals globals;
  UpgradePathUtility utility{env, globals};
};

struct GoldenCase {
  std::string_view key;
  std::string_view file;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.key; }

class ShipYardGolden : public ShipYardPages, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ShipYardGolden, TreeMatchesTheGolden) {
  utility.playerShipUpgradeDowngradeData();
  add(GetParam().key);
  EXPECT_EQ(dump(), readGolden(GetParam().file));
}

// The Benedict has turrets and a missile level without tubes or ordnance, the Player Missile Cr. a
// beam level without beams, the Striker no tubes at missile level 1, and the ZX-Lindworm a turret
// that moves from astern to the bow.
INSTANTIATE_TEST_SUITE_P(Templates, ShipYardGolden,
                         ::testing::Values(GoldenCase{"Atlantis", "atlantis_ship_yard.txt"},
                                           GoldenCase{"Benedict", "benedict_ship_yard.txt"},
                                           GoldenCase{"Player Missile Cr.", "player_missile_cr_ship_yard.txt"},
                                           GoldenCase{"Striker", "striker_ship_yard.txt"},
                                           GoldenCase{"ZX-Lindworm", "zx_lindworm_ship_yard.txt"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& param_info) {
                           const std::string_view file = param_info.param.file;
                           return std::string(file.substr(0, file.find('.')));
                         });

TEST_F(ShipYardPages, SecondCallForATemplateChangesNothing) {
  utility.playerShipUpgradeDowngradeData();
  add("Atlantis");
  const std::size_t entries = entryCount();
  const std::string before = dump();
  add("Atlantis");
  EXPECT_EQ(entryCount(), entries);
  EXPECT_EQ(dump(), before);
}

TEST_F(ShipYardPages, ExistingShipYardInAnyCaseIsReusedAsItIs) {
  utility.playerShipUpgradeDowngradeData();
  const Entity ours = env.ScienceDatabase().setName("SHIP YARD").setLongDescription("Our yards.");
  add("Atlantis");
  EXPECT_EQ(env.getScienceDatabases(), std::vector<Entity>{ours});
  EXPECT_EQ(ours.getLongDescription(), "Our yards.");
  EXPECT_TRUE(ours.getEntryByName("Atlantis").has_value());
}

TEST_F(ShipYardPages, TemplateWithoutAnEntryMakesOnlyTheShipYard) {
  add("Atlantis");  // before any table is built
  utility.playerShipUpgradeDowngradeData();
  add("Atlantis II");
  EXPECT_EQ(entryCount(), 1U);
  EXPECT_FALSE(shipYard().hasEntries());
  EXPECT_EQ(shipYard().getLongDescription().substr(0, 26), "A ship yard is where stars");
}

TEST_F(ShipYardPages, TemplatesWithoutADescriptionRowStayBare) {
  utility.playerShipUpgradeDowngradeData();
  const std::vector<std::string_view> refits{"Amalgam", "Midian", "Raven", "Squid"};
  for (const std::string_view key : refits) add(key);
  const std::string first = dump();
  for (const std::string_view key : refits) add(key);
  EXPECT_EQ(dump(), first);
  EXPECT_EQ(entryCount(), 1 + refits.size());
  for (const std::string_view key : refits) {
    const Entity entry = shipYard().getEntryByName(key).value_or(Entity());
    ASSERT_TRUE(entry.isValid()) << key;
    EXPECT_EQ(entry.getLongDescription(), "") << key;
    EXPECT_EQ(entry.getImage(), "") << key;
    EXPECT_FALSE(entry.has<MeshRender>()) << key;
    EXPECT_FALSE(entry.hasEntries()) << key;
  }
}

TEST_F(ShipYardPages, LevelsWithoutBeamsTubesOrMissilesGetNoPairs) {
  UpgradePathTable table = atlantisOnly();
  TemplateUpgradePath& atlantis = table.at("Atlantis");
  atlantis.beam.levels[0].mounts.clear();
  atlantis.tube.levels[0].tubes.clear();
  atlantis.ordnance.levels[0] = {};
  useTable(std::move(table));
  add("Atlantis");
  const Entity beam = page("Beam Weapons", "Level  1");
  EXPECT_EQ(beam.getLongDescription(),
            "Level  1 beam weapon characteristics. An upgrade to level 2 would increase range by 25%.");
  EXPECT_TRUE(beam.get<ScienceDatabaseRecord>()->key_values.empty());
  EXPECT_TRUE(page("Missile systems", "Level  1").get<ScienceDatabaseRecord>()->key_values.empty());
}

TEST_F(ShipYardPages, ScannerOfOneUnitIsSingularAndStrafeZeroIsShown) {
  UpgradePathTable table = atlantisOnly();
  table.at("Atlantis").sensors.levels[0].prox_scan = 1;
  useTable(std::move(table));
  add("Atlantis");
  EXPECT_EQ(page("Sensor system", "Level  1").getKeyValue("Automated scan"), "Within 1.0 unit");
  EXPECT_EQ(page("Sensor system", "Level  3").getKeyValue("Automated scan"), "Within 2.0 units");
  EXPECT_EQ(page("Impulse systems", "Level  3").getKeyValue("Combat maneuver strafe"), "0 (sideways)");
}

TEST_F(ShipYardPages, NamesKeysAndFormatsAreTranslatedButNotTheTemplateKey) {
  host.catalogue().add("scienceDB", "Ship Yard", "Werft");
  host.catalogue().add("scienceDB", "Hull", "Rumpf");
  host.catalogue().add("scienceDB", "Level %2i", "Stufe %2i");
  host.catalogue().add("scienceDB", "Hull strength", "Rumpfstärke");
  utility.playerShipUpgradeDowngradeData();
  add("Atlantis");
  add("Atlantis");
  const auto hull = env.queryScienceDatabase("Werft", "Atlantis", "Rumpf", "Stufe  7");
  ASSERT_TRUE(hull.has_value());
  EXPECT_EQ(hull->getKeyValue("Rumpfstärke"), "300");
  // The page's own name opens its description, as translated.
  EXPECT_EQ(hull->getLongDescription().substr(0, 30), "Stufe  7 hull characteristics.");
  EXPECT_EQ(env.getScienceDatabases()->size(), 1U);
}

}  // namespace
}  // namespace tarnholm::upgrades
