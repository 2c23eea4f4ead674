// The docked station services page: upgrades up to the station's level, missile restocks, the
// docking services status, the jump drive overcharge and the repair of five ship abilities.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/special_services.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;
using namespace upgrades;

namespace {

constexpr std::string_view kServices = "stationServices-comms";
constexpr std::string_view kUpgrade = "upgrade-comms";
constexpr std::string_view kAmmo = "ammo-comms";
constexpr double kDefaultFullJumpCharge = 50000;
constexpr int kOverchargePrice = 10;

struct AbilityRepair {
  std::optional<bool> CommsData::*flag;
  std::string_view key;
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool) const;
  std::string_view reply;
  std::string_view done;
  /// Only for a ship that gained the ability by upgrade.
  bool needs_capability = false;
};
constexpr AbilityRepair kAbilityRepairs[] = {
    {&CommsData::probe_launch_repair, "probe_launch_repair", &Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe,
     "Repair probe launch system (%s Rep)", "Your probe launch system has been repaired"},
    {&CommsData::hack_repair, "hack_repair", &Entity::getCanHack, &Entity::setCanHack,
     "Repair hacking system (%s Rep)", "Your hack system has been repaired"},
    {&CommsData::scan_repair, "scan_repair", &Entity::getCanScan, &Entity::setCanScan,
     "Repair scanning system (%s Rep)", "Your scanners have been repaired"},
    {&CommsData::combat_maneuver_repair, "combat_maneuver_repair", &Entity::getCanCombatManeuver,
     &Entity::setCanCombatManeuver, "Repair combat maneuver (%s Rep)", "Your combat maneuver has been repaired", true},
    {&CommsData::self_destruct_repair, "self_destruct_repair", &Entity::getCanSelfDestruct,
     &Entity::setCanSelfDestruct, "Repair self destruct system (%s Rep)", "Your self destruct system has been repaired"},
};

double fullJumpCharge(Entity p) { return OutpostDefence::fieldsOf(p).max_jump_range.value_or(kDefaultFullJumpCharge); }

bool sells(const CommsData& record, std::string_view type) {
  const auto found = record.weapon_available.find(type);
  return found != record.weapon_available.end() && found->second;
}

}  // namespace

std::string OutpostDefence::failReason(Entity station, DockedService service, bool docked) {
  StationFields& fields = *station.getOrCreate<StationFields>();
  std::optional<std::string>& kept = service == DockedService::scan_probes   ? fields.probe_fail_reason
                                     : service == DockedService::hull_repair ? fields.repair_fail_reason
                                                                             : fields.energy_fail_reason;
  // Whichever page asks first, docked or not, fixes the wording the station keeps.
  return keptServiceExcuse(*this, kept, service, !docked);
}

void OutpostDefence::stationServices(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  setCommsMessage(_("station-comms", "What station service are you interested in?"));
  if (record.upgrade_offer.contains(comms_source.getTypeName().value_or(""))) {
    addCommsReply(_(kUpgrade, "Upgrade ship"), [this](Entity source, Entity target) { upgradeShip(source, target); });
  }
  bool ordnance = false;
  for (const OrdnancePrompt& row : ordnancePrompts()) {
    ordnance = ordnance || (comms_source.getWeaponStorageMax(row.type) > 0 && sells(record, row.type));
  }
  if (ordnance) {
    addCommsReply(_(kAmmo, "I need ordnance restocked"),
                  [this](Entity source, Entity target) { ordnancePage(source, target); });
  }
  addCommsReply(_(kServices, "Docking services status"),
                [this](Entity source, Entity target) { dockingServicesStatus(source, target); });
  if (record.jump_overcharge.value_or(false) && comms_source.hasJumpDrive() &&
      comms_source.getJumpDriveCharge() >= fullJumpCharge(comms_source)) {
    addCommsReply(_(kServices, "Overcharge Jump Drive (10 Rep)"), [this](Entity source, Entity target) {
      if (!stillDocked(source, target)) return;
      if (source.takeReputationPoints(kOverchargePrice)) {
        const double charge = source.getJumpDriveCharge() + fullJumpCharge(source);
        source.setJumpDriveCharge(charge);
        setCommsMessage(format(_(kServices, "Your jump drive has been overcharged to %ik"),
                               static_cast<int>(std::floor(charge / 1000))));
      } else {
        insufficientReputation();
      }
      backToStation();
    });
  }
  bool repairs = false;
  for (const AbilityRepair& row : kAbilityRepairs) {
    const bool capable = !row.needs_capability || fieldsOf(comms_source).combat_maneuver_capable;
    repairs = repairs || ((record.*row.flag).value_or(false) && !(comms_source.*row.has)() && capable);
  }
  if (repairs) {
    addCommsReply(_(kServices, "Repair ship system"),
                  [this](Entity source, Entity target) { repairShipSystem(source, target); });
  }
}

