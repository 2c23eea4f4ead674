// Player ships seen while the game is paused: registered once each, with a name, a control code,
// cargo and drives.
#include <algorithm>

#include "host/format.h"
#include "libs/control_codes/control_code_field.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

// What a template without a row of its own gets.
constexpr double kDefaultScore = 24;
constexpr int kDefaultCargo = 5;
constexpr double kStartingReputation = 5;
// Slots kept free for the food and medicine every racer starts with.
constexpr int kStartingProvisions = 2;

}  // namespace

CorvathRace::PlayerFields& CorvathRace::fieldsOf(Entity p) { return *p.getOrCreate<PlayerFields>(); }

void CorvathRace::registerPlayerShip(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (fields.nameAssigned) return;
  fields.nameAssigned = true;
  const std::string template_type = p.getTypeName().value_or("");
  const PlayerShipStats* stats = findRow(race_tables::playerShipStats(), template_type);
  fields.shipScore = stats ? stats->strength : kDefaultScore;
  fields.maxCargo = stats ? stats->cargo : kDefaultCargo;
  p.addReputationPoints(kStartingReputation);
  std::optional<race_tables::PredefinedName> predefined;
  if (predefined_player_ships) {
    ++pps_index;
    if (pps_index <= static_cast<int>(predefined_player_ships->size())) {
      predefined = (*predefined_player_ships)[static_cast<std::size_t>(pps_index - 1)];
    } else {
      predefined_player_ships.reset();
    }
  }
  if (predefined) {
    p.setCallSign(predefined->name);
    giveControlCode(p, predefined->control_code);
  } else {
    namePlayerShip(p, template_type);
    if (const std::optional<std::string> code = randomControlCode()) giveControlCode(p, *code);
  }
  fields.name = p.getCallSign();
  // Every racer starts with one unit of food and one of medicine.
  fields.goods.emplace();
  (*fields.goods)["food"] = 1;
  (*fields.goods)["medicine"] = 1;
  if (stats) {
    fields.cargo = fields.maxCargo - kStartingProvisions;
  } else {
    fields.cargo = fields.maxCargo;
  }
  if (template_type == "MP52 Hornet" || template_type == "Phobos M3P") {
    p.setWarpDrive(true);
  } else if (template_type == "Player Fighter") {
    p.setJumpDrive(true).setJumpDriveRange(3000, 40000);
  } else if (!stats && !p.hasWarpDrive() && !p.hasJumpDrive()) {
    p.setWarpDrive(true);
  }
}

void CorvathRace::namePlayerShip(Entity p, std::string_view template_type) {
  // With every name given, the ship keeps the call sign it came with.
  if (const std::optional<std::string> name = takeShipName(*this, playerShipNamesFor, template_type)) {
    p.setCallSign(*name);
  }
}

std::optional<std::string> CorvathRace::randomControlCode() {
  // With every word given, the ship keeps the code it has.
  const std::optional<std::string> word = tableRemoveRandom(*this, control_code_stem);
  if (!word) return std::nullopt;
  const int digits = irandom(100, 999);
  return format("%s%i", *word, digits);
}

}  // namespace tarnholm
