// Player ships: their set-up and names, the banner that sums them up, and the inventory button.
#include <array>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

// What a type without a row of its own gets.
constexpr double kDefaultScore = 24;
constexpr int kDefaultCargo = 5;
constexpr double kDefaultWarpSpeed = 500;
constexpr double kDefaultLongRadar = 30000;
constexpr double kDefaultShortRadar = 5000;

}  // namespace

PlayerFields& BorderWar::fieldsOf(Entity p) { return *p.getOrCreate<PlayerFields>(); }

const PlayerShipStats* BorderWar::statsOf(Entity p) { return findRow(playerShipStats(), p.getTypeName().value_or("")); }

void BorderWar::setPlayer(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (fields.nameAssigned) return;
  fields.nameAssigned = true;
  p.addReputationPoints(starting_reputation);
  if (const PlayerShipStats* row = statsOf(p)) {
    fields.shipScore = row->strength;
    fields.maxCargo = row->cargo;
    p.setLongRangeRadarRange(row->long_range_radar).setShortRangeRadarRange(row->short_range_radar);
    fields.tractor = row->tractor;
    fields.mining = row->mining;
  } else {
    fields.shipScore = kDefaultScore;
    fields.maxCargo = kDefaultCargo;
    p.setWarpDrive(true).setWarpSpeed(kDefaultWarpSpeed);
    p.setLongRangeRadarRange(kDefaultLongRadar).setShortRangeRadarRange(kDefaultShortRadar);
    fields.tractor = false;
    fields.mining = false;
  }
  fields.cargo = fields.maxCargo;
  fields.maxRepairCrew = p.getRepairCrewCount();
  Map<double> rates;
  for (const std::string_view system : kCoolantSystems) rates[std::string(system)] = p.getSystemCoolantRate(system);
  fields.normal_coolant_rate = std::move(rates);
  const std::string type_name = p.getTypeName().value_or("");
  if (type_name == "Player Fighter" || type_name == "Striker") {
    fields.max_jump_range = 40000;
    fields.min_jump_range = 3000;
    p.setJumpDrive(true).setJumpDriveRange(*fields.min_jump_range, *fields.max_jump_range);
  } else if (p.hasJumpDrive() && !fields.max_jump_range) {
    fields.max_jump_range = 50000;
    fields.min_jump_range = 5000;
  }
  nameShip(p, type_name);
}

void BorderWar::nameShip(Entity p, std::string_view type_name) {
  if (predefined_player_ships && !predefined_player_ships->empty()) {
    const NameRow row = predefined_player_ships->front();
    predefined_player_ships->erase(predefined_player_ships->begin());
    p.setCallSign(row.name).setControlCode(row.control_code);
    fieldsOf(p).control_code = row.control_code;
    return;
  }
  if (const std::optional<std::string> name = takeShipName(*this, playerShipNamesFor, type_name)) p.setCallSign(*name);
}

void BorderWar::resetBanner() {
  banner = {};
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> p = getPlayerShip(slot);
    if (!p || !p->isValid()) continue;
    const double strength = fieldsOf(*p).shipScore;
    banner.player.push_back({slot, p->getCallSign(), p->getTypeName().value_or(""), strength});
    banner.player_strength += strength;
    ++banner.number_of_players;
  }
  const WarStats stats = warStats();
  setBanner(format(_("msgMainscreen", "Player ships: %i, strength: %i, %s, Diver Uvud %.1f%%, Radadir %.1f%%"),
                   banner.number_of_players, static_cast<int>(banner.player_strength), game_state,
                   stats.human_evaluation, stats.radadir_evaluation));
}

void BorderWar::healthCheck(double delta, Entity p) {
  healthCheckTimer -= delta;
  if (healthCheckTimer >= 0) return;
  crew_health_.checkShip(p);
  healthCheckTimer = delta + healthCheckTimerInterval;
  resetBanner();
}

void BorderWar::cargoInventory(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (fields.inventoryButton) return;
  const bool carries = std::ranges::any_of(fields.goods, [](const auto& good) { return good.second > 0; });
  if (!carries) return;
  const auto report = [this, p] {
    const PlayerFields& carried = fieldsOf(p);
    std::string text = _("inventory-shipLog", "Cargo:");
    for (const auto& [good, units] : carried.goods) {
      if (units > 0) text += format("\n    %s: %i", good, units);
    }
    text += format(_("inventory-shipLog", "\nFree cargo slots: %i"), carried.cargo);
    p.addToShipLog(text, "Yellow");
  };
  if (addInventoryButton(*this, p, report, {.one_key = true})) fields.inventoryButton = true;
}

}  // namespace tarnholm
