#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/civilian_traffic.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_30_zevezevidev/belt_fields.h"
#include "scenarios/scenario_30_zevezevidev/belt_map.h"

namespace tarnholm {

/// One player ship's tour of duty in the Zeta Belt, a hand-placed research belt: five missions
/// driven by state fields on their key stations (the lost ship, the patrol, the spare parts, the
/// drone nest, the repair), Dizede harassment, civilian traffic and ten achievements, summed up by
/// the admin station's final page, whose last reply wins the game. Losing a checkpoint, a core
/// station, "DB-3" after the nest falls, or the crewed ship loses it.
///
/// The crew can move between its own ship and a captured drone ship: every step that acts on "the
/// crewed ship" reads `Player` when it runs.
class ZevezeVidev : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_30_zevezevidev";
  static constexpr std::string_view kHeader = R"(-- Name: Zeveze Videv
-- Description: Support research activities in the Zeta Belt and keep the researchers safe. Difficulty balances and 10 achievements to complete.
---
--- Duration: Plan for 3+ hours on Easy, with harder difficulties taking longer
--- Player ships: 1
-- Type: Replayable Mission
-- Setting[Difficulty]: Configures the difficulty in the scenario. Default is Easy
-- Difficulty[Easy|Default]: Minor enemy resistance and easier missions.
-- Difficulty[Medium]: More robust resistance with more risk (takes longer).
-- Difficulty[Hard]: Significant enemy resistance.

)";

  using Scenario::Scenario;
  void init() override;
  /// The ten steps of every tick, also while paused (`delta` 0).
  void update(double delta) override;
  /// `Difficulty` from the setting: 1, 3 or 5 for "Easy", "Medium" or "Hard", else 1.
  void SetSettings();

  // ---- set-up (setup.cpp) ---------------------------------------------------------------------
  void InitPlayer();
  /// The GM's main menu; each menu clears the buttons first.
  void InitGM();
  void gmStartMission();
  void gmFinishMission();
  void gmSpawnStuff();
  /// The nest's damage handlers, and the control station drawn among the 53.
  void InitDroneStations();
  void InitPartsStation();
  void InitRadadir();
  void InitTraffic();

  // ---- enemies and aggro handlers (enemies.cpp, aggro.cpp) --------------------------------------
  /// A group of CPU ships of strength `danger` x `Difficulty` x 10 (at least 5) in a square or
  /// hexagonal formation around the origin, roaming; in creation order.
  std::vector<Entity> SpawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");
  void SpawnPatrolEnemies();
  void SpawnConvoyEnemies();
  void SpawnKWEnemies(bool start_aggro);
  void SpawnRepairEnemies();
  void SpawnHarrasment();
  void SpawnMockDroneShip();
  void ConvoyGoAggro(Entity entity, Entity instigator);
  void DroneStationGoAggro(Entity station, Entity instigator);
  void KWGoAggro(Entity entity, Entity instigator);

  // ---- comms (comms_core_stations.cpp, comms_others.cpp) ----------------------------------------
  void CommsAdminStation(Entity comms_source, Entity comms_target);
  void CommsDefenceStation(Entity comms_source, Entity comms_target);
  void CommsWormholeStation(Entity comms_source, Entity comms_target);
  void CommsWormholeStationTier2(Entity comms_source, Entity comms_target);
  void CommsColonyStation(Entity comms_source, Entity comms_target);
  void CommsPatrolStation(Entity comms_source, Entity comms_target);
  void CommsInvestigator(Entity comms_source, Entity comms_target);
  void CommsFoundShip(Entity comms_source, Entity comms_target);
  void CommsDroneStation(Entity comms_source, Entity comms_target);
  /// A damaged object calls the crewed ship for help (at most every 300 s) and logs its damage
  /// (at most every 30 s).
  void CommsBeingAttacked(Entity object, Entity instigator);

  // ---- lost-ship, patrol and spare-parts missions (mission_lost.cpp, mission_patrol.cpp,
  // mission_spare_parts.cpp) ------------------------------------------------------------------------
  void StartMissionLost();
  void UpdateMissionLost();
  void FinishMissionLost();
  void StartMissionPatrol();
  void UpdateMissionPatrol();
  void CheckConvoyArrived();
  void StartMissionSpareParts();
  void UpdateMissionSpareParts();
  void FinishMissionSpareParts();

  // ---- drone-nest and repair missions, nebula bonuses, drone stations (mission_drone_nest.cpp,
  // mission_repair.cpp, nebula_bonuses.cpp, drone_stations.cpp) ------------------------------------
  void StartMissionDroneNest();
  void TransferToDrone();
  void UpdateMissionDroneNest();
  void FinishMissionDroneNest();
  void StartMissionRepair();
  void UpdateMissionRepair(double delta);
  void FinishMissionRepair();
  void UpdateNebulaBonuses();
  void UpdateDroneStations();
  /// Reveal actions of the four nebula bonuses.
  void RevealNuke(Entity bonus);
  void RevealRepair(Entity bonus);
  void RevealRep(Entity bonus);
  void RevealSurpriseAttack(Entity bonus);

  // ---- harassment, traffic, defeat, hints and achievements (harassment.cpp, traffic.cpp, defeat.cpp,
  // vevodiv_hints.cpp, cheevos.cpp, comms_core_stations.cpp) --------------------------------------
  void UpdateHarassment();
  void UpdateTraffic();
  void CheckDefeatConditions();
  void VevodivHints(Entity station);
  void InitCheevos();
  void CheckCheevos();
  void CheckCheevoTreasure();
  void CheckCheevoJunk();
  void CheckCheevoNoGhosts();
  void CheckCheevoNoWormhole();
  void CheckCheevoHeros();
  void CheckCheevoGrandSlam();

  /// The eleven achievements, in the order of the summary.
  struct Cheevos {
    bool treasure = false;
    bool junk = false;
    bool relic = true;
    bool distancing = true;
    bool ourship = true;
    bool DMCA = true;
    bool noghosts = false;
    bool eyeondr = true;
    bool nowormhole = false;
    bool heros = false;
    bool grandslam = false;
  };
  /// "SUCCESS!!!" or "INCOMPLETE".
  std::string CheevoString(bool Cheevos::*key) const;


  // ---- globals: the key objects and lists of the map (lists keep their order) --------------------
  int Difficulty = 1;
  Entity Coreplanet;
  KeyObject<AdminFields> Admin_station;
  KeyObject<DefenceFields> Defence_station;
  KeyObject<WormholeFields> Wormhole_station;
  std::vector<Entity> Resupply_stations;
  /// NW, SW, SE, NE.
  std::vector<Entity> Patrol_stations;
  std::vector<Entity> Lookout_stations;
  std::vector<Entity> Drone_stations;
  std::vector<Entity> Drone_artifacts;
  KeyObject<DroneControlFields> Drone_control_station;
  KeyObject<PartsStationFields> Parts_station;
  /// The guard first, then the reinforcements.
  std::vector<RadadirShip> Kw_enemies;
  KeyObject<InvestigatorFields> Investigator;
  std::vector<Entity> Kw_stations;
  Entity Kw_mainStation;
  std::vector<Entity> Dizede_junk_stations;
  Entity Colony_area_station;
  std::vector<Entity> Colony_stations;
  /// The ship the crew staffs now.
  Entity Player;
  /// The "Propitious 1", the crew's own ship.
  Entity PP1;
  /// The player drone ship "DD007"; the empty handle until the crew first moves into it.
  Entity DroneShip;
  /// The CPU drone ship beside the Defence station; the empty handle until first made.
  Entity MockDroneShip;
  /// "DB-3", made when the drone nest falls.
  Entity Liquidation_station;
  Cheevos CHEEVOS;
  /// The civilian traffic between the stations.
  CivilianTraffic Traffic;

 private:
  /// Seconds before the Radadir attack once the other missions are done.
  static constexpr double kShortAttackCountdown = 120;

  // ---- the map (world.cpp, zeveze_videv.cpp) ------------------------------------------------------
  void placeCoreArea();
  void placeMissionStations();
  void placeResupplyStations();
  void placeCheckpoints();
  void placeLookouts();
  void placeWormholes();
  void placeWesternBelt();
  void placeNorthernNebula();
  void placeNebulaBonuses(Vec2 corner);
  void placeDroneArea();
  void placeFarSide();
  void placeColony();
  void placeWesternScatter();
  void installComms();
  void sendOpeningBriefing();
  Entity placeStation(const belt_map::Place& place);
  Entity placeAsteroid(const belt_map::AsteroidSpot& spot);
  /// The three docking services: repair, probe restock, energy sharing.
  static Entity withDockingServices(Entity station);
  Entity callsForHelp(Entity object);

  // ---- shared by the missions (zeveze_videv.cpp) ---------------------------------------------------
  /// A damage handler, comms function or reply that calls the member function with both handles.
  EntityPairCallback bound(void (ZevezeVidev::*f)(Entity, Entity));
  /// `from` hails the crewed ship with the text, which also goes to its log; nothing once `from`
  /// is gone.
  void incomingCall(Entity from, std::string_view text);
  void logOnPlayer(std::string_view text, std::string_view colour);
  /// Adds reputation points to the crewed ship's faction.
  void pay(double points);
  /// Takes them when the faction holds that many.
  void take(double points);
  /// The north-west corner of the sector that holds the object.
  static Vec2 sectorCorner(Entity object);
  /// "<- Back": the dialogue's own function again.
  void addBackReply(void (ZevezeVidev::*comms)(Entity, Entity));
  CrewedShipFields* crewedShipFields();
  /// Orders each attacker that exists, anew, at the crewed ship while it is within 2 U of it and
  /// at `target` otherwise; false when none exists any more.
  bool pressTheAttack(const std::vector<Entity>& attackers, Entity target);

  // ---- missions' own steps (setup.cpp, mission_spare_parts.cpp, comms_core_stations.cpp,
  // comms_others.cpp, mission_drone_nest.cpp, drone_stations.cpp, traffic.cpp) ------------------------
  void partsStationHit();
  void partsStationJumpDefence();
  void partsStationDestroyed(Vec2 last_position);
  /// The crew moves into `ship` (the drone ship or the Propitious 1) and `Player` follows; nothing
  /// once the crewed ship is gone.
  void moveCrewTo(Entity ship);
  /// The victory page of the admin station, with freshly computed achievements.
  void adminVictorySummary();
  void adminHints();
  void wormholeSparePartsOffer();
  void wormholeHandIn();
  void wormholeScannerPickup();
  void wormholeScannerFixed();
  void defenceDroneNestBriefing();
  void defenceDroneNestDone();
  void colonyVevodivQuestion(Entity comms_source, Entity comms_target);
  /// Some convoy ship that exists is within 5 U of the crewed ship.
  bool crewedShipTravelsWithConvoy() const;
  bool insideNestArea(Entity object) const;
  void scanBeacons();
  /// False when the walk ended at a nest station far from the crewed ship, which ends the step.
  bool proximityDefence();
  /// A new traffic ship from the rim, ordered to dock at a station.
  Entity spawnTrafficShip();

  /// The corner of the sector of the point (-108533, 31942), which the nest area is measured from.
  Vec2 nest_corner_;
  /// Where the scout waits for the crew: a sector corner at the south-eastern edge of the nebula.
  Vec2 rendezvous_;
};

}  // namespace tarnholm
