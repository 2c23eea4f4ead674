// "What are my current orders?": the standing primary order, the aggressive station to destroy
// once victory is possible, and the ship's errands and saboteur progress, rebuilt at each ask.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kOrders = "orders-comms";

}  // namespace

void OutpostDefence::setSecondaryOrders(Entity comms_source) {
  secondary_orders.clear();
  const PlayerFields& fields = fieldsOf(comms_source);
  if (getScenarioTime() <= possible_victory_time || !fields.aggressive_enemy) return;
  const Entity station = *fields.aggressive_enemy;
  secondary_orders = station.isValid() ? format(_(kOrders, "Destroy aggressive enemy bases including %s station %s in %s."),
                                                station.getFaction().value_or(""), station.getCallSign(),
                                                station.getSectorName())
                                       : _(kOrders, "Destroy aggressive enemy bases.");
}

void OutpostDefence::setOptionalOrders(Entity comms_source) {
  const PlayerFields& fields = fieldsOf(comms_source);
  std::string text;
  if (fields.transport_mission || fields.cargo_mission) text = _(kOrders, "\nOptional:");
  if (const auto& passenger = fields.transport_mission) {
    const Entity to = passenger->destination;
    text = to.isValid() ? format(_(kOrders, "%s\nTransport %s to %s station %s in %s"), text, passenger->character,
                                 to.getFaction().value_or(""), passenger->destination_name, to.getSectorName())
                        : format(_(kOrders, "%s\nTransport %s to station %s (defunct)"), text, passenger->character,
                                 passenger->destination_name);
  }
  if (const auto& cargo = fields.cargo_mission) {
    if (cargo->loaded) {
      text = cargo->destination.isValid()
                 ? format(_(kOrders, "%s\nDeliver cargo for %s to station %s in %s"), text, cargo->character,
                          cargo->destination_name, cargo->destination.getSectorName())
                 : format(_(kOrders, "%s\nDeliver cargo for %s to station %s (defunct)"), text, cargo->character,
                          cargo->destination_name);
    } else {
      text = cargo->origin.isValid()
                 ? format(_(kOrders, "%s\nPick up cargo for %s at station %s in %s"), text, cargo->character,
                          cargo->origin_name, cargo->origin.getSectorName())
                 : format(_(kOrders, "%s\nPick up cargo for %s at station %s (defunct)"), text, cargo->character,
                          cargo->origin_name);
    }
  }
  const Entity freighter = fields.saboteur_ship;
  const FreighterFields* sabotage = freighter.isValid() ? freighter.getOrCreate<FreighterFields>() : nullptr;
  print(format("instructions:\t%s\tdeployed:\t%s\tship:\t%s\tsuccess:\t%s\ttarget:\t%s",
               fields.saboteur_instructions ? "true" : "None", fields.saboteur_deployed.value_or("No deployed ship"),
               freighter.isValid() ? freighter.getCallSign() : "None",
               sabotage ? sabotage->sabotage_success.value_or("Not successful") : "Not successful",
               sabotage ? (sabotage->sabotage_target.isValid() ? sabotage->sabotage_target.getCallSign()
                                                               : "Target destroyed")
                        : "No target"));
  if (fields.saboteur_instructions) {
    const std::string name = fields.saboteur_deployed.value_or("");
    const auto dockedLine = [&](Entity station, std::string_view tail) {
      return format(_(kOrders, tail), text, name, station.getFaction().value_or(""), station.getCallSign(),
                    station.getSectorName(), station.getCallSign());
    };
    const std::optional<Entity> docked = sabotage ? freighter.getDockedWith() : std::nullopt;
    const double now = getScenarioTime();
    if (!fields.saboteur_deployed) {
      text = format(_(kOrders, "%s\nPlant saboteur on freighter"), text);
    } else if (!sabotage) {
      text = format(_(kOrders, "%s\nSaboteur's ship, %s, has been destroyed"), text, name);
    } else if (sabotage->sabotage_success) {
      text = format(_(kOrders, "%s\nSaboteur successfully destroyed aggressive enemy station %s"), text,
                    *sabotage->sabotage_success);
    } else if (sabotage->explode_time) {
      const Entity target = sabotage->sabotage_target;
      const int seconds = static_cast<int>(std::floor(*sabotage->explode_time - now));
      if (!target.isValid()) {
        text = format(_(kOrders, "%s\nSabotage target station has been destroyed"), text);
      } else if (!docked) {
        text = format(_(kOrders, "%s\nExplosives planted on aggressive %s station %s. Expect detonation in %s seconds"),
                      text, target.getFaction().value_or(""), target.getCallSign(), seconds);
      } else {
        text = format(_(kOrders, "%s\nSaboteur's ship, %s, docked with %s station %s in sector %s. %s has been "
                                 "identified as an aggressive station. Explosives have been planted. Expect "
                                 "detonation in %s seconds"),
                      text, name, docked->getFaction().value_or(""), docked->getCallSign(), docked->getSectorName(),
                      docked->getCallSign(), seconds);
      }
    } else if (!docked) {
      std::string remark;
      const std::optional<Entity> heading = freighter.getOrderTarget();
      if (heading && heading->isValid()) {
        const bool aggressive = std::ranges::find(circle_stations, *heading) != circle_stations.end() &&
                                heading->isEnemy(comms_source);
        remark = format(aggressive ? _(kOrders, "%s's destination station, %s in %s, has been identified as an "
                                                "aggressive enemy station.")
                                   : _(kOrders, "%s's destination station, %s in %s, is not an aggressive enemy "
                                                "station."),
                        name, heading->getCallSign(), heading->getSectorName());
      }
      text = format(_(kOrders, "%s\nSaboteur's ship, %s, is in transit in sector %s. %s"), text, name,
                    freighter.getSectorName(), remark);
    } else if (docked->isEnemy(comms_source)) {
      const bool ring = std::ranges::find(circle_stations, *docked) != circle_stations.end();
      text = dockedLine(*docked, ring ? "%s\nSaboteur's ship, %s, docked with %s station %s in sector %s. %s has been "
                                        "identified as an aggressive station"
                                      : "%s\nSaboteur's ship, %s, docked with %s station %s in sector %s. %s is not "
                                        "an aggressive station");
    } else {
      text = dockedLine(*docked, "%s\nSaboteur's ship, %s, docked with %s station %s in sector %s.");
    }
  }
  optional_orders = text;
}

void OutpostDefence::currentOrders(Entity comms_source, Entity comms_target, bool docked) {
  setOptionalOrders(comms_source);
  setSecondaryOrders(comms_source);
  std::vector<Entity> standing;
  for (const Entity station : inner_circle) {
    if (station.isValid()) standing.push_back(station);
  }
  std::string text;
  if (docked) {
    text = standing.size() > 1
               ? _(kOrders, "Survive. Protect the outpost which includes the following stations:")
               : _(kOrders, "Survive. Protect the outpost which consists of the following station:");
    for (std::size_t i = 0; i < standing.size(); ++i) {
      text += format(i == 0 ? " %s (%s)" : ", %s (%s)", standing[i].getCallSign(),
                     standing[i].getFaction().value_or(""));
    }
    text += ".";
  } else {
    text = _(kOrders, "Survive. Protect the outpost which includes the following stations:");
    for (const Entity station : standing) {
      text += format("\n%s (%s)", station.getCallSign(), station.getFaction().value_or(""));
    }
  }
  primary_orders = text;
  setCommsMessage(primary_orders + "\n" + secondary_orders + optional_orders);
  if (getScenarioTime() > possible_victory_time) saboteurOption(comms_source, comms_target);
  backToStation();
}

}  // namespace tarnholm
