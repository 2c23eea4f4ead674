// The stations' dialogue: the hail entry that completes a station's record, and the docked menu
// with its services (ordnance, docking service status, jump overcharge, secondary repairs).
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/service_excuses.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"
#include "scenarios/scenario_32_devour/ship_features.h"

namespace tarnholm {

namespace {

using devour::entryOf;
using devour::recordOf;

constexpr double kDistractedRange = 20000;
constexpr double kOverchargePrice = 10;
// The full jump charge of a ship; this mission gives no ship a charge of its own.
constexpr double kFullJumpCharge = 50000;

}  // namespace

CommsData RizuriRorurido::stationDefaults() { return standardStationTerms(*this, {.defence_fleet = true}); }

bool RizuriRorurido::commsStation(Entity ship, Entity station) {
  CommsData* record = station.getOrCreate<CommsData>();
  if (!record) return false;
  mergeTables(*record, stationDefaults());
  return enterStation(*this, ship, station, {}, [&] { handleDockedState(ship, station); },
                      [&] { handleUndockedState(ship, station); });
}

void RizuriRorurido::addBackReply(CommsEntry entry) {
  addCommsReply(_("Back"), [this, entry](Entity ship, Entity target) { (this->*entry)(ship, target); });
}

bool RizuriRorurido::stillDocked(Entity ship, Entity station) {
  if (ship.isDocked(station)) return true;
  setCommsMessage(_("station-comms", "You need to stay docked for that action."));
  return false;
}

void RizuriRorurido::handleDockedState(Entity ship, Entity station) {
  setCommsMessage(dockedStationGreetingByMood(*this, ship, station, recordOf(station).friendlyness.value_or(0),
                                              kDistractedRange));
  addCommsReply(_("station-comms", "Station services (restock ordnance, repairs)"),
                [this](Entity s, Entity t) { stationServices(s, t); });
  addCommsReply(_("station-comms", "I need information"), [this](Entity s, Entity t) { stationInformation(s, t); });
  addCommsReply(_("station-comms", "Resources (repair crew, coolant, goods)"),
                [this](Entity s, Entity t) { resourcesPage(s, t); });
}

void RizuriRorurido::stationServices(Entity ship, Entity station) {
  setCommsMessage(_("station-comms", "What station service are you interested in?"));
  const CommsData& record = recordOf(station);
  int capacity = 0;
  bool stocked = false;
  for (const std::string_view type : devour::kMissileOrder) {
    capacity += ship.getWeaponStorageMax(type);
    stocked = stocked || (entryOf(record.weapon_available, type) && ship.getWeaponStorageMax(type) > 0);
  }
  if (capacity > 0 && stocked) {
    addCommsReply(_("ammo-comms", "I need ordnance restocked"), [this](Entity s, Entity t) { ordnancePage(s, t); });
  }
  addCommsReply(_("stationServices-comms", "Docking services status"),
                [this](Entity, Entity t) { dockingServicesStatus(t); });
  if (record.jump_overcharge.value_or(false) && ship.hasJumpDrive() && ship.getJumpDriveCharge() >= kFullJumpCharge) {
    addCommsReply(_("stationServices-comms", "Overcharge Jump Drive (10 Rep)"),
                  [this](Entity s, Entity t) { overchargeJump(s, t); });
  }
  if (secondaryRepairsApply(ship, record)) {
    addCommsReply(_("stationServices-comms", "Repair ship system"),
                  [this](Entity s, Entity t) { repairShipSystem(s, t); });
  }
}

void RizuriRorurido::ordnancePage(Entity ship, Entity station) {
  const double points = ship.getReputationPoints().value_or(0);
  setCommsMessage(format(_("ammo-comms", "What type of ordnance?\n\nReputation: %i"), std::floor(points)));
  const CommsData& record = recordOf(station);
  for (const OrdnancePrompt& prompt : ordnancePrompts()) {
    if (ship.getWeaponStorageMax(prompt.type) <= 0 || !entryOf(record.weapon_available, prompt.type)) continue;
    const std::string_view wording = irandom(1, 10) <= 5 ? prompt.first : prompt.second;
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), _("ammo-comms", wording),
                         getWeaponCost(ship, station, prompt.type)),
                  [this, type = prompt.type](Entity s, Entity t) { handleWeaponRestock(s, t, type); });
  }
}

