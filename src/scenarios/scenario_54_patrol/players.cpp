// Each player ship of slots 1 to 8 gets its mission defaults once: starting reputation, leg
// counters, a name from its type's pool, score, cargo, drives and the crew-health baselines.
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/worn_systems.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr patrol::PlayerShipRow kLeftoverRow{"", kLeftovers, 24, 5, patrol::PlayerShipRow::Drive::warp};

// The "Striker" turns faster and fires sooner than its template.
void tuneStriker(Entity ship) {
  if (ship.getImpulseMaxSpeed().forward == 45) ship.setImpulseMaxSpeed(90);
  if (ship.getBeamWeaponCycleTime(0) != 6) return;
  for (int i = 0; ship.getBeamWeaponRange(i) >= 1; ++i) {
    ship.setBeamWeapon(i, ship.getBeamWeaponArc(i), ship.getBeamWeaponDirection(i), ship.getBeamWeaponRange(i), 5,
                       ship.getBeamWeaponDamage(i));
  }
}

}  // namespace

void PatrolDuty::setPlayers() {
  concurrentPlayerCount = 0;
  for (const Entity ship : slotShips(*this, kSlots)) {
    ++concurrentPlayerCount;
    patrol::PatrolShipFields& fields = fieldsOf(ship);
    if (!fields.initialRep) {
      ship.addReputationPoints(250 - 6 * mission.difficultyLevel());
      fields.initialRep = true;
    }
    if (fields.nameAssigned) continue;
    fields.nameAssigned = true;
    const std::string type = ship.getTypeName().value_or("");
    const patrol::PlayerShipRow* found = findRow(patrol::playerShipRows(), type, &patrol::PlayerShipRow::type_name);
    const patrol::PlayerShipRow& row = found ? *found : kLeftoverRow;
    if (std::optional<std::string> name = takeShipName(*this, playerShipNamesFor, row.pool, Leftovers::on_request)) {
      ship.setCallSign(*name);
    }
    if (type == "Striker") tuneStriker(ship);
    fields.shipScore = row.score;
    fields.maxCargo = row.cargo;
    if (row.drive == patrol::PlayerShipRow::Drive::warp) ship.setWarpDrive(true);
    if (row.drive == patrol::PlayerShipRow::Drive::jump) {
      ship.setJumpDrive(true);
      ship.setJumpDriveRange(3000, 40000);
    }
    if (fields.cargo) continue;
    fields.cargo = fields.maxCargo;
    fields.maxRepairCrew = ship.getRepairCrewCount();
    crew_health_.trackSystems(ship);
  }
}

}  // namespace tarnholm
