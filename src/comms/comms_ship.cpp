#include "comms/comms_ship.h"

#include <cmath>
#include <string_view>

#include "core/th.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// An enemy's answer to a hail: its message, the reply that taunts it, and its two answers.
struct Taunt {
  std::string_view message;
  std::string_view reply = "We will see to your destruction!";
  std::string_view success = "Your bloodline will end here!";
  std::string_view failure = "Your feeble threats are meaningless.";
};

struct FactionTaunt {
  std::string_view faction;
  Taunt taunt;
};

const FactionTaunt kFactionTaunts[] = {
    {"Radadir", {.message = "Ktzzzsss.\n\nYou will DIEEee weaklingsss!"}},
    {"Devudored", {.message = "We wish you no harm, but will harm you if we must.\n\nEnd of transmission."}},
    {"Dizede", {.message = "Stay out of our way, or your death will amuse us extremely!"}},
    {"Ghosts",
     {.message = "One zero one.\n\nNo binary communication detected. Switching to universal speech.\n\n"
                 "Generating appropriate response for target from human language archives.\n\n"
                 ":Do not cross us.:\n\nCommunication halted.",
      .reply = "EXECUTE: SELFDESTRUCT",
      .success = "Rogue command received. Targeting source.",
      .failure = "External command ignored."}},
    {"Vedodoza",
     {.message = "The hive suffers no threats. Opposition to any of us is opposition to us all.\n\n"
                 "Stand down or prepare to donate your corpses toward our nutrition.",
      .reply = "<Transmits 'The Itsy-Bitsy Spider' on all wavelengths>",
      .success = "We do not need permission to pluck apart such an insignificant threat.",
      .failure = "The hive has greater priorities than exterminating pests."}},
};
const Taunt kDefaultTaunt{.message = "Mind your own business!"};

const Taunt& tauntOf(Entity ship) {
  const std::string faction = ship.getFaction().value_or("");
  for (const FactionTaunt& t : kFactionTaunts) {
    if (t.faction == faction) return t.taunt;
  }
  return kDefaultTaunt;
}

// Rounded down; 0 for a part with no maximum.
int percent(double level, double max) { return max > 0.0 ? static_cast<int>(std::floor(level / max * 100.0)) : 0; }

double friendlynessOf(Entity ship) {
  const CommsData* data = ship.get<CommsData>();
  return data ? data->friendlyness.value_or(0.0) : 0.0;
}

}  // namespace

void CommsShip::run() { commsShipMainMenu(comms_source(), comms_target()); }

bool CommsShip::commsShipMainMenu(Entity player, Entity ship) {
  if (CommsData* data = ship.getOrCreate<CommsData>(); data && !data->friendlyness) {
    data->friendlyness = random(0.0, 100.0);
  }
  if (player.isFriendly(ship)) return commsShipFriendly(player, ship);
  if (player.isEnemy(ship) && ship.isFriendOrFoeIdentifiedBy(player)) return commsShipEnemy(player, ship);
  return commsShipNeutral(player, ship);
}

