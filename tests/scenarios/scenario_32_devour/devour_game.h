#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "host/host.h"
#include "libs/utils.h"
#include "scenarios/objects_of_kind.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm::testing_devour {

/// A started devourer mission on a host of its own.
struct Game {
  explicit Game(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1)
      : session(std::make_unique<GameSession>(SessionOptions{.seed = seed})),
        host(&session->host()),
        mission(dynamic_cast<RizuriRorurido*>(session->start(RizuriRorurido::kModule, ScenarioSettings(settings)))) {}

  /// A player ship a crew takes, moved to (x, y).
  Entity playerAt(std::string_view template_name, double x, double y) const {
    const Entity ship = session->spawnPlayerShip(template_name);
    ship.setPosition(x, y);
    return ship;
  }

  /// The first station of the mission that `pick` accepts; an empty handle when none.
  template <class Pick>
  Entity stationWhere(Pick pick) const {
    for (const Entity& station : mission->station_list) {
      if (station.isValid() && pick(station)) return station;
    }
    return {};
  }

  /// The ship is put next to the station and docked with it.
  void dockAt(Entity ship, Entity station) const {
    const Vec2 at = station.getPosition().value_or(Vec2{});
    ship.setPosition(at.x + station.getSize() + 300, at.y);
    session->dock(ship, station);
    session->runWhile([&] { return !ship.isDocked(station); }, 30);
  }

  /// Chooses the replies in order, stopping at the first that the open page lacks.
  bool replies(Entity ship, std::initializer_list<std::string_view> captions) const {
    for (const std::string_view caption : captions) {
      if (!session->reply(ship, caption)) return false;
    }
    return true;
  }

  std::string page(Entity ship) const {
    const CommsPage* open = session->commsPage(ship);
    return open ? open->message : std::string();
  }

  std::vector<std::string> captions(Entity ship) const { return session->replies(ship); }

  std::unique_ptr<GameSession> session;
  Host* host;
  RizuriRorurido* mission;
};

/// A started mission with one Atlantis that a crew took.
class WithAShip : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(game.mission, nullptr);
    ship = game.session->spawnPlayerShip("Atlantis");
  }

  Game game;
  Entity ship;
};

}  // namespace tarnholm::testing_devour
