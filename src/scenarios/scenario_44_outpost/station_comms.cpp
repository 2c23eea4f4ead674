// The stations' dialogue: the hail completes the station's terms, refuses enemies and answers
// only that it is busy while enemies are close; then the docked main page or the undocked menu.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr double kDistractionRange = 20000;
// The placement deals stations the "jonque" service without terms; these are the mission's own.
constexpr double kJonquePrice = 100;

}  // namespace

void OutpostDefence::commsStation(Entity comms_source, Entity comms_target) {
  CommsData* record = comms_target.getOrCreate<CommsData>();
  if (!record) return;
  CommsData defaults = standardStationTerms(*this);
  defaults.service_cost["activatedefensefleet"] = 20;
  defaults.services["servicejonque"] = "friend";
  defaults.service_cost["servicejonque"] = kJonquePrice;
  mergeTables(*record, defaults);
  enterStation(*this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
               [&] { handleUndockedState(comms_source, comms_target); });
}

void OutpostDefence::handleDockedState(Entity comms_source, Entity comms_target) {
  const double friendliness = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  const std::string greeting =
      dockedStationGreetingByMood(*this, comms_source, comms_target, friendliness, kDistractionRange);
  const int reputation = static_cast<int>(std::floor(comms_source.getReputationPoints().value_or(0)));
  setCommsMessage(format(_(kStation, "%s\n\nReputation: %i"), greeting, reputation));
  passengerMissions(comms_source, comms_target);
  cargoMissions(comms_source, comms_target);
  addCommsReply(_(kStation, "Station services (restock ordnance, upgrades, repairs)"),
                [this](Entity source, Entity target) { stationServices(source, target); });
  addCommsReply(_(kStation, "I need information"),
                [this](Entity source, Entity target) { dockedInformation(source, target); });
  addCommsReply(_(kStation, "Resources (repair crew, coolant, goods)"),
                [this](Entity source, Entity target) { resources(source, target); });
}

std::string OutpostDefence::getFriendStatus(Entity comms_source, Entity comms_target) const {
  return friendStatus(comms_source, comms_target);
}

bool OutpostDefence::isAllowedTo(Entity comms_source, Entity comms_target,
                                 std::optional<std::string_view> state) const {
  return allowedTo(comms_source, comms_target, state);
}

int OutpostDefence::getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) const {
  const CommsData* record = comms_target.get<CommsData>();
  return record ? weaponCost(*record, comms_source, comms_target, weapon) : 0;
}

int OutpostDefence::getServiceCost(Entity comms_target, std::string_view service) const {
  const CommsData* record = comms_target.get<CommsData>();
  return record ? serviceCost(*record, service) : 0;
}

void OutpostDefence::backToStation() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

bool OutpostDefence::stillDocked(Entity comms_source, Entity comms_target) {
  if (comms_source.isDocked(comms_target)) return true;
  setCommsMessage(_(kStation, "You need to stay docked for that action."));
  return false;
}

void OutpostDefence::insufficientReputation() { setCommsMessage(_("needRep-comms", "Insufficient reputation")); }

}  // namespace tarnholm
