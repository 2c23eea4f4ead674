// The dying scientist: his time by the Murphy setting, the pickup and the phrases for the time
// left, the delivery, his death, and the hull repair prototype with its five uses.
#include <gtest/gtest.h>

#include <string>

#include "host/log_colour.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

constexpr Step kRescue = &CarrierFighters::rescueDyingScientist;

// The rescue begun, no ship near the scientist.
void startRescue(CarrierGame& game) {
  drawQueued(game, kRescue, 2);
  game.session.step();
  ASSERT_EQ(game->plot2, &CarrierFighters::getSickScientist);
}

// The carrier, with its fighters docked, brought within `range` of the scientist's station.
void pickUp(CarrierGame& game, double left_seconds, double range = 1000) {
  game->scientistDeathTimer = game.session.time() + GameSession::kStep + left_seconds;
  game->playerCarrier.setPosition(eastOf(game->scientistStation, range).x, eastOf(game->scientistStation, range).y);
  game.session.step();
}

TEST(CarrierRescue, TheScientistsTimeFollowsTheMurphySetting) {
  const struct {
    const char* murphy;
    double seconds;
  } cases[] = {{"Very Easy", 510}, {"Easy", 480}, {"Normal", 420}, {"Hard", 300}};
  for (const auto& c : cases) {
    CarrierGame game({{"Murphy", c.murphy}});
    drawQueued(game, kRescue, 2);
    game.session.step();
    ASSERT_TRUE(game->scientistDeathTimer) << c.murphy;
    EXPECT_DOUBLE_EQ(*game->scientistDeathTimer - game.session.time(), c.seconds) << c.murphy;
  }
}

TEST(CarrierRescue, TheEmergencyGoesOutAndThePrototypeWaitsNearHisStation) {
  CarrierGame game;
  startRescue(game);
  const Entity sick = game->scientistStation;
  const Entity doctor = game->doctorStation;
  EXPECT_FALSE(sick.isFriendly(game->playerCarrier));
  EXPECT_TRUE(doctor.isFriendly(game->playerCarrier));
  const std::string head = "[" + sick.getCallSign() + " in " + sick.getSectorName() + "]";
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    EXPECT_EQ(CarrierGame::logEntriesStartingWith(ship, head), 1);
  }
  EXPECT_EQ(game->plot2reminder, "Transport Terrence Forsythe from " + sick.getCallSign() + " in " +
                                     sick.getSectorName() + " to " + doctor.getCallSign() + " before he dies");
  const Entity artifact = game->hullArtifact;
  ASSERT_TRUE(artifact.isValid());
  EXPECT_GE(distance(artifact, sick), 2500 - 1e-6);
  EXPECT_LE(distance(artifact, sick), 3500 + 1e-6);
}

TEST(CarrierRescue, AtExactlyTheDeathTimeHeLivesAndPerishesTheTickAfter) {
  CarrierGame game;
  startRescue(game);
  game->scientistDeathTimer = game.session.time() + GameSession::kStep;
  game.session.step();
  EXPECT_DOUBLE_EQ(game.session.time(), *game->scientistDeathTimer);
  EXPECT_EQ(game->plot2, &CarrierFighters::getSickScientist);
  game.session.step();
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerBlade), "Terrence Forsythe has perished");
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
}

TEST(CarrierRescue, ThePickupTellsTheMinutesLeft) {
  const struct {
    double left;
    std::string_view ending;
  } cases[] = {
      {59.9, "We believe he has less than a minute to live."},
      {60, "We think he has about a minute before he dies"},
      {119.9, "We think he has about a minute before he dies"},
      {120, "He probably has about 2 minutes to live"},
      {185, "He probably has about 3 minutes to live"},
  };
  for (const auto& c : cases) {
    CarrierGame game;
    startRescue(game);
    const int milestones = game->mission_milestones;
    pickUp(game, c.left);
    ASSERT_EQ(game->plot2, &CarrierFighters::deliverSickScientist) << c.left;
    EXPECT_EQ(game->playerWithScientist, game->playerCarrier);
    const std::string told = CarrierGame::lastLogEntry(game->playerCarrier);
    const std::string start = "[" + game->scientistStation.getCallSign() +
                              "] Terrence Forsythe has been transported aboard your ship. Please take him to Dr. "
                              "Polaski on " +
                              game->doctorStation.getCallSign() + ". ";
    EXPECT_EQ(told, start + std::string(c.ending)) << c.left;
    EXPECT_EQ(CarrierGame::lastLogEntry(game->playerBlade), "Terrence Forsyth aboard " + game->playerCarrier.getCallSign());
    EXPECT_EQ(game->mission_milestones, milestones + 1);
  }
}

