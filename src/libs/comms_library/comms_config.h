#pragma once

// What a scenario hands the comms library: its flags, settings, hooks and replacements, filled
// in one statement.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/callbacks.h"
#include "libs/comms_library/mission_records.h"

namespace tarnholm {

struct CommsData;

/// The bounds from which a station rolls its stock of repair crew or coolant and their prices.
struct StockEconomy {
  int inventory_min = 0;
  int inventory_max = 5;
  /// At a station whose friendliness is at most this, the stranger fee is added.
  int very_friendly_threshold = 66;
  int cost_excess_fee_min = 20;
  int cost_excess_fee_max = 40;
  int stranger_fee_min = 20;
  int stranger_fee_max = 40;
  int friendly_min = 30;
  int friendly_max = 60;
  int neutral_min = 45;
  int neutral_max = 90;
};

/// One mount of the shield-weakening beams: beam index, arc and direction in degrees, range in map
/// units, cycle time in seconds, damage; a turret also has its arc and rotation rate.
struct ShieldBeamMount {
  int index = 0;
  double arc = 0.0;
  double dir = 0.0;
  double range = 0.0;
  double cyc = 0.0;
  double dmg = 0.0;
  std::optional<double> tarc{};
  std::optional<double> tspd{};
};

/// Player ship type name to the mounts that the shield-weakening beams take.
using ShieldBeamTemplates = std::map<std::string, std::vector<ShieldBeamMount>, std::less<>>;

/// The pages behind the menu replies that lead to services built apart from the menus. In the
/// set-up, a page that is set replaces the library's own, an empty one making its replies close the
/// dialogue; a page left unset keeps the library's own.
struct ServicePages {
  using Page = std::optional<std::function<void()>>;
  Page statusReport{};
  Page defenseFleetLaunch{};
  Page supplyDropKinds{};
  Page commsStationReinforcements{};
  Page jonqueChoice{};
  Page expediteDock{};
  Page commercialEnquiry{};
  Page stellarCartographyBrochure{};
  Page cartographyOffice{};
  Page stationTalk{};
  Page dispatchOffice{};
  Page goodsCommerce{};
  Page giveGoodsToStation{};
};

/// The comms library's set-up: every flag off, every setting, hook and catalogue unset, until the
/// scenario fills the fields it needs. The library keeps the settings it learns during the game
/// (the players' faction, the interface mode, catalogues built on first use) in its copy.
struct CommsConfig {
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;

  // ---- configuration flags: off until the scenario sets them -------------------------------------
  // Station terms that the first hail fills in.
  bool fixed_weapon_availability = false;
  bool fixed_ordnance_cost = false;
  bool fixed_service_cost = false;
  /// Every hail of a ship that is no enemy files the station in the science database.
  bool add_station_to_database = false;
  /// Every hail calls `setPlayers`.
  bool set_players = false;
  /// The emergency radius is the station's short-range radar range instead of 5000.
  bool handle_enemies_in_short_range = false;
  /// Less friendly stations answer with the automated menu.
  bool snub_if_less_friendly = false;
  bool current_orders_button = false;
  bool current_orders_at_neutral_stations = false;
  bool defense_fleet_button = false;
  bool generate_defense_fleet = false;
  bool service_jonque_button = false;
  bool expedite_dock_button = false;
  bool stellar_cartography_button = false;
  bool stations_sell_goods = false;
  bool stations_buy_goods = false;
  bool stations_trade_goods = false;
  bool stations_support_transport_missions = false;
  bool stations_support_cargo_missions = false;
  bool stations_repair_ships = false;
  bool stations_improve_ships = false;
  bool station_gossip = false;
  bool station_general_information = false;
  bool station_history = false;
  /// Stations hire out repair crew and sell coolant.
  bool add_repair_crew = false;
  bool add_coolant = false;
  /// The enhancement page offers upgrades along the upgrade path.
  bool upgrade_downgrade_path = false;
  bool overcharge_jump_drive = false;
  bool overcharge_shields = false;
  // Each turns on the minor upgrade of its name.
  bool hull_banner = false;
  bool shield_banner = false;
  bool way_dist = false;
  bool proximity_scanner = false;
  bool max_health_widgets = false;
  bool powered_sensor_boost = false;
  bool beams_for_shields = false;
  // Station services and missions.
  bool jump_ship_supply_drops = false;
  bool flinger_supply_drops = false;
  bool include_major_systems_repair_in_status = false;
  bool include_minor_systems_repair_in_status = false;
  bool include_goods_for_sale_in_status = false;
  bool include_goods_wanted_in_status = false;
  bool upgrade_button_in_status = false;
  bool station_improvement_button_in_status = false;
  /// The status lines report ordnance, and missile types out of stock become improvements.
  bool include_ordnance_in_status = false;
  // Ship comms.
  /// A freighter's science descriptions name its goods after every sale or barter.
  bool update_ship_manifest = false;
  /// Taunted and pleaded enemies keep a record of their orders and join `enemy_reverts`.
  bool ship_reversion = false;
  /// A failed taunt may authorise a continuum disruption against the hailing ship.
  bool ship_immolation = false;
  /// The plea prints its figures to the log.
  bool change_enemy_order_diagnostic = false;

