#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/cpu_ship_variants/variant_fixture.h"

namespace tarnholm::testing_variants {
namespace {

class FreighterVariants : public ::testing::Test, protected VariantWorld {
 protected:
  Entity page(std::string_view name) {
    return scenario.queryScienceDatabase("Ships", "Freighter", name).value_or(Entity());
  }
  static const CommsReceiver& comms(Entity ship) { return *ship.get<CommsReceiver>(); }
};

TEST_F(FreighterVariants, CourierPageGivesItsWarpAndTurn) {
  variants.courier("Independent");
  const Entity courier = page("Courier");
  ASSERT_TRUE(courier.isValid());
  EXPECT_EQ(courier.getKeyValue("Warp Speed"), "90.0 u/min");
  EXPECT_EQ(courier.getKeyValue("Turn speed"), "20.0 deg/sec");
  EXPECT_EQ(courier.getKeyValue("Sub-class"), "Freighter");
  EXPECT_EQ(courier.getKeyValue("Class"), "");
  EXPECT_EQ(courier.getKeyValue("Reverse move speed"), "");
  EXPECT_EQ(courier.getImage(), "radar/transport.png");
}

TEST_F(FreighterVariants, ServiceJonqueIsDescribedFromTheEquipmentJumpFreighter) {
  // Marks on the two candidate base pages tell which one the page copies.
  scenario.queryScienceDatabase("Ships", "Corvette", "Equipment Jump Freighter 4")
      ->setKeyValue("Size", "equipment")
      .setKeyValue("Jump range", "8 - 80 U");
  scenario.queryScienceDatabase("Ships", "Corvette", "Garbage Jump Freighter 4")
      ->setKeyValue("Size", "garbage")
      .setKeyValue("Jump range", "9 - 90 U");
  const Entity ship = variants.serviceJonque("Independent");
  EXPECT_EQ(ship.getTypeName(), "Service Jonque");
  EXPECT_TRUE(ship.hasJumpDrive());
  EXPECT_EQ(page("Service Jonque").getKeyValue("Size"), "equipment");
  EXPECT_EQ(page("Service Jonque").getKeyValue("Jump range"), "8 - 80 U");
}

TEST_F(FreighterVariants, NoFactionKeepsTheDefaultOne) {
  EXPECT_EQ(variants.omnibus().getFaction(), "Radadir");
  EXPECT_EQ(variants.omnibus("Independent").getFaction(), "Independent");
}

TEST_F(FreighterVariants, TakeTheCommsFunctionsAsTheyStandWhenBuilt) {
  std::vector<std::string> calls;
  mission.commsShip = [&](Entity, Entity) { calls.push_back("ship"); };
  mission.commsServiceJonque = [&](Entity, Entity) { calls.push_back("jonque"); };
  const Entity sedan = variants.spaceSedan();
  const Entity jonque = variants.serviceJonque();
  mission.commsShip = [&](Entity, Entity) { calls.push_back("later"); };
  comms(sedan).callback(Entity(), sedan);
  comms(jonque).callback(Entity(), jonque);
  EXPECT_EQ(calls, (std::vector<std::string>{"ship", "jonque"}));
  EXPECT_EQ(comms(sedan).script, "");
}

TEST_F(FreighterVariants, WithoutACommsFunctionTheyAnswerNoHail) {
  const Entity lorry = variants.ladenLorry();
  EXPECT_EQ(comms(lorry).script, "");
  EXPECT_FALSE(comms(lorry).callback);
}

TEST_F(FreighterVariants, TwoShipsShareOnePage) {
  const Entity first = variants.serviceJonque();
  const Entity second = variants.serviceJonque();
  EXPECT_NE(first, second);
  EXPECT_EQ(scenario.queryScienceDatabase("Ships", "Freighter")->getEntries().size(), 1U);
}

TEST_F(FreighterVariants, PhysicsResearchPageShowsItsShieldsAndSpeed) {
  variants.physicsResearch();
  EXPECT_EQ(page("Physics Research").getKeyValue("Shield"), "80/80");
  EXPECT_EQ(page("Physics Research").getKeyValue("Move speed"), "3.9 u/min");
}

TEST_F(FreighterVariants, AnyOtherNameStillMakesTheFreighterClass) {
  variants.database().addFreighter(std::nullopt, scenario.CpuShip());
  variants.database().addFreighter("Barge", scenario.CpuShip());
  const auto freighters = scenario.queryScienceDatabase("Ships", "Freighter");
  ASSERT_TRUE(freighters);
  EXPECT_EQ(freighters->getImage(), "radar/transport.png");
  EXPECT_FALSE(freighters->getLongDescription().empty());
  EXPECT_TRUE(freighters->getEntries().empty());
}

}  // namespace
}  // namespace tarnholm::testing_variants
