#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/control_codes/control_codes.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/utils.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_51_deliverAmbassador/fields.h"
#include "scenarios/scenario_51_deliverAmbassador/tables.h"

namespace tarnholm {

/// One crew flies a transport freighter that carries Ambassador Gremus from Balindor Prime, which
/// is in revolt, to a meeting at Ningling station and on to the negotiations on Goltin 7. Radadir
/// ships strike along the route, and the ambassador needs artifact research done on the way.
class DeliverAmbassador : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_51_deliverAmbassador";
  static constexpr std::string_view kHeader = R"(-- Name: Deliver Ambassador Gremus
-- Description: Unrest simmers on Goltin 7. Carry Ambassador Gremus wherever the talks require, whoever tries to stop you.
--- Your ship is a transport freighter: its few weapons point aft, it has a warp drive and one tube that fires mixed ordnance, nukes included. Slipping away may serve you better than a fight.
--- When you lose your way, check in with the stations you pass.
--- Player ship template: Flavia P.Falcon
--- The messages carry voice clips: on the server, set music to 10% and sound to 100% to hear them.
--- Crew: 5 or 6 bridge officers. Length: 30 to 90 minutes. Difficulty: medium, adjustable below.
---
--- Version 5
-- Type: Mission
-- Setting[Difficulty]: Determine how difficult the scenario will be by the number of enemy ships.
-- Difficulty[Normal|Default]: Normal difficulty
-- Difficulty[Easy]: Easier than normal difficulty - fewer enemies
-- Difficulty[Hard]: Harder than normal difficulty - more enemies
)";

  static constexpr std::string_view scenario_version = "5.0.4";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (DeliverAmbassador::*)(double delta);
  /// A slot that the tick calls without the seconds.
  using Tick = void (DeliverAmbassador::*)();
  /// Where a research artifact stands: not yet asked for, asked for, made.
  enum class ArtifactState { unset, ready, created };

  explicit DeliverAmbassador(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (deliver_ambassador.cpp) ---------------------------------------------------------
  void mainGMButtons();

  // ---- world (world.cpp, terrain.cpp) ---------------------------------------------------------
  void createPlayer();
  void createStations();
  void createTerrain();
  void createChasers();
  void createAsteroidsOnLine(double x1, double y1, double x2, double y2, double spacing, const ObjectFactory& object_type,
                             int rows = 1, double chance = 100, double randomize = 0);
  /// The offset of a point at compass bearing `angle` (0 north, 90 east) and `distance`.
  static Vec2 vectorFromAngleNorth(double angle, double distance);

  // ---- services of every tick (traffic.cpp, recorded_messages.cpp) ----------------------------
  void randomTransports();
  void audioButtonTimers();
  void moveRelayStation(double delta);
  /// `sender` hails the ship with the notice of `label`, the transcript goes into the log and the
  /// playback button is added when it is not shown already.
  void recordedMessage(Entity sender, ambassador::Playback label, std::string_view transcript);
  /// The hail whose notice names the message code of `label`; also written into the ship's log.
  void audioNotice(Entity sender, ambassador::Playback label);
  /// The playback button of `label` on Relay, unless it stands already.
  void addPlaybackButton(ambassador::Playback label);

  // ---- delivery plot (delivery_plot.cpp, revolution.cpp) --------------------------------------
  void chasePlayer(double delta);
  void getAmbassador(double delta);
  void ambassadorAboard(double delta);
  void gotoNingling(double delta);
  void waitForAmbassador(double delta);
  void getFromNingling(double delta);
  void travelGoltin(double delta);
  void departForResearch(double delta);
  void goltinAndResearch(double delta);
  void finalMessage(double delta);
  void revolutionFomenting(double delta);
  void revolutionOccurs(double delta);
  void defeatMessage(double delta);
  void defeat(double delta);

  // ---- threats (threats.cpp, research.cpp, terrorists.cpp) ------------------------------------
  void balindorInterceptor(double delta);
  void ningAttack(double delta);
  void ningWait(double delta);
  void lastSabotage(double delta);
  void artifactResearch(double delta);
  void artifactByStation(double delta);
  void pangoraArtifactChange(double delta);
  void pangoraArtifactExplode(double delta);
  void terroristEnd();
  void maintainTerrorists();

  // ---- station comms (station_comms.cpp, station_services.cpp, deliver_ambassador.cpp) ----------
  bool commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_target, std::string_view weapon);
  void helpfulWaypoints(Entity comms_target);
  bool isAllowedTo(Entity comms_target, const std::optional<std::string>& state) const;
  int getServiceCost(Entity comms_target, std::string_view service) const;
  /// The orders text that the Diver Uvud stations read out.
  std::string currentOrders() const;

  /// The fields of the player ship.
  ambassador::PlayerFields& playerFields() const;

  // ---- settings and the ship ------------------------------------------------------------------
  std::string difficulty_variation = "Normal";
  double difficulty_rep = 150;
  Entity player;
  std::string playerCallSign = "Damocles";

  // ---- stations, in the order of the map ------------------------------------------------------
  std::vector<Entity> stationList;
  Entity outpost41, outpost17, outpost26, outpost13, outpost57, science22, science37, bpcommnex, goltincomms;
  Entity stationOrdinkal, stationNakor, stationKelfist, stationBrannoch, stationBroad, stationBazamoana, stationPangora;

  // ---- ships ----------------------------------------------------------------------------------
  std::vector<Entity> radadirChaserList;
  Entity radadirChaser1, radadirChaser2, radadirChaser3;
  std::vector<Entity> transportList;
  std::size_t maxTransport = 0;
  std::optional<double> transport_spawn_time;
  std::vector<Entity> radadirBalindorInterceptorList;
  std::vector<Entity> radadirNingList;
  std::vector<Entity> waitNingList;
  std::vector<Entity> goltinList;
  std::optional<std::vector<Entity>> terrorist_list;

  // ---- plot slots -----------------------------------------------------------------------------
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  Tick plot5 = nullptr;
  Tick transportPlot = nullptr;

  // ---- plot state -----------------------------------------------------------------------------
  std::optional<std::string> askForOrders;
  std::size_t radadirChaserCount = 0;
  double nearestChaser = 0;
  bool ambassadorEscapedBalindor = false;
  double foment_time = 0;
  double breakout_time = 0;
  double meeting_time = 0;
  int artifact_research_count = 0;
  double last_message_time = 0;
  double defeat_message_time = 0;
  Entity balindorPrime, balindorMoon, ningling, goltin;

  // ---- research -------------------------------------------------------------------------------
  ArtifactState nearPangora = ArtifactState::unset;
  ArtifactState nearNakor = ArtifactState::unset;
  ArtifactState nearScience37 = ArtifactState::unset;
  Entity nPangora, nNakor, nScience37;
  double pangora_explode_time = 0;

 private:
  void runSlot(Step DeliverAmbassador::*slot, double delta);
  void runSlot(Tick DeliverAmbassador::*slot);
  /// The ship of the map's station row `row`.
  Entity& mapStation(std::size_t row);
  /// Makes the ships of `rows` that the difficulty calls for, at their offsets from `anchor`.
  std::vector<Entity> spawnFleet(std::span<const ambassador::FleetRow> rows, Vec2 anchor);
  Entity radadirShip(std::string_view ship_template, Vec2 at);
  /// The welcome at Goltin 7 with `hail`, which `clip` speaks.
  void welcome(std::string_view hail, std::string_view clip);
  /// Ningling gone: the mission fails, on every tick that this is asked.
  bool ninglingLost();
  bool docked(Entity station) const { return player.isValid() && station.isValid() && player.isDocked(station); }
  /// The distance from the ship to `object`; infinite when either is gone.
  double distanceTo(Entity object) const;
  double distanceTo(Vec2 point) const;
  /// The research artifact of row `row`, its state and handle.
  ArtifactState& artifactState(std::size_t row);
  Entity& artifactOf(std::size_t row);
  void makeArtifact(std::size_t row);
  void countScan(Entity artifact);
  /// Sets both descriptions of an artifact from its readings.
  void describeArtifact(Entity artifact, std::size_t row);
  void addBackReply();
  /// An asteroid or visual asteroid of the bands and arcs gets three draws from 4 to 300 as its size.
  void resizeAsteroid(Entity object);

  FactionCallSigns call_signs_;
  SpawnShips spawn_ships_;
  ControlCodes control_codes_;
};

}  // namespace tarnholm
