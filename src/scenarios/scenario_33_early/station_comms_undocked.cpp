// The dialogue of a station with a ship that is not docked with it: the protocol, the reports and
// the information menu.
#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kAmmo = "ammo-comms";
constexpr std::string_view kInfo = "stationGeneralInfo-comms";
constexpr double kEnemiesNearby = 20000.0;

struct OrdnanceLine {
  std::string_view type;
  std::string_view line;
};
constexpr OrdnanceLine kOrdnanceLines[] = {{th::MISSILE_NUKE, "\n   Nuke"},
                                           {th::MISSILE_EMP, "\n   EMP"},
                                           {th::MISSILE_HOMING, "\n   Homing"},
                                           {th::MISSILE_MINE, "\n   Mine"},
                                           {th::MISSILE_HVLI, "\n   HVLI"}};

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

void TraineeExercise::handleUndockedState(Entity ship, Entity station) {
  setCommsMessage(undockedStationGreeting(*this, ship, station, kEnemiesNearby));
  addCommsReply(_(kStation, "Check with docking port authority"), [this](Entity source, Entity target) {
    auto& asked = fieldsOf(source).dock_call_port_authority_clock;
    if (!asked) asked = getScenarioTime();
    dockingProtocolPage(source, target);
  });
  addTaskReportReplies(ship, station, false);
  addCommsReply(_(kStation, "I need information"), [this](Entity source, Entity target) { informationPage(source, target); });
}

void TraineeExercise::informationPage(Entity ship, Entity station) {
  setCommsMessage(_(kStation, "What kind of information do you need?"));
  addEvaluationMenu(ship, false);
  if (ship.isFriendly(station)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity source, Entity) { ordersPage(source); });
  }
  addCommsReply(_(kStation, "Station services"), [this](Entity, Entity target) { stationServicesPage(target); });
  const CommsData* record = station.getOrCreate<CommsData>();
  if (record && (hasText(record->general) || hasText(record->history))) {
    addCommsReply(_(kInfo, "Tell me more about your station"), [this](Entity, Entity target) { stationInfoPage(target); });
  }
}

void TraineeExercise::stationServicesPage(Entity station) {
  std::string lines;
  int types = 0;
  for (const OrdnanceLine& ordnance : kOrdnanceLines) {
    if (!stocks(station, ordnance.type)) continue;
    lines += _(kAmmo, ordnance.line);
    ++types;
  }
  std::string text = _(kAmmo, "We have no ordnance available for restock");
  if (types == 1) text = format(_(kAmmo, "We have the following type of ordnance available for restock:%s"), lines);
  if (types > 1) text = format(_(kAmmo, "We have the following types of ordnance available for restock:%s"), lines);
  text = format(_("dockingServicesStatus-comms", "%s\nStation primary docking services:"), text);
  setCommsMessage(dockingServiceLines(station, text, true));
  addBackReply();
}

void TraineeExercise::stationInfoPage(Entity station) {
  setCommsMessage(_(kStation, "What would you like to know?"));
  const CommsData& record = *station.getOrCreate<CommsData>();
  if (hasText(record.general)) {
    const std::string general = *record.general;
    addCommsReply(_(kStation, "General information"), [this, general] {
      setCommsMessage(general);
      addBackReply();
    });
  }
  if (hasText(record.history)) {
    const std::string history = *record.history;
    addCommsReply(_(kStation, "Station history"), [this, history] {
      setCommsMessage(history);
      addBackReply();
    });
  }
}

}  // namespace tarnholm
