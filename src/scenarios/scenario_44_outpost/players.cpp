// Every player ship that joins: moved to the spawn point, given the crews' faction and cargo, and
// cut back to the first level of each system of its type's upgrade path. The last ship destroyed
// ends the mission.
#include <vector>

#include "core/th.h"
#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;
using namespace upgrades;

namespace {

// Every mount that a level may use is cleared before the level's own are set.
constexpr int kBeamMounts = 16;

struct TubeMissile {
  unsigned flag;
  std::string_view type;
  int OrdnanceCapacity::*capacity;
};

// The order in which a tube's flags are applied.
constexpr TubeMissile kTubeMissiles[] = {
    {kHom, th::MISSILE_HOMING, &OrdnanceCapacity::hom}, {kNuk, th::MISSILE_NUKE, &OrdnanceCapacity::nuk},
    {kEmp, th::MISSILE_EMP, &OrdnanceCapacity::emp},    {kMin, th::MISSILE_MINE, &OrdnanceCapacity::min},
    {kHvl, th::MISSILE_HVLI, &OrdnanceCapacity::hvl},
};

std::string_view tubeSizeName(char letter) {
  if (letter == 'S') return "small";
  if (letter == 'L') return "large";
  return "medium";
}

std::string tubeLetters(Entity p) {
  std::string letters;
  for (int tube = 0; tube < p.getWeaponTubeCount(); ++tube) {
    const std::string size = p.getTubeSize(tube);
    letters += size == "small" ? "S" : size == "large" ? "L" : "M";
  }
  return letters;
}

}  // namespace

PlayerFields& OutpostDefence::fieldsOf(Entity p) {
  if (auto* fields = p.getOrCreate<PlayerFields>()) return *fields;
  throw ScriptError("the player ship no longer exists");
}

void OutpostDefence::setPlayers(Entity p) {
  if (!p.isValid()) return;
  p.setPosition(player_spawn_x, player_spawn_y);
  PlayerFields& fields = fieldsOf(p);
  fields.shipScore = 24;
  fields.maxCargo = 5;
  fields.cargo = fields.maxCargo;
  fields.goods.clear();
  p.setFaction(player_faction);
  updatePlayerSoftTemplate(p);
  p.onDestruction([this](Entity self, Entity instigator) { playerDestruction(self, instigator); });
  if (p.getReputationPoints().value_or(0) == 0) p.setReputationPoints(reputation_start_amount);
}

void OutpostDefence::updatePlayerSoftTemplate(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (const std::optional<std::string> type = p.getTypeName()) {
    const PlayerShipStats* row = findRow(playerShipStats(), *type);
    UpgradePathTable& table = *mission.upgrades().upgrade_path;
    const auto path = table.find(*type);
    if (row && path != table.end()) {
      applyLevelOne(p, path->second, *row);
      if (!path->second.providers) placeUpgradeOffers(p, *type, path->second);
      if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, *type)) {
        p.setCallSign(*name);
      }
      upgrade_paths_.addShipUpgradeInfoToScienceDatabase(*type);
    } else {
      addGMMessage(format(_("stationReport-msgGM",
                            "Player ship %s's template type (%s) could not be found in table PlayerShipStats"),
                          p.getCallSign(), *type));
    }
  }
  fields.maxRepairCrew = static_cast<int>(p.getRepairCrewCount());
  crew_health_.startTracking(p);
  if (p.getWeaponTubeCount() > 0) fields.tube_size = tubeLetters(p);
}

void OutpostDefence::applyLevelOne(Entity p, const TemplateUpgradePath& path, const PlayerShipStats& row) {
  PlayerFields& fields = fieldsOf(p);
  fields.upgrade_path.emplace();
  fields.upgrade_path->fill(1);
  for (int mount = 0; mount < kBeamMounts; ++mount) p.setBeamWeapon(mount, 0, 0, 0, 0, 0);
  for (const BeamMount& mount : path.beam.level(1)->mounts) {
    p.setBeamWeapon(mount.idx, mount.arc, mount.dir, mount.rng, mount.cyc, mount.dmg);
    if (mount.turret) p.setBeamWeaponTurret(mount.idx, mount.turret->tar, mount.turret->tdr, mount.turret->trt);
  }
  const MissileLevel& missiles = *path.missiles.level(1);
  const TubeLayout* layout = path.tube.level(missiles.tube);
  const OrdnanceCapacity* capacity = path.ordnance.level(missiles.ord);
  p.setWeaponTubeCount(0);
  fields.tube_size.reset();
  if (layout && !layout->tubes.empty()) {
    p.setWeaponTubeCount(static_cast<int>(layout->tubes.size()));
    for (const Tube& tube : layout->tubes) {
      p.setWeaponTubeDirection(tube.idx, tube.dir).setTubeSize(tube.idx, tubeSizeName(tube.siz));
      p.setTubeLoadTime(tube.idx, tube.spd);
      bool first = true;
      for (const TubeMissile& missile : kTubeMissiles) {
        if (!(tube.types & missile.flag)) continue;
        if (first) {
          p.setWeaponTubeExclusiveFor(tube.idx, missile.type);
        } else {
          p.weaponTubeAllowMissle(tube.idx, missile.type);
        }
        first = false;
      }
    }
  }
  for (const TubeMissile& missile : kTubeMissiles) {
    const int amount = capacity ? capacity->*missile.capacity : 0;
    p.setWeaponStorageMax(missile.type, amount).setWeaponStorage(missile.type, amount);
  }
  if (p.getWeaponTubeCount() > 0) fields.tube_size = tubeLetters(p);
  const ShieldLevel& shield = *path.shield.level(1);
  const double shield_max = shield.segments.empty() ? 0 : shield.segments.front();
  p.setShieldsMax({shield_max}).setShields({shield_max});
  const double hull = path.hull.level(1)->max;
  p.setHullMax(hull).setHull(hull);
  const ImpulseLevel& impulse = *path.impulse.level(1);
  p.setImpulseMaxSpeed(impulse.max_front, impulse.max_back)
      .setAcceleration(impulse.accel_front, impulse.accel_back)
      .setRotationMaxSpeed(impulse.turn);
  // The thrusters are set before the switch: setting them makes a ship capable again.
  p.setCombatManeuver(0, 0).setCanCombatManeuver(false);
  fields.combat_maneuver_capable = false;
  p.setJumpDrive(false).setWarpDrive(false);
  const SensorsLevel& sensors = *path.sensors.level(1);
  p.setLongRangeRadarRange(sensors.long_range).setShortRangeRadarRange(sensors.short_range);
  fields.normal_long_range_radar = sensors.long_range;
  fields.prox_scan = sensors.prox_scan;
  fields.shipScore = path.score;
  fields.maxCargo = row.cargo;
  fields.cargo = fields.maxCargo;
  p.setMaxScanProbeCount(row.probes).setScanProbeCount(row.probes);
}

void OutpostDefence::playerDestruction(Entity, Entity) {
  if (getActivePlayerShips().size() > 1) return;
  const std::string text =
      survivingOutpostStations() > 1
          ? _("msgMainscreen",
              "Outpost stations surrendered without you.\nOutpost resisted for %s.\nPosthumous rank: %s")
          : _("msgMainscreen",
              "Last outpost station surrendered without you.\nOutpost resisted for %s.\nPosthumous rank: %s");
  endMission(format(text, getDuration(), getTripleFactorRank()), "Dizede");
}

}  // namespace tarnholm
