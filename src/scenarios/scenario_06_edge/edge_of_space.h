#pragma once

#include <array>
#include <string_view>

#include "api/entity.h"
#include "core/math_types.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// The mission state of the edge-of-space mission, a script field on Central Command, so that the
/// station's dialogue reads it from the hailed station: 1 to 11; absent on a station without it.
struct EdgeMissionField {
  int mission_state = 0;
};

/// A story mission for one player ship: the technician cruiser Apollo inspects a damaged telescope
/// on the Radadir border, carries its data to a science station and is drawn into a war that ends
/// beyond a wormhole. The plot is a numbered state held on Central Command, whose own dialogue
/// repeats the current orders and sells supplies. Lost when the Apollo, Central Command, the
/// telescope or the science station is gone, or when K-Endline falls before the war; won when
/// the fourteen Radadir ships of the final battle are destroyed.
class EdgeOfSpace : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_06_edge";
  static constexpr std::string_view kHeader = R"(-- Name: The Edge-of-Space
-- Description: You command the Technician Cruiser Apollo, a repair ship stationed on the border of dangerous space.
---
--- The Diver Uvud keep a fragile cease-fire with the neighbouring Radadir, so the Apollo carries only minimal weapons.
---
--- Your crew is tasked with finding the cause of the damage on one of our deep-space telescopes.
---
--- This scenario is limited to one player ship: the Atlantis Apollo.
-- Type: Mission
-- Author: The Tarnholm mission writers

)";

  /// Places that the plot and the orders name: the scope, K-Endline, the escorts' home posts and
  /// the reference nebula at the entrance of the super-nebula.
  static constexpr Vec2 kScopePosition{60500, 42100};
  static constexpr Vec2 kEndlinePosition{79200, 38800};
  static constexpr std::array<Vec2, 3> kEscortPosts{{{31875, 38653}, {37493, 37185}, {35519, 42854}}};
  static constexpr Vec2 kReferenceNebulaPosition{105264, -8633};

  using Scenario::Scenario;
  /// Builds the world in the order of the briefing's story and opens state 1 (edge_of_space.cpp).
  void init() override;
  /// The defeat tests, then the state blocks in ascending order, each reading the state as it
  /// then stands, so that one tick may pass several states (plot.cpp).
  void update(double delta) override;

  // ---- the mission state (plot.cpp) -----------------------------------------------------------
  /// The state held on Central Command; 0 once the station is gone.
  int missionState() const;
  void setMissionState(int state);

  // ---- Central Command's dialogue (central_command.cpp) ---------------------------------------
  /// The comms function of Central Command: the orders of the current state to an undocked
  /// friend, else the station's services; refuses enemies.
  void commsCentralCommandStation(Entity ship, Entity station);
  /// One missile restock that the docked pages offer.
  struct Restock;

  // ---- the world: globals that the plot and the dialogue name ---------------------------------
  Entity Player;
  Entity Technical_Officer;
  Entity Nirvana;
  Entity EOS_Station;
  Entity Midspace_Station;
  Entity Central_Command;
  Entity Radadir_Eline;
  Entity Radadir_Mline;
  Entity Science_Corvane;
  Entity Human_m1;
  Entity Human_m2;
  Entity Human_m3;
  /// The Endline guard.
  Entity radadir_e1;
  Entity radadir_e2;
  Entity radadir_e3;
  Entity radadir_e4;
  /// The Corvane strike group.
  Entity radadir_g1;
  Entity radadir_g2;
  Entity radadir_g3;
  /// The Midline guard.
  Entity radadir_m1;
  Entity radadir_m2;
  Entity radadir_m3;
  Entity radadir_m4;
  /// The fifth nebula of the super-nebula; the state-10 orders name its sector.
  Entity reference_nebula;
  Entity Radadir_hole;
  /// `k01` to `k14`: the Radadir ships of the final battle, none until it is spawned.
  std::array<Entity, 14> k;

  // ---- plot flags and timer (0 at the end of set-up; each flag is set once) -------------------
  bool radadir_warning = false;
  bool command_warning = false;
  bool radadir_threat = false;
  bool inspection_init = false;
  bool inspection_complete = false;
  bool tech_databanks = false;
  bool tech_stranded = false;
  /// Seconds; grows on every tick and restarts when the inspection begins.
  double inspection_progress = 0.0;

 private:
  // ---- set-up (edge_of_space.cpp) -------------------------------------------------------------
  void createPlayerCruiser();
  void createFarObjects();
  void createStations();
  void createEscorts();
  void createNebulae();
  void createAsteroidBands();
  void createRadadirShips();
  void createSuperNebula();
  void sendBriefing();

  // ---- the plot's blocks (plot.cpp) -----------------------------------------------------------
  void stateTravelToScope();
  void stateInspection();
  void stateTravelToCorvane();
  void stateDefendCorvane();
  void stateDockAtCorvane();
  void stateDefendScope();
  void stateAttackEndline();
  void stateClearMidline();
  void stateRefit();
  void stateFindWormhole();
  void stateFinalBattle();
  /// K-Endline gone before the war: the war message once, and the Radadir victory every time.
  void warTest();
  /// With K-Endline gone: on to the refit when the Midline guard is gone too, else to state 8.
  void afterEndline();
  void refitForWartime();
  void spawnFinalBattle();
  /// HM1, HM2 and HM3.
  std::array<Entity, 3> escorts() const;
  /// The escorts go back to defending their home posts.
  void escortsHome();
  /// Central Command, K-Endline ... hails the Apollo with the text looked up under `context`.
  void send(Entity sender, std::string_view context, std::string_view text);
  bool war_message_sent_ = false;

  // ---- Central Command's pages (central_command.cpp) ------------------------------------------
  void friendlyPage(Entity ship, Entity station);
  void neutralPage(Entity ship, Entity station);
  /// The orders of `state` (1 to 10) as a page; false for any other state.
  bool ordersPage(int state);
  using WaypointAction = void (EdgeOfSpace::*)(Entity ship, Entity station, int waypoint);
  /// The waypoint menu behind the supply drop and the backup; `action` runs for the chosen one.
  void waypointMenu(Entity ship, std::string_view prompt, WaypointAction action);
  void sendSupplyDrop(Entity ship, Entity station, int waypoint);
  void sendBackup(Entity ship, Entity station, int waypoint);
  void restock(Entity ship, Entity station, const Restock& offer);
  /// "Back": the standard station dialogue's main menu.
  void addBackReply();
};

}  // namespace tarnholm