TEST(CarrierRescue, TheScientistIsTakenAboardWithinFifteenHundred) {
  for (const double range : {1499.0, 1501.0}) {
    CarrierGame game;
    startRescue(game);
    pickUp(game, 200, range);
    EXPECT_EQ(game->plot2 == &CarrierFighters::deliverSickScientist, range < 1500) << range;
  }
}

// Each speaker has a colour of its own in the log: the scientist's station, the doctor's station
// and headquarters.
TEST(CarrierRescue, EachSpeakersLinesComeInItsColour) {
  CarrierGame game;
  startRescue(game);
  pickUp(game, 400);
  const Entity doctor = game->doctorStation;
  game->playerCarrier.setPosition(eastOf(doctor, 1000).x, eastOf(doctor, 1000).y);
  game.session.step();
  ASSERT_EQ(game->plot2, &CarrierFighters::keyToArtifact);
  const std::string sick = "[" + game->scientistStation.getCallSign();
  const struct {
    Entity ship;
    std::string start;
    const char* colour;
  } cases[] = {
      {game->playerBlade, sick + " in ", "95,158,160"},
      {game->playerCarrier, sick + "] Terrence Forsythe has been transported aboard", "95,158,160"},
      {game->playerBlade, "Terrence Forsyth aboard ", "Magenta"},
      {game->playerCarrier, "[" + doctor.getCallSign() + "] We have received", "138,43,226"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    int seen = 0;
    for (const ShipLogBook::Entry& entry : c.ship.getChecked<ShipLogBook>().entries) {
      if (!entry.text.starts_with(c.start)) continue;
      ++seen;
      EXPECT_EQ(entry.rgba, parseLogColour(c.colour).value()) << "written as " << entry.colour;
    }
    EXPECT_EQ(seen, 1);
  }
}

TEST(CarrierRescue, DeliveredHeRecoversInNinetySecondsAndTellsOfThePrototype) {
  CarrierGame game;
  startRescue(game);
  pickUp(game, 400);
  const Entity doctor = game->doctorStation;
  const double rep = reputation(game);
  const int milestones = game->mission_milestones;
  game->playerCarrier.setPosition(eastOf(doctor, 1000).x, eastOf(doctor, 1000).y);
  game.session.step();
  ASSERT_EQ(game->plot2, &CarrierFighters::keyToArtifact);
  EXPECT_EQ(CarrierGame::lastLogEntry(game->playerCarrier),
            "[" + doctor.getCallSign() +
                "] We have received your emergency medical transport of research scientist Terrence Forsythe. Doctor "
                "Zezidaine Polaski has stabalized his condition.");
  EXPECT_DOUBLE_EQ(reputation(game), rep + 20);
  EXPECT_EQ(game->mission_milestones, milestones + 1);
  EXPECT_FALSE(game->plot2reminder);
  const struct {
    std::string_view name;
    Step trigger;
  } entries[] = {{"picked up sick scientist", &CarrierFighters::deliverSickScientist},
                 {"delivered scientist", &CarrierFighters::keyToArtifact}};
  for (const auto& e : entries) {
    const CarrierFighters::CommandLogEntry* entry = game->commandLogEntry(e.name);
    ASSERT_NE(entry, nullptr) << e.name;
    EXPECT_EQ(entry->trigger, e.trigger) << e.name;
    EXPECT_EQ(entry->time, 0) << e.name;
  }
  const double recovered = *game->scientistRecoveryTimer;
  EXPECT_DOUBLE_EQ(recovered - game.session.time(), 90);
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < recovered; }, 100));
  EXPECT_EQ(game->plot2, &CarrierFighters::keyToArtifact);
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::recoverHullArtifact);
  EXPECT_EQ(CarrierGame::logEntriesStartingWith(game->playerPoint, "[Terrence Forsythe]"), 1);
  const Entity sick = game->scientistStation;
  EXPECT_EQ(game->plot2reminder,
            "Recover hull repair prototype near " + sick.getCallSign() + " in " + sick.getSectorName() + ".");
}

