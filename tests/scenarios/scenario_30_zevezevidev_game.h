#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_belt {

/// A research belt game, played through the session as its crew and a GM would. The crew moves
/// about the map by jumps, which put the crewed ship where it is needed at once.
class BeltGame : public ScenarioGame<ZevezeVidev> {
 public:
  explicit BeltGame(std::string_view difficulty = "Easy", std::uint64_t seed = 3)
      : ScenarioGame({{"Difficulty", std::string(difficulty)}}, seed) {}

  /// The ship the crew staffs now.
  Entity crew() const { return scenario().Player; }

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
    session.dock(crew(), station);
    return session.runWhile([&] { return !crew().isDocked(station); }, 60);
  }
  void undock() {
    if (crew().getDockingState() == 0) return;
    crew().commandUndock();
    session.step();
  }

  /// The crew hails `target` and picks the replies in order. The dialogue stays on the console
  /// of the ship that hailed, also when a reply moves the crew.
  std::string talk(Entity target, std::initializer_list<std::string_view> replies = {}) {
    return ScenarioGame::talk(crew(), target, replies);
  }
  using ScenarioGame::page;
  std::string page() const { return page(crew()); }
};

}  // namespace tarnholm::testing_belt
