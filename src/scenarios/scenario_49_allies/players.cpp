// The player ships: the mission's set-up of every ship (goods list, starting reputation, name,
// score, cargo, extra drives, the crew check's baselines), and the Inventory button and its report.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_49_allies/faction_territories.h"
#include "scenarios/scenario_49_allies/tables.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kJumpMin = 3000;
constexpr double kJumpMax = 40000;
constexpr double kUnscored = 24;
constexpr int kDefaultCargo = 5;

// The Striker's faster impulse and beams, where its template still has the stock values.
void tuneStriker(Entity p) {
  if (p.getImpulseMaxSpeed().forward == 45) p.setImpulseMaxSpeed(90);
  if (p.getBeamWeaponCycleTime(0) == 6) {
    for (int mount = 0; mount == 0 || p.getBeamWeaponRange(mount) >= 1; ++mount) {
      p.setBeamWeapon(mount, p.getBeamWeaponArc(mount), p.getBeamWeaponDirection(mount), p.getBeamWeaponRange(mount), 5,
                      p.getBeamWeaponDamage(mount));
    }
  }
  p.setJumpDrive(true);
  p.setJumpDriveRange(kJumpMin, kJumpMax);
}

}  // namespace

void FactionTerritories::setPlayers() {
  for (const Entity p : getActivePlayerShips()) {
    PlayerFields& f = fieldsOf(p);
    if (!f.goods) f.goods = goodsList;
    if (!f.initialRep) {
      p.addReputationPoints(100 - 20 * difficulty);
      f.initialRep = true;
    }
    if (f.nameAssigned) continue;
    f.nameAssigned = true;
    const std::string type = p.getTypeName().value_or("");
    if (const std::optional<std::string> name = takeShipName(*this, player_ship_names, type, Leftovers::kept)) {
      p.setCallSign(*name);
    }
    const PlayerShipStats* stats = findRow(playerShipStats(), type);
    f.shipScore = stats ? stats->strength : kUnscored;
    f.maxCargo = stats ? stats->cargo : kDefaultCargo;
    if (type == "MP52 Hornet" || type == "Phobos M3P" || type == "ZX-Lindworm") p.setWarpDrive(true);
    if (type == "Player Fighter") {
      p.setJumpDrive(true);
      p.setJumpDriveRange(kJumpMin, kJumpMax);
    }
    if (type == "Striker") tuneStriker(p);
    if (f.cargo) continue;
    f.cargo = f.maxCargo;
    f.maxRepairCrew = p.getRepairCrewCount();
    crew_health_.trackSystems(p);
  }
}

void FactionTerritories::cargoInventory(double) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    PlayerFields& f = fieldsOf(p);
    if (!f.goods || f.inventoryButton) continue;
    if (std::ranges::none_of(*f.goods, [](const ShipGood& good) { return good.count > 0; })) continue;
    if (addInventoryButton(*this, p, [this, slot] { cargoInventoryReport(slot); })) f.inventoryButton = true;
  }
}

void FactionTerritories::cargoInventoryReport(int slot) {
  constexpr std::string_view kContext = "inventory-shipLog";
  const std::optional<Entity> ship = getPlayerShip(slot);
  if (!ship || !ship->isValid()) return;
  const Entity p = *ship;
  const PlayerFields& f = fieldsOf(p);
  p.addToShipLog(format(_(kContext, "%s Current cargo:"), p.getCallSign()), "Yellow");
  bool any = false;
  for (const ShipGood& good : f.goods.value_or(std::vector<ShipGood>{})) {
    if (good.count <= 0) continue;
    p.addToShipLog(format(_(kContext, "     %s: %i"), good.name, good.count), "Yellow");
    any = true;
  }
  if (!any) p.addToShipLog(_(kContext, "     Empty\n"), "Yellow");
  p.addToShipLog(format(_(kContext, "Available space: %i"), f.cargo.value_or(0)), "Yellow");
}

}  // namespace tarnholm