TEST(CarrierRescue, TheDoctorsStationLostNamesItByTheCallSignItHad) {
  CarrierGame game;
  startRescue(game);
  pickUp(game, 400);
  const std::string doctor = game->doctorStation.getCallSign();
  game->doctorStation.destroy();
  game.session.step();
  const std::vector<std::string> log = GameSession::shipLog(game->playerBlade);
  ASSERT_GE(log.size(), 2U);
  EXPECT_EQ(log[log.size() - 2], doctor + " has been destroyed");
  EXPECT_EQ(log.back(), "Terrence Forsythe has perished");
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
}

TEST(CarrierRescue, TheCarrierReachesThePrototypeFromFifteenHundredOtherShipsFromFiveHundred) {
  const struct {
    Entity CarrierFighters::*ship;
    double range;
    bool retrieves;
  } cases[] = {{&CarrierFighters::playerCarrier, 1499, true},
               {&CarrierFighters::playerCarrier, 1501, false},
               {&CarrierFighters::playerBlade, 499, true},
               {&CarrierFighters::playerBlade, 501, false}};
  for (const auto& c : cases) {
    CarrierGame game;
    startRescue(game);
    game->plot2 = &CarrierFighters::recoverHullArtifact;
    const Entity ship = game.scenario().*c.ship;
    const Entity artifact = game->hullArtifact;
    // The others well away, the ship at its range.
    game->playerCarrier.setPosition(eastOf(artifact, 20000).x, eastOf(artifact, 20000).y);
    standAt(game, ship, eastOf(artifact, c.range));
    const int milestones = game->mission_milestones;
    game.session.step();
    EXPECT_EQ(artifact.isValid(), !c.retrieves) << ship.getTypeName().value_or("") << " " << c.range;
    if (!c.retrieves) continue;
    EXPECT_EQ(game->playerWithAutoHullRepair, ship);
    EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
    EXPECT_EQ(game->mission_milestones, milestones + 2);
  }
}

TEST(CarrierRescue, ThePrototypeRepairsTheHullFiveTimesAndNeverAtFullHull) {
  CarrierGame game;
  untilTheWaves(game);
  const Entity ship = game->playerBlade;
  game->playerWithAutoHullRepair = ship;
  game->installAutoHullRepair();
  EXPECT_EQ(widget(ship, "hullUseMsg")->caption, "Hull repair prototype installed. Limited to 5 uses");
  ASSERT_NE(widget(ship, "repairHullButtonPlus5"), nullptr);
  ASSERT_TRUE(game.session.pressButton(ship, "repairHullButton5"));
  EXPECT_EQ(game->repairHullUses, 5) << "a press at full hull costs nothing";
  for (int left = 4; left >= 0; --left) {
    const std::string pressed = "repairHullButton" + std::to_string(left + 1);
    ship.setHull(ship.getHullMax() / 2);
    ASSERT_TRUE(game.session.pressButton(ship, pressed)) << pressed;
    EXPECT_DOUBLE_EQ(ship.getHull(), ship.getHullMax());
    EXPECT_EQ(game->repairHullUses, left);
    EXPECT_EQ(widget(ship, pressed), nullptr);
    const std::string next = "repairHullButton" + std::to_string(left);
    if (left == 0) {
      EXPECT_EQ(widget(ship, next), nullptr);
    } else {
      ASSERT_NE(widget(ship, next), nullptr);
      EXPECT_EQ(widget(ship, next)->caption, "Repair Hull (" + std::to_string(left) + ")");
      EXPECT_NE(widget(ship, "repairHullButtonPlus" + std::to_string(left)), nullptr);
    }
  }
  EXPECT_TRUE(ship.get<ConsoleWidgets>()->shownOn("Engineering").size() == 1) << "only the install message";
}

TEST(CarrierRescue, ARepairButtonOfADestroyedShipDoesNothing) {
  CarrierGame game;
  untilTheWaves(game);
  game->playerWithAutoHullRepair = game->playerPoint;
  game->installAutoHullRepair();
  game->playerPoint.destroy();
  EXPECT_FALSE(game.session.pressButton(game->playerPoint, "repairHullButton5"));
  game->repairHull();
  EXPECT_EQ(game->repairHullUses, 5);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
