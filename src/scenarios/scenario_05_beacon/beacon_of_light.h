#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// Script fields of the player ship in the Beacon of Light series: its nuke and EMP capacities
/// from before they were taken away. `old_nuke_max` is cleared once they are given back.
struct BeaconShipFields {
  std::optional<int> old_nuke_max;
  int old_emp_max = 0;
};

/// A one-ship mission chain at the far outpost Orion-5: rescue the diplomat of the lost transport
/// RT-4, fetch two criminals from Refugee-X and survive the ambush on the way back, capture the
/// Dizede freighter hidden in a convoy, then assault the Dizede base Omega. Won whenever Omega
/// falls; lost with the player ship, Research-1 or Orion-5, or with the freighter once it was found.
class BeaconOfLight : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_05_beacon";
  static constexpr std::string_view kHeader = R"(-- Name: Beacon of Light series
-- Description: The Beacon of Light scenario, built on a tutorial mission.
---
--- Near the far outpost of Orion-5, Dizede attacks are increasing. A diplomat went missing, and your first mission is to recover him.
---
--- This scenario is limited to one player ship: the Atlantis Vorrin. Estimated duration: 1 hour
-- Type: Mission

)";

  /// A link of the mission chain, called on every tick with `delta`.
  using MissionStep = void (BeaconOfLight::*)(double delta);

  using Scenario::Scenario;
  /// The world, the opening briefing and the first link (beacon_of_light.cpp).
  void init() override;
  /// The defeats, then the victory, then the current link.
  void update(double delta) override;

  // ---- the chain, in the order it runs (missions.cpp, beacon_of_light.cpp) ----------------------
  void missionStartState(double delta);
  void missionRT4UnderAttack(double delta);
  void missionRT4EscapeDropped(double delta);
  void missionRT4Died(double delta);
  void missionRT4PickedUp(double delta);
  void missionRetrieveCriminals(double delta);
  void missionWaitForAmbush(double delta);
  void missionAmbushed(double delta);
  void missionGotoTransport(double delta);
  void missionIdentifyTransport(double delta);
  void missionStopTransport(double delta);
  void missionTransportWaitForRecovery(double delta);
  void missionTransportDone(double delta);

  /// Creates `number` objects with `object_type`, each at a random point of the segment from
  /// (x1, y1) to (x2, y2), moved up to `random_amount` in a random direction.
  void placeRandom(Entity (Environment::*object_type)(), int number, double x1, double y1, double x2, double y2,
                   double random_amount);

  // ---- the mission's state --------------------------------------------------------------------
  Entity player;
  /// The current link; null after the last.
  MissionStep mission_state = nullptr;
  /// Seconds since the life pod was dropped, counted while it exists.
  double transport_RT4_drop_time = 0.0;
  /// Whether the diplomat was retrieved alive.
  bool jjj_alive = false;
  /// The five Independent freighters of the convoy.
  std::vector<Entity> transports;
  /// Seconds to the next Dizede wave while the recovery team is on its way.
  double mission_timer = 0.0;
  /// The size of the next wave: none before the first, then 1, 2, 3 ...
  std::optional<int> wait_enemy_count;

  // ---- the objects the chain refers to ------------------------------------------------------
  Entity research_station;  ///< Research-1
  Entity orion_station;     ///< Orion-5
  Entity omega_station;     ///< Omega, the Dizede base
  Entity refugee_station;   ///< Refugee-X
  Entity transport_RT4;
  std::array<Entity, 2> rt4_guards;
  Entity life_pod;
  /// The Starhammer II and the two Nirvana R5 of the ambush, the Starhammer first.
  std::array<Entity, 3> ambush_ships;
  Entity dizede_transport;
  Entity recovery_team;

 private:
  // ---- set-up (beacon_of_light.cpp) ------------------------------------------------------------
  void createStations();
  void createTerrain();
  void createOmegaDefence();
  void createLostTransport();

  // ---- the chain's effects (missions.cpp) ------------------------------------------------------
  /// The sender hails the player ship with the text looked up under "incCall".
  void send(Entity sender, std::string_view text);
  void dropLifePod();
  void createAmbush();
  void sendConvoy();
  void captureTransport();
  void spawnWave();
  void reinforceOmega();
  /// The freighter is lost: the failure text once, the Dizede victory on every call.
  void transportLost();
  bool transport_lost_reported_ = false;
};

}  // namespace tarnholm
