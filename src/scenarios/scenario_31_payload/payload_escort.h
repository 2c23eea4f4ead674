#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/components/enums.h"
#include "libs/mission_kit/civilian_traffic.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// A tug of war over a neutral payload ship halfway between the Diver Uvud and the Radadir
/// station: it flies towards the Radadir station while only Diver Uvud ships are near it and the
/// player ship, close by, has scanned it, and towards the Diver Uvud station while only Radadir
/// ships are near. Waves of both sides keep contesting it. Docking at the Radadir station wins the
/// game for the Diver Uvud; docking at the Diver Uvud station, the loss of the player ship, the
/// payload or a faction station, or the end of the time limit wins it for the Radadir.
class PayloadEscort : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_31_payload";
  static constexpr std::string_view kHeader = R"(-- Name: Deza Daz Ururaru
-- Description: Deliver the payload of flowers to the opposing station in order to end the war
---
--- Duration: As little as 30 mins on default settings
--- Player ships: 1
-- Type: Replayable Mission
-- Setting[WaveRandomNess]: Random variation in wave timing. Default is 0.25
-- WaveRandomNess[0]: Random variation in wave timing.
-- WaveRandomNess[0.1]: Random variation in wave timing.
-- WaveRandomNess[0.25|Default]: Random variation in wave timing. (Default)
-- WaveRandomNess[0.5]: Random variation in wave timing.
-- Setting[WaveTimer]: Display a wave timer in the Science/Ops console. Default is Disabled
-- WaveTimer[Disabled|Default]: No visible wave timer (Default)
-- WaveTimer[Enabled]: Display a wave timer in the Science/Ops console
-- Setting[Resistance]: Resistance level. Default is Normal
-- Resistance[Easy]: Easy
-- Resistance[Normal|Default]: Normal (Default)
-- Resistance[Hard]: Hard
-- Resistance[Nightmare]: Nightmare
-- Setting[TimeLimit]: Time limit before Radadir victory. Default is 0 (no time limit)
-- TimeLimit[0|Default]: No time limit (Default)
-- TimeLimit[15]: 15 mins
-- TimeLimit[30]: 30 mins
-- TimeLimit[60]: 1 hour
-- TimeLimit[90]: 1.5 hours
-- TimeLimit[120]: 2 hours
-- TimeLimit[180]: 3 hours
-- Setting[FieldSize]: Distance between factions stations. Affects difficulty and time. Default is Medium
-- FieldSize[50000]: Tiny field size
-- FieldSize[75000]: Small field size
-- FieldSize[100000|Default]: Medium field size (Default)
-- FieldSize[150000]: Large field size
-- FieldSize[200000]: Extra Large

)";

  /// What the "Resistance" setting sets.
  struct ResistanceLevel {
    std::string_view name;
    /// Seconds from one wave to the next, and the first countdown.
    double waveInterval;
    /// The ships per side that a wave grows to.
    int maxWaveSize;
    /// Sets of five weapon pickups.
    int pickupArtifacts;
    int minesToSpawn;
    /// Least seconds to the next wave after the Diver Uvud take the payload.
    double turnoverWaveDelay;
    /// Most seconds to the next wave while nobody holds the payload and no Radadir wave ship lives.
    double idleWaveDelay;
  };

  /// The script fields of `PayloadShip`.
  struct PayloadFields {
    /// The faction station it heads for; none while it stands still.
    std::optional<Entity> target;
    /// A scan by the player ship, made close by with only Diver Uvud ships near, was accepted.
    bool scanACKd = false;
    /// The points still to fly through, the next first.
    std::vector<Vec2> Waypoints;
    /// The side whose hold moves the payload now: "Diver Uvud", "Radadir" or none.
    std::optional<std::string> controlledBy;
    /// `controlledBy` as it stood at the wave countdown of the tick before.
    std::optional<std::string> LastControlledBy;
  };

  /// The script fields of a wave ship.
  struct WaveShipFields {
    /// The ship it was set to attack after taking damage.
    Entity aggroTarget;
    /// Scenario time of that setting.
    std::optional<double> lastAggroSwitch;
  };

  /// The weapon pickups still in play, in the order made, and the one the gossip names next.
  struct PickupState {
    std::vector<Entity> artifacts;
    int hintIndex = 1;
  };

  /// One side's wave ship nearest the payload.
  struct ClosestShip {
    std::optional<Entity> ship;
    double distance = std::numeric_limits<double>::infinity();
  };
  struct ClosestEnemiesState {
    ClosestShip Radadir;
    ClosestShip DiverUvud;
    double Interval = 5.0;
    /// Seconds to the next refresh.
    double Timer = 5.0;
  };

  /// Who holds the payload: 1 the first faction alone, -1 the second alone, 0 neither or both;
  /// with the ships of each that were near.
  struct Control {
    int result = 0;
    int count1 = 0;
    int count2 = 0;
  };

  /// The factions kept out of the war, neutral to both sides; the civilian traffic flies under them.
  static constexpr std::array<std::string_view, 8> kNeutralFactions{"Independent", "Devudored", "Dizede", "Ghosts",
                                                                    "Vedodoza",    "TSN",       "USN",    "CUF"};
  /// The rows of "Resistance", Easy to Nightmare.
  static const ResistanceLevel kResistanceLevels[4];

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame and map (payload_escort.cpp, map.cpp) ---------------------------------------------
  void SetResistance();
  void SetFactionAggro();
  /// Destroys the asteroids and mines within `radius` but a random `maxRoids` and `maxMines`.
  void ClearHazardsNear(double centerX, double centerY, double radius, int maxRoids = 0, int maxMines = 0);
  /// Thins the hazards in circles every `stepSize` along the line from `start` to `finish`.
  void ThinPath(Entity start, Entity finish, double stepSize = 10000, int maxAsteroids = 6, int maxMines = 1);
  /// A new rearm station that sells `weaponType` for `price` reputation points.
  Entity StationFactory(std::string_view weaponType, int price);
  void InitTraffic();
  void UpdateTraffic();
  void SpawnWeaponPickups();
  void RemovePickupArtifact(Entity artifact);
  /// A point `irandom(mindist, maxdist)` from (x, y) at the bearing `irandom(anglemin, anglemax)`
  /// (degrees, 0 east); a negative distance lies on the opposite bearing.
  Vec2 RandPositionInRadius(double x, double y, int maxdist, int mindist, int anglemin, int anglemax);
  /// The bearing in degrees, -180 to 180, from the first point to the second.
  static double CalculateAngle(double x1, double y1, double x2, double y2);
  /// Moves `object` to `num` points drawn with `RandPositionInRadius` in turn.
  void SpawnObjects(Entity object, int num, double x, double y, int maxdist, int mindist = 0);

  // ---- waves and ship orders (waves.cpp) -------------------------------------------------------
  /// `faction` is "Radadir", "Diver Uvud" or "Both".
  void SpawnWave(std::string_view faction = "Both");
  void HandleNPCWaves(double delta);
  void HandleNPCs(double delta);
  void UpdateClosestEnemies(double delta);
  void IssueOrders(const std::vector<Entity>& shipList, const std::vector<Entity>& oppShipList,
                   std::optional<Entity> closestEnemy);
  void OrdersAggro(Entity ship, std::optional<Entity> closestEnemy, const std::vector<Entity>& oppShipList);
  void OrdersCloseToPayload(Entity ship, std::optional<Entity> closestEnemy, const std::vector<Entity>& oppShipList);
  void OrdersContestedPayload(Entity ship, std::optional<Entity> closestEnemy, const std::vector<Entity>& oppShipList);
  void OrdersNotInControl(Entity ship, std::optional<Entity> closestEnemy, const std::vector<Entity>& oppShipList);
  /// Gives `ship` the attack or formation `order` on `target` unless it has it; a running attack
  /// on another target stays. False when the ship or the target is missing or gone.
  bool SafeOrder(Entity ship, std::optional<Entity> target, AiOrder order);
  bool SafeAttackRandom(Entity ship, const std::vector<Entity>& shipList);
  void OnDamaged(Entity self, Entity instigator);
  void CleanShipLists();

  // ---- payload control, comms and the end (payload_control.cpp) --------------------------------
  Control CheckPayloadControl(Entity target, std::string_view faction1, std::string_view faction2);
  void DeterminePayloadTarget();
  std::vector<Vec2> GeneratePayloadPath(Entity target);
  void HandlePayloadMovement();
  void CheckWinCondition();
  void UpdateGMButtons(double delta);
  void PayloadCommsHandler(Entity comms_source, Entity comms_target);
  /// Makes `target`'s comms sell `weaponType` for `price`; returns the station.
  Entity CommsFactory(Entity target, std::string_view weaponType, int price);

  /// Seconds; 0 for none.
  double TimeLimit = 0.0;
  /// Map units between the two faction stations.
  double FieldSize = 0.0;
  ResistanceLevel Resistance{};
  Entity FactionStation;
  Entity RadadirStation;
  double MidX = 0.0;
  double MidY = 0.0;
  static constexpr double PayloadDistanceThreshold = 2000.0;
  Entity PayloadShip;
  PayloadFields payload;
  Entity HVLIStation;
  Entity HomingStation;
  Entity EMPStation;
  Entity MineStation;
  Entity NukeStation;
  PickupState Pickups;
  /// Civilian traffic by stage, among the five rearm stations.
  CivilianTraffic Traffic;
  int WaveSize = 1;
  double WaveTimer = 0.0;
  std::vector<Entity> RadadirShips;
  std::vector<Entity> HumanShips;
  ClosestEnemiesState ClosestEnemies;
  double GMWaveTimerUpdate = 1.0;
  Entity Player;

 private:
  void createPlayerShip();
  void sendBriefing();
  /// Once a victory is declared the later ticks do nothing.
  void endGame(std::string_view winner);
  /// Whether `ship`'s current order is `order`.
  static bool hasOrder(Entity ship, AiOrder order);

  bool game_over_ = false;
};

}  // namespace tarnholm
