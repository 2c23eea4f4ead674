// What stations tell the crews about the Dizede and their expert, and how a station connects a
// crew to a device that it has scanned. What one crew finds goes into every crew's command log.
#include <string>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStation = "station-comms";
// A station that has heard nothing yet forgets this answer, so that it can be asked again.
constexpr std::string_view kNothingRecently = "Nothing recently, but things could change.";

}  // namespace

void ZezezoviraRud::connectCommsHooks() {
  // The mission's freighter stock replaces the library's.
  comms_.configure({
      .scenarioMissionsUndocked = [this] { scenarioMissionsUndocked(); },
      .scenarioMissions = [this] { return scenarioMissions(); },
      .scenarioShipMissions = [this] { return scenarioShipMissions(); },
      .goodsOnShip = [this](Entity ship, CommsData& record) { goodsOnShip(ship, record); },
  });
}

int ZezezoviraRud::scenarioMissions() { return stationMissionReplies(); }

void ZezezoviraRud::scenarioMissionsUndocked() { stationMissionReplies(); }

int ZezezoviraRud::stationMissionReplies() {
  if (nova_demo_artifact.isValid()) return investigateReply(nova_demo_artifact) ? 1 : 0;
  askStationAboutDizede();
  askStationAboutJasminePurdue();
  if (final_nova_artifact.isValid()) return investigateReply(final_nova_artifact) ? 1 : 0;
  return 0;
}

bool ZezezoviraRud::investigateReply(Entity device) {
  if (!device.isScannedBy(comms_source())) return false;
  addCommsReply(_(kStation, "Investigate anomalous object"), [this] {
    setCommsMessage(_(kStation,
                      "We discovered a communication interface attached to the anomalous object. We could not make "
                      "sense of it. Would you like to try?"));
    addCommsReply(_(kStation, "Connect us to object"), [this] {
      const Entity p = comms_source();
      if (!p.isValid()) return;
      fieldsOf(p).connect_to_nova = true;
      setCommsMessage(_(kStation, "Ok. We've rigged it to contact you when you close communications with us."));
    });
  });
  return true;
}

void ZezezoviraRud::stationBackReply() {
  addCommsReply(_("Back"), [this] { comms_.commsStation(); });
}

void ZezezoviraRud::askStationAboutDizede() {
  if (!(getScenarioTime() > nova_delay)) return;
  addCommsReply(_(kStation, "Know anything about Dizede activity?"), [this] {
    const Entity station = comms_target();
    if (!station.isValid()) return;
    std::optional<std::string> answer = station.getOrCreate<nova::AnswerFields>()->dizede_activity;
    if (!answer) {
      answer = drawDizedeAnswer();
      if (answer->find("Jasmine Purdue") != std::string::npos) {
        jasmine_purdue_hint = true;
        logDiscovery(format(_(kStation, "%s discovered that Jasmine Purdue is the Dizede expert to talk to."),
                            comms_source().getCallSign()),
                     _(kStation, "discovered that Jasmine Purdue is the Dizede expert to talk to"));
      }
    }
    setCommsMessage(*answer);
    if (*answer == _(kStation, kNothingRecently)) answer.reset();
    station.getOrCreate<nova::AnswerFields>()->dizede_activity = answer;
    stationBackReply();
  });
}

std::string ZezezoviraRud::drawDizedeAnswer() {
  if (auto early = tableRemoveRandom(*this, early_dizede_activity_answers)) return *early;
  if (!(getScenarioTime() > nova_delay + hunt_delay / 2)) return _(kStation, kNothingRecently);
  if (auto later = tableRemoveRandom(*this, dizede_activity_answers)) return *later;
  return _(kStation, "Nothing unusual.");
}

void ZezezoviraRud::askStationAboutJasminePurdue() {
  if (!jasmine_purdue_hint) return;
  addCommsReply(_(kStation, "Know anything about Jasmine Purdue?"), [this] {
    const Entity station = comms_target();
    if (!station.isValid()) return;
    std::optional<std::string> answer = station.getOrCreate<nova::AnswerFields>()->jasmine_purdue;
    if (!answer) {
      answer = tableRemoveRandom(*this, jasmine_purdue_answers).value_or(_(kStation, "Never heard of her."));
      station.getOrCreate<nova::AnswerFields>()->jasmine_purdue = answer;
      if (answer->find(_(kStation, "freighter")) != std::string::npos) {
        jasmine_freighter_hint = true;
        logDiscovery(format(_(kStation, "%s discovered that Jasmine Purdue is working on a freighter."),
                            comms_source().getCallSign()),
                     _(kStation, "discovered that Jasmine Purdue is working on a freighter"));
      }
    }
    setCommsMessage(*answer);
    stationBackReply();
  });
}

void ZezezoviraRud::logDiscovery(const std::string& entry, std::string_view test) {
  const nova::PlayerFields* source = comms_source().get<nova::PlayerFields>();
  if (source && source->command_log) {
    for (const nova::CommandLogEntry& logged : *source->command_log) {
      if (logged.short_text.find(test) != std::string::npos) return;
    }
  }
  const double now = getScenarioTime();
  for (const Entity& p : getActivePlayerShips()) {
    nova::PlayerFields* fields = p.get<nova::PlayerFields>();
    if (!fields || !fields->command_log) continue;
    nova::CommandLogEntry& added = fields->command_log->emplace_back();
    added.short_text = entry;
    added.time = now;
    added.sent = true;
    added.received = true;
    added.stamp = now;
  }
}

}  // namespace tarnholm
