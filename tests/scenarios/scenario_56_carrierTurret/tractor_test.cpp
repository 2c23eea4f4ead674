// The tow of the disabled ship: its call for help, the tractor station, the equipment connected,
// the buttons within reach, the tow itself, the handover and the repairs.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

constexpr Step kTractor = &CarrierFighters::tractorDisabledShip;
constexpr std::string_view kTractorButtons[] = {"tractorOnButton", "tractorOnButtonTac", "tractorOffButton",
                                                "tractorOffButtonTac"};

// The mission at the tow, its equipment connected, the disabled ship `range` east of the carrier.
void readyToTow(CarrierGame& game, double range) {
  startMission(game, kTractor, 3);
  game->plot3 = &CarrierFighters::awaitingTractor;
  game->connectTractor();
  game->tractorShip.setPosition(eastOf(game->playerCarrier, range).x, eastOf(game->playerCarrier, range).y);
  game.session.step();
}

int tractorButtonsShown(Entity carrier) {
  int shown = 0;
  for (const std::string_view key : kTractorButtons) shown += widget(carrier, key) ? 1 : 0;
  return shown;
}

TEST(CarrierTractor, TheDisabledShipCallsForHelpFarOut) {
  CarrierGame game;
  startMission(game, kTractor, 3);
  ASSERT_EQ(game->plot3, &CarrierFighters::confirmRescue);
  const Entity ship = game->tractorShip;
  ASSERT_TRUE(ship.isValid());
  EXPECT_EQ(ship.getTypeName(), "Strikeship");
  EXPECT_EQ(ship.getFaction(), "Diver Uvud");
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("jumpdrive"), -0.5);
  EXPECT_EQ(CarrierGame::orderOf(ship), AiOrder::StandGround);
  const std::string name = ship.getCallSign();
  EXPECT_TRUE(name == "Cropper" || name == "Dunner" || name == "Forthwith" || name == "Stellar" ||
              name == "Trammel" || name == "Greeble")
      << name;
  const Entity from = *game->farthestPlayerFrom(game->homeStation);
  EXPECT_GE(distance(ship, from), 40000 - 1);
  EXPECT_LE(distance(ship, from), 45000 + 1);
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerBlade),
            "[" + name + "] Help requested: Our engines are damaged beyond our ability to repair. We are located in " +
                ship.getSectorName() + ".");
}

TEST(CarrierTractor, FortySecondsLaterTheCarrierLearnsWhereTheEquipmentIs) {
  CarrierGame game;
  startMission(game, kTractor, 3);
  const double due = *game->confirmRescueTimer;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < due; }, 50));
  EXPECT_EQ(game->plot3, &CarrierFighters::confirmRescue);
  game.session.step();
  ASSERT_EQ(game->plot3, &CarrierFighters::awaitingTractor);
  const Entity station = game->tractorStation;
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerCarrier),
            "Station " + station.getCallSign() + " in " + station.getSectorName() +
                " has tractor equipment you can use to tractor " + game->tractorShip.getCallSign() + " in for repairs");
  EXPECT_EQ(game->plot3reminder, "Install tractor equipment in " + game->playerCarrier.getCallSign() +
                                     " from station " + station.getCallSign() + " in " + station.getSectorName());
  EXPECT_NE(CarrierGame::lastLogEntry(game->playerBlade).find("Station "), 0U) << "for the carrier only";
}

TEST(CarrierTractor, ConnectingTellsTheCrewedPositionsOnly) {
  CarrierGame game;
  startMission(game, kTractor, 3);
  const Entity carrier = game->playerCarrier;
  ASSERT_TRUE(game.host().players().seatCrew(carrier, {"Engineering", "Weapons"}));
  carrier.addCustomButton("Engineering", "tractorIntegrationButton", "Connect Tractor", [] {});
  game->tractorIntegrationButton = "tractorIntegrationButton";
  game->connectTractor();
  EXPECT_EQ(widget(carrier, "tractorIntegrationButton"), nullptr);
  EXPECT_FALSE(game->tractorIntegrationButton);
  EXPECT_TRUE(game->tractorInstalled);
  EXPECT_NE(widget(carrier, "tractorConfirmationMsg"), nullptr);
  EXPECT_EQ(widget(carrier, "tractorConfirmationMsgPlus"), nullptr);
  EXPECT_EQ(widget(carrier, "tTractorConfirmationMsg"), nullptr);
  const ConsoleWidget* weapons = widget(carrier, "wTractorConfirmationMsg");
  ASSERT_NE(weapons, nullptr);
  const std::string c = carrier.getCallSign();
  const std::string s = game->tractorShip.getCallSign();
  EXPECT_EQ(weapons->caption, "Tractor equipment installed.\nWhen " + c + " is in range of the disabled ship, " + s +
                                  ", You can engage the tractor system via the (Tractor On) button. This system works "
                                  "with " +
                                  s + "'s on board systems to draw and maneuver " + s + " to " + c +
                                  " until it is docked");
}

