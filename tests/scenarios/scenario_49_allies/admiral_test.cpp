// The sick Devudored admiral: the forces that move on his station by the countdown, his death,
// and the win by fetching Dr. Zeruzuve from her quarters and docking with her at his station.
#include <gtest/gtest.h>

#include <vector>

#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

class TerritoriesAdmiral : public testing::Test {
 protected:
  void SetUp() override {
    ship = game.shipAt("Atlantis");
    game.session.step();
    ASSERT_TRUE(game.session.pressGM("Admiral"));
    game.session.step();
    ASSERT_EQ(game->plot1, &FactionTerritories::checkSickDevudoredAdmiralEvents);
  }
  // The doctor's rolls to come, in order.
  void scriptRolls(std::vector<double> rolls) {
    game->doctor_rolls = [rolls = std::move(rolls), next = std::size_t{0}]() mutable { return rolls.at(next++); };
  }
  // A new visit at her door through the admirer's approach `approach`: the page it leads to.
  std::string visit(std::string_view approach) {
    game.session.closeComms(ship);
    return game.talk(ship, game->doctorStation,
                     {"Tell me about Zarezaze Zeruzuve", "May I speak with her?", "Visit Dr. Zeruzuve",
                      "I am an admirer of your research and have questions", approach});
  }
  std::string chooseOn(std::string_view caption) {
    EXPECT_TRUE(game.session.reply(ship, caption)) << caption;
    return game.page(ship);
  }

  TerritoriesGame game;
  Entity ship;
};

TEST_F(TerritoriesAdmiral, OnNormalTheForcesComeAt350And400SecondsAndTheAdmiralDiesAt600) {
  EXPECT_DOUBLE_EQ(game->admiralTimeToLive, 600);
  EXPECT_EQ(game->primaryOrders, "Find Dr. Zeruzuve for help with Devudored Admiral Razizer");
  game.session.run(349.9);
  EXPECT_TRUE(game->menaceAdmiralFleet.empty());
  game.session.run(0.2);
  ASSERT_FALSE(game->menaceAdmiralFleet.empty());
  EXPECT_EQ(TerritoriesGame::orderOf(game->menaceAdmiralFleet.front()), AiOrder::FlyTowards);
  game.session.run(49.7);
  EXPECT_NE(TerritoriesGame::orderOf(game->dizedeFleet[2].front()), AiOrder::FlyTowards);
  game.session.run(0.3);
  EXPECT_EQ(TerritoriesGame::orderOf(game->dizedeFleet[2].front()), AiOrder::FlyTowards);
  EXPECT_FALSE(game.session.winner().has_value());
  game.session.run(199.6);
  EXPECT_FALSE(game.session.winner().has_value());
  ASSERT_TRUE(game.session.runUntilVictory(0.4));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_NE(game.session.messages().back().find("Mission ended because Devudored Admiral Razizer dies\n"),
            std::string::npos);
}

TEST_F(TerritoriesAdmiral, TheDoctorFetchedFromHerDoorAndBroughtToTheAdmiralWins) {
  ASSERT_TRUE(game.session.dockAt(ship, game->doctorStation));
  // A refused approach, an opened door and a failed grab, then a persuasion that works.
  scriptRolls({1, 2, 2, 3, 3});
  EXPECT_EQ(visit("The depth of your most recent publication"),
            "[Dr. Zeruzuve behind closed quarters door]\nPublish a review and we'll talk");
  EXPECT_EQ(game->doctorRejectionCount, 1);
  EXPECT_EQ(visit("The depth of your most recent publication"),
            "[Dr. Zeruzuve opens her door]\nWhy does this research interest you?");
  EXPECT_EQ(chooseOn("Grab Dr. Zeruzuve"), "She slams the door in your face as you reach for her");
  EXPECT_EQ(game->doctorRejectionCount, 0);
  visit("The depth of your most recent publication");
  EXPECT_EQ(chooseOn("I know of a patient that might benefit"),
            "[Dr. Zeruzuve] Those are rare. May I see the patient?\n\nAs you both return, you explain the situation "
            "to her");
  EXPECT_TRUE(game->doctorAssisting);
  EXPECT_TRUE(game->fieldsOf(ship).doctorAboard);
  game.session.step();
  const Entity admiral = game->devudoredFleetBase[1];
  EXPECT_EQ(game->primaryOrders,
            "Take Dr. Zeruzuve to " + admiral.getCallSign() + " in " + admiral.getSectorName());
  ASSERT_TRUE(game.session.dockAt(ship, admiral));
  game.session.step();
  EXPECT_EQ(TerritoriesGame::lastLogEntry(ship), "Dr. Zeruzuve applied her knowledge and Admiral Razizer is improving");
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_FALSE(game->doctorSearch);
}

TEST_F(TerritoriesAdmiral, TheAdmiralsStationLostIsADefeatAtOnce) {
  const std::string name = game->devudored_fleet_base_2_name;
  game->devudoredFleetBase[1].destroy();
  ASSERT_TRUE(game.session.runUntilVictory(0.1));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_NE(game.session.messages().back().find(
                "Devudored Admiral Razizer dies along with the rest of the Devudored on station " + name),
            std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_territories
