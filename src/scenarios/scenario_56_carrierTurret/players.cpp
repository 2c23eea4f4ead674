// Every player ship's mission record: its starting reputation, name, score and cargo; the farthest
// search; the console lines that name the ship and its tubes.
#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"
#include "scenarios/scenario_56_carrierTurret/tables.h"

namespace tarnholm {

namespace {

// What a type without a row of its own gets.
constexpr double kDefaultScore = 24;
constexpr int kDefaultCargo = 5;

// The types whose own shield button the mission adds.
constexpr std::string_view kShieldButtonTypes[] = {"Striker", "MP52 Hornet", "ZX-Lindworm"};

// The first of `candidates` (in their order, gone ones skipped) whose distance to `obj` beats
// every earlier one's by `better`; ties keep the earlier.
template <class Better>
std::optional<Entity> bestBy(Entity obj, const std::vector<Entity>& candidates, Better better) {
  if (!obj.isValid()) return std::nullopt;
  std::optional<Entity> best;
  double best_distance = 0;
  for (const Entity candidate : candidates) {
    if (!candidate.isValid()) continue;
    const double d = distance(candidate, obj);
    if (!best || better(d, best_distance)) {
      best = candidate;
      best_distance = d;
    }
  }
  return best;
}

bool farther(double a, double b) { return a > b; }

}  // namespace

void CarrierFighters::setPlayers() {
  for (const Entity p : getActivePlayerShips()) {
    PlayerFields& fields = fieldsOf(p);
    if (!fields.initialRep) {
      p.addReputationPoints(43 - 6 * difficulty);
      fields.initialRep = true;
    }
    if (fields.nameAssigned) continue;
    fields.nameAssigned = true;
    const std::string type = p.getTypeName().value_or("");
    if (std::ranges::find(kShieldButtonTypes, type) != std::end(kShieldButtonTypes)) addShieldButton(p);
    if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, type, Leftovers::kept)) {
      p.setCallSign(*name);
    }
    const PlayerShipStats* row = findRow(carrier_tables::playerShipStats(), type);
    fields.shipScore = row ? row->strength : kDefaultScore;
    fields.maxCargo = row ? row->cargo : kDefaultCargo;
    if (fields.cargo) continue;
    fields.cargo = fields.maxCargo;
    fields.maxRepairCrew = p.getRepairCrewCount();
    if (p.getWeaponTubeCount() > 0) fields.tube_size = tubeSizes(p);
  }
}

std::string CarrierFighters::tubeSizes(Entity p) {
  std::string sizes;
  for (int n = 0; n < p.getWeaponTubeCount(); ++n) {
    const std::string size = p.getTubeSize(n);
    if (size == "small") sizes += 'S';
    if (size == "medium") sizes += 'M';
    if (size == "large") sizes += 'L';
  }
  return sizes;
}

std::optional<Entity> CarrierFighters::farthestPlayerFrom(Entity obj) const {
  return bestBy(obj, getActivePlayerShips(), farther);
}

void CarrierFighters::showConsoleLines(Entity p) {
  const std::string call_sign = p.getCallSign();
  const std::string sector = p.getSectorName();
  PlayerFields& fields = fieldsOf(p);
  const std::string& helm = fields.helm_tag.format(_("tabHelm", "%s in %s"), call_sign, sector);
  p.addCustomInfo("Helms", "name_tag_hlm", helm, 1);
  const std::string& tactical = fields.tactical_tag.format(_("tabTactical", "%s in %s"), call_sign, sector);
  p.addCustomInfo("Tactical", "name_tag_tac", tactical, 1);
  const std::string& single = fields.single_tag.format(_("tabSingle", "%s in %s"), call_sign, sector);
  p.addCustomInfo("Single", "name_tag_pil", single, 1);
  const std::optional<std::string>& sizes = fields.tube_size;
  if (!sizes) return;
  const std::string_view line = sizes->size() == 1 ? "%s tube: %s" : "%s tubes: %s";
  const std::string& text = fields.tube_sizes_text.format(_("tabWeaponsTacticalSingle", line), call_sign, *sizes);
  p.addCustomInfo("Weapons", "tube_sizes_wea", text, 2);
  p.addCustomInfo("Tactical", "tube_sizes_tac", text, 2);
  p.addCustomInfo("Single", "tube_sizes_pil", text, 2);
}

}  // namespace tarnholm