TEST(CarrierTractor, TheButtonsShowWithinFiveThousandOnly) {
  const struct {
    double range;
    int buttons;
  } cases[] = {{4999, 4}, {5000, 0}};
  for (const auto& c : cases) {
    CarrierGame game;
    readyToTow(game, c.range);
    EXPECT_EQ(tractorButtonsShown(game->playerCarrier), c.buttons) << c.range;
    EXPECT_EQ(tractorButtonsShown(game->playerBlade), 0);
  }
}

TEST(CarrierTractor, NoButtonsBeforeTheEquipmentIsConnected) {
  CarrierGame game;
  startMission(game, kTractor, 3);
  game->plot3 = &CarrierFighters::awaitingTractor;
  game->tractorShip.setPosition(eastOf(game->playerCarrier, 1000).x, eastOf(game->playerCarrier, 1000).y);
  game.session.step();
  EXPECT_EQ(tractorButtonsShown(game->playerCarrier), 0);
}

TEST(CarrierTractor, TheDisabledShipsDrivesStayDisabledWhileItWaits) {
  CarrierGame game;
  readyToTow(game, 20000);
  game->tractorShip.setSystemHealth("jumpdrive", 0.5);
  game.session.step();
  EXPECT_DOUBLE_EQ(game->tractorShip.getSystemHealth("jumpdrive"), -0.5);
}

TEST(CarrierTractor, TractorOnDocksTheShipItTravelsAlongAndTractorOffReleasesIt) {
  CarrierGame game;
  readyToTow(game, 3000);
  const Entity carrier = game->playerCarrier;
  const Entity ship = game->tractorShip;
  ASSERT_TRUE(game.session.pressButton(carrier, "tractorOnButton"));
  EXPECT_EQ(CarrierGame::orderOf(ship), AiOrder::Dock);
  ASSERT_TRUE(game.session.runWhile([&] { return !ship.isDocked(carrier); }, 120));
  game.session.step();
  EXPECT_EQ(tractorButtonsShown(carrier), 4) << "both pairs stay while in reach";
  // Towed: where the carrier goes, the ship goes.
  const Vec2 away = eastOf(carrier, 8000);
  carrier.setPosition(away.x, away.y);
  game.session.step();
  EXPECT_TRUE(ship.isDocked(carrier));
  EXPECT_LT(distance(ship, carrier), 1000);
  ASSERT_TRUE(game.session.pressButton(carrier, "tractorOffButtonTac"));
  EXPECT_EQ(CarrierGame::orderOf(ship), AiOrder::StandGround);
  game.session.step();
  EXPECT_FALSE(ship.isDocked(carrier));
}

TEST(CarrierTractor, TheDockedMessageShowsOncePerDocking) {
  CarrierGame game;
  readyToTow(game, 3000);
  const Entity carrier = game->playerCarrier;
  ASSERT_TRUE(game.host().players().seatCrew(carrier, "Tactical"));
  ASSERT_TRUE(game.session.pressButton(carrier, "tractorOnButton"));
  ASSERT_TRUE(game.session.runWhile([&] { return !game->tractorPlayerDockMsg; }, 120));
  const ConsoleWidget* docked = widget(carrier, "tractorPlayerDockMsg");
  ASSERT_NE(docked, nullptr);
  EXPECT_EQ(docked->position, "Tactical");
  EXPECT_EQ(docked->caption, game->tractorShip.getCallSign() + " has been tractored to " + carrier.getCallSign() +
                                 " and is now docked");
  ASSERT_TRUE(game.session.dismissMessage(carrier, "tractorPlayerDockMsg"));
  game.session.run(1);
  EXPECT_EQ(widget(carrier, "tractorPlayerDockMsg"), nullptr) << "not again while it stays docked";
}

// The tow brought next to the repair station: the ship released `range` from it.
void releasedNearRepairs(CarrierGame& game, double range) {
  ASSERT_TRUE(game->repairStation);
  const Entity station = *game->repairStation;
  const Vec2 at = eastOf(station, range);
  game->tractorShip.setPosition(at.x, at.y);
  game->playerCarrier.setPosition(at.x + 2000, at.y);
  game.session.step();
}

