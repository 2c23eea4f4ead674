// The docked services: the status page with its excuses, the jump overcharge, the minor repairs,
// repair crew and coolant for hire, and the home station's defensive telemetry.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/capability_repairs.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/service_excuses.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::string_view kServices = "stationServices-comms";
constexpr double kReferenceJumpCharge = 50000;
constexpr double kRepairPrice = 5;
constexpr double kOverchargePrice = 10;

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void RavidavuRedodi::servicesStatusPage(Entity comms_target, bool undocked) {
  if (!comms_target.isValid()) return;
  StationFields& fields = *comms_target.getOrCreate<StationFields>();
  const CommsData& record = recordOf(comms_target);
  std::string text = format(_(kServices, "Station %s docking services status:"), comms_target.getCallSign());
  const auto line = [&](std::string_view said) { text += "\n" + std::string(said); };
  const auto excuse = [&](std::optional<std::string>& kept, DockedService service) {
    return keptServiceExcuse(*this, kept, service, undocked);
  };
  line(comms_target.getRestocksScanProbes() ? _(kServices, "Replenish scan probes.")
                                            : excuse(fields.probe_fail_reason, DockedService::scan_probes));
  line(comms_target.getRepairDocked() ? _(kServices, "Ship hull repair.")
                                      : excuse(fields.repair_fail_reason, DockedService::hull_repair));
  line(comms_target.getSharesEnergyWithDocked() ? _(kServices, "Recharge ship energy stores.")
                                                : excuse(fields.energy_fail_reason, DockedService::energy));
  const std::pair<const std::optional<bool> CommsData::*, std::string_view> mays[] = {
      {&CommsData::jump_overcharge, "May overcharge jump drive"},
      {&CommsData::probe_launch_repair, "May repair probe launch system"},
      {&CommsData::hack_repair, "May repair hacking system"},
      {&CommsData::scan_repair, "May repair scanners"},
      {&CommsData::combat_maneuver_repair, "May repair combat maneuver"},
      {&CommsData::self_destruct_repair, "May repair self destruct system"}};
  for (const auto& [flag, said] : mays) {
    if ((record.*flag).value_or(false)) line(_(kServices, said));
  }
  setCommsMessage(text);
  addBackToStation();
}

void RavidavuRedodi::overchargeOffer(Entity comms_source, Entity comms_target) {
  if (!recordOf(comms_target).jump_overcharge.value_or(false) || !comms_source.hasJumpDrive() ||
      comms_source.getJumpDriveCharge() < kReferenceJumpCharge) {
    return;
  }
  addCommsReply(_(kServices, "Overcharge Jump Drive (10 Rep)"), [this](Entity source, Entity) {
    if (!source.isValid()) return;
    if (source.takeReputationPoints(kOverchargePrice)) {
      source.setJumpDriveCharge(source.getJumpDriveCharge() + kReferenceJumpCharge);
      setCommsMessage(format(_(kServices, "Your jump drive has been overcharged to %ik"),
                             static_cast<int>(std::floor(source.getJumpDriveCharge() / 1000))));
    } else {
      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
    }
    addBackToStation();
  });
}

void RavidavuRedodi::repairOffer(Entity comms_source, Entity comms_target) {
  bool any = false;
  const CommsData& terms = recordOf(comms_target);
  for (const CapabilityRepair& repair : capabilityRepairs()) any = any || needsRepair(repair, terms, comms_source);
  if (!any) return;
  addCommsReply(_(kServices, "Repair ship system"), [this](Entity source, Entity station) {
    setCommsMessage(_(kServices, "What system would you like repaired?"));
    for (const CapabilityRepair& repair : capabilityRepairs()) {
      if (!needsRepair(repair, recordOf(station), source)) continue;
      addCommsReply(_(kServices, repair.reply), [this, &repair](Entity ship, Entity) {
        if (!ship.isValid()) return;
        if (ship.takeReputationPoints(kRepairPrice)) {
          (ship.*repair.set)(true);
          setCommsMessage(_(kServices, repair.done));
        } else {
          setCommsMessage(_("needRep-comms", "Insufficient reputation"));
        }
        addBackToStation();
      });
    }
    addBackToStation();
  });
}

void RavidavuRedodi::crewAndCoolantOffers(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  const bool short_handed = comms_source.getRepairCrewCount() < fieldsOf(comms_source).maxRepairCrew;
  const auto crew_offer = [this](int low, bool back) {
    const int price = irandom(low, low * 2);
    addCommsReply(format(_("trade-comms", "Recruit repair crew member for %i reputation"), price),
                  [this, price, back](Entity source, Entity) {
                    if (!source.isValid()) return;
                    if (source.takeReputationPoints(price)) {
                      source.setRepairCrewCount(source.getRepairCrewCount() + 1);
                      setCommsMessage(_("trade-comms", "Repair crew member hired"));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    }
                    if (back) addBackToStation();
                  });
  };
  const int crew_roll = irandom(1, 5);
  const bool crew_offered = crew_roll <= 3 - difficulty();
  if (!friendly) {
    if (crew_offered) crew_offer(short_handed ? 45 : 60, true);
    return;
  }
  if (crew_offered) crew_offer(short_handed ? 30 : 45, false);
  if (!fieldsOf(comms_source).crew.initialCoolant) return;
  const int coolant_roll = irandom(1, 5);
  if (coolant_roll > 3 - difficulty()) return;
  const int price = irandom(45, 90);
  addCommsReply(format(_("trade-comms", "Purchase coolant for %i reputation"), price), [this, price](Entity source, Entity) {
    if (!source.isValid()) return;
    if (source.takeReputationPoints(price)) {
      source.setMaxCoolant(source.getMaxCoolant() + 2);
      setCommsMessage(_("trade-comms", "Additional coolant purchased"));
    } else {
      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
    }
    addBackToStation();
  });
}

void RavidavuRedodi::telemetryOffer(Entity, Entity comms_target) {
  if (comms_target != homeStation || comms_target.getOrCreate<StationFields>()->telemetry) return;
  const int roll = irandom(1, 10);
  if (roll > 5 - difficulty()) return;
  const int price = static_cast<int>(difficulty() * 10);
  addCommsReply(format(_("defTelemetry-comms", "Establish defensive system telemetry (%i rep)"), price),
                [this, price](Entity source, Entity station) {
                  if (!source.isValid() || !station.isValid()) return;
                  if (source.takeReputationPoints(price)) {
                    station.getOrCreate<StationFields>()->telemetry = true;
                    setCommsMessage(format(_("defTelemetry-comms",
                                             "Defensive telemetry established with station %s.\nDamage should show "
                                             "on Relay when it occurs"),
                                           station.getCallSign()));
                  } else {
                    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                  }
                  addBackToStation();
                });
}

}  // namespace tarnholm
