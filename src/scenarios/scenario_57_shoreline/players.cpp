// Each player ship of slots 1 to 8 is prepared once: its faction's starting reputation, a name
// from its type's list, its score and cargo capacity, and a few changes by type.
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// How a player ship type plays in the mission. The last row serves every type no row names.
struct PlayerRow {
  std::string_view name;
  double score;
  int cargo;
  bool warp = false;
  double warp_speed = 0;
};
constexpr PlayerRow kPlayerRows[] = {
    {"MP52 Hornet", 7, 3, true},   {"Piranha", 16, 8},          {"Flavia P.Falcon", 15, 15},
    {"Phobos M3P", 19, 10, true, 650}, {"Atlantis", 52, 6},     {"Player Cruiser", 40, 6},
    {"Player Missile Cr.", 45, 8}, {"Player Fighter", 7, 3, true}, {"Benedict", 10, 9},
    {"Crucible", 45, 5},           {"Maverick", 45, 5},         {"Kiriya", 10, 9},
    {"Striker", 8, 4, true},       {"ZX-Lindworm", 8, 3, true}, {"Repulse", 14, 12},
    {"Ender", 100, 20},            {"Nautilus", 12, 7},         {"Marrowick", 30, 6},
    {"Atlantis II", 60, 5},        {"Proto-Atlantis", 40, 4},   {"Ulvareth", 35, 6},
    {"Redhook", 18, 8},
};
constexpr PlayerRow kOtherType{kLeftovers, 24, 5, true};

/// A Striker with the stock impulse of 45 flies at 90; one whose first beam cycles in exactly 6
/// seconds cycles every beam in 5.
void quickenStriker(Entity p) {
  if (p.getImpulseMaxSpeed().forward == 45) p.setImpulseMaxSpeed(90);
  if (p.getBeamWeaponCycleTime(0) != 6) return;
  for (int mount = 0;; ++mount) {
    p.setBeamWeapon(mount, p.getBeamWeaponArc(mount), p.getBeamWeaponDirection(mount), p.getBeamWeaponRange(mount), 5,
                    p.getBeamWeaponDamage(mount));
    if (p.getBeamWeaponRange(mount + 1) < 1) break;
  }
}

}  // namespace

void Shoreline::setPlayers() {
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& f = fieldsOf(p);
    if (!f.goods) f.goods.emplace();
    if (!f.initialRep) {
      p.addReputationPoints(100 - 6 * difficulty);
      f.initialRep = true;
    }
    if (f.nameAssigned) continue;
    f.nameAssigned = true;
    const std::string type = p.getTypeName().value_or("");
    const PlayerRow* found = findRow(kPlayerRows, type);
    const PlayerRow& row = found ? *found : kOtherType;
    if (const std::optional<std::string> name = takeShipName(*this, playerShipNames, row.name, Leftovers::on_request)) {
      p.setCallSign(*name);
    }
    if (row.name == "Striker") quickenStriker(p);
    f.shipScore = row.score;
    f.maxCargo = row.cargo;
    if (row.warp) p.setWarpDrive(true);
    if (row.warp_speed > 0) p.setWarpSpeed(row.warp_speed);
    if (!f.cargo) f.cargo = f.maxCargo;
  }
}

}  // namespace tarnholm
