#pragma once

// A started ambassador game and the crew's moves that several tests make before the part they test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/console_widgets.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_ambassador {

using AmbassadorGame = ScenarioGame<DeliverAmbassador>;

/// The console item under `key` on the ship; null when there is none.
inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

/// Puts the ship `gap` map units east of the point, at rest.
inline void placeAt(Entity ship, Vec2 at, double gap = 0) { ship.setPosition(at.x + gap, at.y); }
inline void placeBeside(Entity ship, Entity target, double gap) {
  placeAt(ship, target.getPosition().value_or(Vec2{}), gap);
}

/// The chasers are destroyed and one tick played: the Commander's call comes and Balindor Prime
/// is made.
inline void shakeOffChasers(AmbassadorGame& game) {
  for (const Entity chaser : game->radadirChaserList) chaser.destroy();
  game.session.step();
  game.session.step();
  ASSERT_EQ(game->plot1, &DeliverAmbassador::ambassadorAboard);
}

/// The ship comes within reach of Balindor Prime and takes the ambassador aboard.
inline void pickUpAmbassador(AmbassadorGame& game) {
  shakeOffChasers(game);
  placeBeside(game->player, game->balindorPrime, 3000);
  game.session.step();
  ASSERT_EQ(game->plot1, &DeliverAmbassador::gotoNingling);
}

/// The ship docks at Ningling and waits out the meeting, then undocks; the ambassador is ready.
inline void finishMeeting(AmbassadorGame& game) {
  pickUpAmbassador(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
  game.session.step();
  ASSERT_EQ(game->plot1, &DeliverAmbassador::waitForAmbassador);
  game.session.run(301);
  game.session.undock(game->player);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 == &DeliverAmbassador::waitForAmbassador; }, 10));
}

/// The ambassador is collected from Ningling again: the refit, Goltin 7 and the research task.
inline void collectFromNingling(AmbassadorGame& game) {
  finishMeeting(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
  game.session.step();
  ASSERT_EQ(game->plot1, &DeliverAmbassador::travelGoltin);
}

/// The ship leaves Ningling by more than 10000 with the ambassador: the liaison gives the research task.
inline void giveResearchTask(AmbassadorGame& game) {
  collectFromNingling(game);
  game.session.undock(game->player);
  game.session.step();
  placeBeside(game->player, game->ningling, 10001);
  game.session.step();
  ASSERT_EQ(game->plot3, &DeliverAmbassador::artifactByStation);
}

}  // namespace tarnholm::testing_ambassador
