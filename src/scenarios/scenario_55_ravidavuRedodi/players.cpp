// Player ships: each is counted, given the goods list and its reputation grant once, and set up
// once with a call sign, its score, cargo room, radar ranges and, for some types, drives and beams.
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

// What a type without a statistics row gets.
constexpr double kUnlistedScore = 24;
constexpr int kUnlistedCargo = 5;
constexpr double kMinJump = 3000;
constexpr double kMaxJump = 40000;

void fighterBeams(Entity p) {
  p.setBeamWeapon(0, 20, 0, 1200, 6, 8);
  p.setBeamWeaponDamageType(0, "emp");
  p.setBeamWeaponArcColor(0, 0, 0, 0.5, 0, 0, 1.0);
  p.setBeamWeapon(1, 30, 0, 1000, 6, 8);
}

}  // namespace

PlayerFields& RavidavuRedodi::fieldsOf(Entity p) { return *p.getOrCreate<PlayerFields>(); }

void RavidavuRedodi::setPlayers() {
  concurrentPlayerCount = 0;
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid()) continue;
    ++concurrentPlayerCount;
    PlayerFields& fields = fieldsOf(p);
    if (!fields.goods) fields.goods = &goodsList;
    if (!fields.initialRep) {
      p.addReputationPoints(180 - 6 * difficulty());
      fields.initialRep = true;
    }
    if (!fields.nameAssigned) {
      fields.nameAssigned = true;
      fields.spinUpgrade = false;
      fields.beamTimeUpgrade = false;
      fields.hullUpgrade = false;
      const std::string type_name = p.getTypeName().value_or("");
      if (const PlayerShipStats* row = findRow(playerShipStats(), type_name)) {
        fields.shipScore = row->strength;
        fields.maxCargo = row->cargo;
        p.setLongRangeRadarRange(row->long_range_radar).setShortRangeRadarRange(row->short_range_radar);
      }
      if (const std::optional<std::string> name =
              takeShipName(*this, player_ship_names, type_name, Leftovers::on_request)) {
        p.setCallSign(*name);
      }
      if (type_name == "MP52 Hornet" || type_name == "ZX-Lindworm") {
        fields.autoCoolant = false;
        p.setWarpDrive(true);
      } else if (type_name == "Phobos M3P") {
        p.setWarpDrive(true);
      } else if (type_name == "Player Fighter") {
        fields.autoCoolant = false;
        p.setJumpDrive(true).setJumpDriveRange(kMinJump, kMaxJump);
        fighterBeams(p);
      } else if (type_name == "Striker") {
        p.setJumpDrive(true).setJumpDriveRange(kMinJump, kMaxJump);
        p.setImpulseMaxSpeed(90);
      } else if (!fields.shipScore) {
        // Leftover names may come up again, unlike a type's own.
        if (const std::optional<std::string> name =
                takeShipName(*this, player_ship_names, kLeftovers, Leftovers::kept)) {
          p.setCallSign(*name);
        }
        fields.shipScore = kUnlistedScore;
        fields.maxCargo = kUnlistedCargo;
        p.setWarpDrive(true);
      }
      if (!fields.cargo) {
        fields.cargo = fields.maxCargo;
        fields.maxRepairCrew = p.getRepairCrewCount();
        crew_health_.startTracking(p);
      }
    }
    fields.crew.initialCoolant = p.getMaxCoolant();
  }
  setConcurrentPlayerCount = concurrentPlayerCount;
}

}  // namespace tarnholm
