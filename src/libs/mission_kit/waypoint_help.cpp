#include "libs/mission_kit/waypoint_help.h"

#include <string>

#include "api/environment.h"
#include "api/script.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_terms.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "stationAssist-comms";

// The page of waypoints; `dispatch` does what a paid reply does and gives the page it shows.
void waypointPage(Environment& env, Entity ship, std::string_view none, std::string_view prompt,
                  const WaypointHelpDef& def, bool by_place,
                  std::function<std::string(Entity station, Vec2 at, int id)> dispatch) {
  if (ship.getWaypointCount() < 1) {
    env.setCommsMessage(env._(kAssist, none));
    def.back();
    return;
  }
  env.setCommsMessage(env._(kAssist, prompt));
  const auto label = [by_place](Entity of, int n) { return by_place ? n : of.getWaypointID(n); };
  for (int n = 1; n <= ship.getWaypointCount(); ++n) {
    const auto reply = [&env, none, def, dispatch, label, n](Entity s, Entity t) {
      // The crew may have moved or removed waypoints since the page was built: read waypoint n now.
      if (n > s.getWaypointCount()) {
        env.setCommsMessage(env._(kAssist, none));
      } else if (s.takeReputationPoints(def.price(t))) {
        env.setCommsMessage(dispatch(t, s.getWaypoint(n), label(s, n)));
      } else {
        env.setCommsMessage(env._("needRep-comms", "Not enough reputation!"));
      }
      def.back();
    };
    env.addCommsReply(format(env._(kAssist, def.reply), label(ship, n)), reply);
  }
  def.back();
}

}  // namespace

void supplyDropWaypoints(Environment& env, Entity ship, const WaypointHelpDef& def) {
  waypointPage(env, ship, def.no_waypoint_supplies,
               "To which waypoint should we deliver your supplies?", def, def.supply_by_place,
               [&env, sent = def.supply_sent](Entity station, Vec2 at, int id) {
                 const Vec2 from = station.getPosition().value_or(Vec2{});
                 env.Script()
                     .setVariable("position_x", from.x)
                     .setVariable("position_y", from.y)
                     .setVariable("target_x", at.x)
                     .setVariable("target_y", at.y)
                     .setVariable("faction_id", station.getFactionId().value_or(Entity()))
                     .run("supply_drop");
                 return format(env._(kAssist, sent), id);
               });
}

void reinforcementWaypoints(Environment& env, Entity ship, const WaypointHelpDef& def,
                            std::function<Entity(Entity station, Vec2 waypoint)> send) {
  waypointPage(env, ship, "You need to set a waypoint before you can request reinforcements.",
               "To which waypoint should we dispatch the reinforcements?", def, false,
               [&env, send, sent = def.ally_sent](Entity station, Vec2 at, int id) {
                 const Entity ally = send(station, at);
                 return format(env._(kAssist, sent), ally.getCallSign(), id);
               });
}

void waypointOffers(Environment& env, Entity ship, Entity station, const WaypointOffersDef& def) {
  const CommsData* record = station.get<CommsData>();
  if (!record) return;
  const auto help = [def](std::string_view service) {
    return WaypointHelpDef{.price = [service](Entity at) {
                             const CommsData* terms = at.get<CommsData>();
                             return terms ? serviceCost(*terms, service) : 0;
                           },
                           .back = def.back};
  };
  if (allowedTo(ship, station, standingFor(*record, "supplydrop", false))) {
    env.addCommsReply(format(env._(kAssist, "Can you send a supply drop? (%d rep)"), serviceCost(*record, "supplydrop")),
                      [&env, help](Entity source, Entity) { supplyDropWaypoints(env, source, help("supplydrop")); });
  }
  if (allowedTo(ship, station, standingFor(*record, "reinforcements", false))) {
    env.addCommsReply(format(env._(kAssist, "Please send reinforcements! (%d rep)"), serviceCost(*record, "reinforcements")),
                      [&env, help, send = def.send](Entity source, Entity) {
                        reinforcementWaypoints(env, source, help("reinforcements"), [&env, send](Entity from, Vec2 at) {
                          return send ? send(from, at) : defendingShip(env, from, at);
                        });
                      });
  }
}

Entity defendingShip(Environment& env, Entity station, Vec2 waypoint) {
  const Vec2 from = station.getPosition().value_or(Vec2{});
  return env.CpuShip()
      .setFactionId(station.getFactionId().value_or(Entity()))
      .setPosition(from.x, from.y)
      .setTemplate("Adder MK5")
      .setScanned(true)
      .orderDefendLocation(waypoint.x, waypoint.y);
}

}  // namespace tarnholm