bool CommsShip::commsShipFriendly(Entity, Entity ship) {
  const double friendlyness = friendlynessOf(ship);
  setCommsMessage(friendlyness < 20 ? _("shipAssist-comms", "What do you want?")
                                    : _("shipAssist-comms", "Sir, how can we assist?"));
  addCommsReply(_("shipAssist-comms", "Defend a waypoint"), [this](Entity p, Entity) {
    const int count = p.getWaypointCount();
    if (count == 0) {
      setCommsMessage(_("shipAssist-comms", "No waypoints set. Please set a waypoint first."));
      addBackReply();
      return;
    }
    setCommsMessage(_("shipAssist-comms", "Which waypoint should we defend?"));
    for (int n = 1; n <= count; ++n) {
      addCommsReply(format(_("shipAssist-comms", "Defend %s"), formatWaypoint(p.getWaypointID(n))),
                    [this, n](Entity p2, Entity s2) {
                      const Vec2 point = p2.getWaypoint(n);
                      s2.orderDefendLocation(point.x, point.y);
                      setCommsMessage(format(_("shipAssist-comms", "We are heading to assist at %s."),
                                             formatWaypoint(p2.getWaypointID(n))));
                      addBackReply();
                    });
    }
  });
  // On the scale of 0 to 100, so all but the least willing ships offer it.
  if (friendlyness > 0.2) {
    addCommsReply(_("shipAssist-comms", "Assist me"), [this](Entity p, Entity s) {
      setCommsMessage(_("shipAssist-comms", "Heading toward you to assist."));
      s.orderDefendTarget(p);
      addBackReply();
    });
  }
  addCommsReply(_("shipAssist-comms", "Report status"), [this](Entity, Entity s) {
    setCommsMessage(getStatusReport(s));
    addBackReply();
  });
  for (const Entity station : ship.getObjectsInRange(5000)) {
    if (!isObjectType(station, "SpaceStation") || ship.isEnemy(station)) continue;
    const std::string callsign = station.getCallSign();
    addCommsReply(format(_("shipAssist-comms", "Dock at %s"), callsign), [this, station, callsign](Entity, Entity s) {
      setCommsMessage(format(_("shipAssist-comms", "Docking at %s."), callsign));
      s.orderDock(station);
      addBackReply();
    });
  }
  return true;
}

bool CommsShip::commsShipEnemy(Entity, Entity ship) {
  CommsData* data = ship.get<CommsData>();
  const double friendlyness = data ? data->friendlyness.value_or(0.0) : 0.0;
  if (friendlyness <= 50) return false;
  const Taunt* taunt = &tauntOf(ship);
  setCommsMessage(_("shipEnemy-comms", taunt->message));
  data->friendlyness = friendlyness - random(0, 10);
  addCommsReply(_("shipEnemy-comms", taunt->reply), [this, taunt](Entity p, Entity s) {
    if (random(0, 100) < 30) {
      s.orderAttack(p);
      setCommsMessage(_("shipEnemy-comms", taunt->success));
    } else {
      setCommsMessage(_("shipEnemy-comms", taunt->failure));
    }
  });
  return true;
}

bool CommsShip::commsShipNeutral(Entity, Entity ship) {
  if (friendlynessOf(ship) > 50) {
    setCommsMessage(_("ship-comms", "Sorry, we have no time to chat with you.\n\nWe are on an important mission."));
  } else {
    setCommsMessage(_("ship-comms", "We have nothing for you.\n\nGood day."));
  }
  return true;
}

std::string CommsShip::getStatusReport(Entity ship) const {
  std::string report = format(_("shipAssist-comms", "Hull: %d%%\n"), percent(ship.getHull(), ship.getHullMax()));
  const int shields = ship.getShieldCount();
  const auto level = [&](int i) { return percent(ship.getShieldLevel(i), ship.getShieldMax(i)); };
  if (shields == 1) {
    report += format(_("shipAssist-comms", "Shield: %d%%\n"), level(0));
  } else if (shields == 2) {
    report += format(_("shipAssist-comms", "Front Shield: %d%%\n"), level(0));
    report += format(_("shipAssist-comms", "Rear Shield: %d%%\n"), level(1));
  } else {
    for (int i = 0; i < shields; ++i) report += format(_("shipAssist-comms", "Shield %d: %d%%\n"), i, level(i));
  }
  for (const std::string_view type : th::MISSILE_TYPES) {
    const int max = ship.getWeaponStorageMax(type);
    if (max <= 0) continue;
    report += format(_("shipAssist-comms", "%s Missiles: %d/%d\n"), type, ship.getWeaponStorage(type), max);
  }
  return report;
}

std::string CommsShip::formatWaypoint(int id) const { return format(_("shipAssist-comms", "WP %d"), id); }

void CommsShip::addBackReply() {
  addCommsReply(_("Back"), [this](Entity p, Entity s) { commsShipMainMenu(p, s); });
}

}  // namespace tarnholm

TARNHOLM_COMMS_SCRIPT(CommsShip)
