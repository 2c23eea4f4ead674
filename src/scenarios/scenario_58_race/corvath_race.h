#pragma once

#include <map>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/storage_record.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_58_race/tables.h"

namespace tarnholm {

/// The race: any number of player ships race three laps over four waypoints, for time alone and
/// for placement and target-drone points together. While the game is paused the ships are named
/// and given their control codes; the first unpaused tick builds the map, puts the ships on the
/// start ring and starts the countdown; the race ends when every racer still flying has finished,
/// or when the race administrators' patience runs out.
class CorvathRace : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_58_race";
  static constexpr std::string_view kHeader = R"(-- Name: Corvath 500
-- Description: Race three laps of four waypoints (1 to 2 to 3 to 4 to 1 = 1 lap) in the shortest time. Play for time by yourself, but have more fun with multiple player ships.
---
--- Placement points depend on how many racers are at the starting point when the race starts. Relay learns the exact points at that moment.
---
--- Every racer has target drones of its own along the course. Each of your own drones shot down earns you one point; shoot down an opponent's drone and the point goes to that opponent.
---
--- Before the start you may scout the course, visit stations and improve your ship. Be at waypoint 1 when the race starts: a ship that is anywhere else is destroyed.
---
--- The competitors are nominal allies, but nothing keeps them from attacking each other.
---
--- Version 2.2
-- Type: Race
-- Setting[Shoot Back]: Configures whether the targets along the race course shoot back or not
-- Shoot Back[No|Default]: Targets along the course do not shoot back
-- Shoot Back[Yes]: Targets along the course shoot back
-- Setting[Chase]: Configures whether or not random enemies will chase the racers
-- Chase[No|Default]: Random enemies will not appear to chase the racers
-- Chase[Yes]: Random enemies will appear to chase the racers
-- Setting[Hazards]: Configures whether or not hazards will appear at the race point markers to impede the race
-- Hazards[No|Default]: No hazards will appear at the race point markers to impede the race
-- Hazards[Yes]: Hazards will appear at the race point markers to impeded the race
-- Setting[Ship Name]: Configures whether player ship names and control codes will be predefined or random. See Game master screen to get control codes
-- Ship Name[Predefined|Default]: Player ship names and control codes will be predefined as scripted. See Game master screen to get control codes
-- Ship Name[Random]: Player ship names will be selected at random from a list of names and player ship control codes will be randomly generated. See Game master screen to get control codes
-- Setting[Sound]: Configure the start sound to beep or roar
-- Sound[Colossus|Default]: Start sound will be Colossus roar
-- Sound[Corvath]: Start sound will be a beep
)";

  static constexpr std::string_view scenario_version = "2.2.3";
  /// The host version the race was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A contract to destroy a mined-out asteroid near the station that promised the reward.
  struct AsteroidContract {
    Entity a;
    Entity station;
  };
  /// A contract to destroy an enemy station, promised by `contractor`.
  struct StationContract {
    Entity station;
    Entity contractor;
  };
  /// Script fields of a player ship.
  struct PlayerFields {
    bool nameAssigned = false;
    double shipScore = 0;
    int maxCargo = 0;
    /// Free cargo slots; unset on a ship that joined while the game ran.
    std::optional<int> cargo;
    /// The call sign given when the ship was registered.
    std::optional<std::string> name;
    bool readyMessage = false;
    bool setMessage = false;
    // The race.
    std::optional<std::string> participant;
    std::optional<int> goal;
    std::optional<int> laps;
    double laptimer = 0;
    double legtimer = 0;
    std::optional<double> raceTime;
    std::optional<std::string> timeRank;
    bool chaser = false;
    std::optional<Entity> c1, c2, c3;
    // Trade: good key to units carried, the contracts, and the upgrades bought.
    std::optional<std::map<std::string, int, std::less<>>> goods;
    std::vector<AsteroidContract> asteroid_contract;
    std::vector<StationContract> enemy_station_contract;
    bool jump_upgrade = false;
    bool impulse_upgrade = false;
    bool spin_upgrade = false;
    bool beam_range_upgrade = false;
    bool tube_upgrade = false;
    bool energy_upgrade = false;
    bool front_shield_upgrade = false;
    bool rear_shield_upgrade = false;
  };
  /// Script fields of a target drone.
  struct DroneFields {
    std::string owner;
    std::string area;
    int sequence = 0;
  };
  /// The bearing of a hazard ring's member from the ring's centre, in whole degrees.
  struct RingFields {
    int angle = 0;
  };
  /// The clerk of a station's cartography office, chosen at the first visit.
  struct CartographerFields {
    std::string cartographer_description;
  };
  /// One member of a hazard ring list.
  using Ring = std::vector<Entity>;
  /// One offer of `station_upgrade_list`.
  struct UpgradeOffer {
    Entity station;
    std::string upgrade;
    std::string desc;
  };
  /// One ship of the statistics record.
  struct ShipRecord {
    bool is_alive = false;
    std::string participant;
    int lap_count = 0;
    int waypoint_goal = 0;
    int drone_points = 0;
    /// Unset for a ship placed beyond the end of its row of `reward_grid`.
    std::optional<int> rank_points = 0;
    int score = 0;
    double time = 0;
  };
  /// A line of the sorted results.
  struct ResultEntry {
    std::string name;
    int lap_count = 0;
    int waypoint_goal = 0;
    int score = 0;
    std::optional<int> rank_points;
    int drone_points = 0;
    double time = 0;
  };
  /// What `gatherStats` works out: the ships by name, and with the final score the sorted list.
  struct RaceStats {
    std::map<std::string, ShipRecord, std::less<>> ship;
    std::vector<ResultEntry> results;
  };

  explicit CorvathRace(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame and course (corvath_race.cpp, course.cpp) -----------------------------------------
  void setConstants();
  void layCourse();
  Vec2 racePoint(int number) const;
  Entity zoneOf(int number) const;

  // ---- settings and GM menus (settings.cpp, gm_menus.cpp) -------------------------------------
  void setVariations();
  static std::vector<race_tables::PredefinedName> getPredefinedPlayerShipNames();
  void setGMButtons();
  void mainGMButtons() { if (mainGMButtonsSet) (this->*mainGMButtonsSet)(); }
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void showControlCodes();
  void resetControlCodes();
  void setShootBack();
  void setChasers();
  void setHazards();
  void setPatienceTimeLimit();
  void setStartDelay();

  // ---- registration and naming (registration.cpp) --------------------------------------------
  void registerPlayerShip(Entity p);
  void namePlayerShip(Entity p, std::string_view template_type);
  /// A word taken out of `control_code_stem` and three digits; nothing once no word is left.
  std::optional<std::string> randomControlCode();
  PlayerFields& fieldsOf(Entity p);

  // ---- the tick (race_tick.cpp, race_run.cpp, corvath_race.cpp) ---------------------------------
  void placePlayers();
  void addRaceWaypoints(Entity p);
  void introduceRace();
  void countdown(double delta);
  void startLineCheck();
  void runRace(double delta);
  void sendPointsTable();
  void advanceRacer(Entity p, double delta);
  void sendChasers(Entity p, PlayerFields& fields);
  void endTests();
  void abortRace();

  // ---- drones and hazards (drones.cpp) -------------------------------------------------------
  void spawnTargetDrone(double originx, double originy, std::string_view targetDroneID, std::string_view area,
                        int sequenceNumber);
  void moveHazardAsteroids(Ring& list, double radius);
  void moveHazardMines(Ring& list, double radius);
  void moveHazardPacMines(Ring& list, double radius);
  void turnHazardRings();

  // ---- results and statistics (results.cpp, statistics.cpp) ----------------------------------
  void allRacersFinished();
  /// Prints the trace, ranks the times and shows the report that `solo` or `compete` builds.
  void announceEnd(std::string_view trace, void (CorvathRace::*solo)(), void (CorvathRace::*compete)());
  void raceTimerExpired();
  void calculateTimeRank();
  void soloComplete();
  void soloExpire();
  void competeComplete();
  void competeExpire();
  void competeResults();
  int countEliminatedDrones(Entity ship) const;
  int countEliminatedDronesByName(std::string_view name) const;
  RaceStats raceStats(bool final_score);
  StorageRecord gatherStats();

  // ---- map (race_map.cpp, map_terrain.cpp) ---------------------------------------------------
  void setStations();
  void placeNamedStations();
  /// A coordinate drawn from `low` to `high`, a whole number when asked.
  double drawCoordinate(double low, double high, bool whole);
  void placeMiningBelts(Entity station, const race_tables::BeltPair& belts);
  /// Gives `first` and `second` their goods, or each the other's on the roll.
  void swapGoodsOnRoll(std::string_view first, std::string_view second, std::span<const race_tables::GoodSet> one,
                       std::span<const race_tables::GoodSet> other);
  void placeArtifacts();
  void placeEnemyBases();
  void placeNebulaeAndBodies();
  void chooseUpgrades();
  void buildHazardRings();
  void placeExtraEnemyStations();

  // ---- station comms (station_comms.cpp, undocked_comms.cpp) ------------------------------------
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  int getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon);
  bool isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) const;
  std::string getFriendStatus(Entity comms_source, Entity comms_target) const;
  int getServiceCost(Entity comms_target, std::string_view service);
  std::string upgradeAnswer(Entity comms_target);
  std::string ordersText(Entity comms_source);
  void cartographyOffice(Entity comms_source, Entity comms_target);
  void addBack();

  // ---- goods, rewards and upgrades (goods_trade.cpp, upgrade_exchange.cpp) ----------------------
  void goodsTrade(Entity comms_source, Entity comms_target);
  void rewardOffers(Entity comms_source, Entity comms_target);
  void upgradeExchanges(Entity comms_source, Entity comms_target);
  void giveGood(Entity comms_source, Entity comms_target, std::string_view good);
  std::vector<std::string> alternativeGoods(Entity comms_source, Entity comms_target);
  int carried(Entity comms_source, std::string_view good);

  // ---- state ------------------------------------------------------------------------------------
  // Settings and GM.
  bool shootBack = false;
  bool chasers = false;
  bool hazards = false;
  std::optional<std::vector<race_tables::PredefinedName>> predefined_player_ships;
  int pps_index = 0;
  std::string start_sound_file;
  void (CorvathRace::*mainGMButtonsSet)() = nullptr;
  std::string gMsg;
  // Tables.
  std::vector<std::string> control_code_stem;
  ShipNamePool playerShipNamesFor;
  // Course and clock.
  double racePoint1x = 0, racePoint1y = 0, racePoint2x = 0, racePoint2y = 0;
  double racePoint3x = 0, racePoint3y = 0, racePoint4x = 0, racePoint4y = 0;
  double raceAxis = 0, leg1length = 0, leg2length = 0, leg3length = 0, leg4length = 0;
  double lastAngle = 0, firstAngle = 0, raceLength = 0;
  Entity start_zone, point_2_zone, point_3_zone, point_4_zone;
  double raceStartDelay = 0;
  double original_race_start_delay = 0;
  double patienceTimeLimit = 0;
  double original_patience_time_limit = 0;
  double raceTimer = 0;
  double impulseBump = 0;
  // The tick.
  std::optional<std::string> game_state;
  int player_count = 0;
  int original_player_count = 0;
  std::map<std::string, Entity, std::less<>> player_start_list;
  /// The fields of each racer destroyed during the race, by its call sign at the start, as they
  /// stood when it was lost.
  std::map<std::string, PlayerFields, std::less<>> lost_racers;
  std::optional<std::vector<Entity>> droneList;
  /// The owner of each drone of `droneList`, kept beside it: a drone's fields go with it.
  std::vector<std::string> droneOwners;
  std::vector<Entity> playerList;
  std::string primaryOrders;
  bool stationsBuilt = false;
  bool players_placed = false;
  bool raceInstructionMessage = false;
  bool startLineCheckDone = false;
  bool follow_up_message = false;
  bool beep_3 = false, beep_2 = false, beep_1 = false;
  bool reset_3 = false, reset_2 = false, reset_1 = false;
  // The map.
  std::optional<Entity> stationTimer;
  std::vector<Entity> stationList;
  std::vector<Entity> enemy_stations;
  std::vector<UpgradeOffer> station_upgrade_list;
  std::vector<std::string> upgrade_goods;
  std::map<std::string, Entity, std::less<>> stationByName;
  Entity stationZefram, stationCorsavine, stationBrasseth, stationNefatha;
  Entity spinStation, tubeStation, shieldStation;
  std::string spinComponent, tubeComponent, beamComponent, shieldComponent, energyComponent;
  double spinBump = 0, beamRangeBump = 0, shieldBump = 0;
  std::optional<int> hazardDelay;
  int hazardDelayReset = 20;
  std::map<int, Ring> asteroidRings;
  std::map<int, Ring> mineRings;
  Ring pacMine1000, pacMine850;
  int afd = 30;
  Entity art1, art2, art3, alderaan, grawp;

 private:
  StationPlacement placement_;
};

}  // namespace tarnholm