TEST(CarrierTractor, TheRepairStationIsNamedAndTakesTheShipWithinFifteenHundred) {
  for (const double range : {1499.0, 1501.0}) {
    CarrierGame game;
    readyToTow(game, 3000);
    ASSERT_TRUE(game->repairStation) << "drawn on the first tick of the tow";
    const Entity station = *game->repairStation;
    EXPECT_TRUE(station.isFriendly(game->playerCarrier));
    const std::string ship = game->tractorShip.getCallSign();
    EXPECT_EQ(game->plot3reminder, "Tractor " + ship + " to " + station.getCallSign());
    const double rep = reputation(game);
    releasedNearRepairs(game, range);
    if (range > 1500) {
      EXPECT_EQ(game->plot3, &CarrierFighters::awaitingTractor);
      EXPECT_EQ(CarrierGame::lastLogEntry(game->playerCarrier),
                "[" + station.getCallSign() + "] Greetings, " + game->playerCarrier.getCallSign() +
                    ". You'll need to tractor " + ship + " to within 1.5U before we can start repairs");
      continue;
    }
    EXPECT_EQ(game->plot3, &CarrierFighters::awaitRepairs);
    EXPECT_EQ(CarrierGame::lastLogEntry(game->playerCarrier),
              "Station " + station.getCallSign() + " says: Thanks for bringing " + ship + " in for repairs, " +
                  game->playerCarrier.getCallSign() + ". We'll take it from here");
    EXPECT_EQ(CarrierGame::orderOf(game->tractorShip), AiOrder::Dock);
    EXPECT_EQ(tractorButtonsShown(game->playerCarrier), 0);
    EXPECT_DOUBLE_EQ(reputation(game), rep + 20);
    EXPECT_FALSE(game->plot3reminder);
  }
}

TEST(CarrierTractor, TheRepairStationsHintComesOnce) {
  CarrierGame game;
  readyToTow(game, 3000);
  releasedNearRepairs(game, 3000);
  const std::string hint = "[" + game->repairStation->getCallSign() + "] Greetings";
  game.session.run(1);
  EXPECT_EQ(CarrierGame::logEntriesStartingWith(game->playerCarrier, hint), 1);
}

TEST(CarrierTractor, TheShipIsRepairedSixtySecondsAfterTheHandover) {
  CarrierGame game;
  readyToTow(game, 3000);
  releasedNearRepairs(game, 1000);
  ASSERT_EQ(game->plot3, &CarrierFighters::awaitRepairs);
  const double due = *game->repairDelayTimer;
  EXPECT_DOUBLE_EQ(due - game.session.time(), 60);
  const int milestones = game->mission_milestones;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < due; }, 70));
  EXPECT_EQ(game->plot3, &CarrierFighters::awaitRepairs);
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
  EXPECT_DOUBLE_EQ(game->tractorShip.getSystemHealth("jumpdrive"), 1);
  EXPECT_EQ(game->mission_milestones, milestones + 1);
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerPoint),
            "[" + game->tractorShip.getCallSign() + "] Our engines have been repaired and we stand ready to assist");
}

TEST(CarrierTractor, AHandoverWaitsWhileTheShipIsStillDockedToTheCarrier) {
  CarrierGame game;
  readyToTow(game, 3000);
  const Entity carrier = game->playerCarrier;
  ASSERT_TRUE(game.session.pressButton(carrier, "tractorOnButton"));
  ASSERT_TRUE(game.session.runWhile([&] { return !game->tractorShip.isDocked(carrier); }, 120));
  const Vec2 at = eastOf(*game->repairStation, 1000);
  carrier.setPosition(at.x, at.y);
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::awaitingTractor);
}

TEST(CarrierTractor, LosingAShipGivesTheMissionUp) {
  for (Entity CarrierFighters::*lost : {&CarrierFighters::playerCarrier, &CarrierFighters::tractorShip}) {
    CarrierGame game;
    readyToTow(game, 3000);
    const int milestones = game->mission_milestones;
    (game.scenario().*lost).destroy();
    game.session.step();
    EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
    EXPECT_EQ(game->mission_milestones, milestones);
    EXPECT_EQ(tractorButtonsShown(game->playerCarrier), 0);
  }
}

TEST(CarrierTractor, ALostRepairStationIsDrawnAgain) {
  CarrierGame game;
  readyToTow(game, 3000);
  const Entity first = *game->repairStation;
  first.destroy();
  game.session.step();
  EXPECT_FALSE(game->repairStation);
  game.session.step();
  ASSERT_TRUE(game->repairStation);
  EXPECT_NE(*game->repairStation, first);
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerCarrier),
            "Tractor " + game->tractorShip.getCallSign() + " to " + game->repairStation->getCallSign() + " to be repaired");
}

}  // namespace
}  // namespace tarnholm::testing_carrier