std::string RizuriRorurido::primaryServiceLines(Entity station, bool undocked_wording) {
  devour::StationDialogue& dialogue = *station.getOrCreate<devour::StationDialogue>();
  const auto excuse = [&](std::optional<std::string>& kept, DockedService service) {
    return "\n" + keptServiceExcuse(*this, kept, service, undocked_wording);
  };
  std::string lines;
  lines += station.getRestocksScanProbes() ? _("stationServices-comms", "\nReplenish scan probes.")
                                           : excuse(dialogue.probe_fail_reason, DockedService::scan_probes);
  lines += station.getRepairDocked() ? _("stationServices-comms", "\nShip hull repair.")
                                     : excuse(dialogue.repair_fail_reason, DockedService::hull_repair);
  lines += station.getSharesEnergyWithDocked() ? _("stationServices-comms", "\nRecharge ship energy stores.")
                                               : excuse(dialogue.energy_fail_reason, DockedService::energy);
  return lines;
}

std::string RizuriRorurido::secondaryServiceLines(const CommsData& record) const {
  struct Line {
    std::optional<bool> CommsData::*flag;
    std::string_view text;
  };
  constexpr Line kLines[] = {{&CommsData::jump_overcharge, "\nMay overcharge jump drive"},
                             {&CommsData::probe_launch_repair, "\nMay repair probe launch system"},
                             {&CommsData::hack_repair, "\nMay repair hacking system"},
                             {&CommsData::scan_repair, "\nMay repair scanners"},
                             {&CommsData::combat_maneuver_repair, "\nMay repair combat maneuver"},
                             {&CommsData::self_destruct_repair, "\nMay repair self destruct system"}};
  std::string lines;
  for (const Line& line : kLines) {
    if ((record.*line.flag).value_or(false)) lines += _("stationServices-comms", line.text);
  }
  return lines;
}

void RizuriRorurido::dockingServicesStatus(Entity station) {
  std::string text = format(_("stationServices-comms", "Station %s docking services status:"), station.getCallSign());
  text += primaryServiceLines(station, false);
  text += secondaryServiceLines(recordOf(station));
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::overchargeJump(Entity ship, Entity station) {
  if (!stillDocked(ship, station)) return;
  if (ship.takeReputationPoints(kOverchargePrice)) {
    const double charge = ship.getJumpDriveCharge() + kFullJumpCharge;
    ship.setJumpDriveCharge(charge);
    setCommsMessage(
        format(_("stationServices-comms", "Your jump drive has been overcharged to %ik"), std::floor(charge / 1000)));
  } else {
    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
  }
  addBackReply(&RizuriRorurido::commsStation);
}

bool RizuriRorurido::secondaryRepairApplies(Entity ship, const CommsData& record,
                                            const devour::ShipFeature& feature) const {
  if (!(record.*feature.station_repair).value_or(false) || (ship.*feature.has)()) return false;
  if (devour::isCombatManeuver(feature)) {
    const auto* fields = ship.get<devour::PlayerFields>();
    return fields && fields->combat_maneuver_capable;
  }
  return true;
}

bool RizuriRorurido::secondaryRepairsApply(Entity ship, const CommsData& record) const {
  for (const devour::ShipFeature& feature : devour::shipFeatures()) {
    if (secondaryRepairApplies(ship, record, feature)) return true;
  }
  return false;
}

void RizuriRorurido::repairShipSystem(Entity ship, Entity station) {
  const double points = ship.getReputationPoints().value_or(0);
  setCommsMessage(
      format(_("stationServices-comms", "What system would you like repaired?\n\nReputation: %i"), std::floor(points)));
  const CommsData& record = recordOf(station);
  for (const devour::ShipFeature& feature : devour::shipFeatures()) {
    if (!secondaryRepairApplies(ship, record, feature)) continue;
    const int price = getServiceCost(station, feature.repair_key);
    addCommsReply(format(_("stationServices-comms", feature.station_caption), price),
                  [this, &feature, price](Entity s, Entity t) {
                    if (!stillDocked(s, t)) return;
                    if (s.takeReputationPoints(price)) {
                      (s.*feature.set)(true);
                      setCommsMessage(_("stationServices-comms", feature.repaired));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    }
                    addBackReply(&RizuriRorurido::commsStation);
                  });
  }
  addBackReply(&RizuriRorurido::commsStation);
}

}  // namespace tarnholm
