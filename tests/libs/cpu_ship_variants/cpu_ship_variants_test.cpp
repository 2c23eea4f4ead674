#include <gtest/gtest.h>

#include "host/components/all.h"
#include "libs/cpu_ship_variants/variant_fixture.h"

namespace tarnholm::testing_variants {
namespace {

class CatalogueShips : public ::testing::Test, protected VariantWorld {
 protected:
  std::size_t entryCount() { return scenario.getEntitiesWithComponent(ScienceDatabaseRecord::kName).size(); }
};

TEST_F(CatalogueShips, StockTemplateKeepsTheTemplatesNameAndAddsNoPage) {
  const std::size_t entries = entryCount();
  const Entity ship = variants.stockTemplate("Radadir", "Phobos T3");
  EXPECT_EQ(ship.getTypeName(), "Phobos T3");
  EXPECT_EQ(ship.getFaction(), "Radadir");
  EXPECT_EQ(entryCount(), entries);
}

TEST_F(CatalogueShips, AnUnknownTemplateRaisesAndReturnsNoShip) {
  Entity ship;
  host.call(&scenario, "spawn", [&] { ship = variants.stockTemplate("Radadir", "Phobos T9"); });
  EXPECT_EQ(host.log().lines().back(), "ERROR: spawn: Failed to find template: Phobos T9");
  EXPECT_FALSE(ship.isValid());
  host.call(&scenario, "spawn", [&] { ship = variants.gnat("Nobody"); });
  EXPECT_TRUE(host.log().contains("Failed to find faction: Nobody"));
  EXPECT_TRUE(ship.isValid());
}

TEST_F(CatalogueShips, TheHookKeepsTheLastAttackerThatCameWithTheDamage) {
  const Entity ship = variants.stockTemplate("Radadir", "Atlantis X23");
  const Entity first = scenario.CpuShip();
  const Entity second = scenario.CpuShip();
  hit(ship);
  EXPECT_FALSE(ship.has<DamageInstigator>());
  hit(ship, first);
  hit(ship);
  EXPECT_EQ(ship.get<DamageInstigator>()->damage_instigator, first);
  hit(ship, second);
  second.destroy();
  EXPECT_EQ(ship.get<DamageInstigator>()->damage_instigator, second);
  EXPECT_FALSE(ship.get<DamageInstigator>()->damage_instigator.isValid());
}

TEST_F(CatalogueShips, MarkedTypeNamesFollowTheLanguage) {
  host.catalogue().add("scienceDB", "Cruiser Drone", "Kreuzerdrohne");
  host.catalogue().add("scienceDB", "Gnat", "Muecke");
  EXPECT_EQ(variants.cruiserdrone("Radadir").getTypeName(), "Kreuzerdrohne");
  EXPECT_EQ(variants.gnat("Radadir").getTypeName(), "Gnat");
  EXPECT_TRUE(scenario.queryScienceDatabase("Ships", "No Class", "Muecke"));
}

}  // namespace
}  // namespace tarnholm::testing_variants
