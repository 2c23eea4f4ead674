#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "core/math_types.h"
#include "host/callbacks.h"
#include "host/format.h"
#include "libs/comms_library/comms_config.h"
#include "libs/comms_library/mission_records.h"
#include "libs/comms_library/phrasing.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm {

struct CommsData;
struct MissionState;
struct PlayerShipFields;

namespace comms_detail {
// The table rows of the library's families of pages, defined beside each family.
struct StockKind;
struct MinorKind;
struct WayOffer;
struct OrderTerms;
}  // namespace comms_detail

/// The comms of a scenario's stations: one dialogue with default terms that the station's record
/// completes, greetings and menus graded by friendliness, and the docked services that restock,
/// repair and improve player ships for reputation. The scenario owns one, hands it its flags and
/// hooks in one `CommsConfig`, and gives stations `commsStation` (placement does, through the
/// `MissionState`).
///
/// Every page works on the hail's ship (`comms_source`) and station (`comms_target`). A reply
/// chosen after the ship or the station is gone closes the dialogue; every reply "Back" runs
/// `commsStation` again from the top.
class CommsLibrary {
 public:
  template <class V>
  using Map = CommsConfig::Map<V>;

  static constexpr std::string_view kModule = "comms_scenario_utility";
  static constexpr std::string_view kHeader = R"(-- Name: Comms Utility
-- Description: Make external flexible utility for handling communications
)";

  /// Makes `commsStation` the station dialogue that placement installs.
  CommsLibrary(Environment& env, MissionState& mission, CommsConfig config = {});
  // Stations' dialogues hold the library's address.
  CommsLibrary(const CommsLibrary&) = delete;
  CommsLibrary& operator=(const CommsLibrary&) = delete;

  // ---- set-up ------------------------------------------------------------------------------------
  /// Hands over the scenario's set-up, all at once: what the library learnt during the game goes
  /// with the old one, unless the new set-up is a copy of `config()`.
  void configure(CommsConfig config) { config_ = std::move(config); }
  /// The set-up in force, with what the library learnt since: the players' faction, the interface
  /// mode, the catalogues built.
  const CommsConfig& config() const { return config_; }

  // ---- replaceable functions: the scenario's replacement where it set one, else the library's own
  /// Whether `obj` is a valid object of the kind ("SpaceStation", "PlayerSpaceship", "ScanProbe",
  /// "CpuShip", "Asteroid").
  bool isObjectType(Entity obj, std::string_view kind) const;
  double angleFromVectorNorth(double p1x, double p1y, double p2x, double p2y) const;
  Vec2 vectorFromAngleNorth(double angle, double distance) const;
  /// Files a station in the science database.
  void addStationToDatabase(Entity station);
  /// Fills `record.goods` for the ship.
  void goodsOnShip(Entity ship, CommsData& record);

  // ---- what the library records for the scenario ------------------------------------------------
  /// The ships that hold an expedited docking contract; unset before the first.
  const std::optional<std::map<Entity, bool>>& expedite_dock_players() const { return expedite_dock_players_; }
  /// Written by `initializeImprovementMissions`: by improvement kind, the goods that could restore
  /// it, and the good chosen with its seller.
  const std::optional<Map<std::vector<std::string>>>& mission_goods() const { return mission_goods_; }
  const std::optional<Map<MissionGood>>& mission_good() const { return mission_good_; }
  /// The enemies whose orders were recorded, for the scenario to restore.
  const std::vector<Entity>& enemy_reverts() const { return enemy_reverts_; }
  /// The scenario's `checkContinuum` once a disruption is authorised: the scenario calls it with
  /// the tick's seconds while set.
  const std::function<void(double delta)>& plotContinuum() const { return plotContinuum_; }


  // ---- station entry (station_entry.cpp) --------------------------------------------------------
  /// The station dialogue: completes the station's record, refuses an enemy (no page), answers
  /// with an emergency text while enemies are near, else builds the docked or undocked menu.
  void commsStation();

  // ---- catalogues and baselines (catalogues.cpp) ------------------------------------------------
  /// Always builds `good_desc` anew.
  void initializeGoodDescription();
  /// The three goods lists of the `MissionState` where unset; `max_repeat_loop` back to 100.
  void initializeCommonGoods();
  void initializeStationCoolantEconomy() { config_.station_coolant_economy = StockEconomy{}; }
  void initializeStationRepairCrewEconomy() { config_.station_repair_crew_economy = StockEconomy{}; }
  /// The hailing ship's `maxRepairCrew`: its crew count now.
  void initializeCommsSourceMaxRepairCrew();
  /// The hailing ship's `initialCoolant`: its maximum coolant now.
  void initializeCommsSourceInitialCoolant();
  void initializePrettySystems();
  void initializeSystemList();
  void initializeUpgradeDowngrade() { config_.upgrade_price = 3; }

  // ---- standing and prices (standing.cpp) -------------------------------------------------------
  /// "friend": the ship's faction counts the station's as friendly; "neutral": not as an enemy;
  /// anything else, none included: false.
  bool isAllowedTo(std::optional<std::string_view> state) const;
  /// "friend" or "neutral" (an enemy too).
  std::string getFriendStatus() const;
  /// The station's price of the service, rounded up; 0 when it has none.
  int getServiceCost(std::string_view service) const;
  /// Reputation per missile: the discount price at a station on the ship's list for the type, else
  /// the station's price times the multiplier of the ship's standing, rounded up.
  int getWeaponCost(std::string_view weapon) const;

  // ---- station menus (undocked_menu.cpp, docked_menu.cpp) ---------------------------------------
  /// The greeting of a ship in flight, then the menu that the friendliness and enemies near allow.
  void handleUndockedState();
  /// The one reply of the automated menu, whose page offers the remote services.
  void androidUndockedStationComms();
  /// The replies of the interactive menu, one per service on offer.
  void interactiveUndockedStationComms();
  /// The greeting of a docked ship, then its menu; none for a station that counts it an enemy.
  void handleDockedState();
  /// The one reply of the automated menu; "Android malfunction" when it has nothing to offer.
  void androidDockedStationComms();
  /// The replies of the interactive menu: information, dispatch office, restock and the rest.
  void interactiveDockedStationComms();
  /// The information page of the docked menu.
  void stationInformation();

  // ---- menu entries of services built apart (menu_entries.cpp) ----------------------------------
  // Each adds its reply to the page being built; the reply leads to its page in `pages`.
  /// Offered on every menu page.
  void stationStatusReport();
  /// Only while the station has defenders waiting; a station without a fleet record gets one
  /// first while `generate_defense_fleet` is on.
  void stationDefenseFleet();
  void requestSupplyDrop();
  void requestReinforcements();
  /// Only at a station with a price for the service ship.
  void requestJonque();
  void requestExpediteDock();
  /// The enquiry into what the station sells, buys and trades.
  void commercialOptions();
  /// The cartography office, on the information page.
  void stellarCartography();
  /// The station's talk, on the information page.
  void stationTalk();
  /// Only when the station can overcharge the ship's jump drive or a shield now.
  void overchargeShipSystems();
  /// The price of the brochure (no service), "apprentice" or "master" at the ship's standing.
  int getCartographerCost(std::optional<std::string_view> service = std::nullopt) const;

  // ---- ordnance restock (ordnance_restock.cpp) --------------------------------------------------
  /// The restock page: ordnance, and repair crew and coolant where the flags allow.
  void restockShip();
  /// The ordnance reply, whose page lists the types the ship carries and the station sells.
  void restockOrdnance();
  /// Fills the magazine as far as the standing allows, or offers the loads the points pay for.
  void handleWeaponRestock(std::string_view weapon);

  // ---- repair crew and coolant (crew_coolant.cpp) -----------------------------------------------
  /// The crew reply, while the station has crew to hire out.
  void getRepairCrewFromStation();
  /// The coolant reply, while the station has coolant; records the ship's normal coolant first.
  void getCoolantFromStation();
  /// The station's stock and prices, rolled the first time one of its services needs them.
  void stockStationRepairCrew();
  void stockStationCoolant();
  /// The price of one crew member, or one batch of coolant, for the hailing ship now.
  int repairCrewPrice();
  int coolantPrice();

  // ---- system repairs (system_repairs.cpp) ------------------------------------------------------
  /// The repair page: lost abilities, damaged systems' maximum health, degraded rates.
  void repairShip();

  // ---- ship enhancements and upgrade paths (enhancements.cpp, upgrade_offers.cpp,
  // ---- upgrade_levels.cpp)
  /// The enhancement page: crew, coolant, upgrade path, minor upgrades, overcharge, the scenario's.
  void enhanceShip();
  /// The explanations of the seven upgrade categories.
  void explainShipUpgrades();
  /// The upgrade-path reply, at a station whose offer names the ship's template.
  void upgradeShip();
  /// Applies the next level of `system` ("beam" ...) to the ship, or the one below; for a key of
  /// no system only the level and the score change. Neither tests bounds, docking or price.
  void upgradePlayerShip(Entity ship, std::string_view system);
  void downgradePlayerShip(Entity ship, std::string_view system);

  // ---- minor upgrades and shield-only beams (minor_upgrades.cpp, spare_devices.cpp, shield_beams.cpp)
  /// Decides the station's stock, then adds one reply leading to the devices on offer, if any.
  void minorUpgrades();

  // ---- ship side: goods commerce, overcharge, ship and service-ship comms, console widgets,
  // ---- long-range sensors (goods_commerce.cpp, overcharge.cpp, ship_comms.cpp, friendly_ship.cpp,
  // ---- enemy_ship.cpp, neutral_ship.cpp, freighter_trade.cpp, service_jonque.cpp,
  // ---- jonque_services.cpp, console_widgets.cpp, max_health_widgets.cpp, long_range_sensors.cpp)

  // Goods commerce at a docked ship's station.
  void goodsCommerce();
  void buyGoodsFromStation();
  void sellGoodsToStation();
  void jettisonGoodsFromShip();
  void giveGoodsToStation();
  /// Barters the station's goods for the trade goods it takes, one for one.
  void tradeGoodsWithStation();

  // Ship comms: the entry of CPU ships, its three dialogues, and goods stocking.
  /// True when a page was offered; false when the enemy dialogue refused the hail.
  bool commsShip();
  bool friendlyShipComms();
  bool enemyComms();
  bool neutralComms();
  /// The friendly dialogue's greeting by the hailed ship's mood: bad below 20, good from 70.
  void friendlyShipGreeting(double mood) { greetByMood(mood, 20, 70); }
  /// One of the curt greetings of a neutral freighter.
  void neutralFreighterGreeting();
  /// One good, or three different ones on a goods or equipment freighter, each one unit.
  void stockGoodsOnShip(Entity ship, CommsData& record);
  /// 1 for an undamaged ship, weighted by its faction; below 0 with disabled systems.
  double getEnemyHealth(Entity ship) const;

  // Service jonque comms and services.
  /// False when the hail is refused.
  bool commsServiceJonque();
  void friendlyServiceJonqueComms(CommsData& record);
  void neutralServiceJonqueComms(CommsData& record);
  void commonServiceOptions();

  // Console widgets of bought features, called once per tick for each player ship.
  void updatePlayerInventoryButtonUtility(Entity p);
  void updatePlayerHullBannerUtility(Entity p);
  void updatePlayerShieldBannerUtility(Entity p);
  void updatePlayerWaypointDistanceButtonUtility(Entity p);
  void updatePlayerProximityScanUtility(Entity p);
  void updatePlayerMaxHealthWidgetsUtility(Entity p);
  std::string playerShipCargoInventory(Entity p);
  void waypointDistanceUtility(Entity p, std::string_view console);

  // Long-range sensors and the sensor boost.
  void updatePlayerLongRangeSensorsUtility(double delta, Entity p);
  /// What a scenario with a range rule of its own changes in the range update.
  struct SensorRangeRule {
    /// The jammers that shorten the range; those that are gone leave the map.
    Map<Entity>& jammers;
    /// Whether the docked station may lend its free boost; while unset, every station may.
    std::function<bool(Entity station)> lends{};
    /// The factor on the base range before the jammers take their share of it.
    double sensor_impact = 1;
  };
  /// The range update under a scenario's rule; the utility runs it with `sensor_jammer_list`.
  void updateLongRangeSensors(double delta, Entity p, const SensorRangeRule& rule);
  void updatePowerSensorButtons(Entity p);
  void powerSensorEnabledButtons(Entity p);
  void powerSensorStandbyButtons(Entity p);
  void powerSensorConfigButtons(Entity p);

  // ---- station services and missions (defense_fleet.cpp, reinforcements.cpp, supply_drops.cpp,
  // ---- service_jonque_request.cpp, expedite_dock.cpp, commercial_enquiry.cpp,
  // ---- stellar_cartography.cpp, station_talk.cpp, transport_missions.cpp, station_database.cpp,
  // ---- status_report.cpp, station_improvements.cpp)
  /// The type page of reinforcements.
  void commsStationReinforcements();
  /// The negotiation page of the ship's contract at this station, or the page about a contract
  /// held elsewhere.
  void setExpediteDock();
  /// Builds the brochure page: charges its price and offers the station and goods lists.
  void stellarCartographyBrochure();
  /// Charges the master's price and builds the master's page.
  void masterCartographer();
  void stationGossip();
  void stationGeneralInformation();
  void stationHistory();
  void dispatchOffice();
  /// Adds this station's passenger and cargo replies; the number added.
  int transportAndCargoMissions();
  /// The 40 passengers.
  void initializeCharacters();
  /// `msg` with the station's service lines, and the services it could be improved in.
  std::pair<std::string, std::vector<std::string>> catalogImprovements(std::string msg = {});
  /// The goods that could restore the service at the station, less those it has itself.
  std::vector<std::string> possibleImprovementGoods(std::string_view improvement, Entity station);
  /// The reply that opens the improvement dialogue for the services.
  void improveStationService(std::vector<std::string> improvements);
  /// Optional set-up: draws the failure reasons of `regionStations` and puts a good that restores
  /// each kind of service up for sale at one of them.
  void initializeImprovementMissions();

  // ---- per-tick services (docking_ticks.cpp): the scenario calls them from `update` -------------
  /// Once per tick: carries out, lapses or counts down every expedited docking contract.
  void expeditedDockingServices();
  /// Once per tick per player ship: instant service at the stations the ship improved.
  void updatePlayerImprovedStationServiceUtility(Entity p);

 private:
  using StockKind = comms_detail::StockKind;
  using MinorKind = comms_detail::MinorKind;
  using WayOffer = comms_detail::WayOffer;

  // The dialogue (dialogue.cpp).
  Entity ship() const;
  Entity station() const;
  /// The station's record; null once the station is gone.
  CommsData* stationData() const;
  /// The ship's fields; null once the ship is gone.
  PlayerShipFields* shipFields() const;
  /// A reply that runs `page` while the ship and the station are there.
  void reply(std::string label, std::function<void()> page);
  /// A reply to the page in `pages`, looked up when the reply is chosen.
  void replyToPage(std::string label, ServicePages::Page ServicePages::*page);
  void backReply();
  /// One of the phrasings, translated in `context` and filled with the values.
  std::string say(std::string_view context, Phrasings alternatives, std::initializer_list<FormatArg> values = {});
  /// The page text for too few reputation points.
  std::string reputationRefusal();
  /// Takes the price from the ship's faction; a price of 0 or less is refused.
  bool pay(double price) const;
  /// The station's friendliness; 0 without one.
  double friendliness() const;
  /// The standing the station's record asks for the service; none when it names none.
  std::optional<std::string> serviceStanding(std::string_view service) const;
  /// Whether the station's record marks the service available.
  bool offersService(std::string_view service) const;

  // The station entry (station_entry.cpp).
  /// The default terms, rolled anew.
  CommsData stationDefaults();
  bool kindByComponents(Entity obj, std::string_view kind) const;

  // The menus (greetings.cpp).
  enum class Menu { interactive, automated, none };
  /// Sets the greeting page and says which menu follows, graded by enemies near.
  Menu greet(bool docked);
  /// The menu while no enemies grade the answer.
  Menu menuByStanding(bool docked) const;
  bool stationCountsShipFriendly() const;
  bool stationCountsShipEnemy() const;
  /// The units of all goods the ship carries.
  int goodsCarried() const;

  // Crew and coolant (crew_coolant.cpp).
  void offerStock(const StockKind& kind);
  void stockStation(const StockKind& kind);
  int stockPrice(const StockKind& kind);

  // System repairs (system_repairs.cpp).
  void secondaryRepairs();
  /// The systems whose maximum health the station can repair on the ship, in `system_list` order.
  std::vector<std::string> primaryRepairsOffered() const;
  void primaryRepairs();
  /// By kind (coolant, power, heat), the names of the systems the station tunes back, joined.
  struct Tunable {
    std::array<std::string, 3> lists;
    bool any = false;
  };
  /// Rolls the station's tune offers for what the ship needs that it has not rolled yet.
  Tunable tunableSystems();
  void tuneSystems();
  void tuneKind(std::size_t kind);

  // Upgrades (upgrade_offers.cpp, upgrade_levels.cpp).
  /// The ship's template's entry of the upgrade-path table; null without one.
  const upgrades::TemplateUpgradePath* upgradePathOf(Entity ship) const;
  void upgradeSystemList(bool station_goods);
  /// The ways to pay for the level above `level` of `system`.
  void upgradeWays(const std::string& system, int level, bool station_goods);
  void payForUpgrade(const WayOffer& offer);
  void tradeForUpgrade(const std::string& system, const std::string& good);
  void degradeRandomSystem(Entity ship);
  void applyLevel(Entity ship, std::string_view system, int step);

  // Minor upgrades (minor_upgrades.cpp, spare_devices.cpp, shield_beams.cpp).
  /// The price of a diagnostic or the waypoint distance calculator.
  static constexpr double kDevicePrice = 5;
  void stockMinorUpgrades();
  /// Friendly station: friendliness above the first; neither friendly nor enemy: above the
  /// second; enemy: never.
  bool standingPasses(double friendly_above, double neutral_above) const;
  /// Raises the station's friendliness, to 100 at most.
  void raiseFriendliness(double amount);
  void offerMinorUnit(const MinorKind& kind);
  void giveMinorUnit(const MinorKind& kind);
  void offerWaypointCalculator();
  void giveWaypointCalculator();
  void offerProximityScanner();
  void offerSensorBoosters();
  void rollShieldBeams();
  bool shieldBeamsOffered() const;
  void offerShieldBeams();

  // Ship side (the files named with its public block).
  using OrderTerms = comms_detail::OrderTerms;
  /// The hailed ship of a ship dialogue.
  Entity hailed() const { return env_.comms_target(); }
  void shipBackReply();
  void jonqueBackReply();
  /// The good's display name; the key without a catalogue entry.
  std::string goodName(std::string_view good) const;
  // Goods commerce.
  void buyGood(const std::string& good);
  void sellGood(const std::string& good, double price);
  // Overcharge.
  struct OverchargeOffer {
    bool jump = false;
    bool front = false;
    bool rear = false;
  };
  /// The ship's full jump charge in map units: its `max_jump_range`, else 50000.
  double fullJumpCharge() const;
  void overchargePage(OverchargeOffer offer);
  void overchargeJump(int price);
  /// The reply for the shield segment (0 front, 1 rear), to its level page or a single step.
  void overchargeShield(int segment, int base_price);
  void buyOvercharge(int segment, int steps, int base_price);
  // Orders of friendly ships and jonques.
  /// A greeting by the hailed ship's mood, bad below `bad_below`, good from `good_from`.
  void greetByMood(double mood, double bad_below, double good_from);
  void defendWaypointReply(const OrderTerms& terms);
  void assistReply(const OrderTerms& terms);
  /// One reply per station near the hailed ship that it does not count an enemy.
  void dockReplies(const OrderTerms& terms);
  /// Whether the order is carried out; a refusal sets its text.
  bool orderPasses(const OrderTerms& terms, Phrasings refusal, std::initializer_list<FormatArg> values = {});
  void orderBack(const OrderTerms& terms);
  // Freighter trade.
  void freighterJettisonReply(Phrasings labels);
  /// One reply per good the freighter still has, at its cost times `multiplier`.
  void freighterPurchaseReplies(double multiplier);
  void freighterBarterReplies();
  /// The query of a freighter out of trade range; its answer offers "Back" when `back`.
  void cargoQueryReply(bool back);
  void rewriteManifest();
  void shipStatusReport();
  // Enemies.
  void enemyTaunt(const std::string& faction, double threshold, double immolation_base, std::string success,
                  std::string failure);
  void enemyPlea(const std::string& faction, double amenability);
  void recordReversion(const std::string& faction, bool taunt);
  // Service jonques.
  /// Capacity, stock and need of one missile type on the hailing ship, in the type order
  /// "Homing", "Nuke", "Mine", "EMP", "HVLI".
  struct MissileNeed {
    int capacity = 0;
    int stock = 0;
    int need = 0;
  };
  using MissileSnapshot = std::array<MissileNeed, 5>;
  void jonqueMainMenu(bool friendly, const CommsData& record);
  void jonqueStatusReport();
  void jonqueServicePage();
  void jonqueSystemRepairs();
  void jonqueHullRepair(int price, double amount, bool full, int percent);
  void jonqueMissileTypes(const MissileSnapshot& snapshot);
  void jonqueMissileChoice(const std::string& type, MissileNeed need);
  /// The one-missile reply, then the affordable-count reply where the points pay for more than two.
  void jonqueMissileReplies(const std::string& type);
  void jonqueOneMissileReply(const std::string& type);
  void jonqueSomeMissiles(const std::string& type, int count);
  void jonqueAllMissiles(const std::string& type);
  /// The jonque's missiles of the type; 0 where its record has none.
  int jonqueStock(std::string_view type) const;
  void takeFromJonque(std::string_view type, int count);
  void jonqueProbes();
  void jonqueBattery(int price);
  /// Whether the hailing ship is within the jonque's service range, else sets the too-far text.
  bool jonqueNear(Phrasings too_far);
  // Console widgets and sensors.
  void removeMaxHealthWidgets(Entity p, PlayerShipFields& fields);
  void setPowerSensorState(Entity p, std::string state);

  // Station services and missions.
  /// Installs the pages of the station services above in `pages`.
  void installStationServicePages();
  /// Files or updates the station's page under "Stations".
  void fileStationInDatabase(Entity station);
  /// What a station's page is given once: description, size and location.
  void fillFirstStationPage(Entity station, Entity page);
  /// The page that asks for one of the ship's waypoints (`label` names its number), or says that
  /// one is needed; `chosen` gets the waypoint's place, from 1.
  void waypointChoice(Phrasings no_waypoint, Phrasings which, std::string_view label, std::function<void(int)> chosen);
  void launchDefenseFleet();
  void stationTalkPage();
  void reinforcementWaypoints(const std::string& ship_template, int price);
  void supplyDropKinds();
  void supplyDropWaypoints(int kind, int extra);
  void flingExtras();
  void sendSupplyShip(bool jump, int waypoint);
  void flingSupplyDrop(int extra, int waypoint);
  void jonqueChoice();
  void dispatchJonque(std::optional<int> waypoint);
  void expediteDockOffer();
  void negotiateExpediteDock(const std::string& opening);
  void contractElsewhere(PlayerShipFields& fields);
  /// Ends the ship's contract: the record, its entry among the holders and the countdown lines.
  void endExpediteDock(Entity ship);
  /// The record and the countdown lines alone.
  static void removeExpediteDock(Entity ship);
  int transportMissions();
  int cargoMissions();
  void transportOfferPage();
  void cargoOfferPage();
  std::string stayDocked();
  void commercialEnquiry();
  /// "Back to investigate commercial options", which shows the summary, and back to the station.
  void commerceReturnReplies(const std::string& summary);
  void otherStationCommerce();
  /// The goods' display names joined with ", ".
  std::string joinedGoods(const std::vector<std::string>& goods);
  /// The goods of the record with a quantity above 0.
  static std::vector<std::string> goodsInStock(const CommsData* data);
  /// The goods of the map of which the ship carries some.
  std::vector<std::string> goodsInHold(const Map<double>& wanted);
  void cartographyOffice();
  void apprenticeCartographer();
  /// A station's details; the master's name its distance and set a waypoint to it.
  void stationDetails(Entity other, std::optional<double> far_distance, bool measure_now = false);
  /// Takes the cartographer's price, or shows the refusal.
  bool payCartographer(std::optional<std::string_view> service);
  /// Stations within `radius` of the hailed one, itself included, in the world query's order.
  std::vector<Entity> stationsAround(double radius);
  /// Stations farther than `radius` from the hailed one.
  std::vector<Entity> stationsBeyond(double radius);
  /// Good to the last of the stations that holds it, leaving out those hostile to the hailed one.
  Map<Entity> goodsIndex(const std::vector<Entity>& stations);
  void statusReport();
  void upgradeQuestion();
  void improvementPage(const std::string& kind);
  void deliverImprovement(const std::string& kind, const std::string& good);
  std::string neededImprovementGood(const std::string& kind);
  /// The station's reason for lacking the service, drawn when first needed.
  std::string failReason(Entity station, std::string_view kind);
  /// The goods that could restore the kind at a station lacking it for `reason`; for a missile
  /// type, the missile goods.
  std::vector<std::string> reasonGoods(std::string_view kind, const std::string& reason);
  std::vector<Entity>& missionStations();

  Environment& env_;
  MissionState& mission_;
  CommsConfig config_;
  /// The library's own pages, every one set.
  ServicePages pages_;
  /// Every station there was when first needed; never rebuilt.
  std::optional<std::vector<Entity>> improvement_mission_stations_;
  std::optional<std::map<Entity, bool>> expedite_dock_players_;
  std::optional<Map<std::vector<std::string>>> mission_goods_;
  std::optional<Map<MissionGood>> mission_good_;
  std::vector<Entity> enemy_reverts_;
  std::function<void(double delta)> plotContinuum_;
};

}  // namespace tarnholm
