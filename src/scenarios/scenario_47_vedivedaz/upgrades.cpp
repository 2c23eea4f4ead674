// The one-shot improvements of the player ship, the two station characters who fit upgrades for
// goods, and the artifacts that act once when picked up.
#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

// A beam upgrade's damage increment and cycle-time factor by the Murphy value.
struct BeamLevel {
  std::string_view name;
  double damage;
  double cycle;
};
constexpr BeamLevel kBeamLevels[] = {{"Easy", 5, 0.7}, {"Normal", 3, 0.75}, {"Hard", 1, 0.8}};

// The mounts from 0 on, as long as the next one has a range of at least 1.
int beamMountCount(Entity ship) {
  int count = 1;
  while (ship.getBeamWeaponRange(count) >= 1) ++count;
  return count;
}

}  // namespace

void ZavareDuzaverod::beamUpgrade(const BeamUpgrade& flags) {
  const BeamLevel* level = findSettingRow("Murphy", kBeamLevels);
  if (!level) level = &kBeamLevels[1];
  const int mounts = beamMountCount(player);
  if (flags.damage) {
    const double increment = level->damage + (flags.artifact_scanned ? 1 : 0);
    for (int i = 0; i < mounts; ++i) {
      const double d = player.getBeamWeaponDamage(i);
      const double factor = d > 0 ? (d + increment) / d : 1;
      player.setBeamWeapon(i, player.getBeamWeaponArc(i), player.getBeamWeaponDirection(i),
                           player.getBeamWeaponRange(i), player.getBeamWeaponCycleTime(i), d + increment);
      player.setBeamWeaponHeatPerFire(i, player.getBeamWeaponHeatPerFire(i) * (flags.heat_generated ? factor : 1));
      player.setBeamWeaponEnergyPerFire(i, player.getBeamWeaponEnergyPerFire(i) * (flags.power_use ? factor : 1));
    }
  }
  if (flags.cycle_time) {
    for (int i = 0; i < mounts; ++i) {
      player.setBeamWeapon(i, player.getBeamWeaponArc(i), player.getBeamWeaponDirection(i),
                           player.getBeamWeaponRange(i), player.getBeamWeaponCycleTime(i) * level->cycle,
                           player.getBeamWeaponDamage(i));
    }
  }
}

void ZavareDuzaverod::impulseUpgrade(Entity ship) {
  fieldsOf(ship).impulse_upgrade = true;
  ship.setImpulseMaxSpeed(90);
}

void ZavareDuzaverod::missileTubeUpgrade(Entity ship) {
  fieldsOf(ship).missile_upgrade = true;
  if (ship.getWeaponTubeCount() > 0) return;
  ship.setWeaponTubeCount(2).setWeaponTubeDirection(0, -60).setWeaponTubeDirection(1, 60);
  ship.weaponTubeDisallowMissle(0, "Mine").weaponTubeDisallowMissle(1, "Mine");
  for (const auto& [type, amount] : {std::pair{"Homing", 6}, {"EMP", 2}, {"Nuke", 2}}) {
    ship.setWeaponStorageMax(type, amount).setWeaponStorage(type, amount);
  }
}

void ZavareDuzaverod::addMineTube(Entity ship) {
  const int tubes = ship.getWeaponTubeCount();
  if (tubes != 0 && tubes != 2) return;
  ship.setWeaponTubeCount(tubes + 1).setWeaponTubeDirection(tubes, 180).setWeaponTubeExclusiveFor(tubes, "Mine");
  ship.setWeaponStorageMax("Mine", 2).setWeaponStorage("Mine", 2);
}

void ZavareDuzaverod::jumpDriveUpgrade(Entity ship) {
  PlayerFields& fields = fieldsOf(ship);
  fields.add_small_jump = true;
  contract_eligible = true;
  transition_contract_delay_max = 300 + 50 * difficulty();
  transition_contract_delay = getScenarioTime() + *transition_contract_delay_max;
  transition_contract_delay_msg = getScenarioTime() + 0.8 * *transition_contract_delay_max;
  fields.max_jump_range = 25000;
  fields.min_jump_range = 2000;
  ship.setJumpDrive(true).setJumpDriveRange(2000, 25000).setJumpDriveCharge(25000);
}

void ZavareDuzaverod::setOptionalAddBeamMission(std::optional<Entity> beam_station) {
  if (!beam_station || !beam_station->isValid()) return;
  StationFields& fields = stationFieldsOf(*beam_station);
  fields.character = "Ruv Zovuzaraze";
  fields.characterDescription = _(
      "characterInfo-comms", "His penchant for miniaturization and tinkering allows him to add a beam weapon to any ship");
  fields.characterFunction = CharacterFunction::addForwardBeam;
  fields.characterGood = stationMineralGood(first_station);
  if (efficient_battery_diagnostic) print("beam character wants", *fields.characterGood);
}

void ZavareDuzaverod::setOptionalEfficientBatteriesMisison(std::optional<Entity> battery_station) {
  if (!battery_station || !battery_station->isValid()) return;
  StationFields& fields = stationFieldsOf(*battery_station);
  fields.character = "Rodur Zevaziz";
  fields.characterDescription = _(
      "characterInfo-comms", "She knows how to increase your maximum energy capacity by improving battery efficiency");
  fields.characterFunction = CharacterFunction::efficientBatteries;
  const Entity second = independent_station.size() > 1 ? independent_station[1] : Entity();
  fields.characterGood = stationComponentGood(second, "battery");
  fields.characterGood2 = stationFieldsOf(second).characterGood;
  if (efficient_battery_diagnostic) {
    print("battery character wants", fields.characterGood.value_or("nothing"), "and",
          fields.characterGood2.value_or("nothing"));
  }
}

// ---- artifacts ----------------------------------------------------------------------------------

void ZavareDuzaverod::burnOutArtifactPickup(Entity self, Entity picker) {
  std::vector<std::string_view> systems{"beamweapons"};
  if (difficulty() >= 1) systems.push_back("frontshield");
  if (difficulty() >= 2) systems.push_back("maneuver");
  const bool scanned = self.isScannedBy(picker);
  for (const std::string_view system : systems) {
    if (scanned) {
      const double loss = random(0.5, 1);
      picker.setSystemHealth(system, picker.getSystemHealth(system) - loss);
    } else {
      picker.setSystemHealth(system, -1);
    }
  }
  picker.addToShipLog(_("artifact-shipLog", "The artifact we picked up has damaged our ship"), "Magenta");
}

void ZavareDuzaverod::beamDamageArtifactPickup(Entity self, Entity picker) {
  beamUpgrade({.damage = true, .power_use = true, .heat_generated = true, .artifact_scanned = self.isScannedBy(picker)});
  picker.addToShipLog(_("artifact-shipLog",
                        "The technology gleaned from the artifact has allowed our technicians to increase the damage "
                        "inflicted by our beam weapons"),
                      "Magenta");
}

void ZavareDuzaverod::maneuverArtifactPickup(Entity self, Entity picker) {
  const double factor = (self.isScannedBy(picker) ? 1.5 : 1.2) + (2 - difficulty()) / 2;
  picker.setRotationMaxSpeed(picker.getRotationMaxSpeed() * factor);
  picker.addToShipLog(format(_("artifact-shipLog", "The technology gleaned from the artifact has allowed our "
                                                   "technicians to increase our maneuver speed by %.1f%%"),
                             (factor - 1) * 100),
                      "Magenta");
}

}  // namespace tarnholm
