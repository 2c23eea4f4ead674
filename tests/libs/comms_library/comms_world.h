#pragma once

// A game whose scenario owns the comms library and places its own stations, driven through the
// session as crews drive it: hails, replies, docking and the clock.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_state.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"
#include "scenarios/scenario.h"

namespace tarnholm::testing_world {

/// A scenario with nothing in it but the comms library.
class CommsScenario : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_97_comms";
  static constexpr std::string_view kHeader = R"(-- Name: Comms library test
-- Description: Stations that talk through the comms library.
-- Type: Development
)";
  explicit CommsScenario(Host& host) : Scenario(host) {}

  // Contracts and improved stations are served by the scenario's tick, as a scenario would.
  void update(double) override {
    comms.expeditedDockingServices();
    for (const Entity p : getActivePlayerShips()) comms.updatePlayerImprovedStationServiceUtility(p);
  }

  CommsLibrary comms{*this, mission};
  upgrades::UpgradePathUtility upgrade_paths{*this, mission.upgrades()};
};

struct CommsWorld {
  CommsWorld() {
    registry.add<CommsScenario>();
    scenario = dynamic_cast<CommsScenario*>(game.start(CommsScenario::kModule, {}, registry));
  }

  /// A small station of the faction at (x, y) whose dialogue is the library's.
  Entity station(std::string_view faction = "Diver Uvud", double x = 0, double y = 0) {
    return scenario->SpaceStation()
        .setTemplate("Small Station")
        .setFaction(faction)
        .setPosition(x, y)
        .setCommsFunction(scenario->mission.commsStation);
  }
  /// A station whose record holds `friendliness`, before its first hail.
  Entity station(double friendliness, std::string_view faction = "Diver Uvud") {
    const Entity s = station(faction);
    s.getOrCreate<CommsData>()->friendlyness = friendliness;
    return s;
  }
  /// A crew's new ship of the template at (x, y), by default within docking range of a station at
  /// the origin, with `reputation` points for its faction.
  Entity ship(std::string_view ship_template = "Atlantis", double x = 0, double y = 1000, double reputation = 1000) {
    const Entity s = game.spawnPlayerShip(ship_template);
    s.setPosition(x, y).setReputationPoints(reputation);
    return s;
  }
  /// Docks the ship, which is within docking range; fails the test when it does not dock in 60 s.
  void dock(Entity ship, Entity station) {
    game.dock(ship, station);
    EXPECT_TRUE(game.runWhile([&] { return !ship.isDocked(station); }, 60)) << "not docked";
  }
  void undock(Entity ship) {
    game.undock(ship);
    game.step();
  }

  CommsLibrary& comms() { return scenario->comms; }
  /// Hands the library its set-up in force with `change` made to it.
  void configure(const std::function<void(CommsConfig&)>& change) {
    CommsConfig config = comms().config();
    change(config);
    comms().configure(std::move(config));
  }
  /// The next pick among `count` phrasings takes the first.
  void firstPhrasing(int count) { game.host().scriptRng().queueTestDraw(1, count, 1); }
  /// The next draw of the host's generator with the bounds (a, b) gives `value`.
  void nextDraw(double a, double b, double value) { game.host().rng().queueTestDraw(a, b, value); }
  /// Chooses the reply at `index` of the open page.
  void chooseAt(Entity ship, std::size_t index) {
    const std::vector<std::string> captions = replies(ship);
    ASSERT_LT(index, captions.size()) << "on \"" << message(ship) << "\"";
    choose(ship, captions[index]);
  }
  static CommsData& record(Entity station) { return *station.getOrCreate<CommsData>(); }
  static PlayerShipFields& fields(Entity ship) { return *ship.getOrCreate<PlayerShipFields>(); }
  static StationFields& stationFields(Entity station) { return *station.getOrCreate<StationFields>(); }

  /// The open page's text; empty without a page.
  std::string message(Entity ship) const {
    const CommsPage* page = game.commsPage(ship);
    return page ? page->message : std::string();
  }
  std::vector<std::string> replies(Entity ship) const { return game.replies(ship); }
  /// Chooses the reply, failing the test when the page does not offer it.
  void choose(Entity ship, std::string_view caption) {
    ASSERT_TRUE(game.reply(ship, caption)) << "no reply \"" << caption << "\" on \"" << message(ship) << "\"";
  }
  /// Chooses the first reply that starts with `prefix`, failing the test when there is none.
  void chooseStarting(Entity ship, std::string_view prefix) {
    for (const std::string& caption : replies(ship)) {
      if (caption.starts_with(prefix)) {
        choose(ship, caption);
        return;
      }
    }
    ADD_FAILURE() << "no reply starting \"" << prefix << "\" on \"" << message(ship) << "\"";
  }
  /// Whether some reply starts with `prefix`.
  bool offers(Entity ship, std::string_view prefix) const {
    for (const std::string& caption : replies(ship)) {
      if (caption.starts_with(prefix)) return true;
    }
    return false;
  }

  ScenarioRegistry registry;
  GameSession game{{.seed = 3}};
  CommsScenario* scenario = nullptr;
};

class CommsLibraryTest : public testing::Test, public CommsWorld {};

/// A crew docked at a station that improves ships, and the pages behind its enhancement entry.
class EnhancementTest : public CommsLibraryTest {
 protected:
  void SetUp() override { configure([&](CommsConfig& config) { config.stations_improve_ships = true; }); }
  /// A new ship of the template docked at a new station of the faction that holds `friendliness`.
  void meet(double friendliness, std::string_view faction = "Diver Uvud", std::string_view ship_template = "Atlantis") {
    home = station(friendliness, faction);
    crew = ship(ship_template);
    dock(crew, home);
  }
  /// The enhancement page's replies after a fresh hail: its one entry, when offered, and "Back".
  std::vector<std::string> enhancements() {
    EXPECT_TRUE(game.hail(crew, home));
    chooseAt(crew, kEnhanceEntry);
    return replies(crew);
  }
  /// The replies of the page behind the enhancement page's entry; none, failing the test, when
  /// that entry is not offered.
  std::vector<std::string> enhancementOffers() {
    const std::vector<std::string> page = enhancements();
    EXPECT_EQ(page.size(), 2U) << "no entry on the enhancement page";
    if (page.size() != 2U) return {};
    chooseAt(crew, 0);
    return replies(crew);
  }

  Entity home;
  Entity crew;

 private:
  // The docked interactive menu with enhancements: information, dispatch office, restock, enhance.
  static constexpr std::size_t kEnhanceEntry = 3;
};

/// The texts that `draw` gives over `times` draws: the alternatives a page picks from.
template <class F>
std::set<std::string> textsSeen(int times, F&& draw) {
  std::set<std::string> seen;
  for (int i = 0; i < times; ++i) seen.insert(draw());
  return seen;
}

}  // namespace tarnholm::testing_world
