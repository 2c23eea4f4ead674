// The command log: a queue of messages from command that each reach every active ship as a hail
// from one of the mission's stations once due, triggered and the ship's comms are free; each ship
// keeps its own log of what reached it, listed on its Relay and Operations consoles.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/command_log_view.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

std::vector<CarrierFighters::CommandLogEntry> CarrierFighters::openingMessages() {
  const auto at = [](Entity station) { return std::pair{station.getCallSign(), station.getSectorName()}; };
  const auto [spin, spin_sector] = at(spinScientistStation);
  const auto [clue, clue_sector] = at(friendlyClueStation);
  const auto [sick, sick_sector] = at(scientistStation);
  const auto [tube, tube_sector] = at(addTubeStation);
  const auto [beam, beam_sector] = at(beamDamageStation);
  const std::string doctor = doctorStation.getCallSign();
  const std::string incoming = "goal-incCall";
  return {
      {.name = "initial orders",
       .long_text = openingOrders(incoming),
       .short_text = format(_("msgRelay",
                              "Vedodoza are harassing us. Destroy their primary station, %s. Respond to other requests "
                              "if desired. Protect carrier to reduce mission duration. Home station is %s."),
                            targetEnemyStation.getCallSign(), homeStation.getCallSign()),
       .time = 3},
      {.name = "spin scientist",
       .long_text = spinIntroduction(incoming, spin, spin_sector),
       .short_text = format(
           _("msgRelay", "Visit Paulina Lindquist on station %s in sector %s regarding ship spin upgrade."), spin,
           spin_sector),
       .trigger = &CarrierFighters::spinScientist},
      {.name = "friendly clue",
       .long_text = clueIntroduction(clue, clue_sector),
       .short_text = format(_("msgRelay", "Talk to Herbert Long on %s in %s regarding enemy base."), clue, clue_sector),
       .trigger = &CarrierFighters::friendlyClue},
      {.name = "rescue scientist",
       .long_text = medicalEmergency(incoming, sick, sick_sector, doctor),
       .short_text = format(_("msgRelay", "Transport Terrence Forsythe from %s in %s to %s before he dies"), sick,
                            sick_sector, doctor),
       .trigger = &CarrierFighters::getSickScientist},
      {.name = "add missile tube",
       .long_text = tubeIntroduction(incoming, tube, tube_sector),
       .short_text = format(_("msgRelay", "Get extra weapons tube from Boris Eggleston on %s in %s"), tube, tube_sector),
       .trigger = &CarrierFighters::tubeOfficer},
      {.name = "increase beam damage",
       .long_text = beamIntroduction(incoming, beam, beam_sector),
       .short_text =
           format(_("msgRelay", "Talk to Frederico Booker on %s in %s about a beam upgrade"), beam, beam_sector),
       .trigger = &CarrierFighters::beamPhysicist},
  };
}

void CarrierFighters::queueMessage(CommandLogEntry entry) { command_log.push_back(std::move(entry)); }

CarrierFighters::CommandLogEntry* CarrierFighters::commandLogEntry(std::string_view name) {
  const auto found = std::ranges::find(command_log, name, &CommandLogEntry::name);
  return found == command_log.end() ? nullptr : &*found;
}

void CarrierFighters::missionMessages() {
  if (!command_log_started_) {
    command_log_started_ = true;
    message_stations = stationList;
    selected_message_station = homeStation;
    // Whatever a step queued before the first run follows the opening entries.
    std::vector<CommandLogEntry> queued = std::move(command_log);
    command_log = openingMessages();
    std::ranges::move(queued, std::back_inserter(command_log));
  }
  const double now = getScenarioTime();
  const auto due = [now](const CommandLogEntry& entry) { return !(entry.sent || now <= entry.time); };
  if (std::ranges::none_of(command_log, due)) return;
  // Offering a message makes and ends no ship, so one list of the ships serves every entry.
  const std::vector<Entity> ships = getActivePlayerShips();
  for (std::size_t index = 0; index < command_log.size(); ++index) {
    if (!due(command_log[index])) continue;
    bool every_ship_has_it = true;
    for (const Entity p : ships) {
      if (!offerMessage(index, p)) every_ship_has_it = false;
    }
    if (every_ship_has_it) command_log[index].sent = true;
  }
}

bool CarrierFighters::offerMessage(std::size_t index, Entity p) {
  std::optional<std::vector<CommandLogEntry>>& own = fieldsOf(p).command_log;
  const bool first_log = !own;
  if (first_log) own.emplace();
  for (std::size_t n = own->size(); n < command_log.size(); ++n) {
    CommandLogEntry copy = command_log[n];
    copy.received = false;
    own->push_back(std::move(copy));
  }
  const bool received = (*own)[index].received;
  if (first_log) addCommandLogButton(p);
  const CommandLogEntry& entry = command_log[index];
  if (entry.trigger && plot2 != entry.trigger && plot3 != entry.trigger) return false;
  if (received) return true;
  if (!availableForComms(p)) return false;
  const std::optional<Entity> station = messageStation();
  if (!station) return false;
  station->sendCommsMessage(p, entry.long_text);
  addCommandLogButton(p);
  CommandLogEntry& record = (*fieldsOf(p).command_log)[index];
  record.long_text = entry.long_text;
  record.short_text = entry.short_text;
  record.received = true;
  record.stamp = getScenarioTime();
  return true;
}

std::optional<Entity> CarrierFighters::messageStation() {
  if (selected_message_station.isValid()) return selected_message_station;
  if (message_stations.empty()) return std::nullopt;
  const Entity first = message_stations.front();
  if (first.isValid()) {
    selected_message_station = first;
    return first;
  }
  message_stations.front() = message_stations.back();
  message_stations.pop_back();
  return std::nullopt;
}

void CarrierFighters::addCommandLogButton(Entity p) {
  addCommandLogButtons(*this, p, [this, p](std::string_view console) { showPlayerCommandLog(p, console); });
  PlayerFields& fields = fieldsOf(p);
  fields.command_log_button_rel = "command_log_button_rel";
  fields.command_log_button_ops = "command_log_button_ops";
}

void CarrierFighters::showPlayerCommandLog(Entity p, std::string_view console) {
  if (!p.isValid()) return;
  std::vector<LoggedMessage> received;
  if (const auto& own = fieldsOf(p).command_log) {
    for (const CommandLogEntry& record : *own) {
      if (record.received) received.push_back({record.stamp, record.short_text});
    }
  }
  fieldsOf(p).show_player_command_log_msg =
      showCommandLog(*this, p, console, std::move(received), {.clock = [](double stamp) { return formatTime(stamp); }});
}

}  // namespace tarnholm
