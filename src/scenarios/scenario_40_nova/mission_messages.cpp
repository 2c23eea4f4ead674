// Delivery of central command's briefings: each player ship gets each one on its own, once it is
// due, its condition holds for that ship and the ship can take it. Hails wait, tick after tick,
// for free comms and a sender; the waypoint briefing goes to the relay consoles at once.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

/// The briefings whose long text takes a per-ship addition, by their place in the list.
constexpr std::size_t kWaypointBriefing = 1;
constexpr std::size_t kObjectInMotionBriefing = 2;

/// Appends the candidates that still exist and stand in the relation to `p`: friendly ones, or
/// those neither friendly nor hostile.
void appendSenders(std::vector<Entity>& senders, const std::vector<Entity>& candidates, Entity p, bool friendly) {
  for (const Entity& candidate : candidates) {
    if (!candidate.isValid()) continue;
    const bool is_friend = candidate.isFriendly(p);
    if (friendly ? is_friend : (!is_friend && !candidate.isEnemy(p))) senders.push_back(candidate);
  }
}

}  // namespace

void ZezezoviraRud::missionMessages() {
  if (!command_log) {
    message_stations = {doomed_station};
    command_log = centralCommandBriefings();
  }
  const double now = getScenarioTime();
  for (std::size_t index = 0; index < command_log->size(); ++index) {
    if ((*command_log)[index].sent || now <= (*command_log)[index].time) continue;
    bool every_ship_has_it = true;
    for (const Entity& p : getActivePlayerShips()) {
      if (!deliverBriefing(index, p)) every_ship_has_it = false;
    }
    if (every_ship_has_it) (*command_log)[index].sent = true;
  }
}

bool ZezezoviraRud::deliverBriefing(std::size_t index, Entity p) {
  if (!fieldsOf(p).command_log) giveCommandLog(p);
  const nova::CommandLogEntry& briefing = (*command_log)[index];
  if (briefing.trigger && !briefing.trigger(p)) return false;
  if ((*fieldsOf(p).command_log)[index].received) return true;
  if (briefing.method == nova::CommandLogEntry::Method::relay) {
    std::string text = briefing.long_text;
    if (index == kWaypointBriefing) {
      text = format(_("msgRelay", "%s (waypoint %s)"), text, fieldsOf(p).minor_enemy_station_located.value_or(0));
    }
    p.addCustomMessage("Relay", "command_log_message_rel", text);
    p.addCustomMessage("Operations", "command_log_message_ops", text);
  } else {
    if (!availableForComms(p)) return false;
    const std::optional<Entity> sender = messageSender();
    if (!sender) {
      populateMessageStationList(p);
      return false;
    }
    std::string text = briefing.long_text;
    if (index == kObjectInMotionBriefing) {
      text = format(_("centralcommand-incCall", "%s (%s until intersection)"), text,
                    fieldsOf(p).nova_demo_time_remaining);
    }
    sender->sendCommsMessage(p, text);
  }
  addCommandLogButton(p);
  nova::CommandLogEntry& copy = (*fieldsOf(p).command_log)[index];
  copy.received = true;
  copy.stamp = getScenarioTime();
  return true;
}

void ZezezoviraRud::giveCommandLog(Entity p) {
  std::vector<nova::CommandLogEntry> copies = *command_log;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    copies[i].received = false;
    print(format("Command log of %s, entry %i: sent %s, received %s", p.getCallSign(), i + 1,
                 copies[i].sent ? "true" : "false", copies[i].received ? "true" : "false"));
  }
  fieldsOf(p).command_log = std::move(copies);
  addCommandLogButton(p);
}

std::optional<Entity> ZezezoviraRud::messageSender() {
  if (message_stations.empty()) return std::nullopt;
  const Entity first = message_stations.front();
  if (first.isValid()) return first;
  message_stations.front() = message_stations.back();
  message_stations.pop_back();
  return std::nullopt;
}

void ZezezoviraRud::populateMessageStationList(Entity p) {
  if (!message_stations.empty()) return;
  for (const std::vector<Entity>* candidates : {&outer_stations, &transport_list}) {
    appendSenders(message_stations, *candidates, p, true);
    appendSenders(message_stations, *candidates, p, false);
    if (!message_stations.empty()) return;
  }
  print("Ran out of stations and ships from which to send messages");
}

}  // namespace tarnholm
