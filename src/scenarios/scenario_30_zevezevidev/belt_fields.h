#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class ZevezeVidev;

/// A key object of the map: its handle together with the script fields that the missions keep on
/// it. The fields live with the scenario, so that they can still be read once the object is gone
/// (the defeat conditions and the convoy count read them then). GCC finds the two ways from a
/// const one to an `Entity` alike: take the handle with `static_cast<const Entity&>` there.
template <class Fields>
struct KeyObject : Entity, Fields {
  /// Takes another handle; the fields stay.
  KeyObject& operator=(const Entity& entity) {
    Entity::operator=(entity);
    return *this;
  }
};

// ---- mission states: unset until the mission starts -------------------------------------------

enum class LostShipState { Unset, Lost, AlmostFound, Found, Done };
enum class PatrolState { Unset, Patrolling, PatrolAttack, DroneConvoy, Done };
enum class DroneNestState { Unset, PreStart, JoinConvoy, Arrived, Done };
enum class SparePartsState { Unset, GetParts, ReturnParts, Done };
enum class RepairState { Unset, WaitForAttack, Attack, Damaged, Rma, Fixed, Done };
enum class ScoutState { FlyToNebula, Waiting, Done };

// ---- records of the lists that are read after their ships are gone -----------------------------

/// A ship of a drone convoy: its destination and its marks, which count also once it is gone.
struct ConvoyShip {
  Entity ship;
  double dx = 0.0;
  double dy = 0.0;
  /// Turned on the crewed ship.
  bool goneAggro = false;
  /// Counted in `convites_arrived`.
  bool arrived = false;
};

/// A ship of the Radadir guard or its reinforcements.
struct RadadirShip {
  Entity ship;
  /// Turned on the crewed ship when the treaty was broken.
  bool goneAggro = false;
};

/// A nebula bonus: a hidden artifact whose reveal action runs once the crewed ship has scanned it.
struct NebulaBonus {
  Entity artifact;
  void (ZevezeVidev::*onFullScan)(Entity bonus) = nullptr;
  bool revealed = false;
  /// Picked up.
  bool wasFound = false;
};

struct NebulaBonuses {
  NebulaBonus nuke;
  NebulaBonus repair;
  NebulaBonus rep;
  NebulaBonus surprise_attack;
};

/// The insult flags of the Wormhole station: false each time the page that offers the insult is
/// built, true when the crew chooses it; absent while its page was never shown.
struct Insults {
  std::optional<bool> tips;
  std::optional<bool> errands;
  std::optional<bool> shoveit;
  std::optional<bool> kissmyfeet;
};

// ---- fields of the key objects -----------------------------------------------------------------

struct ScoutFields {
  ScoutState state = ScoutState::FlyToNebula;
};

/// The lost-ship mission and the final page.
struct AdminFields {
  LostShipState mission_state = LostShipState::Unset;
  /// "VS1", the decoy research ship in the nebula.
  Entity lost_ship;
  double lost_location_x = 0.0;
  double lost_location_y = 0.0;
  NebulaBonuses nebula_bonuses;
  /// The position recorded at the start of the lost-ship mission.
  double x = 0.0;
  double y = 0.0;
  KeyObject<ScoutFields> assist_ship;
  /// "SV1", Dr. Vevodiv's ship; the empty handle until found.
  Entity found_ship;
  /// The colony station where Dr. Vevodiv lives.
  Entity vevodiv_station;
  /// Dr. Vevodiv put in the requisition for a Graviton Lens.
  bool req_lens = false;
};

/// The patrol and drone-nest missions, the convoys, the harassers and the Ghosts defenders.
struct DefenceFields {
  PatrolState mission_state = PatrolState::Unset;
  DroneNestState tier2_mission_state = DroneNestState::Unset;
  /// 1 to 4: the checkpoint to dock at next.
  int patrol_index = 0;
  std::string next_station;
  /// The fourth checkpoint has been reached.
  bool patrol_second_round = false;
  std::vector<Entity> patrol_enemies;
  std::vector<ConvoyShip> convoy_enemies;
  int convites_arrived = 0;
  /// The time when the drone-nest mission started.
  double convoy_timer = 0.0;
  bool cover_blown = false;
  bool drones_think_were_friendly = false;
  bool all_beacons_scanned = false;
  std::vector<Entity> harass_enemies;
  /// The time when the last harassment group was found wiped out; unset while one lives.
  std::optional<double> harass_timer;
  std::vector<Entity> ghost_defenders;
  /// The congratulation on the drone nest has been shown.
  bool tier2_final_comms = false;
};

/// The spare-parts and repair missions.
struct WormholeFields {
  SparePartsState mission_state = SparePartsState::Unset;
  RepairState tier2_mission_state = RepairState::Unset;
  /// Seconds until the Radadir attack; unset until the repair mission starts.
  std::optional<double> tier2_attack_countdown;
  std::vector<Entity> repair_enemies;
  /// The admin station has made its final hail.
  bool victory_comms = false;
  Insults insults;
};

struct PartsStationFields {
  /// The Wormhole station has warned the crew not to shoot.
  bool warned = false;
};

struct InvestigatorFields {
  /// The Investigator has given its parting warning.
  bool warned = false;
};

struct DroneControlFields {
  /// The position recorded at set-up, where "DB-3" takes its place.
  double x = 0.0;
  double y = 0.0;
};

// ---- script fields stored on entities ------------------------------------------------------------

/// On a player ship.
struct CrewedShipFields {
  /// The convoy warning has been sent to this ship.
  bool aggro_message = false;
  /// This ship picked up the spare parts.
  bool hasSpareParts = false;
};

/// On an object that calls for help when it takes damage: the scenario times of its last call
/// and of its last damage line.
struct CallForHelpFields {
  std::optional<double> lastAttackedComms;
  std::optional<double> lastAttackedLog;
};

/// On a nest station.
struct NestStationFields {
  /// Defender groups that a player hit may still call out.
  int spawns_left = 0;
  /// The proximity defence has fired.
  bool prox_spawned = false;
};

/// On a security beacon: the crewed ship is within reach of a scan.
struct BeaconFields {
  bool close_latch = false;
};

/// On a colony station.
struct ColonyStationFields {
  std::optional<std::string> vevodiv_hint;
};

}  // namespace tarnholm
