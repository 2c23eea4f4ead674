#include "scenarios/scenario_44_outpost/outpost_defence.h"

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/protected_tick.h"
#include "libs/mission_kit/weapons_entry.h"
#include "libs/mission_state.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kMissileSizes =
    "This database covers only the basic missiles. Some battleships now carry larger missiles that do "
    "double damage, though small ships can dodge them. Smaller missiles with half the damage are common "
    "on fighters, which value their speed and agility. Some ships of the fleet carry tubes of these "
    "sizes, and the weapons console may show a banner of the sizes in shorthand, one letter per tube "
    "from top to bottom: S = Small, M = Medium (the normal tube), L = Large.";

struct UniqueShip {
  std::string_view name;
  Entity (OutpostDefence::*create)();
};

constexpr UniqueShip kUniqueShips[] = {
    {"Amalgam", &OutpostDefence::createPlayerShipMixer},
    {"Midian", &OutpostDefence::createPlayerShipFlipper},
    {"Raven", &OutpostDefence::createPlayerShipClaw},
    {"Squid", &OutpostDefence::createPlayerShipInk},
};

constexpr std::string_view kFirstGoods[] = {"food",      "medicine",  "nickel", "platinum", "gold",
                                            "dilithium", "tritanium", "luxury", "cobalt"};
constexpr std::string_view kComponentGoods[] = {"impulse",  "warp",      "shield",      "tractor",  "repulsor",
                                                "beam",     "optic",     "robotic",     "filament", "transporter",
                                                "sensor",   "communication", "autodoc", "lifter",   "android",
                                                "nanites",  "software",  "circuit",     "battery"};
constexpr std::string_view kMineralGoods[] = {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"};

std::vector<std::string> texts(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

}  // namespace

OutpostDefence::OutpostDefence(Host& host)
    : Scenario(host),
      placement_(*this, mission),
      call_signs_(*this, mission),
      variants_(*this, mission),
      control_codes_(*this, mission),
      spawn_ships_(*this, mission),
      upgrade_paths_(*this, mission.upgrades()),
      crew_health_(*this, {.ships =
                               [this] {
                                 std::vector<Entity> ships;
                                 for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
                                   if (const std::optional<Entity> p = getPlayerShip(slot)) ships.push_back(*p);
                                 }
                                 return ships;
                               },
                           .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .difficulty = [this] { return mission.difficultyLevel(); },
                           .crew_factors = halvedForTheLastCrewMember()}),
      terrain_(*this, mission,
               {.spot = [this](double dist) { return environmentObject(center_x, center_y, dist); },
                .labelled_wormhole_warning = true}) {}

void OutpostDefence::init() {
  print(format("    ----    Scenario: Rurodu Veveziv    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  spawn_enemy_diagnostic = false;
  setVariations();
  setConstants();
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.commsShip = [this](Entity ship, Entity target) { commsShip(ship, target); };
  mission.commsServiceJonque = [this](Entity ship, Entity jonque) { commsServiceJonque(ship, jonque); };
  constructEnvironment();
  main_gm_set = &OutpostDefence::mainGMButtonsDuringPause;
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mission.mainGMButtons();
  onNewPlayerShip([this](Entity ship) { setPlayers(ship); });
}

void OutpostDefence::setVariations() {
  enemy_power = settingValue("Enemies", enemyPowers()).value_or(1);
  mission.difficulty = settingValue("Murphy", murphyLevels()).value_or(1);
  danger_pace = settingValue("Pace", dangerPaces()).value_or(250);
  reputation_start_amount = settingValue("Reputation", reputationLevels()).value_or(0);
  upgrade_price = settingValue("Upgrade", upgradePrices()).value_or(1);
  if (const UniqueShip* unique = findSettingRow("Unique Ship", kUniqueShips)) (this->*unique->create)();
}

void OutpostDefence::setConstants() {
  far_enough_fail = false;
  mission.max_repeat_loop = 300;
  const double center_x_offset = random(-300000, 300000);
  center_x = 909000 + center_x_offset;
  const double center_y_offset = random(-60000, 60000);
  center_y = 211000 + center_y_offset;
  primary_orders = _("orders-comms", "Survive");
  plotCI = &OutpostDefence::cargoInventory;
  plotH = &OutpostDefence::healthCheck;
  mission.prefix_length = 0;
  mission.suffix_index = 0;
  cpu_ships.clear();
  star_names = texts(starNames());
  character_names = texts(characterNames());
  player_ship_names_for = shipNamePool(playerShipNames());
  upgrade_paths_.playerShipUpgradeDowngradeData();
  std::vector<std::string> common = texts(kFirstGoods);
  for (const std::string_view good : kComponentGoods) common.emplace_back(good);
  mission.commonGoods = common;
  mission.componentGoods = texts(kComponentGoods);
  mission.mineralGoods = texts(kMineralGoods);
  artifact_number = 0;
  sensor_impact = 1;
  sensor_jammer_list.clear();
  may_explain_sensor_jammer = false;
  whammy = random(2950, 3050);
  total_whammies = 0;
  continuous_spawn_diagnostic = false;
  spawn_interval_index = 0;
  spawn_variance = 10;
  spawn_source_pool.clear();
  target_station_pool.clear();
  possible_victory_time = 600;
  saboteur_idea_time = 1200;
  for (const FleetTemplate& row : shipTemplates()) ship_template[std::string(row.name)] = row;
  describeWeaponsEntry(*this, kMissileSizes);
  mainLinearPlot = &OutpostDefence::continuousSpawn;
  enemy_reverts.clear();
  revert_timer_interval = 60;
  revert_timer = revert_timer_interval;
  plotRevert = &OutpostDefence::revertWait;
}

void OutpostDefence::update(double delta) {
  protectedTick(*this, popupGMDebug, "stationReport-msgGM", [this, delta] { updateInner(delta); });
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(OutpostDefence)
