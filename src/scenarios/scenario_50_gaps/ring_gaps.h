#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/goods_trade.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_50_gaps/fields.h"

namespace tarnholm {

/// A mine layer at a home station inside an asteroid ring with four gaps, one on each axis, and
/// four enemy bases beyond them. Waves come in through the gaps; a minefield across every gap
/// wins, or with a time limit opens a last phase in which the bases must fall. The time running
/// out, or the home station lost, hands the game to the Radadir.
class RingGaps : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_50_gaps";
  static constexpr std::string_view kHeader = R"(-- Name: Derev ure Daro
-- Description: Using Nautilus class mine layer, lay mines across the space lanes expected to be used by invading enemies
---
--- Version 2 - Jan2025
---
--- Mission advice: It's better to hit an asteroid than a mine
-- Type: Mission
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors or puzzle difficulties are easier than normal
-- Murphy[Normal|Default]: Random factors or puzzle difficulties are normal
-- Murphy[Hard]: Random factors or puzzle difficulties are more challenging than normal
-- Setting[Timed]: Sets whether or not the scenario has a time limit. Default is no time limit
-- Timed[None|Default]: No time limit
-- Timed[30]: Scenario ends in 30 minutes
-- Timed[40]: Scenario ends in 40 minutes
-- Timed[45]: Scenario ends in 45 minutes
-- Timed[50]: Scenario ends in 50 minutes
-- Timed[55]: Scenario ends in 55 minutes
-- Timed[60]: Scenario ends in 60 minutes
-- Timed[70]: Scenario ends in 70 minutes
-- Timed[80]: Scenario ends in 80 minutes
-- Timed[90]: Scenario ends in 90 minutes

)";

  using Gap = gaps::Gap;
  using GapState = gaps::GapState;
  /// A plot step, called with the tick's delta.
  using PlotStep = void (RingGaps::*)(double);

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame (ring_gaps.cpp, gm_buttons.cpp) ---------------------------------------------------
  void setVariations();
  void setConstants();
  void setGlobals();
  void mainGMButtons();
  void setDelay();

  // ---- world (world.cpp, transports.cpp) -------------------------------------------------------
  void buildStations();
  void spawnPlayer();
  void buildAsteroids();
  void transportPlot(double delta);

  // ---- enemies (enemies.cpp, waves.cpp) --------------------------------------------------------
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");
  double playerPower();
  void waves(double delta);
  void destroyEnemyBases(double delta);

  // ---- gaps (gap_checks.cpp, gap_reports.cpp, gap_graphics.cpp) --------------------------------
  void checkGaps(double delta);
  /// One check of one gap: its total and its side or section counts now, and whether it is closed.
  bool checkGap(Gap gap);
  void commsGapReport(Gap gap);
  void gapGraphic();

  // ---- player ships (players.cpp) ---------------------------------------------------------------
  void setPlayers();
  /// The crew health check, run on every unpaused tick; a ship without crew gets none back.
  CrewHealth& crewHealth() { return crew_health_; }
  void initialInstructions(double delta);

  // ---- station comms (station_comms.cpp, orders_comms.cpp, undocked_comms.cpp, goods_trade.cpp) --
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  int getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon);
  int getServiceCost(Entity comms_target, std::string_view service);
  std::string getFriendStatus(Entity comms_source, Entity comms_target);
  bool isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state);
  void setOptionalOrders();
  void commsOrders(Entity comms_source, Entity comms_target, bool docked);
  void commsMinefieldCriteria(Entity comms_source, Entity comms_target);
  void commsGoodsTrade(Entity comms_source, Entity comms_target);
  void commsJettison(Entity comms_source, Entity comms_target, void (RingGaps::*back)(Entity, Entity));
  void commsExplainGoods(Entity comms_source, Entity comms_target);

  // ---- ship comms (ship_comms.cpp) --------------------------------------------------------------
  void commsShip(Entity comms_source, Entity comms_target);

  // ---- settings and constants -------------------------------------------------------------------
  double enemy_power = 1;
  double difficulty = 1;
  double gapCheckInterval = 10;
  double gapCheckDelayTimer = 10;
  bool playWithTimeLimit = false;
  int defaultGameTimeLimitInMinutes = 0;
  double gameTimeLimit = 0;
  std::vector<std::string> commonGoods;
  /// Player ship type name to the call signs not yet given; "Leftovers" serves every other type.
  ShipNamePool player_ship_names;

  // ---- shared state ------------------------------------------------------------------------------
  bool diagnostic = false;
  std::string interwave_delay_name;
  double interWave = 150;
  std::vector<Entity> stationList;
  std::vector<Entity> enemyStationList;
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  std::vector<Entity> transportList;
  double transportSpawnDelay = 10;
  /// The four gaps, in the order of `Gap`.
  std::array<GapState, gaps::kGapCount> gap{};
  GapState& gapState(Gap g) { return gap[static_cast<std::size_t>(g)]; }
  const GapState& gapState(Gap g) const { return gap[static_cast<std::size_t>(g)]; }

  // ---- world and plot (goods_trade.cpp) -----------------------------------------------------------
  Entity homeStation;
  /// The mine layer, to which most of the mission's log entries go.
  Entity player;
  PlotStep plot1 = nullptr;
  PlotStep plot2 = nullptr;
  std::string plot1name;
  std::string plot2name;
  double initialOrderTimer = 3;
  std::optional<double> waveTimer;
  std::string wfv;

  StationPlacement placement{*this, mission};

  gaps::PlayerFields& fieldsOf(Entity p) { return *p.getOrCreate<gaps::PlayerFields>(); }
  /// How many of the good the ship holds.
  int heldCount(Entity ship, std::string_view good);

 private:
  /// The mission's player ships are those of slots 1 to 8.
  static constexpr int kSlots = 8;
  CrewHealth crew_health_{*this,
                          {.ships = [this] { return slotShips(*this, kSlots); },
                           .record = [this](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .interval = 5,
                           .crew_factors = halvedForTheLastCrewMember(),
                           .consoles = engineeringCrewConsoles().first(2),
                           .revive_crew = false}};
  /// Rolls the station's five missile flags when they are unset.
  void rollMissileAvailability(Entity station);
  bool anyMissileAvailable(Entity station);
  /// Makes the gap's hexagon at its present angle in the shade, first in its zone list.
  void addHexagon(GapState& state, Gap gap, double blue);
  void stepGapGraphic(Gap gap);
  std::string goodDesc(std::string_view good) const;
  /// Adds `amount` (less than 0 takes) of the good to the ship's goods, which it creates.
  void giveGood(Entity ship, std::string_view good, int amount);
  /// How the mission's stations trade goods, with `back` behind every page.
  GoodsTradeDef goodsTrade(void (RingGaps::*back)(Entity, Entity));
  void restockPage(Entity comms_source, Entity comms_target);
  void repairCrewOffer(Entity comms_source, Entity comms_target);
  void informationPage(Entity comms_source, Entity comms_target);
  void goodsKnowledgePage(Entity comms_source, Entity comms_target);
  void diagnosticPage(Entity comms_source, Entity comms_target);
  void friendlyComms(Entity comms_source, Entity comms_target);
  void enemyComms(Entity comms_source, Entity comms_target);
  void neutralComms(Entity comms_source, Entity comms_target);
};

}  // namespace tarnholm