void OutpostDefence::upgradeShip(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const std::string type = comms_source.getTypeName().value_or("");
  const auto offer = record.upgrade_offer.find(type);
  const auto& table = mission.upgrades().upgrade_path;
  const auto path = table ? table->find(type) : UpgradePathTable::iterator{};
  PlayerFields& fields = fieldsOf(comms_source);
  bool any = false;
  if (offer != record.upgrade_offer.end() && table && path != table->end() && fields.upgrade_path) {
    forEachSystem(path->second, [&](UpgradeSystem system, const auto& list) {
      const auto top = offer->second.find(systemKey(system));
      if (top == offer->second.end()) return;
      const int level = (*fields.upgrade_path)[static_cast<std::size_t>(system)];
      if (top->second <= level || !list.level(level + 1)) return;
      const int price = static_cast<int>(
          std::ceil(mission.upgrades().base_upgrade_cost.value_or(5) + (level + 1) * upgrade_price));
      const std::string desc = list.level(level + 1)->desc.value_or("");
      any = true;
      addCommsReply(format(_(kUpgrade, "%s: %s (%s)"), systemKey(system), desc, price),
                    [this, system, level, price](Entity source, Entity target) {
                      if (!stillDocked(source, target)) return;
                      const auto& levels = fieldsOf(source).upgrade_path;
                      // A page kept from before a purchase no longer sells the level it showed.
                      if (!levels || (*levels)[static_cast<std::size_t>(system)] != level) {
                        setCommsMessage(_(kUpgrade, "That upgrade is no longer on offer."));
                      } else if (source.takeReputationPoints(price)) {
                        upgradePlayerShip(source, systemKey(system));
                        setCommsMessage(_(kUpgrade, "Upgrade complete"));
                      } else {
                        insufficientReputation();
                      }
                      backToStation();
                    });
    });
  }
  setCommsMessage(any ? _(kUpgrade, "What kind of upgrade are you interested in? We can provide the following "
                                    "upgrades\nsystem: description (reputation cost)")
                      : _(kUpgrade, "Alas, we cannot upgrade any of your systems"));
  backToStation();
}

void OutpostDefence::ordnancePage(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const int reputation = static_cast<int>(std::floor(comms_source.getReputationPoints().value_or(0)));
  setCommsMessage(format(_(kAmmo, "What type of ordnance?\n\nReputation: %i"), reputation));
  for (const OrdnancePrompt& row : ordnancePrompts()) {
    if (comms_source.getWeaponStorageMax(row.type) <= 0 || !sells(record, row.type)) continue;
    const int pick = irandom(1, 10);
    const std::string_view prompt = pick <= 5 ? row.first : row.second;
    addCommsReply(format(_(kAmmo, "%s%d rep each)"), _(kAmmo, prompt), getWeaponCost(comms_source, comms_target, row.type)),
                  [this, type = row.type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
}

void OutpostDefence::dockingServicesStatus(Entity, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  std::string text = format(_(kServices, "Station %s docking services status:"), comms_target.getCallSign());
  const auto line = [&text](const std::string& item) { text += "\n" + item; };
  line(comms_target.getRestocksScanProbes() ? _(kServices, "Replenish scan probes.")
                                            : failReason(comms_target, DockedService::scan_probes, true));
  line(comms_target.getRepairDocked() ? _(kServices, "Ship hull repair.") : failReason(comms_target, DockedService::hull_repair, true));
  line(comms_target.getSharesEnergyWithDocked() ? _(kServices, "Recharge ship energy stores.")
                                                : failReason(comms_target, DockedService::energy, true));
  for (const SpecialService& row : specialServices()) {
    if ((record.*row.flag).value_or(false)) line(_(kServices, row.line));
  }
  setCommsMessage(text);
  backToStation();
}

void OutpostDefence::repairShipSystem(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const int reputation = static_cast<int>(std::floor(comms_source.getReputationPoints().value_or(0)));
  setCommsMessage(format(_(kServices, "What system would you like repaired?\n\nReputation: %i"), reputation));
  for (const AbilityRepair& row : kAbilityRepairs) {
    const bool capable = !row.needs_capability || fieldsOf(comms_source).combat_maneuver_capable;
    if (!(record.*row.flag).value_or(false) || (comms_source.*row.has)() || !capable) continue;
    const auto cost = record.service_cost.find(row.key);
    const int price = cost == record.service_cost.end() ? 0 : static_cast<int>(std::ceil(cost->second));
    addCommsReply(format(_(kServices, row.reply), price), [this, &row, price](Entity source, Entity target) {
      if (!stillDocked(source, target)) return;
      if (source.takeReputationPoints(price)) {
        (source.*row.set)(true);
        setCommsMessage(_(kServices, row.done));
      } else {
        insufficientReputation();
      }
      backToStation();
    });
  }
  backToStation();
}

}  // namespace tarnholm
