#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/utils.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// A Christmas patrol of one player ship among thirty-one stations on both banks of a river that
/// wears down ship systems everywhere but on its six bridges. The story runs as chains of steps
/// in four slots: an opening ambush, visits to the past, the present and the future, and the
/// return home, where docking at Somerset wins. Losing Somerset, or those the crew must protect
/// on the visits, loses.
class WhatThePellory : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_62_whatThePellory";
  static constexpr std::string_view kHeader = R"(-- Name: What the Pellory
-- Description: Patrol around the London area during Christmas. Bah! Humbug! Only one player ship.
---
--- Version 2
-- Type: Mission
-- Setting[Enemies]: Configures the amount of enemies spawned in the scenario.
-- Enemies[Easy]: Easy goals and/or enemies. Good for solo players, short handed crews or less experienced crews.
-- Enemies[Normal|Default]: Normal goals and/or enemies. Good for a normal crew.
-- Enemies[Hard]: Hard goals and/or enemies. Good for experienced crews looking for a challenge.
)";

  /// A story step, called with the tick's seconds (which no step reads).
  using Step = void (WhatThePellory::*)(double delta);
  /// A plot slot: the step it holds, or none, and the name of the step last installed there,
  /// which the diagnostic page shows.
  struct PlotSlot {
    Step step = nullptr;
    std::string name;
  };
  /// Script field of the future's ring nebulae and orbiting stations: where on their circle they
  /// stand, in degrees.
  struct CircleAngle {
    double angle = 0.0;
  };

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame and GM buttons (what_the_pellory.cpp) ---------------------------------------------
  void setSettings();
  void mainGMButtons();

  // ---- the world (world.cpp, river.cpp) --------------------------------------------------------
  void createStations();
  void createRiver();
  void createNebulae();
  void createRandomAlongArc(const ObjectFactory& object_type, double amount, double x, double y, double distance,
                            double startArc, double endArcClockwise, double randomize = 0);
  void createPlayer();
  /// The river check: one system of `player` worn by 1% on each tick it spends in the river off
  /// the bridges.
  void zoneChecks(double delta);

  // ---- station comms (station_comms.cpp, area_lore.cpp) ---------------------------------------
  // The pages test and serve `player`, the mission's one ship; only the waypoints offered come
  // from the hailing ship.
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  bool isAllowedTo(Entity comms_target, std::optional<std::string_view> state) const;
  int getWeaponCost(Entity comms_target, std::string_view weapon) const;
  int getServiceCost(Entity comms_target, std::string_view service) const;
  std::string getFriendStatus(Entity comms_target) const;
  void commsOrders();
  void commsPointsOfInterest();
  void commsReadings();
  void commsDiagnostic();
  void commsSupplyDrop(Entity comms_source);
  void commsReinforcements(Entity comms_source);
  void addBackReply();

  // ---- the opening (opening.cpp) ---------------------------------------------------------------
  void missionMessage(double delta);
  void camdenSensorReading(double delta);
  void arriveA2(double delta);
  void scanMarleyArtifact(double delta);
  void explosionDelay(double delta);
  void marleyMob(double delta);
  void destroyMarleyMob(double delta);

  // ---- the past (past.cpp) ---------------------------------------------------------------------
  void startChristmasPast(double delta);
  void arriveNearMillbank(double delta);
  void hopArt(double delta);
  void pastArtScan(double delta);
  void podToFez(double delta);
  void fezEffect(double delta);
  void fez2Effect(double delta);
  void fez3Effect(double delta);
  void fezWelcomeMessage(double delta);
  void fezFleet(double delta);
  void destroyFezFleet(double delta);
  void belleNemesis(double delta);
  void destroyBelleFleet(double delta);

  // ---- the present (present.cpp, present_attacks.cpp) ------------------------------------------
  void startChristmasPresent(double delta);
  void arriveNearBedlam(double delta);
  void destroyCratchitFleet(double delta);
  void timIll(double delta);
  void timHeal(double delta);
  void returnTim(double delta);
  void endChristmasPast(double delta);
  void turkeyNemesis(double delta);
  void presentHunters(double delta);
  void presentOutrage(double delta);
  void presentIntent(double delta);

  // ---- the future (future.cpp) -----------------------------------------------------------------
  void startChristmasFuture(double delta);
  void futureEffect1(double delta);
  void futureEffect2(double delta);
  void futureEffect3(double delta);
  void futureEffect4(double delta);
  void futureCheck(double delta);
  void cleanFuture(double delta);
  void moveNebula(double delta);
  void orbitStations(double delta);
  void spawnGraveyard();
  void spawnCemetery();
  void spawnNecropolis();

  // ---- the return (homecoming.cpp) -------------------------------------------------------------
  void returnMsg1(double delta);
  /// The greetings of the way home, one a step: the row `return_next` of the greetings.
  void returnMsg(double delta);
  void finalDock(double delta);

  // ---- module state ----------------------------------------------------------------------------
  std::string scenario_version;
  std::string th_version;
  bool diagnostic = false;
  double difficulty = 1.0;
  std::string stationFaction;
  /// The thirty-one stations in the order made.
  std::vector<Entity> station_list;
  Entity stationSomerset;
  Entity stationCamden;
  Entity stationMillbank;
  Entity stationBedlam;
  Entity stationCity;
  Entity riverZone;
  Entity waterLooZone;
  Entity blackFriarZone;
  Entity southwarkZone;
  Entity londonZone;
  Entity westMinsterZone;
  Entity vauxHallZone;
  Entity player;
  std::optional<std::string> riverZoneWarningMessage;

  PlotSlot plot1;
  PlotSlot plot2;
  PlotSlot plot3;
  Step plotZ = nullptr;
  std::string wfv;
  double plot1_time = 0.0;
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string GMChristmasPast;
  std::string GMChristmasPresent;
  std::string GMChristmasFuture;

  // The opening.
  Entity marley_artifact;
  std::vector<Entity> marley_mob;

  // The past.
  double smx = 0.0;
  double smy = 0.0;
  Entity pastArt;
  double fezx = 0.0;
  double fezy = 0.0;
  std::vector<Entity> fez_nebulae;
  Entity stationFezziwig;
  std::vector<Entity> fezList;
  std::vector<Entity> belleList;
  Entity friendBelle;
  double startAngle = 0.0;
  double belleAngle = 0.0;
  double hop_time = 0.0;
  double pod_to_fez_time = 0.0;
  double fez_2_timer = 0.0;
  double fez_3_time = 0.0;
  double fez_welcome_time = 0.0;
  double fez_fleet_time = 0.0;
  double belle_nemesis_time = 0.0;

  // The present.
  std::vector<Entity> cratchitList;
  Entity friendTurkeySurprise;
  std::vector<Entity> turkeyList;
  bool timAboard = false;
  double tim_life_time = 0.0;
  double tim_half_life_time = 0.0;
  std::optional<std::string> halfMsg;
  std::optional<std::string> shieldsOnMsg;
  double turkey_nemesis_time = 0.0;
  double present_hunters_time = 0.0;
  double present_outrage_time = 0.0;
  double present_intent_time = 0.0;
  double tim_heal_time = 0.0;

  // The future.
  double futx = 0.0;
  double futy = 0.0;
  /// The nine nebulae of the grid, the centre first.
  std::vector<Entity> future_grid;
  std::vector<Entity> movingNebula;
  Entity stationGraveyard;
  Entity stationCemetery;
  Entity stationNecropolis;
  std::vector<Entity> graveyardList;
  std::vector<Entity> cemeteryList;
  std::vector<Entity> necropolisList;
  bool graveyardSpawned = false;
  bool cemeterySpawned = false;
  bool necropolisSpawned = false;
  bool graveyardDocked = false;
  bool cemeteryDocked = false;
  bool necropolisDocked = false;
  double ghostly_hint_time = 0.0;
  bool ghostly_hint_sent = false;
  double future_effect_1_time = 0.0;
  double future_effect_2_time = 0.0;
  double future_effect_3_time = 0.0;
  double future_effect_4_time = 0.0;

  // The return.
  double return_message_time = 0.0;
  /// The greeting that `returnMsg` waits to send.
  std::size_t return_next = 0;

 private:
  // ---- story helpers (story.cpp) ----
  /// Puts `step` in `slot` under `name`.
  static void install(PlotSlot& slot, Step step, std::string_view name);
  /// Whether the scenario time has passed `deadline`.
  bool passed(double deadline) const;
  /// An entry in the player ship's log.
  void storyLog(std::string_view colour, const std::string& text) const;
  /// Plays the clip of that file name from the mission's folder.
  void playClip(std::string_view file);
  /// Shows the main-screen message (with the ship's call sign for %s) and declares `winner`.
  void declare(std::string_view text, std::string_view winner);
  /// Where the player ship is; the origin once it is gone.
  Vec2 playerAt() const;
  /// A computer ship of that template, faction and call sign at `at`.
  Entity enemyAt(std::string_view template_name, std::string_view faction, std::string_view call_sign, Vec2 at);
  /// The sector of the point near Camden where the opening's readings lie.
  std::string readingsSector() const;
};

}  // namespace tarnholm
