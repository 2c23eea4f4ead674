#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/utils.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_54_patrol/fields.h"

namespace tarnholm {

namespace patrol {

/// A side plot's start marker: unset, asked to spawn ("ready"), spawned ("done").
enum class Marker { unset, ready, done };

/// The audio messages with play buttons. The first seven keep a holder whose buttons expire, in
/// the order in which the expiry walks them.
enum class Audio {
  defendUtopia,
  utopiaBreak,
  velmoraSensor,
  sickStation,
  kojakThanks,
  utopiaSensor,
  lisbonRequest,
  sickStation2,
  bethesda,
  nabbitTune,
  artSound,
};
inline constexpr std::size_t kExpiringAudio = 7;
inline constexpr std::size_t kAudioCount = 11;

/// One audio message: its incoming call, the transcript's context, its buttons and its clip.
struct AudioMessage {
  std::string_view tag;
  std::string_view call_context;
  std::string_view call;
  std::string_view log_context;
  std::string_view relay_context;
  std::string_view operations_context;
  std::string_view relay_key;
  std::string_view operations_key;
  std::string_view clip;
};
std::span<const AudioMessage> audioMessages();

/// A station pool row as the world builder finds it, by group and call sign.
using StationPool = Map<Map<CommsData>>;

/// A player ship type's mission defaults.
struct PlayerShipRow {
  std::string_view type_name;
  std::string_view pool;
  double score;
  int cargo;
  enum class Drive { none, warp, jump } drive = Drive::none;
};
std::span<const PlayerShipRow> playerShipRows();
std::span<const ShipNameList> playerShipNames();

/// The four faction call-sign pools, full.
std::span<const std::string_view> radadirNames();
std::span<const std::string_view> dizedeNames();
std::span<const std::string_view> ghostsNames();
std::span<const std::string_view> independentNames();
std::span<const std::string_view> posseNames();

/// Orders every ship of the fleet to fly towards the point.
inline void flyAllTowards(const std::vector<Entity>& fleet, double x, double y) {
  for (const Entity ship : fleet) ship.orderFlyTowards(x, y);
}

}  // namespace patrol

/// Up to eight player ships patrol the three Diver Uvud stations Velmora, Utopia Planitia and
/// Tesquith, docking at each in turn; legs start side plots (raids, nebula ambushes, passengers and
/// rewards), then the crews clear the area, and at the longest settings defend the shipyard and
/// destroy a Radadir stronghold. Losing a patrol station, or every ship during the patrol, loses.
class PatrolDuty : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_54_patrol";
  static constexpr std::string_view kHeader = R"(-- Name: Delta quadrant patrol duty
-- Description: Patrol between three stations in the Delta quadrant to protect from enemies
---
--- Version 8
-- Type: Mission
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
-- Setting[Length]: Determines the number of mission goals
-- Length[Short]: Fewer mission goals
-- Length[Normal|Default]: Normal number of mission goals
-- Length[Long]: More mission goals
-- Length[Extended]: Maximum number of mission goals
-- Setting[Timed]: Determines whether or not there is a fixed time limit for the game and its duration
-- Timed[No|Default]: No game time limit
-- Timed[15]: Fifteen minute time limit
-- Timed[30]: Thirty minute time limit
)";

  /// A plot step, called with the tick's seconds.
  using Step = void (PatrolDuty::*)(double delta);
  using Marker = patrol::Marker;
  using Audio = patrol::Audio;

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame (patrol_duty.cpp) ----------------------------------------------------------------
  void setVariations();
  void addGMButtons();
  /// Removes a GM button by its caption in the context "buttonGM".
  void removeGMButton(std::string_view caption);
  /// The mission's player ships are those of slots 1 to 8.
  static constexpr int kSlots = 8;
  /// The ship of slots 1 to 8 closest to `obj`, else the first player ship.
  std::optional<Entity> closestOrFirstPlayerTo(Entity obj) const;
  /// An entity's fields; for one that is gone (a partner destroyed mid-dialogue), a scratch
  /// record that nothing reads back.
  patrol::PatrolShipFields& fieldsOf(Entity ship) const {
    return orScratch(ship.getOrCreate<patrol::PatrolShipFields>());
  }
  patrol::PatrolStationFields& stationFieldsOf(Entity station) const {
    return orScratch(station.getOrCreate<patrol::PatrolStationFields>());
  }
  CommsData& record(Entity e) const { return orScratch(e.getOrCreate<CommsData>()); }
  template <class T>
  static T& orScratch(T* fields) {
    static T scratch;
    if (fields) return *fields;
    scratch = T{};
    return scratch;
  }
  /// A station of the world by call sign; an empty handle for none.
  Entity stationNamed(std::string_view call_sign) const;

  // ---- constants and start state (constants.cpp) ----------------------------------------------
  void setConstants();

  // ---- station pool and placement (station_pool.cpp, placement.cpp) ---------------------------
  void buildStationPool();
  std::optional<Entity> placeStation(std::optional<double> x, std::optional<double> y,
                                     std::optional<std::string_view> name,
                                     std::optional<std::string_view> faction = std::nullopt,
                                     std::optional<std::string_view> size = std::nullopt);
  struct Picked {
    std::string group;
    Entity station;
  };
  std::optional<Picked> pickStation(std::optional<std::string_view> name);
  std::string szt();
  std::string randomMineral(std::optional<std::string_view> exclude = std::nullopt);
  std::string randomComponent(std::optional<std::string_view> exclude = std::nullopt);

  // ---- static world (world.cpp) ---------------------------------------------------------------
  void generateStaticWorld();
  /// Creates `amount` asteroids, each given the ten-draw size, on the arc.
  void createRandomAsteroidAlongArc(int amount, double x, double y, double distance, double startArc,
                                    double endArcClockwise, double randomize = 0);
  void createRandomAlongArc(const ObjectFactory& object_type, int amount, double x, double y, double distance,
                            double startArc, double endArcClockwise, double randomize = 0);

  // ---- player ships (players.cpp) -------------------------------------------------------------
  void setPlayers();

  // ---- call signs and initial orders (call_signs.cpp) -----------------------------------------
  std::string generateCallSign(std::optional<std::string_view> prefix, std::optional<std::string_view> faction);
  std::string generateCallSignPrefix(std::optional<int> length = std::nullopt);
  void fillPrefixPool();
  std::string getFactionPrefix(std::string_view faction);
  void initialOrderMessage(double delta);

  // ---- enemies (enemies.cpp) ------------------------------------------------------------------
  double playerPower() const;
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");

  // ---- patrol legs and goals (patrol_plot.cpp) ------------------------------------------------
  void patrolVelmoraUtopiaPlanitiaTesquith(double delta);
  void afterPatrol(double delta);
  void defendUtopia(double delta);
  void destroyEnemyStronghold(double delta);
  void defeated(double delta);
  void nuisance(double delta);
  /// The three patrol stations' loss test; true when one is gone.
  bool patrolStationLost();
  void legTriggers();
  void harass(double delta);
  void countLeg(Entity ship, int& counter, int other1, int other2);

  // ---- raids, ambushes and jump start (raids.cpp) ---------------------------------------------
  void attack3(double delta);
  void attack4(double delta);
  void ambush4(double delta);
  void pursue4(double delta);
  void attack5(double delta);
  void ambush5(double delta);
  void pursue5(double delta);
  void incursion(double delta);
  void attack1(double delta);
  void attack2(double delta);
  void jumpStart(double delta);
  void beforeAmbush(double delta);
  void duringAmbush(double delta);
  void afterAmbush(double delta);
  /// The nebula ambush of `neb` in `slot`: spawn, wait for a ship near, pursue.
  void nebulaAmbush(Step& slot, Marker& marker, std::optional<double>& timer, std::vector<Entity>& list, Entity neb,
                    double danger, Step waiting);
  void nebulaWait(Step& slot, std::optional<double>& timer, std::vector<Entity>& list, Entity neb, double delta,
                  Step pursuit);

  // ---- GM plot starts and skips (gm_buttons.cpp, raids.cpp) -------------------------------------
  void initiatePlot2();
  void initiatePlot3();
  void initiatePlot4();
  void initiatePlot5();
  void initiatePlot8();
  void initiatePlot9();
  void initiatePlot10();
  void skipToDefendUP();
  void skipToDestroySC();
  void skipUpgrades();

  /// Logs `text` on every player ship of slots 1 to 8.
  void logToAll(const std::string& text, std::string_view colour);

  // ---- sick miner (sick_miner.cpp) ------------------------------------------------------------
  void sickMiner(double delta);
  void getSickMinerFromStation(double delta);
  void takeSickMinerToBethesda(double delta);
  void minerRecovering(double delta);
  void minerScienceDiscovery(double delta);
  void minerEngineerEvaluate(double delta);
  void minerWeaponsApply(double delta);
  void minerWeaponsDecide(double delta);
  void insightToEngineer();
  void insightToWeapons();
  void insightToBase();

  // ---- engine tuner and stowaway (passengers.cpp) ---------------------------------------------
  void nabbitRideRequest(double delta);
  void getNabbit(double delta);
  void dropNabbit(double delta);
  void endNabbitRide();
  void stowawayMessage(double delta);
  void getStowaway(double delta);
  void returnStowaway(double delta);
  void deliverAlgorithm(double delta);

  // ---- extra tube and anchors (tube_anchors.cpp) ----------------------------------------------
  void chooseTubeAddStation(double delta);
  void inheritanceMessage(double delta);
  void dockWithTubeAddStation(double delta);
  void dockWithVelmoraForTubeAdd(double delta);
  void endTubeLine();
  void flakyTube(double delta);
  void redeployTube();
  void trackArtAnchors();
  void unscannedAnchors(double delta);
  void scannedAnchors(double delta);
  void suggestRetrieveAnchors(double delta);
  void anchorsAboard(double delta);
  void bringToStation(double delta);

  // ---- freighters and their comms (traffic.cpp, ship_comms.cpp) -------------------------------
  void transportPlot(double delta);
  void commsShip(Entity comms_source, Entity comms_target);
  void friendlyComms(CommsData& data);
  void enemyComms(CommsData& data);
  void neutralComms(CommsData& data);
  /// The jettison page for `source`; `back` adds the page's "Back".
  void jettisonPage(Entity source, const std::function<void()>& back);

  // ---- station comms (station_comms.cpp, station_services.cpp, undocked_comms.cpp) ------------
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void backReply();
  std::string getFriendStatus() const;
  bool isAllowedTo(std::string_view state) const;
  void setOptionalOrders();
  void ordnancePage();
  void dockedInformation();
  void undockedInformation();
  void addStationInfoReply();
  void ordersPage();
  void goodsKnowledgePage();
  void tradePage();
  int heldCount(Entity ship, std::string_view good) const;
  void giveGood(Entity ship, std::string_view good, int amount);
  double multiplier() const;
  int getWeaponCost(std::string_view weapon) const;
  int getCartographerCost(std::string_view service = {}) const;
  int getServiceCost(std::string_view service) const;
  void handleWeaponRestock(std::string_view weapon);
  void maintenanceBay();
  void playOnce(bool& played, std::string_view sound);
  void kojakBeamUpgrade(Entity ship);
  void impulseUpgrade(Entity ship);
  void lisbonBeamUpgrade(Entity ship);
  void artifactUpgrade(Entity ship);
  void tubeUpgrade(Entity ship);
  void waypointService(bool supplies);
  void cartographyOffice();
  /// Stations for the office: within `within` of the hailed one (all when unset), beyond `beyond`.
  std::vector<Entity> cartographyCandidates(std::optional<double> within, std::optional<double> beyond);
  bool charge(int price);
  void masterCartographer();
  void goodsReplies(const std::vector<Entity>& stations, std::optional<std::size_t> most, bool master);
  void stationDetails(Entity station, bool master, std::optional<double> measured);

  // ---- audio messages (audio.cpp) -------------------------------------------------------------
  /// The station sends `ship` the message's call, the ship's log gets `transcript` in "Yellow",
  /// and the play buttons go on the ship once per game.
  void sendAudio(Entity sender, Entity ship, Audio id, const std::string& transcript);
  /// The message's play buttons on `ship` unless they were added before in this game.
  void addPlayButtons(Entity ship, Audio id);
  void playAudio(Audio id);
  /// The holder of an expiring message's buttons; the seconds left.
  struct ButtonHolder {
    Entity ship;
    double timer = 0;
  };
  std::optional<ButtonHolder>& holder(Audio id) { return holders_[static_cast<std::size_t>(id)]; }
  void setHolder(Audio id, Entity ship) { holder(id) = ButtonHolder{ship, play_button_expire_time}; }

  // ---- update loop and relay status (relay_status.cpp) ------------------------------------------
  void expirePlayButtons(double delta);
  void relayStatus(double delta);
  /// Sets a status line on Relay (under `key`) and Operations (`key_ops`) where crewed.
  void showStatus(Entity ship, std::string_view key, const std::string& text);
  void hideStatus(Entity ship, std::string_view key);
  void stationStatus(Entity ship, Entity station, std::string_view key, int segments, double weakest_from,
                     std::string_view caption);

  // ---- crew health ------------------------------------------------------------------------------
  /// The plot step of the crew health check.
  void healthCheck(double delta) { crew_health_.healthCheck(delta); }
  /// The crew health check, for the tests' reading.
  CrewHealth& crewHealth() { return crew_health_; }

  // ---- data ------------------------------------------------------------------------------------
  // Settings.
  double enemy_power = 1;
  int missionLength = 2;
  int patrolGoal = 9;
  double gameTimeLimit = 0;
  bool playWithTimeLimit = false;
  std::optional<double> ambushTime;

  // Call signs.
  int prefix_length = 0;
  int suffix_index = 0;
  std::optional<std::vector<char>> call_sign_prefix_pool;
  std::optional<std::vector<std::string>> radadir_names;
  std::optional<std::vector<std::string>> dizede_names;
  std::optional<std::vector<std::string>> ghosts_names;
  std::optional<std::vector<std::string>> independent_names;

  double play_button_expire_time = 180;
  std::vector<Entity> transportList;
  double transportSpawnDelay = 10;
  std::vector<std::string> commonGoods;
  std::vector<std::string> componentGoods;
  std::vector<std::string> mineralGoods;
  ShipNamePool playerShipNamesFor;
  std::vector<std::string> posseShipNames;
  patrol::StationPool station_pool;
  std::optional<std::string> stationFaction;
  std::optional<std::string> stationSize;

  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;

  int highestPatrolLeg = 0;
  int playerCount = 0;
  int concurrentPlayerCount = 0;
  int highestConcurrentPlayerCount = 0;
  int setConcurrentPlayerCount = 0;

  // Plot slots, in the order `update` runs them.
  Step plotArt = nullptr;
  Step plot1 = nullptr;
  Step plot7 = nullptr;
  Step plotH = nullptr;
  Step plot8 = nullptr;
  Step plotT = nullptr;
  Step plot2 = nullptr;
  Step plot9 = nullptr;
  Step plot10 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  Step plot5 = nullptr;
  Step plot11 = nullptr;
  Step plotRS = nullptr;

  double jumpStartTimer = 0;
  bool patrolComplete = false;
  double sporadicHarassInterval = 400;
  double sporadicHarassTimer = 400;

  // World.
  std::vector<Entity> stationList;
  std::vector<Entity> patrolStationList;
  Entity stationVelmora;
  Entity stationUtopiaPlanitia;
  Entity stationTesquith;
  Entity stationBethesda;
  double velmorax = 0, velmoray = 0;
  double utopiaPlanitiax = 0, utopiaPlanitiay = 0;
  double tesquithx = 0, tesquithy = 0;
  Entity artAnchor1;
  Entity artAnchor2;
  Entity nebA, nebM, neb1, neb2;
  double neb1x = 0, neb1y = 0, neb2x = 0, neb2y = 0;

  // Patrol goals.
  double defeatTimer = 0;
  double waveDelayTimer = 0;
  int longWave = 0;
  std::array<std::vector<Entity>, 5> longWaveLists;
  bool lateEnemies = false;
  double scarletx = 0, scarlety = 0;
  Entity stationScarletCitadel;
  std::vector<Entity> strongholdDefense;
  std::vector<Entity> strongholdOffense;
  std::vector<Entity> posse;
  double scarletDanger = 0;
  double scarletTimer = 0;
  bool afterPatrolOrdersSent = false;

  // Raids and their markers.
  std::vector<Entity> nuisanceList;
  Marker nuisanceSpawned = Marker::unset;
  double nuisanceTimer = 0;
  bool nuisanceHelp = false;
  bool nuisanceAward = false;
  Marker attack1spawned = Marker::unset, attack2spawned = Marker::unset, attack3spawned = Marker::unset;
  Marker attack4spawned = Marker::unset, attack5spawned = Marker::unset, incursionSpawned = Marker::unset;
  double attack1Timer = 0;
  std::optional<double> attack4Timer, attack5Timer;
  double incursionTimer = 0;
  std::vector<Entity> attack1list, attack2list, attack3list, attack4list, attack5list, incursionList;

  bool incursionWarned = false;
  bool incursionPaid = false;
  bool attack1Warned = false;

  // Sick miner.
  double sickMinerTimer = 0;
  Entity sickMinerStation;
  std::string sickMinerState;
  Entity sickMinerShip;
  Entity researchShip;
  double minerRecoveryTimer = 0;
  double minerScienceDiscoveryTimer = 0;
  double engineerEvaluateMessageTimer = 0;
  double weaponsEvaluateMessageTimer = 0;
  double weaponsDecideMessageTimer = 0;

  // Engine tuner and stowaway.
  Entity nabbitStation;
  Entity nabbitShip;
  Entity stowawayTransport;
  std::string stowawayName;
  Entity francisShip;

  // Extra tube and anchors.
  std::optional<Entity> tubeAddStation;
  double flakyTubeTimer = 0;
  std::optional<Entity> flakyTubeVictim;
  bool resetFlakyTubeTimer = false;
  bool redeployShown = false;
  double anchorsAboardTimer = 0;

  // Rewards.
  bool minerUpgrade = false;
  bool nabbitUpgrade = false;
  bool lisbonUpgrade = false;
  bool artAnchorUpgrade = false;
  bool addTubeUpgrade = false;
  std::optional<std::string> plot2reminder, plot3reminder, plot4reminder, plot8reminder;
  /// Each upgrade's sound plays once per game.
  bool tripleBeam = false;
  bool impulseDone = false;
  bool coolBeamsDone = false;
  bool maneuverDone = false;

 private:
  std::array<std::optional<ButtonHolder>, patrol::kExpiringAudio> holders_;
  /// Button keys set once per game.
  std::array<bool, patrol::kAudioCount> buttons_added_{};
  /// The ship that pressing a message's button clears buttons from.
  std::array<Entity, patrol::kAudioCount> button_ship_{};
  /// The last station the freighters' search found, which stands in where a search finds none.
  std::optional<Entity> nearest_station_;
  CrewHealth crew_health_{*this,
                          {.ships = [this] { return slotShips(*this, kSlots); },
                           .record = [this](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .difficulty = [this] { return mission.difficultyLevel(); },
                           .interval = 5,
                           .crew_factors = halvedForTheLastCrewMember(),
                           .consoles = engineeringCrewConsoles().first(2)}};
};

}  // namespace tarnholm