  // ---- settings ---------------------------------------------------------------------------------
  /// The price of the shield-weakening beams; 40 when first needed unset.
  std::optional<double> beams_for_shields_reputation_cost{};
  /// Their mounts by ship type; the standard table when the first station wins its roll unset.
  std::optional<ShieldBeamTemplates> beams_for_shields_templates{};
  /// The players' faction; taken from the first hailing ship while stations are filed in the
  /// science database.
  std::optional<std::string> player_faction{};
  /// The interface mode, set on every hail: kinds are told by components. Before, `isObjectType`
  /// tells kinds as their creation functions made them.
  std::optional<bool> ECS{};
  /// While kinds are told by components, a visual asteroid, which takes the asteroids' meshes
  /// without their body, counts as an "Asteroid" too.
  bool visual_asteroids_count = false;
  /// Expedited docking: minutes and price of the short, medium and long contract; 3 and 10, 5
  /// and 15, 8 and 20 while unset.
  std::optional<double> fast_dock_short_minutes{};
  std::optional<double> fast_dock_short_cost{};
  std::optional<double> fast_dock_medium_minutes{};
  std::optional<double> fast_dock_medium_cost{};
  std::optional<double> fast_dock_long_minutes{};
  std::optional<double> fast_dock_long_cost{};
  /// The scenario's stations that passengers travel to and cargo comes from.
  std::vector<Entity> inner_stations{};
  std::vector<Entity> outer_stations{};
  std::vector<Entity> friendly_spike_stations{};
  std::vector<Entity> station_list{};
  /// The stations whose improvement missions `initializeImprovementMissions` seeds.
  std::vector<Entity> regionStations{};
  /// The scenario's sensor jammers by name, and its sensor boost probes; entries whose entity is
  /// gone are dropped by the range update.
  Map<Entity> sensor_jammer_list{};
  std::vector<Entity> boost_probe_list{};

  // ---- hooks: the scenario's, called only when set ---------------------------------------------
  /// The friendliness, 0 to 100, of a station on every hail.
  std::function<double()> setCommsStationFriendliness{};
  /// Called on every hail of a ship that is no enemy: true when it has set an emergency page.
  /// While set, the greetings are graded by the distance of enemies.
  std::function<bool()> handleEnemiesInRange{};
  /// Called on every hail while `set_players` is on.
  std::function<void()> setPlayers{};
  /// Adds the current-orders reply while `current_orders_button` is on.
  std::function<void()> getCurrentOrders{};
  /// Add the scenario's replies to the undocked menu, the information page and the enhancement
  /// page.
  std::function<void()> scenarioMissionsUndocked{};
  std::function<void()> scenarioInformation{};
  std::function<void()> scenarioShipEnhancements{};
  /// Adds the scenario's reinforcement replies; the number added, nothing counting as 0.
  std::function<std::optional<int>()> scenarioReinforcements{};
  /// Adds the scenario's replies to the commercial enquiry.
  std::function<void()> scenarioUndockedCommercialOptions{};
  /// Adds the scenario's missions to the dispatch office; the number added.
  std::function<int()> scenarioMissions{};
  /// The dialogue of a station's defenders while the station stands; unset, they answer as any
  /// CPU ship (`commsShip` of the mission state).
  CommsFunction commsDefendShip{};
  /// Adds the scenario's replies to the goods commerce page.
  std::function<void()> scenarioGoodsCommerce{};
  /// Adds the scenario's replies to the friendly and neutral ship dialogues; for a neutral ship,
  /// true when it has set a page of its own.
  std::function<bool()> scenarioShipMissions{};
  /// The scenario's tick function for a continuum disruption, which the library hands back once a
  /// failed taunt authorises one.
  std::function<void(double delta)> checkContinuum{};

  // ---- replacements: while unset, the library's own serves; a scenario's replacement serves the
  // ---- library's own calls too
  /// Whether `obj` is a valid object of the kind ("SpaceStation", "PlayerSpaceship", "ScanProbe",
  /// "CpuShip", "Asteroid").
  std::function<bool(Entity obj, std::string_view kind)> isObjectType{};
  std::function<double(double p1x, double p1y, double p2x, double p2y)> angleFromVectorNorth{};
  std::function<Vec2(double angle, double distance)> vectorFromAngleNorth{};
  /// Files a station in the science database; unset, the library's own filing.
  std::function<void(Entity station)> addStationToDatabase{};
  /// Fills `record.goods` for the ship; unset, the library's own stocking.
  std::function<void(Entity ship, CommsData& record)> goodsOnShip{};
  /// The pages behind the service replies.
  ServicePages pages{};

  // ---- catalogues: built on first use where the scenario set none; the passengers are drawn from
  // ---- theirs
  /// Good key to display name.
  std::optional<Map<std::string>> good_desc{};
  /// The nine ship systems, "reactor" to "rearshield".
  std::optional<std::vector<std::string>> system_list{};
  /// System key to its display name, long and short.
  std::optional<Map<std::string>> pretty_system{};
  std::optional<Map<std::string>> pretty_short_system{};
  std::optional<StockEconomy> station_repair_crew_economy{};
  std::optional<StockEconomy> station_coolant_economy{};
  /// Reputation per level step of an upgrade.
  std::optional<double> upgrade_price{};
  /// The passengers not yet drawn.
  std::optional<std::vector<Character>> characters{};
};

}  // namespace tarnholm
