// The frame of the wave defence: start-up order, globals and the reading of the settings.
#include "scenarios/scenario_29_surf/wave_defence.h"

#include <cstdlib>
#include <string>

#include "host/format.h"
#include "scenarios/scenario_29_surf/tables.h"

namespace tarnholm {

namespace {

struct EnemySetting {
  std::string_view value;
  double power;
};
constexpr EnemySetting kEnemySettings[] = {
    {"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5},
};

struct PaceSetting {
  std::string_view value;
  double factor;
};
constexpr PaceSetting kPaceSettings[] = {
    {"Normal", 1.0}, {"10", 1.1}, {"20", 1.2}, {"30", 1.3}, {"40", 1.4}, {"50", 1.5},
};

struct PrototypeSetting {
  std::string_view value;
  std::string_view ship_template;
};
constexpr PrototypeSetting kPrototypes[] = {
    {"Cruiser", "Player Cruiser"}, {"Missile Cruiser", "Player Missile Cr."}, {"Fighter", "Player Fighter"}};

struct BeamMount {
  int index;
  double arc;
  double direction;
  double range;
  double cycle_time;
  double damage;
};
constexpr BeamMount kFighterBeams[] = {
    {0, 65, 0, 700, 4, 4},
    {1, 40, -10, 1000, 6, 6},
    {2, 40, 10, 1000, 6, 6},
};

}  // namespace

WaveDefence::WaveDefence(Host& host)
    : Scenario(host), comms(*this, mission), placement(*this, mission), call_signs(*this, mission),
      variants(*this, mission) {}

void WaveDefence::init() {
  const std::string scenario_version = "1.0.8";
  const std::string th_version = "2024.12.08";
  print(format("    ----    Scenario: Zere'v Av!    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  setGlobals();
  constructEnvironment();
  setVariations();
  onNewPlayerShip([this](Entity ship) { setPlayer(ship); });
}

void WaveDefence::setGlobals() {
  // The library's current-orders reply is the scenario's; the rest are flags the mission turns on.
  comms.configure({
      .add_station_to_database = true,
      .current_orders_button = true,
      .stations_sell_goods = true,
      .include_goods_for_sale_in_status = true,
      .include_ordnance_in_status = true,
      .getCurrentOrders = [this] { getCurrentOrders(); },
  });
  primary_orders = _("orders-comms", "Defend friendly stations.");
  name_categories = {"Science", "History", "Pop Sci Fi", "Spec Sci Fi", "Generic"};
  player_ship_names = shipNamePool(wave_defence::playerShipNames());
}

void WaveDefence::setVariations() {
  for (const EnemySetting& row : kEnemySettings) {
    enemy_config[std::string(row.value)] = {row.power, _("msgMainscreen", row.value)};
  }
  const std::string& enemies = setting("Enemies");
  if (const auto found = enemy_config.find(enemies); found != enemy_config.end()) enemy_power = found->second.number;
  pace_setting_ = setting("Pace");
  if (const PaceSetting* row = findSettingRow("Pace", kPaceSettings, &PaceSetting::value)) speed_factor = row->factor;
  const int advance = std::atoi(setting("Advance").c_str());
  if (advance >= 1 && advance <= 9) wave_advance = advance - 1;

  const PrototypeSetting* prototype = findSettingRow("Prototype", kPrototypes, &PrototypeSetting::value);
  if (!prototype) return;
  const Entity ship = PlayerSpaceship().setTemplate(prototype->ship_template);
  if (prototype->ship_template != "Player Fighter") return;
  for (const BeamMount& beam : kFighterBeams) {
    ship.setBeamWeapon(beam.index, beam.arc, beam.direction, beam.range, beam.cycle_time, beam.damage);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(WaveDefence)
