#include "libs/cpu_ship_variants/variant_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "libs/cpu_ship_variants/variant_fixture.h"

namespace tarnholm::testing_variants {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows rowsOf(Entity page) {
  Rows out;
  for (const KeyValue& kv : page.get<ScienceDatabaseRecord>()->key_values) out.emplace_back(kv.key, kv.value);
  return out;
}

std::vector<std::string> keysOf(Entity page) {
  std::vector<std::string> out;
  for (const auto& [key, value] : rowsOf(page)) out.push_back(key);
  return out;
}

std::string meshOf(Entity page) {
  const auto* mesh = page.get<MeshRender>();
  return mesh ? mesh->mesh : std::string();
}

class VariantPages : public ::testing::Test, protected VariantWorld {
 protected:
  Entity page(std::string_view database_class, std::string_view name) {
    return scenario.queryScienceDatabase("Ships", database_class, name).value_or(Entity());
  }
  std::size_t entryCount() { return scenario.getEntitiesWithComponent(ScienceDatabaseRecord::kName).size(); }
  /// The mesh that the model data record of this name gives.
  std::string modelMesh(std::string_view model) { return meshOf(blankPage().setModelDataName(model)); }
  /// A fresh entry to fill, outside the tree.
  Entity blankPage() { return scenario.ScienceDatabase(); }
  /// A bare ship with the given beam mounts (arc, direction, range) and nothing else.
  Entity shipWithBeams(const std::vector<std::array<double, 3>>& mounts) {
    const Entity ship = scenario.CpuShip();
    for (int i = 0; const auto& [arc, direction, range] : mounts) ship.setBeamWeapon(i++, arc, direction, range, 6, 8);
    return ship;
  }
  void fill(Entity target, Entity ship, std::optional<Entity> base = std::nullopt,
            std::optional<std::string_view> jump_range = std::nullopt) {
    variants.database().addShipToDatabase(base, target, ship, "text", {}, jump_range, std::nullopt);
  }
};

TEST_F(VariantPages, StarhammerVPageCopiesItsBaseAndDescribesTheShip) {
  variants.starhammerV("Radadir");
  const Entity base = page("Corvette", "Starhammer II");
  const Entity entry = page("Corvette", "Starhammer V");
  ASSERT_TRUE(base.isValid());
  ASSERT_TRUE(entry.isValid());

  const std::string beam = "11.0 Dmg / 8.0 sec";
  EXPECT_EQ(rowsOf(entry), (Rows{{"Class", base.getKeyValue("Class")},
                                 {"Sub-class", base.getKeyValue("Sub-class")},
                                 {"Size", base.getKeyValue("Size")},
                                 {"Shield", "450/350/250/250/350"},
                                 {"Hull", "200"},
                                 {"Move speed", "3.9 u/min"},
                                 {"Reverse move speed", "3.9 u/min"},
                                 {"Turn speed", "15.0 deg/sec"},
                                 {"Jump range", "5 - 50 U"},
                                 {"Beam weapon -10:60", beam},
                                 {"Beam weapon 10:60", beam},
                                 {"Beam weapon -20:60", beam},
                                 {"Beam weapon 20:60", beam},
                                 {"Beam weapon 180:60", beam},
                                 {"Tube 0", "10 sec"},
                                 {" Tube 0", "10 sec"},
                                 {"Storage Homing", "16"},
                                 {"Storage EMP", "2"},
                                 {"Storage HVLI", "36"}}));
  EXPECT_EQ(base.getKeyValue("Class"), "Corvette");
  EXPECT_EQ(entry.getImage(), base.getImage());
  EXPECT_EQ(meshOf(entry), modelMesh("battleship_destroyer_4_upgraded"));
  EXPECT_NE(entry.getLongDescription().find("force to be reckoned with"), std::string::npos);
}

TEST_F(VariantPages, BeamKeysTellAlikeMountsApartByLeadingBlanks) {
  variants.tyr("Radadir");
  std::vector<std::string> beams;
  for (const std::string& key : keysOf(page("Dreadnought", "Tyr"))) {
    if (key.find("Beam weapon") != std::string::npos) beams.push_back(key);
  }
  EXPECT_EQ(beams, (std::vector<std::string>{"Beam weapon -60:90", "Beam weapon -120:90", "Beam weapon 60:90",
                                             "Beam weapon 120:90", " Beam weapon -60:90", " Beam weapon -120:90",
                                             " Beam weapon 60:90", " Beam weapon 120:90", "  Beam weapon -60:90",
                                             "  Beam weapon -120:90", "  Beam weapon 60:90", "  Beam weapon 120:90"}));
  EXPECT_EQ(page("Dreadnought", "Tyr").getKeyValue("Shield"), "400/300/300/400/300/300");
}

TEST_F(VariantPages, BeamDirectionsAndArcsReadAsWholeNumbersOrOneDecimal) {
  const Entity entry = blankPage();
  fill(entry, shipWithBeams({{60, 330, 1000}, {30, 12.5, 1000}, {20, 315, 1000}, {90, 360, 1000}}));
  const std::vector<std::string> keys = keysOf(entry);
  for (const char* key : {"Beam weapon -30:60", "Beam weapon 12.5:30", "Beam weapon 315:20", "Beam weapon 360:90"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
  EXPECT_EQ(entry.getKeyValue("Beam weapon -30:60"), "8.0 Dmg / 6.0 sec");
}

TEST_F(VariantPages, BeamRowsEndAtTheFirstMountOutOfRange) {
  const Entity short_list = blankPage();
  fill(short_list, shipWithBeams({{10, 0, 1000}, {10, 5, 0.5}, {10, 10, 1000}}));
  EXPECT_EQ(short_list.getKeyValue("Beam weapon 0:10"), "8.0 Dmg / 6.0 sec");
  EXPECT_EQ(short_list.getKeyValue("Beam weapon 5:10"), "");
  EXPECT_EQ(short_list.getKeyValue("Beam weapon 10:10"), "");

  const Entity none = blankPage();
  fill(none, shipWithBeams({{10, 0, 0}, {10, 10, 1000}}));
  EXPECT_EQ(none.getKeyValue("Beam weapon 10:10"), "");
}

TEST_F(VariantPages, BeamRowsStopAfterThreeHundredAndOneMounts) {
  const Entity ship = scenario.CpuShip();
  for (int i = 0; i < 305; ++i) ship.setBeamWeapon(i, 10, i, 1000, 6, 8);
  const Entity entry = blankPage();
  fill(entry, ship);
  EXPECT_EQ(entry.getKeyValue("Beam weapon 300:10"), "8.0 Dmg / 6.0 sec");
  EXPECT_EQ(entry.getKeyValue("Beam weapon 301:10"), "");
  EXPECT_TRUE(host.log().contains("repeated too many times when going through beams"));
  EXPECT_EQ(entry.getKeyValue("Hull"), "0");
}

TEST_F(VariantPages, JumpRangeRowOnlyForAShipWithAJumpDrive) {
  const Entity base = blankPage().setKeyValue("Jump range", "7 - 70 U");
  struct Case {
    const char* name;
    bool jump_drive;
    std::optional<Entity> base;
    std::optional<std::string_view> given;
    std::string expected;
  };
  const Case cases[] = {
      {"no drive, text given", false, std::nullopt, "5 - 35 U", ""},
      {"the text given", true, base, "5 - 35 U", "5 - 35 U"},
      {"the base page's", true, base, std::nullopt, "7 - 70 U"},
      {"no base", true, std::nullopt, std::nullopt, "5 - 50 u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = scenario.CpuShip();
    ship.setJumpDrive(c.jump_drive);
    const Entity entry = blankPage();
    fill(entry, ship, c.base, c.given);
    EXPECT_EQ(entry.getKeyValue("Jump range"), c.expected);
  }
}

TEST_F(VariantPages, WithoutBaseOrShieldsOrTubesThoseRowsAreLeftOut) {
  const Entity entry = blankPage();
  const Entity ship = scenario.CpuShip();
  variants.database().addShipToDatabase(std::nullopt, entry, ship, "text", std::vector<TubeRow>{{"Tube 0", "8 sec"}},
                                        std::nullopt, std::nullopt);
  EXPECT_EQ(keysOf(entry), (std::vector<std::string>{"Hull", "Move speed", "Reverse move speed", "Turn speed"}));
}

TEST_F(VariantPages, ASecondShipOfTheVariantLeavesThePageAlone) {
  variants.whirlwind("Radadir");
  const Entity entry = page("Frigate", "Whirlwind");
  entry.setKeyValue("Hull", "marked");
  const std::size_t entries = entryCount();
  const Entity second = variants.whirlwind("Ghosts");
  EXPECT_EQ(second.getTypeName(), "Whirlwind");
  EXPECT_EQ(entryCount(), entries);
  EXPECT_EQ(entry.getKeyValue("Hull"), "marked");
}

TEST_F(VariantPages, WithoutItsClassAShipIsBuiltAndTheNextOneTriesAgain) {
  scenario.queryScienceDatabase("Ships", "Corvette")->destroy();
  const Entity first = variants.starhammerV("Radadir");
  EXPECT_TRUE(first.isValid());
  EXPECT_EQ(first.getTypeName(), "Starhammer V");
  EXPECT_FALSE(page("Corvette", "Starhammer V").isValid());

  scenario.queryScienceDatabase("Ships")->addEntry("Corvette");
  variants.starhammerV("Radadir");
  EXPECT_TRUE(page("Corvette", "Starhammer V").isValid());
}

TEST_F(VariantPages, CreatingFormsMakeTheMissingLevels) {
  scenario.queryScienceDatabase("Ships")->destroy();
  variants.weaponsplatform2("Radadir");
  const Entity entry = page("No Class", "Weapons platform II");
  ASSERT_TRUE(entry.isValid());
  // The base page went with the old tree, and with it the rows copied from it.
  EXPECT_EQ(keysOf(entry).front(), "Shield");
  EXPECT_EQ(entry.getKeyValue("Hull"), "170");
}

TEST_F(VariantPages, EveryPageLeavesTheSearchBoundAtThreeHundred) {
  mission.max_repeat_loop = 50;
  variants.gnat("Radadir");
  EXPECT_EQ(mission.max_repeat_loop, 300);
}

TEST_F(VariantPages, PageAppearanceIsSetAfterItIsFilled) {
  variants.enforcer("Radadir");
  variants.predator("Radadir");
  const Entity enforcer = page("Frigate", "Enforcer");
  const Entity predator = page("Frigate", "Predator");
  EXPECT_EQ(enforcer.getImage(), "radar/vedodoza_destroyer.png");
  const std::vector<std::string> keys = keysOf(enforcer);
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.starts_with("Beam weapon"); }),
            2);
  EXPECT_EQ(predator.getImage(), "radar/missile_cruiser.png");
  EXPECT_EQ(meshOf(predator), modelMesh("HeavyCorvetteRed"));
  EXPECT_EQ(predator.getKeyValue("Jump range"), "5 - 35 U");
  EXPECT_EQ(predator.getKeyValue("Storage HVLI"), "");
}

TEST_F(VariantPages, ShepherdTakesItsBaseFromTheDizedeClass) {
  variants.shepherd("Radadir");
  const Entity dagger = page("Dizede", "Dagger");
  ASSERT_TRUE(dagger.isValid());
  EXPECT_EQ(page("Starfighter", "Shepherd").getKeyValue("Class"), dagger.getKeyValue("Class"));
  EXPECT_EQ(page("Starfighter", "Shepherd").getKeyValue("Class"), "Dizede");
}

}  // namespace
}  // namespace tarnholm::testing_variants
