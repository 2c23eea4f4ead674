#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_49_allies/catalogue.h"
#include "scenarios/scenario_49_allies/fields.h"
#include "scenarios/scenario_49_allies/ordnance.h"

namespace tarnholm {

/// Four faction territories grown out from the origin, filled region by region with stations of
/// the mission's own catalogue and guarded by five fleets a faction; three missions (a mining
/// conflict, a sick Devudored admiral, a doomsday device) run one after another in random order,
/// or one alone. Winning them wins the game for the Diver Uvud; each can lose it to an enemy.
class FactionTerritories : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_49_allies";
  static constexpr std::string_view kHeader = R"(-- Name: Radovi rud Iriduri
-- Description: The Devudored are your allies. The Radadirs and Dizede are your enemies and will try to prevent you from completing your missions. Duration: approximately 30 minutes
---
--- Version 2 - Nov2024
-- Type: Replayable Mission
-- Setting[Murphy]: Configures how the odds are stacked against you - Murphy's law.
-- Murphy[Easy]: Murphy generally smiles on you
-- Murphy[Normal|Default]: The normal distribution of the odds against you
-- Murphy[Hard]: Murphy is in particularly strong form today
-- Setting[Missions]: Configures the way missions work
-- Missions[All|Default]: Missions are conducted in random order
-- Missions[One]: One mission is is selected at random (shorter duration)
-- Setting[Enemies]: Configures the strength and/or number of enemy forces
-- Enemies[Easy]: Easier set of enemies
-- Enemies[Normal|Default]: Normal set of enemies
-- Enemies[Hard]: Hard set of enemies
)";

  static constexpr std::string_view scenario_version = "2.1.2";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (FactionTerritories::*)(double delta);
  /// A station function of the catalogue's lists.
  using StationFunction = const territories::CatalogueStation*;

  explicit FactionTerritories(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (faction_territories.cpp, scheduler.cpp) -------------------------------------------
  void setGlobals();
  void setVariations();
  void mainGMButtons();
  void triggerMining();
  void triggerAdmiral();
  void triggerDoomsday();

  // ---- world (environment.cpp, territory_zones.cpp, station_grid.cpp, catalogue.cpp) ---------
  void setConstants();
  void constructEnvironment();
  void setGossipSnippets();
  void setGoodsList();
  void setListOfStations();
  void setTerritoryZones();
  double bendAngle(int fe);
  void buildStationsPlus();
  void resetStationsPlus();
  void placeHuman();
  void placeDevudored();
  void placeRadadir();
  void placeDizede();
  void placeNeutral();
  std::string szt();
  /// Builds the catalogue member's station at (`psx`, `psy`) for `stationFaction`.
  Entity placeCatalogueStation(const territories::CatalogueStation& member);

  // ---- fleets (fleets.cpp) -------------------------------------------------------------------
  struct Fleet {
    std::vector<Entity> ships;
    double power = 0;
  };
  void setFleets();
  Fleet spawnEnemyFleet(double xOrigin, double yOrigin, double power, double danger = 1,
                        std::string_view enemyFaction = "Radadir");
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");
  double playerPower();

  // ---- destruction records and end statistics (statistics.cpp) -------------------------------
  /// The surviving share of each faction's stations in percent: count and strength, for the Diver
  /// Uvud, Radadir, Dizede, Devudored and Independents in that order; -1 for a faction the build
  /// gave no station.
  std::array<double, 10> stationStatus();
  /// The station shares, then the surviving fleet strength shares of the Diver Uvud, Radadir,
  /// Dizede and Devudored.
  std::array<double, 14> listStatuses();
  void endStatistics();
  /// The rank that a rank value from 0 to 1 earns on a win or a loss.
  static std::string_view rankFor(double value, bool victory);

  // ---- scheduler (scheduler.cpp) -------------------------------------------------------------
  void setPlots();
  void plotDelay(double delta);
  void plotChoose(double delta);
  void plotRun(double delta);
  /// A GM mission button: a pending mission starts on the next tick while none runs, else it is
  /// queued to be the next; a mission that is not pending does nothing.
  void startByButton(Step button_mission);

  // ---- player ships (players.cpp, coolant.cpp) -----------------------------------------------
  void setPlayers();
  void cargoInventory(double delta);
  void cargoInventoryReport(int slot);
  void coolantNebulae(double delta);
  void updateCoolantGivenPlayer(Entity p, double delta);
  void getCoolant(Entity p);
  void healthCheck(double delta) { crew_health_.healthCheck(delta); }
  CrewHealth& crewHealth() { return crew_health_; }
  static territories::PlayerFields& fieldsOf(Entity p) { return *p.getOrCreate<territories::PlayerFields>(); }
  static territories::StationFields& stationOf(Entity s) { return *s.getOrCreate<territories::StationFields>(); }

  // ---- missions (mining.cpp, admiral.cpp, doomsday.cpp) --------------------------------------
  void miningConflict(double delta);
  void startMiningConflict();
  void checkMiningConflictEvents(double delta);
  void movingObjects(double delta);
  void sickDevudoredAdmiral(double delta);
  void startSickDevudoredAdmiral();
  void checkSickDevudoredAdmiralEvents(double delta);
  void doomsday(double delta);
  void startDoomsday();
  void checkDoomsdayEvents(double delta);
  void pickComponents();
  void getNextDoomsdayTarget();

  // ---- station comms (station_comms.cpp, docked_comms.cpp, undocked_comms.cpp, characters_comms.cpp,
  // goods_comms.cpp, helpers.cpp) and ship comms (ship_comms.cpp) ------------------------------------
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  void setOptionalOrders() { optionalOrders.clear(); }
  void setSecondaryOrders() { secondaryOrders.clear(); }
  void fillStationBrains(Entity comms_target);
  /// Rolls the station's five missile flags when they are unset.
  void rollMissileAvailability(Entity station);
  /// "What would you like to know?": general information, history and, on a roll below
  /// `gossip_chance`, the gossip.
  void stationInformation(Entity comms_source, Entity comms_target, double gossip_chance);
  void ordersPage();
  /// The page of the station's character, and the Bespin page (with the enemies near Cloud City
  /// docked).
  void characterPage(Entity comms_target);
  void bespinPage(bool docked);
  void commsExplainGoods();
  void commsGoodsTrade(Entity comms_source, Entity comms_target);
  void commsJettison(Entity comms_source);
  void professorDocked();
  void professorUndocked();
  void doctorDocked();
  void doctorUndocked();
  /// A roll of the doctor's door: a real number from 1 to 4; tests may script it.
  std::function<double()> doctor_rolls;
  void addBackToStation();
  void informationPage(Entity comms_source, Entity comms_target);
  void goodsLocator(Entity comms_target);
  void commsShip(Entity comms_source, Entity comms_target);
  /// The player ship of the highest slot 1 to 8 whose comms are opening; kept when none is. The
  /// pages and replies act on the ship of their own dialogue, which is this one at a hail.
  Entity player;
  void findServedPlayer();

  // ---- helpers (helpers.cpp) -----------------------------------------------------------------
  /// The mission's player ships are those of slots 1 to 8.
  static constexpr int kSlots = 8;
  /// `text` in the ship's log of every valid ship of slots 1 to 8, in "Magenta".
  void tellShips(std::string_view text);
  /// The nearest valid station of `list` whose call sign differs from `nobj`'s.
  std::optional<Entity> nearStations(Entity nobj, const std::vector<Entity>& list) const;
  /// Up to `repeatExitBoundary` random picks of the list until one passes `fits`.
  std::optional<Entity> pickStation(const std::vector<Entity>& list, const std::function<bool(Entity)>& fits);
  /// The three clue stations of a mission's character; `other` is the other mission's.
  void markClueStations(Entity home, std::string_view name, std::string_view other, const std::string& description);
  /// "%s %i" or "%s %i:%.2i" of the label and the time left.
  std::string countdown(std::string_view context, std::string_view label, double seconds) const;
  static void incrementGoods(Entity p, std::string_view good, int by);
  static int goodsCount(Entity p, std::string_view good);

  // ---- settings ------------------------------------------------------------------------------
  double difficulty = 1;
  double coolant_loss = 0.99995;
  double coolant_gain = 0.001;
  /// Set by the Enemies setting; no rule reads it.
  double enemy_power = 1;
  bool onlyOneMission = false;

  // ---- diagnostics, all off ------------------------------------------------------------------
  bool diagnostic = false;
  bool endStatDiagnostic = false;
  bool updateDiagnostic = false;
  bool miningConflictDiagnostic = false;
  bool sickAdmiralDiagnostic = false;
  bool professorDiagnostic = false;

  // ---- constants -----------------------------------------------------------------------------
  int repeatExitBoundary = 100;
  double healthCheckTimerInterval = 5;
  ShipNamePool player_ship_names;

  // ---- state of a construction attempt -------------------------------------------------------
  std::vector<std::string> gossipSnippets;
  std::vector<territories::ShipGood> goodsList;
  std::vector<StationFunction> placeStation;
  std::vector<StationFunction> placeGenericStation;
  std::vector<StationFunction> placeEnemyStation;
  double borderStartAngle = 0;
  double borderStartX = 0;
  double borderStartY = 0;
  Entity humanZone;
  Entity devudoredZone;
  Entity radadirZone;
  Entity dizedeZone;
  /// A test seam: while above 0, a finished build counts as too short, and the count falls by 1.
  int forced_short_builds = 0;
  int retry_count = 0;

  // ---- the build -----------------------------------------------------------------------------
  double psx = 0;
  double psy = 0;
  std::string stationFaction;
  std::string sizeTemplate;
  std::optional<Entity> pStation;
  std::vector<Entity> stationList;
  std::vector<Entity> humanStationList;
  std::vector<Entity> devudoreDtationList;
  std::vector<Entity> radadirStationList;
  std::vector<Entity> dizedeStationList;
  std::vector<Entity> neutralStationList;
  bool humanStationsRemain = true;
  bool devudoreDtationsRemain = true;
  bool radadirStationsRemain = true;
  bool dizedeStationsRemain = true;
  bool neutralStationsRemain = true;
  double humanStationStrength = 0;
  double devudoreDtationStrength = 0;
  double radadirStationStrength = 0;
  double dizedeStationStrength = 0;
  double neutralStationStrength = 0;
  /// The stations each build placed per faction, the base of the survival shares.
  int humanStationsPlaced = 0;
  int devudoreDtationsPlaced = 0;
  int radadirStationsPlaced = 0;
  int dizedeStationsPlaced = 0;
  int neutralStationsPlaced = 0;
  std::vector<Entity> coolant_nebula;

  // ---- fleets --------------------------------------------------------------------------------
  /// Each faction's five defensive fleets and their bases, fleet 1 first.
  std::array<std::vector<Entity>, 5> radadirFleet{};
  std::array<std::vector<Entity>, 5> dizedeFleet{};
  std::array<std::vector<Entity>, 5> humanFleet{};
  std::array<std::vector<Entity>, 5> devudoredFleet{};
  std::array<Entity, 5> radadirFleetBase{};
  std::array<Entity, 5> dizedeFleetBase{};
  std::array<Entity, 5> humanFleetBase{};
  std::array<Entity, 5> devudoredFleetBase{};
  std::string devudored_fleet_base_2_name;
  std::vector<std::vector<Entity>> radadirFleetList;
  std::vector<std::vector<Entity>> dizedeFleetList;
  std::vector<std::vector<Entity>> humanFleetList;
  std::vector<std::vector<Entity>> devudoredFleetList;
  double rawRadadirShipStrength = 0;
  double rawDizedeShipStrength = 0;
  double rawHumanShipStrength = 0;
  double rawDevudoreDhipStrength = 0;

  // ---- destruction records (fleets.cpp) ---------------------------------------------------------
  struct Losses {
    std::vector<std::string> names;
    std::vector<std::string> types;
    std::vector<double> values;
  };
  Losses radadirVesselDestroyed;
  Losses dizedeVesselDestroyed;
  Losses humanVesselDestroyed;
  Losses devudoredVesselDestroyed;
  Losses humanStationDestroyed;
  Losses radadirStationDestroyed;
  Losses dizedeStationDestroyed;
  Losses devudoreDtationDestroyed;
  /// The destruction callback that records a vessel or station of the faction in `losses`.
  static void recordVessel(Losses& losses, Entity ship);
  static void recordStation(Losses& losses, Entity station);

  // ---- mutable globals and plot slots --------------------------------------------------------
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  bool scarceResources = false;
  bool doctorSearch = false;
  Step plotManager = nullptr;
  Step plot1 = nullptr;
  Step plotM = nullptr;
  Step plotCI = nullptr;
  Step plotH = nullptr;
  Step plotCN = nullptr;
  std::vector<Step> plotList;
  std::size_t maxPlotCount = 0;
  std::optional<double> plotDelayTimer;
  Step nextPlot = nullptr;
  std::string GMMining;
  std::string GMAdmiral;
  std::string GMDoomsday;
  std::optional<std::string> missionCompleteReason;
  bool missionVictory = false;

  // ---- mining conflict -----------------------------------------------------------------------
  std::optional<std::string> setUpMiningConflict;
  double bespinX = 0;
  double bespinY = 0;
  Entity planetBespin;
  Entity stationCloudCity;
  double ccOrbitDelayInterval = 3;
  std::optional<double> ccOrbitDelayTimer;
  double ccoa = 90;
  std::vector<Entity> menaceMiningFleet;
  std::optional<Entity> humanMiningTargetStation;
  std::optional<double> dizedeMiningWarningTimer;
  bool dizedeMiningOpportunity = false;
  bool dizede2Released = false;
  bool dizedeMiningWarning = false;

  // ---- sick admiral --------------------------------------------------------------------------
  std::optional<std::string> setUpSickDevudoredAdmiral;
  Entity doctorStation;
  bool doctorAssisting = false;
  int doctorRejectionCount = 0;
  double admiralTimeToLive = 0;
  std::vector<Entity> menaceAdmiralFleet;
  bool admiralDyingWarning = false;
  bool radadirAfterAdmiral = false;
  bool radadirAdmiralWarning = false;
  bool dizedeAfterAdmiral = false;
  bool admiralLocationMessage = false;

  // ---- doomsday ------------------------------------------------------------------------------
  std::optional<std::string> setUpDoomsday;
  Entity professorStation;
  bool professorSearch = false;
  bool professorProvidedPlans = false;
  bool componentsPicked = false;
  bool defenseDeployed = false;
  bool doomsdayDeployed = false;
  double doomsdayTimer = 0;
  double halfDoom = 0;
  double quarterDoom = 0;
  std::array<std::string, 3> component{};
  std::array<Entity, 3> componentBase{};
  Entity doomsdayBlackHole;
  Entity doomsdayTarget;
  double repositionDelay = 5;
  std::optional<double> notesMarker;
  bool dizedeRampage = false;
  bool doomsdayWarning = false;
  bool componentMessage1 = false;
  bool componentMessage2 = false;

 private:
  /// One of the five placement functions: its faction, lists, flag, station list, strength sum,
  /// placed count and destruction record (none for the Independents).
  struct Placement {
    std::string_view faction;
    std::vector<StationFunction>* first;
    std::vector<StationFunction>* second;
    bool* remain;
    std::vector<Entity>* list;
    double* strength;
    int* placed;
    Losses* losses;
  };
  void placeFor(const Placement& placement);
  /// One defensive fleet set of a faction: budget, the power of fleet 1, of fleets 2 and 3, and the
  /// bound below which they are asked for exactly that bound.
  struct DefenceRule {
    double budget;
    double first_low, first_high;
    double next_low, next_high;
  };
  void setDefensiveFleets(std::string_view faction, const std::vector<Entity>& stations, const DefenceRule& rule,
                          std::array<std::vector<Entity>, 5>& fleets, std::array<Entity, 5>& bases,
                          std::vector<std::vector<Entity>>& fleet_list);
  /// Grows one region from the seed on the build's grid; its cells, seed first.
  std::vector<RegionGrid::Cell> growRegion(RegionGrid& grid, RegionGrid::Cell seed, int region);
  /// A scored fleet of the faction filling `strength`; its power is the sum of its scores.
  Fleet spawnFleet(Vec2 origin, double strength, std::string_view enemyFaction);
  /// Sets the reason and the outcome, shows the summary and gives the victory to `winner`.
  void endGame(std::string_view reason, bool won, std::string_view winner);

  SpawnShips spawn_ships_;
  CrewHealth crew_health_{*this,
                          {.ships = [this] { return slotShips(*this, kSlots); },
                           .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .interval = 5,
                           .crew_factors = halvedForTheLastCrewMember(),
                           .consoles = engineeringCrewConsoles().first(2),
                           .diagnose_steps = false,
                           .revive_crew = false}};
};

}  // namespace tarnholm
