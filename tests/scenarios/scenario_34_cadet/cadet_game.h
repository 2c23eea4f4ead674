#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "scenarios/scenario_34_cadet/cadet_patrol.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {

/// A cadet patrol game and the crew's way to the dispatch office, whose menu captions vary.
class CadetGame : public ScenarioGame<CadetPatrol> {
 public:
  using ScenarioGame::ScenarioGame;

  Entity player() const { return scenario().player; }
  cadet::PlayerFields& fields() const { return CadetPatrol::fieldsOf(scenario().player); }

  /// Chooses the first of `alternatives` that the open page offers; false when it offers none.
  bool chooseAny(Entity ship, std::initializer_list<std::string_view> alternatives) {
    const std::vector<std::string> offered = session.replies(ship);
    for (const std::string_view caption : alternatives) {
      if (std::ranges::find(offered, caption) != offered.end()) return session.reply(ship, caption);
    }
    return false;
  }
  /// The crew docks at `station` (with docking allowed), hails it and opens its dispatch office;
  /// the office's replies.
  std::vector<std::string> dispatch(Entity station) {
    const Entity p = player();
    scenario().grantDockingPermission(p);
    EXPECT_TRUE(session.dockAt(p, station)) << station.getCallSign();
    session.closeComms(p);
    EXPECT_TRUE(session.hail(p, station)) << station.getCallSign();
    EXPECT_TRUE(
        chooseAny(p, {"Dispatch office", "Visit the dispatch office", "Mission dispatch", "Check the dispatch office"}))
        << testing::PrintToString(session.replies(p));
    return session.replies(p);
  }
  /// The first station of `inner_stations` that stands to the crew as asked.
  Entity stationOf(bool friendly) {
    for (const Entity& station : scenario().inner_stations) {
      if (station == scenario().home_station || !station.isValid()) continue;
      if (friendly ? station.isFriendly(player()) : !station.isFriendly(player()) && !station.isEnemy(player())) {
        return station;
      }
    }
    return {};
  }
};

}  // namespace tarnholm
