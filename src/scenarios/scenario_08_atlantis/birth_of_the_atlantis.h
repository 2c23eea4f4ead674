#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// A story mission for the one player ship Atlantis-1: ship trials at Shipyard-Gamma, a jump
/// carrier trip to a far nebula field and its artifact, which turns into a wormhole that throws the
/// ship behind the Radadir defence line; the escape, a raid on a Radadir transport for documents,
/// and the attack of the battle station Odin on the home area, which ends the game. The plot is a
/// chain of step routines; `mission_state` holds the one that the tick runs.
class BirthOfTheAtlantis : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_08_atlantis";
  static constexpr std::string_view kHeader = R"(-- Name: Birth of the Atlantis
-- Description: You are the first crew of a new and improved version of the Atlantis space explorer.
---
--- You must check out the ship's systems and complete your first mission.
---
--- This scenario is limited to one player ship: the Atlantis "Atlantis-1".
-- Type: Mission

)";

  /// One plot step; it gets the tick's delta.
  using Step = void (BirthOfTheAtlantis::*)(double delta);

  /// Where the jump carrier waits at home and at the defence line, and where the nebula field is.
  static constexpr Vec2 kHome{24000, 125000};
  static constexpr Vec2 kRadadirLine{10000, -210000};
  static constexpr Vec2 kNebulaField{310000, -71000};
  /// Where the artifact's wormhole throws the ship: behind the defence line.
  static constexpr Vec2 kWormholeExit{30036, -270545};

  /// The top level sets the carrier routine's state.
  explicit BirthOfTheAtlantis(Host& host);
  /// Builds the world in the order of its areas (world.cpp).
  void init() override;
  /// The defeat countdown, the defence line's watch, then the current step (plot.cpp).
  void update(double delta) override;

  // ---- phase 1: ship trials (trials.cpp) ------------------------------------------------------
  void phase1MessagePowerup(double delta);
  void phase1WaitForPowerup(double delta);
  void phase1WaitForSupplyPickup(double delta);
  void phase1ScanDummyShips(double delta);
  void phase1DestroyDummyShips(double delta);
  void phase1WaitForContact(double delta);
  // ---- phase 2: discovery (trials.cpp) --------------------------------------------------------
  void phase2WaitForJump(double delta);
  void phase2SeekArtifact(double delta);
  void phase2ReportArtifactReadings(double delta);
  void phase2WaitTillNearObject(double delta);
  void phase2WaitTillAwayFromObject(double delta);
  void phase2WaitTillWormholeWarpedPlayer(double delta);
  /// The artifact collapses into a wormhole and the ship's systems are damaged.
  void phase2SpawnWormhole();
  // ---- phase 3: escape (escape.cpp) -----------------------------------------------------------
  void phase3FindHoleInTheRadadirDefenseLine(double delta);
  void phase3EscapeTheRadadirDefenseLine(double delta);
  void phase3ReportBackToShipyard(double delta);
  void phase3AnalyzingData(double delta);
  // ---- phase 4: transport raid (escape.cpp) ---------------------------------------------------
  void phase4JumpBackToRadadirLine(double delta);
  void phase4DestroyTheTransport(double delta);
  void phase4JumpBackToShipyard(double delta);
  // ---- phase 5: documents and battle station (escape.cpp) -------------------------------------
  void phase5DockWithShipyard(double delta);
  void phase5Cracking1(double delta);
  void phase5Cracking2(double delta);
  void phase5Cracking3(double delta);
  void phase5Cracking4(double delta);
  void phase5CrackingDone(double delta);
  void phase5OdinAttack(double delta);
  /// Every defence ship turns on the player ship, once in the game.
  void putRadadirDefenseLineOnFullOffense();

  // ---- comms, carrier and static (comms.cpp) ----------------------------------------------------
  void shipyardGammaComms(Entity comms_source, Entity comms_target);
  void jc88Comms(Entity comms_source, Entity comms_target);
  void artifactReportComms();
  /// One step of a carrier trip; true in the tick in which a trip with the player ship is done.
  bool handleJumpCarrier(Entity jc, double source_x, double source_y, double dest_x, double dest_y,
                         std::string_view jumping_message);
  /// A garbled copy of the text, 18 bytes longer, under a header line. The text needs 4 bytes.
  std::string scrambleMessage(std::string_view message);

  // ---- the world ------------------------------------------------------------------------------
  Entity player;
  Entity shipyard_gamma;
  Entity supply_station_6;
  Entity transport_f1;
  Entity target_dummy_1;
  Entity target_dummy_2;
  Entity jc88;
  std::vector<Entity> b20_nebula_list;
  Entity nebula_reference;
  Entity b20_artifact;
  Entity b20_dummy_artifact_1;
  Entity b20_dummy_artifact_2;
  std::vector<Entity> radadir_defense_line;
  std::vector<Entity> radadir_defense_line_ships;
  bool radadir_defense_line_engaged = false;
  std::vector<Entity> radadir_forward_line;
  std::string target_sector;
  Entity radadir_transport;
  Entity supply_drop;
  Entity odin;

  /// The artifact's nebula and its four readings, 1 to 10 each.
  struct ArtifactReadings {
    Entity nebula;
    int beta_radiation = 0;
    int gravity_disruption = 0;
    int ionic_phase_shift = 0;
    int doppler_instability = 0;
  };
  ArtifactReadings b20_readings;
  /// What the plot keeps of the transport; it outlives the ship.
  struct TransportFields {
    Entity current_station;
    double x = 0.0;
    double y = 0.0;
    /// Nothing until the transport is destroyed, then the supply drop left at its wreck.
    std::optional<Entity> drop;
  };
  TransportFields transport;
  /// What Odin attacks.
  Entity odin_target;

  // ---- plot state -----------------------------------------------------------------------------
  Step mission_state = &BirthOfTheAtlantis::phase1MessagePowerup;
  double defeat_timeout = 2.0;
  double cracking_delay = 30.0;
  double phase3AnalyzingData_timeout = 60.0;
  std::string jumping_state;

 private:
  // ---- set-up (world.cpp) ---------------------------------------------------------------------
  void createPlayer();
  void createStartingArea();
  void createTestArea();
  void createJumpCarrier();
  void createNebulaField();
  void createDefenseLine();
  /// Takes a nebula of the far field out of the list, at random; where the object goes near it.
  Entity takeNebula();
  Vec2 nearNebula(Entity nebula);
  /// A guard and three escorts around `post`, appended to the defence line's ships.
  void guardPost(Entity post);
  /// A CPU ship of the faction and template, placed within 1000 of `centre` on each axis.
  Entity shipNear(std::string_view faction, std::string_view template_name, Vec2 centre);

  // ---- plot helpers (plot.cpp, escape.cpp) ------------------------------------------------------
  /// The sender hails the player ship with the text (logged; a hail while its comms are free).
  void hail(Entity sender, const std::string& text) const;
  /// The player's faction receives 5 reputation points.
  void reward() const;
  /// One decryption part (0 to 3): counts down while the comms are idle, then hails the result.
  void crackingStep(double delta, std::size_t part, Step next);
  /// Both tests count as not met while either object is gone.
  static bool closer(Entity a, Entity b, double range);
  static bool farther(Entity a, Entity b, double range);
  static bool closer(Entity a, Vec2 point, double range);
  static bool closer(Vec2 from, Entity b, double range);

  // ---- report dialogue (comms.cpp) --------------------------------------------------------------
  /// The question about reading `index` (0 beta, 1 ionic, 2 gravity, 3 doppler).
  void askReading(std::size_t index);
  void judgeReadings();
  std::array<int, 4> reported_{};

  /// "Hold on tight, heading for sector %s." with the reference nebula's sector, built once.
  std::string departure_to_nebula_;
};

}  // namespace tarnholm
