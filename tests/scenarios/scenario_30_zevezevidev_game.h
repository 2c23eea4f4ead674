#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm::testing_belt {

/// A research belt game, played through the session as its crew and a GM would. The crew moves
/// about the map by jumps, which put the crewed ship where it is needed at once.
class BeltGame {
 public:
  explicit BeltGame(std::string_view difficulty = "Easy", std::uint64_t seed = 3) : game({.seed = seed}) {
    belt = dynamic_cast<ZevezeVidev*>(game.start(ZevezeVidev::kModule, {{"Difficulty", std::string(difficulty)}}));
  }

  /// The ship the crew staffs now.
  Entity crew() const { return belt->Player; }

  /// Puts `object` at (x, y), at rest.
  static void put(Entity object, double x, double y) { object.setPosition(x, y); }
  /// The crewed ship jumps to the point `dx`, `dy` from the target.
  void jumpNear(Entity target, double dx, double dy = 0) const {
    const Vec2 at = target.getPosition().value_or(Vec2{});
    put(crew(), at.x + dx, at.y + dy);
  }

  /// The crew jumps beside the station and docks; false when it is not docked within a minute.
  bool dockAt(Entity station) {
    undock();
    jumpNear(station, -(station.getSize() + crew().getSize() + 300));
    game.dock(crew(), station);
    return game.runWhile([&] { return !crew().isDocked(station); }, 60);
  }
  void undock() {
    if (crew().getDockingState() == 0) return;
    crew().commandUndock();
    game.step();
  }

  /// The crew hails `target` and picks the replies in order; the text of the page shown last, or
  /// the empty text when the target gave none. A reply that is not offered fails the test.
  /// The dialogue stays on the console of the ship that hailed, also when a reply moves the crew.
  std::string talk(Entity target, std::initializer_list<std::string_view> replies = {}) {
    const Entity ship = crew();
    if (!game.hail(ship, target)) return {};
    for (const std::string_view caption : replies) {
      EXPECT_TRUE(game.reply(ship, caption)) << "no reply \"" << caption << "\" on: " << pageOf(ship);
    }
    return pageOf(ship);
  }
  std::string pageOf(Entity ship) const {
    const CommsPage* open = game.commsPage(ship);
    return open ? open->message : std::string();
  }
  std::string page() const { return pageOf(crew()); }

  /// The texts of the ship's log, oldest first.
  static std::vector<std::string> logOf(Entity ship) {
    std::vector<std::string> texts;
    if (const ShipLogBook* book = ship.get<ShipLogBook>()) {
      for (const auto& entry : book->entries) texts.push_back(entry.text);
    }
    return texts;
  }
  /// How many lines of the ship's log are exactly `text`.
  static int logged(Entity ship, std::string_view text) {
    int count = 0;
    for (const std::string& line : logOf(ship)) count += line == text ? 1 : 0;
    return count;
  }

  GameSession game;
  ZevezeVidev* belt = nullptr;
};

}  // namespace tarnholm::testing_belt
