#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"

namespace tarnholm {

class ZavareDuzaverod;

namespace scavenger {

/// The elements a research asteroid may hold, in the order they are drawn.
inline constexpr std::size_t kElementCount = 19;

/// Script fields of the player ship.
struct PlayerFields {
  bool name_assigned = false;
  double shipScore = 24;
  int maxCargo = 5;
  /// Free cargo slots.
  int cargo = 5;
  int maxRepairCrew = 0;
  /// Good key to the count aboard; an entry may stay at 0.
  std::map<std::string, int, std::less<>> goods;
  std::optional<std::string> inventory_button_rel;
  std::optional<std::string> inventory_button_ops;
  std::optional<std::string> supply_sabotage_message;
  /// The last captain's log entry written.
  std::optional<int> captain_log;
  bool harass_message_sent = false;
  std::optional<std::string> help_with_dizede_base_message;
  // One-shot improvements.
  bool impulse_upgrade = false;
  bool missile_upgrade = false;
  bool beam_damage_upgrade = false;
  bool add_small_jump = false;
  std::optional<double> max_jump_range;
  std::optional<double> min_jump_range;
  std::optional<std::string> add_forward_beam;
  std::optional<std::string> efficientBatteriesUpgrade;
  // The research contact.
  std::optional<std::string> asteroid_search;
  bool asteroid_identified = false;
  std::optional<double> asteroid_start_time;
  bool ravor_aboard = false;
  bool ravor_data_revealed = false;
  std::optional<std::string> asteroid_upgrade;
  // The long-distance delivery.
  std::optional<std::string> missing_good_message;
  bool long_distance_upgrade = false;
  // The highwaymen.
  std::optional<double> prev_jump_charge;
  std::optional<std::string> highwaymen_warning;
  std::optional<std::string> highwaymen_warning_message;
  std::optional<std::string> highwaymen_warning_message_ops;
  // The Radadir threat.
  std::optional<std::string> diversion_orders;
  CrewHealthRecord crew;
};

/// The upgrade a station character fits; a closed list, never looked up by name.
enum class CharacterFunction { none, addForwardBeam, efficientBatteries };

/// One side of a delivery contract at a station.
struct ContractEntry {
  enum class Type { start, fulfill };
  Type type = Type::start;
  std::string prompt;
  std::string short_prompt;
  bool accepted = false;
  bool fulfilled = false;
  /// The reply that accepts or fulfils it.
  void (ZavareDuzaverod::*func)() = nullptr;
  /// Whether the entry still waits to be accepted or fulfilled.
  bool open() const { return type == Type::start ? !accepted : !fulfilled; }
};

/// Script fields of a station: its character, its contracts and its harassment.
struct StationFields {
  std::optional<std::string> character;
  std::optional<std::string> characterDescription;
  CharacterFunction characterFunction = CharacterFunction::none;
  std::optional<std::string> characterGood;
  std::optional<std::string> characterGood2;
  /// Contract key ("one_to_two") to its entry here.
  std::map<std::string, ContractEntry, std::less<>> contract;
  std::optional<double> delay_timer;
  std::optional<std::vector<Entity>> harass_fleet;
  /// Why the station lacks a docking service, drawn when first asked and kept.
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  std::optional<std::string> energy_fail_reason;
  /// The first station's: Ravor RaZidav's data store has been picked up.
  bool asteroid_upgrade = false;
  /// The transition station's two approach fleets, unset until launched.
  std::optional<std::vector<Entity>> in_fleet;
  std::optional<std::vector<Entity>> out_fleet;
  /// The supply depot's: set once the Radadir have sabotaged it.
  std::optional<bool> sabotaged;
};

/// One piece of a burst moon or planet in flight.
struct Ejecta {
  enum class Action { dissipate, stop };
  Entity obj;
  /// Degrees of its flight, and its step in map units a tick.
  double dir = 0;
  double speed = 0;
  Action action = Action::stop;
  int iterations = 0;
  bool del = false;
};

/// Script fields of a shuttle transport: the two ends of its route.
struct TransportFields {
  Entity targetStart;
  Entity targetEnd;
};

/// Script fields of a research asteroid: its composition and the amount of each element drawn.
struct AsteroidFields {
  double composition = 0;
  std::array<std::optional<double>, kElementCount> elements{};
};

}  // namespace scavenger

/// One Independent Striker without warp or jump drive defends the first of three Independent
/// stations against a Dizede base, takes delivery contracts among them, trades and earns its way
/// to upgrades, and follows a long-range contract toward the far systems.
class ZavareDuzaverod : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_47_vedivedaz";
  static constexpr std::string_view kHeader = R"(-- Name: Zavare Duzaverod
-- Description: Stay alive while scavenging treasures. Length: > 2 hours
---
--- Version 1
-- Type: Mission
-- Type: Replayable Mission
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
)";

  /// A plot step, called with the tick's seconds.
  using Step = void (ZavareDuzaverod::*)(double delta);
  using PlayerFields = scavenger::PlayerFields;
  using StationFields = scavenger::StationFields;

  explicit ZavareDuzaverod(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (zavare_duzaverod.cpp, players.cpp) ------------------------------------------------
  void setVariations();
  void setConstants();
  void healthCheckStep(double delta);
  void addInventoryButtons();
  /// The Murphy setting's number: 0.5, 1 or 2.
  double difficulty() const;

  // ---- the player ship (players.cpp) -------------------------------------------------------------
  void setPlayer();
  void playerShipCargoInventory(Entity p);
  static PlayerFields& fieldsOf(Entity p);
  static StationFields& stationFieldsOf(Entity station);
  /// The display name of a good.
  std::string goodDesc(std::string_view good);

  // ---- world and shuttle (world.cpp) -------------------------------------------------------------
  void workingTransports(double delta);

  // ---- terrain (terrain.cpp) ---------------------------------------------------------------------
  struct Belts {
    Vec2 first;
    Vec2 second;
    std::vector<Entity> asteroids;
  };
  Belts curvaceousAsteroids1(double fsx, double fsy, double player_to_station_distance);

  // ---- fleets (fleets.cpp) -----------------------------------------------------------------------
  std::vector<Entity> spawnEnemies(double x, double y, double danger = 1, std::string_view faction = "Radadir",
                                   std::optional<double> perimeter_min = std::nullopt,
                                   std::optional<double> perimeter_max = std::nullopt);
  double playerPower();

  // ---- upgrades, characters and artifacts (upgrades.cpp) -----------------------------------------
  struct BeamUpgrade {
    bool damage = false;
    bool cycle_time = false;
    bool power_use = false;
    bool heat_generated = false;
    bool artifact_scanned = false;
  };
  void beamUpgrade(const BeamUpgrade& flags);
  void impulseUpgrade(Entity ship);
  void missileTubeUpgrade(Entity ship);
  void addMineTube(Entity ship);
  void jumpDriveUpgrade(Entity ship);
  void setOptionalAddBeamMission(std::optional<Entity> beam_station);
  void setOptionalEfficientBatteriesMisison(std::optional<Entity> battery_station);
  void burnOutArtifactPickup(Entity self, Entity picker);
  void beamDamageArtifactPickup(Entity self, Entity picker);

  // ---- delivery contracts (contracts.cpp) ---------------------------------------------------------
  void setInitialContractDetails();
  std::string stationMineralGood(std::optional<Entity> station);
  std::optional<std::string> stationComponentGood(std::optional<Entity> station,
                                                  std::optional<std::string_view> preferred_good);
  void start1to2delivery();
  void start2to3delivery();
  void complete1to2delivery();
  void complete2to3delivery();
  void contractTarget(double delta);

  // ---- station comms (station_comms.cpp, station_services.cpp, mission_menus.cpp) ------------------
  /// The dialogue of every station; false refuses the hail.
  bool commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity ship, Entity station);
  void handleUndockedState(Entity ship, Entity station);
  void handleWeaponRestock(Entity ship, Entity station, const std::string& weapon);
  /// "friend" when the ship is friendly with the station, else "neutral".
  std::string getFriendStatus(Entity ship, Entity station) const;
  bool isAllowedTo(Entity ship, Entity station, std::optional<std::string_view> state) const;
  int getWeaponCost(Entity ship, Entity station, std::string_view weapon) const;
  int getServiceCost(Entity station, std::string_view service) const;
  void setOptionalOrders();
  void setSecondaryOrders();
  std::string dockingServicesStatus(Entity station);
  /// The station characters' upgrade replies, added to the page being built.
  void addForwardBeam(Entity ship, Entity station);
  void efficientBatteries(Entity ship, Entity station);

  // ---- ship comms (ship_comms.cpp, freighter_trade.cpp) -------------------------------------
  /// The dialogue of every CPU ship the mission makes; false refuses the hail.
  bool commsShip(Entity comms_source, Entity comms_target);
  /// The ship's comms script cleared and `commsShip` given as its comms function.
  void giveShipComms(Entity ship);

  // ---- research asteroid contact (research.cpp) ----------------------------------------------
  void contactRavorRazidav();
  void contactRavorRazidavAfterAsteroidIdentified();
  void ravorAsteroid(double delta);

  // ---- far systems and long-range contracts (far_systems.cpp, far_contracts.cpp, upgrades.cpp) ----
  void createTransitionSystem();
  void createDiverUvudSystem();
  void transitionContract(double delta);
  void longDistanceCargo(double delta);
  void nervousAdministrators();
  void transitionStationDestroyed(Entity self);
  void maneuverArtifactPickup(Entity self, Entity picker);

  // ---- highwaymen (highwaymen.cpp) ----------------------------------------------------------
  void highwaymen(double delta);
  void highwaymenAlerted(double delta);
  void highwaymenPounce(double delta);
  void highwaymenAftermath(double delta);
  void highwaymenReset(double delta);
  void removeZone(double delta);

  // ---- the Radadir threat (radadir_threat.cpp, planet_debris.cpp) -----------------------------
  void opportunisticPirates(double delta);
  void radadirDiversionarySabotage(double delta);
  void radadirPlanetBuster(double delta);
  void worldEnd(double delta);
  void explodingPlanetDebris(double delta);

  // ---- Dizede harassment (harassment.cpp) ----------------------------------------------------------
  void dizedeHarassment(double delta);

  // ---- GM buttons (gm_buttons.cpp) ---------------------------------------------------------------
  void mainGMButtons();
  void missionSelection();
  std::string missionStatus();

  // ---- settings and constants ------------------------------------------------------------------
  double enemy_power = 1;
  bool playWithTimeLimit = false;
  double gameTimeLimit = 0;
  std::string scenario_version;
  std::string th_version;
  bool stationCommsDiagnostic = false;
  bool dizede_harass_diagnostic = false;
  bool efficient_battery_diagnostic = false;
  ShipNamePool player_ship_names;

  // ---- plot slots, in the order the tick runs them ---------------------------------------------
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  Step plot5 = nullptr;
  Step plot6 = nullptr;
  Step plot7 = nullptr;
  Step plot8 = nullptr;
  Step plotH = nullptr;
  Step plotT = nullptr;

  // ---- the world -------------------------------------------------------------------------------
  Entity player;
  std::string plot_faction = "Independent";
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  std::vector<Entity> independent_station;
  Entity first_station;
  double first_station_angle = 0;
  double first_station_x = 0;
  double first_station_y = 0;
  Entity dizede_harassing_station;
  Entity concealing_nebula;
  double evx = 0;
  double evy = 0;
  double ev_angle = 0;
  std::vector<Entity> research_asteroids;
  Entity target_asteroid;
  /// The target's osmium, iridium, olivine and nickel, and its structure, kept apart from it.
  std::array<double, 4> target_composition{};
  std::string target_description;
  double target_asteroid_x = 0;
  double target_asteroid_y = 0;
  std::optional<Vec2> crxy;
  std::optional<Vec2> drxy;
  std::vector<Entity> transports_around_independent_trio;
  double transportCheckDelayInterval = 4;
  double transportCheckDelayTimer = 4;
  /// Unset until the far Diver Uvud system is built.
  std::optional<Entity> supply_depot_station;
  std::optional<Entity> transition_station;
  Entity gas_planet;
  Entity gas_planet_moon;
  Entity drop_bait;
  std::optional<double> transition_log_time;
  double star_x = 0;
  double star_y = 0;
  Entity planet_star;
  Entity planet_primus;
  Entity planet_secondus;
  Entity planet_secondus_moon;
  double secondus_distance = 0;
  double planet_secondus_radius = 0;
  double secondus_moon_radius = 0;
  Entity supply_worm_hole;
  std::vector<Entity> final_system_station_list;
  std::optional<std::vector<Entity>> supply_sabotage_fleet;
  std::optional<double> highway_time;
  std::vector<Entity> highwaymen_fleet;
  std::optional<Entity> highwaymen_jammer;
  Entity highwaymen_warning_zone;
  std::optional<double> zone_time;

  // ---- the Radadir threat ------------------------------------------------------------------------
  std::optional<std::vector<Entity>> greedy_pirate_fleet;
  std::optional<double> greedy_pirate_danger;
  std::optional<double> pirate_adjust_time;
  std::optional<double> radadir_diversion_danger;
  std::optional<std::vector<Entity>> diversionary_sabotage_fleet;
  std::optional<double> diversionary_sabotage_fleet_adjust_time;
  std::optional<double> radadir_sabotage_diversion_interval;
  std::optional<double> radadir_sabotage_diversion_time;
  std::optional<std::vector<Entity>> defend_against_radadir_fleet;
  std::vector<Entity> more_friendlies;
  std::optional<double> radadir_planet_buster_time;
  std::optional<double> radadir_planet_buster_timer_interval;
  std::optional<double> radadir_planetary_danger;
  std::optional<std::vector<Entity>> planetary_attack_fleet;
  std::optional<double> planetary_attack_fleet_adjust_time;
  std::optional<double> exploding_planet_x;
  std::optional<double> exploding_planet_y;
  std::optional<double> exploding_planet_time;
  /// Unset until a burst's pieces are made.
  std::optional<std::vector<scavenger::Ejecta>> ejecta;
  /// The debris artifacts' descriptions still to give, each list refilled once empty.
  std::vector<std::string_view> unscanned_descriptions;
  std::vector<std::string_view> scanned_descriptions;
  std::string planet_name;
  std::optional<double> world_end_time;

  // ---- contracts -------------------------------------------------------------------------------
  bool contract_eligible = false;
  bool transition_contract_message = false;
  std::vector<Entity> contract_station;
  std::optional<double> transition_contract_delay_max;
  std::optional<double> transition_contract_delay;
  std::optional<double> transition_contract_delay_msg;
  std::optional<double> dizede_vengance_fleet_time;
  std::optional<double> dizede_vengance_danger;

  // ---- harassment ------------------------------------------------------------------------------
  std::optional<std::string> plot1_message;
  std::optional<std::string> plot1_type;
  std::optional<double> plot1_danger;
  std::optional<int> plot1_fleets_destroyed;
  std::optional<std::string> plot1_defeat_message;
  std::vector<Entity> plot1_fleet;
  bool plot1_fleet_spawned = false;
  std::optional<double> plot1_time;
  std::vector<Entity> plot1_independent_fleet;
  bool plot1_independent_fleet_spawned = false;
  std::optional<std::vector<Entity>> plot1_defensive_fleet;
  bool plot1_defensive_fleet_spawned = false;
  std::optional<double> plot1_defensive_time;
  std::optional<std::vector<Entity>> plot1_last_defense_fleet;
  bool plot1_last_defense = false;
  bool dizede_harassment_upgrade = false;

 private:
  // world.cpp
  void placeFirstStation();
  void placeDizedeBase();
  void placeArtifact(Vec2 anchor, void (ZavareDuzaverod::*pickup)(Entity, Entity));
  Entity placeTrioStation(double bearing, double distance);
  void placeTransports();
  // terrain.cpp
  void placeAnchors(const Belts& belts);
  void describeResearchAsteroid(Entity asteroid, bool target);
  // harassment.cpp
  void launchHarassmentWave();
  /// The base down and its last wave gone: the reward, the thanks and the contracts.
  void endHarassment();
  /// The harassment's state cleared, the first station's later rewards opened, the contracts begun.
  void closeHarassment();
  void manageIndependentDefenders();
  void manageDefensiveFleet();
  void manageLastDefense();
  void rearm(Entity ship);
  bool hostilePlayerWithin(Entity ship, double range);
  // contracts.cpp
  void vengeanceWaves();
  void harassDestinations();
  void postLongRangeContract();
  void acceptDelivery(Entity origin, Entity destination, std::string_view key, int units);
  void fulfilDelivery(std::string_view key, int units);
  // station_comms.cpp
  void mergeDefaultTerms(Entity station);
  /// "Back" to the station's first page.
  void backToStation();
  void showOrders();
  void ordnancePage(Entity ship, Entity station);
  void dockedInformation(Entity ship, Entity station);
  void undockedInformation(Entity ship, Entity station);
  void addStationStory(Entity station);
  // station_services.cpp
  void addDockedServices(Entity ship, Entity station);
  void overchargeJump(Entity ship, double step, bool past_limit);
  void addRepairCrewOffer(Entity ship, Entity station);
  void tradePage(Entity ship, Entity station);
  void buyGood(Entity ship, Entity station, const std::string& good);
  void tradeGood(Entity ship, Entity station, const std::string& given, const std::string& good);
  void sellGood(Entity ship, const std::string& good, double price);
  void jettisonPage(Entity ship);
  // mission_menus.cpp
  void addFirstStationReplies(Entity ship);
  void addContractBrowser(Entity station);
  // ship_comms.cpp
  bool friendlyComms(Entity comms_source, Entity comms_target);
  bool enemyComms(Entity comms_source, Entity comms_target);
  bool neutralComms(Entity comms_source, Entity comms_target);
  /// "Back" to the ship's first page, rebuilt from the current state.
  void backToShip();
  static bool isFreighter(Entity ship);
  static bool isGoodsFreighter(Entity ship);
  void shieldFrequencyPage(Entity ship, Entity ally, const std::vector<Entity>& enemies);
  // freighter_trade.cpp
  void addFriendlyTrade(Entity p, Entity freighter);
  void addNeutralTrade(Entity p, Entity freighter);
  /// One buy reply per good in stock at its cost times `factor`, when the hold has room.
  void addBuyReplies(Entity p, Entity freighter, double factor);
  void buyFromFreighter(Entity p, Entity freighter, const std::string& good, double price);
  void addLuxuryTrades(Entity p, Entity freighter);
  void cargoListPage(Entity freighter);
  // research.cpp
  void addResearchReplies(Entity ship);
  void addRavorContact();
  void ravorRequest();
  void ravorReward();
  void digitPage(const std::vector<int>& digits);
  void reportResult(const std::vector<int>& digits);
  void placeDataStore();
  // far_systems.cpp, far_contracts.cpp
  /// The depot kept beside its moon until sabotaged, and the wormhole aimed at it.
  void followDepotMoon();
  void addLongRangeContract();
  void acceptLongRangeContract(Entity ship);
  void addLongDistanceContract(Entity station);
  void acceptLongDistanceContract(Entity ship);
  // radadir_threat.cpp
  /// A point around `target` that the player ship's long-range radar does not reach.
  Vec2 beyondSensorRange(Vec2 target);
  /// The Radadir CPU ships within `radius` of `at`.
  std::vector<Entity> radadirShipsNear(Vec2 at, double radius);
  std::optional<Entity> pirateTarget();
  void adjustDiversion(Vec2 target, bool depot_exists);
  void checkDiversion(Vec2 target, bool depot_exists);
  void ringDefenders(const std::vector<Entity>& group, Vec2 target, bool depot_exists);
  void startPlanetBuster();
  void burstMoon();
  void burstPlanet(int near);
  // planet_debris.cpp
  void makeEjecta(Vec2 at);
  void stepEjecta();
  void finishEjecta(const scavenger::Ejecta& piece);
  void armDebrisArtifact(Entity artifact);
  // gm_buttons.cpp
  void skipHarassment();
  void skipLocalContracts();
  void markAsteroids();

  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
  SpawnShips spawn_ships_;
  CrewHealth crew_health_;

 public:
  /// The crew health check, for the tests' reading.
  CrewHealth& crewHealth() { return crew_health_; }
};

}  // namespace tarnholm
