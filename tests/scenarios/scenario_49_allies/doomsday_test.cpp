// The doomsday device: the professor's plans, the defence built from three components, the
// device that comes out at the origin and moves on the Diver Uvud stations, its countdown line,
// and the end once no Diver Uvud station is left.
#include <gtest/gtest.h>

#include "host/console_widgets.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

class TerritoriesDoomsday : public testing::Test {
 protected:
  void SetUp() override {
    // Far from the origin, where the device comes out and would swallow it.
    ship = game.shipAt("Atlantis", 600000, 600000);
    game.session.step();
    ASSERT_TRUE(game.session.pressGM("Doomsday"));
    game.session.step();
    ASSERT_EQ(game->plot1, &FactionTerritories::checkDoomsdayEvents);
  }
  std::string line() {
    const auto* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* item = widgets ? widgets->find("doomsday_status") : nullptr;
    return item ? item->caption : std::string();
  }

  TerritoriesGame game;
  Entity ship;
};

TEST_F(TerritoriesDoomsday, TheProfessorHandsThePlansAndThreeComponentsBuildTheDefence) {
  EXPECT_DOUBLE_EQ(game->doomsdayTimer, 650);
  ASSERT_TRUE(game.session.dockAt(ship, game->professorStation));
  EXPECT_EQ(game.talk(ship, game->professorStation,
                      {"Tell me about Anselm Varrow", "Visit Anselm Varrow on C deck",
                       "We need your plans for a doomsday device defense mechanism"}),
            "Ah, I see someone is taking my research seriously. Here is my incomplete prototype along with the plans. "
            "You'll notice that certain components are still required.");
  EXPECT_TRUE(game->professorProvidedPlans);
  EXPECT_TRUE(game->fieldsOf(ship).professor);
  game.session.step();
  ASSERT_TRUE(game->componentsPicked);
  const auto& c = game->component;
  EXPECT_EQ(game->primaryOrders, "Get " + c[0] + ", " + c[1] + " and " + c[2] + " to build doomsday defense mechanism");
  EXPECT_EQ(TerritoriesGame::lastLogEntry(ship),
            "The instructions list " + c[0] + ", " + c[1] + " and " + c[2] + " as necessary components");
  // Two of the three build nothing.
  FactionTerritories::incrementGoods(ship, c[0], 1);
  FactionTerritories::incrementGoods(ship, c[1], 1);
  game.session.step();
  EXPECT_FALSE(game->defenseDeployed);
  FactionTerritories::incrementGoods(ship, c[2], 1);
  const int cargo = *game->fieldsOf(ship).cargo;
  game.session.step();
  EXPECT_TRUE(game->defenseDeployed);
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_EQ(*game->fieldsOf(ship).cargo, cargo + 3);
  EXPECT_EQ(FactionTerritories::goodsCount(ship, c[2]), 0);
  EXPECT_EQ(TerritoriesGame::lastLogEntry(ship),
            "With all three components obtained, Engineering and Science quickly complete and deploy the doomsday "
            "device defense mechanism");
}

TEST_F(TerritoriesDoomsday, UndefendedTheDeviceComesOutAtTheOriginAndClosesOnAStation) {
  game.session.run(649.9);
  EXPECT_FALSE(game->doomsdayDeployed);
  game.session.run(0.2);
  ASSERT_TRUE(game->doomsdayDeployed);
  EXPECT_EQ(game->doomsdayBlackHole.getPosition(), (Vec2{0, 0}));
  ASSERT_TRUE(game->doomsdayTarget.isValid());
  const Vec2 target = *game->doomsdayTarget.getPosition();
  game.session.run(4.9);
  EXPECT_EQ(game->doomsdayBlackHole.getPosition(), (Vec2{0, 0}));
  game.session.run(0.2);
  const Vec2 moved = *game->doomsdayBlackHole.getPosition();
  EXPECT_NEAR(moved.x, target.x / 2, 1);
  EXPECT_NEAR(moved.y, target.y / 2, 1);
  playUntil(game, [&] { return distance(game->doomsdayBlackHole, game->doomsdayTarget) <= 4500; }, 120);
  const Vec2 stopped = *game->doomsdayBlackHole.getPosition();
  game.session.run(10);
  EXPECT_EQ(game->doomsdayBlackHole.getPosition(), stopped);
}

TEST_F(TerritoriesDoomsday, TheCountdownLineShowsMinutesAndSecondsThenTheDevice) {
  game.seat(ship, {"Engineering"});
  const struct {
    double left;
    std::string_view line;
  } cases[] = {{307.5, "Doomsday Device: 5:07"}, {60.5, "Doomsday Device: 1:00"}, {59.5, "Doomsday Device: 59"},
               {42.5, "Doomsday Device: 42"},  {-1, "Doomsday Device Built"}};
  for (const auto& c : cases) {
    game->doomsdayTimer = c.left + 0.05;
    game->halfDoom = game->quarterDoom = -1000;
    game.session.step();
    EXPECT_EQ(line(), c.line) << c.left;
  }
}

TEST_F(TerritoriesDoomsday, NoDiverUvudStationLeftHandsTheGameToTheDizede) {
  game->doomsdayTimer = 0.01;
  game.session.step();
  ASSERT_TRUE(game->doomsdayDeployed);
  for (const Entity station : game->humanStationList) station.destroy();
  ASSERT_TRUE(game.session.runUntilVictory(6));
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_NE(game.session.messages().back().find("Mission ended because All human stations destroyed"),
            std::string::npos);
}

TEST_F(TerritoriesDoomsday, TheWarningAndTheRampageComeAtHalfAndAQuarterOfTheTime) {
  game.session.run(324.9);
  EXPECT_FALSE(game->doomsdayWarning);
  game.session.run(0.2);
  EXPECT_EQ(TerritoriesGame::lastLogEntry(ship),
            "Intelligence estimates 5 minutes remain before the Dizede deploy the doomsday device. Dizede and "
            "Radadirs both seem to be on a pillaging rampage");
  const std::size_t fleets = game->dizedeFleetList.size();
  game.session.run(162.4);
  EXPECT_FALSE(game->dizedeRampage);
  game.session.run(0.2);
  EXPECT_TRUE(game->dizedeRampage);
  EXPECT_EQ(game->dizedeFleetList.size(), fleets + 2);
}

}  // namespace
}  // namespace tarnholm::testing_territories
