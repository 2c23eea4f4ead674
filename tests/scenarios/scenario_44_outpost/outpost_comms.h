#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {

/// The first reply on the ship's open page that begins with `prefix`.
inline std::optional<std::string> replyStarting(OutpostGame& game, Entity ship, std::string_view prefix) {
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.starts_with(prefix)) return reply;
  }
  return std::nullopt;
}

/// Chooses the first reply that begins with `prefix`; false when the page has none.
inline bool chooseStarting(OutpostGame& game, Entity ship, std::string_view prefix) {
  const std::optional<std::string> reply = replyStarting(game, ship, prefix);
  return reply && game.choose(ship, {*reply});
}

/// A faction of its own for a test, with the given relations set both ways.
inline Entity testFaction(OutpostGame& game, std::string_view name) { return game->FactionInfo().setName(name); }

/// A station of `faction` far from the mission's world that answers with the mission's dialogue.
inline Entity lonelyStation(OutpostGame& game, std::string_view faction, double x = -500000, double y = -500000) {
  const Entity station = game->SpaceStation().setTemplate("Small Station").setFaction(faction).setPosition(x, y);
  station.setCallSign("Lonely").setCommsFunction(
      [&game](Entity ship, Entity target) { game->commsStation(ship, target); });
  return station;
}

/// A player ship that the tick has set up (which moves it to the spawn point), then moved to
/// (x, y).
inline Entity readyShip(OutpostGame& game, double x, double y, std::string_view template_name = "Atlantis") {
  const Entity ship = game.session.spawnPlayerShip(template_name);
  game.session.step();
  ship.setPosition(x, y);
  return ship;
}

/// A ready player ship docked with the station.
inline Entity dockedShip(OutpostGame& game, Entity station, std::string_view template_name = "Atlantis") {
  const Vec2 at = *station.getPosition();
  const Entity ship = readyShip(game, at.x + 600, at.y, template_name);
  EXPECT_TRUE(game.session.dockAt(ship, station));
  return ship;
}

/// The station's record, with `friendlyness` fixed before the first hail.
inline CommsData& terms(Entity station, std::optional<double> friendlyness = std::nullopt) {
  CommsData& record = *station.getOrCreate<CommsData>();
  if (friendlyness) record.friendlyness = friendlyness;
  return record;
}

}  // namespace tarnholm::testing_outpost
