// The drones' dialogue: requests from any ship of their faction, orders to the drone and to its
// squad from the ship that launched it, a taunt for enemies and a short answer for the rest.
#include <cmath>
#include <cstddef>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

// A waypoint order: the page asking which waypoint, each waypoint's reply and the page it shows,
// and what it tells a drone to do there.
struct CaptureFlag::WaypointOrder {
  std::string_view prompt;
  std::string_view reply;
  std::string_view done;
  Entity (Entity::*order)(double, double) const;
};

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr double kDockOfferRange = 5000;

constexpr std::string_view kIdleTexts[] = {
    "Stopping. Doing nothing except routine system maintenance",
    "Stopping. Doing nothing except idle drone gossip",
    "Stopping. Doing nothing except exterior paint touch-up",
    "Stopping. Doing nothing except cyber exercise for continued fitness",
    "Stopping. Doing nothing except algorithmic meditation therapy",
    "Stopping. Doing nothing except internal simulated flight routines",
    "Stopping. Doing nothing except digital dreamscape construction",
    "Stopping. Doing nothing except catching up on reading the latest drone drama novel",
    "Stopping. Doing nothing except writing up results of bifurcated drone personality research",
    "Stopping. Doing nothing except categorizing nearby miniscule space particles",
    "Stopping. Doing nothing except continuing the count of visible stars from this region",
    "Stopping. Doing nothing except internal systems diagnostics",
    "Stopping. Doing nothing except composing amorous communications to my favorite drone",
    "Stopping. Doing nothing except repairing experimental vocalization circuits",
    "Stopping. Doing nothing",
};

using WaypointOrder = CaptureFlag::WaypointOrder;
constexpr WaypointOrder kDefendOne{"Which waypoint should we defend?", "Defend WP %d", "We are heading to assist at WP %d.",
                                   &Entity::orderDefendLocation};
constexpr WaypointOrder kDefendSquad{"Which waypoint should we defend?", "Defend WP%d",
                                     "We are heading to assist at WP%d.", &Entity::orderDefendLocation};
constexpr WaypointOrder kFlyFighting{"Which waypoint?", "Go to WP%d", "Going to WP%d, watching for enemies en route",
                                     &Entity::orderFlyTowards};
constexpr WaypointOrder kFlyBlind{"Which waypoint?", "Go to WP%d", "Going to WP%d, ignoring enemies",
                                  &Entity::orderFlyTowardsBlind};

double percent(double level, double max) { return max > 0 ? std::floor(level / max * 100) : 0; }

}  // namespace

void CaptureFlag::commsShip(Entity source, Entity target) {
  if (!target.isValid()) return;
  if (!target.get<CommsData>()) {
    const double mood = random(0, 100);
    target.getOrCreate<CommsData>()->friendlyness = mood;
  }
  if (source.isFriendly(target)) {
    friendlyComms(source, target);
  } else if (source.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(source)) {
    enemyComms(source, target);
  } else {
    neutralComms(target);
  }
}

void CaptureFlag::addShipBack() {
  addCommsReply(_("Back"), [this](Entity s, Entity t) { commsShip(s, t); });
}

void CaptureFlag::addDroneReply(std::string caption, std::function<void(Entity, Entity)> action) {
  // The hailed drone may be gone by the time the reply is chosen: then the window just closes.
  addCommsReply(std::move(caption), [action = std::move(action)](Entity s, Entity t) {
    if (t.isValid()) action(s, t);
  });
}

void CaptureFlag::friendlyComms(Entity source, Entity target) {
  const double mood = target.get<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(mood < 20 ? _(kAssist, "What do you want?") : _(kAssist, "Sir, how can we assist?"));
  addDroneReply(_(kAssist, "Defend a waypoint"), [this](Entity s, Entity t) {
    waypointOrderPage(s, kDefendOne, [t] { return std::vector<Entity>{t}; });
  });
  if (mood > 0.2) {
    addDroneReply(_(kAssist, "Assist me"), [this](Entity s, Entity t) {
      t.orderDefendTarget(s);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      addShipBack();
    });
  }
  addDroneReply(_(kAssist, "Report status"), [this](Entity, Entity t) {
    setCommsMessage(statusReport(t));
    addShipBack();
  });
  for (const Entity& object : target.getObjectsInRange(kDockOfferRange)) {
    if (!isObjectType(object, "SpaceStation") || target.isEnemy(object)) continue;
    const Entity station = object;
    addDroneReply(format(_(kAssist, "Dock at %s"), station.getCallSign()), [this, station](Entity, Entity t) {
      t.orderDock(station);
      setCommsMessage(format(_(kAssist, "Docking at %s."), station.getCallSign()));
      addShipBack();
    });
  }
  const DroneRecord* drone = target.get<DroneRecord>();
  if (!drone || drone->squadName.find(source.getCallSign()) == std::string::npos) return;
  const auto single = [this](std::string_view caption, Entity (Entity::*order)() const, std::string_view done) {
    addDroneReply(_(kAssist, caption), [this, order, done](Entity, Entity t) {
      (t.*order)();
      setCommsMessage(_(kAssist, done));
      addShipBack();
    });
  };
  single("Go attack enemies", &Entity::orderRoaming, "Going roaming and attacking");
  addDroneReply(_(kAssist, "Go to waypoint. Attack enemies en route"), [this](Entity s, Entity t) {
    waypointOrderPage(s, kFlyFighting, [t] { return std::vector<Entity>{t}; });
  });
  addDroneReply(_(kAssist, "Go to waypoint. Ignore enemies"), [this](Entity s, Entity t) {
    waypointOrderPage(s, kFlyBlind, [t] { return std::vector<Entity>{t}; });
  });
  single("Stop and defend your current position", &Entity::orderStandGround, "Stopping and defending");
  addDroneReply(_(kAssist, "Stop. Do nothing"), [this](Entity, Entity t) {
    t.orderIdle();
    const int idle = irandom(1, static_cast<int>(std::size(kIdleTexts)));
    setCommsMessage(_(kAssist, kIdleTexts[static_cast<std::size_t>(idle - 1)]));
    addShipBack();
  });
  addDroneReply(format(_(kAssist, "Direct %s"), drone->squadName), [this](Entity s, Entity t) { squadPage(s, t); });
}

std::vector<Entity> CaptureFlag::liveSquad(Entity source, Entity drone) {
  std::vector<Entity> live;
  const DroneRecord* record = drone.get<DroneRecord>();
  const ShipRecord* launcher = source.get<ShipRecord>();
  if (!record || !launcher || !launcher->droneSquads) return live;
  const auto squad = launcher->droneSquads->find(record->squadName);
  if (squad == launcher->droneSquads->end()) return live;
  for (const Entity& member : squad->second) {
    if (member.isValid()) live.push_back(member);
  }
  return live;
}

void CaptureFlag::squadPage(Entity, Entity target) {
  const std::string squad_name = target.get<DroneRecord>()->squadName;
  setCommsMessage(format(_(kAssist, "What command should I give to %s?"), squad_name));
  const auto members = [this](Entity s, Entity t) { return [this, s, t] { return liveSquad(s, t); }; };
  const auto command = [this, squad_name](std::string_view caption, const std::function<void(Entity, Entity)>& order,
                                          std::string_view done) {
    addDroneReply(_(kAssist, caption), [this, order, done](Entity s, Entity t) {
      for (const Entity& drone : liveSquad(s, t)) order(s, drone);
      setCommsMessage(format(_(kAssist, done), t.get<DroneRecord>()->squadName));
      addShipBack();
    });
  };
  command("Assist me", [](Entity s, Entity d) { d.orderDefendTarget(s); }, "%s heading toward you to assist");
  addDroneReply(_(kAssist, "Defend a waypoint"),
                [this, members](Entity s, Entity t) { waypointOrderPage(s, kDefendSquad, members(s, t)); });
  addDroneReply(_(kAssist, "Go to waypoint. Attack enemies en route"),
                [this, members](Entity s, Entity t) { waypointOrderPage(s, kFlyFighting, members(s, t)); });
  addDroneReply(_(kAssist, "Go to waypoint. Ignore enemies"),
                [this, members](Entity s, Entity t) { waypointOrderPage(s, kFlyBlind, members(s, t)); });
  command("Go and swarm enemies", [](Entity, Entity d) { d.orderRoaming(); }, "%s roaming and attacking");
  command("Stop and defend your current positions", [](Entity, Entity d) { d.orderStandGround(); }, "%s standing ground");
  command("Stop. Do Nothing", [](Entity, Entity d) { d.orderIdle(); }, "%s standing down");
  addDroneReply(_(kAssist, "Other drones in squad form up on me"), [this](Entity s, Entity t) {
    formUpOn(t, liveSquad(s, t));
    setCommsMessage(format(_(kAssist, "%s is forming up on me"), t.get<DroneRecord>()->squadName));
    addShipBack();
  });
}

void CaptureFlag::formUpOn(Entity leader, const std::vector<Entity>& squad) {
  const std::string leader_name = leader.getCallSign();
  std::vector<Entity> others;
  for (const Entity& drone : squad) {
    if (drone.getCallSign() != leader_name) others.push_back(drone);
  }
  leader.orderIdle();
  for (std::size_t k = 0; k < others.size(); ++k) {
    const Vec2 offset = vectorFromAngle(360.0 / static_cast<double>(others.size()) * static_cast<double>(k),
                                        drone_formation_spacing);
    others[k].orderFlyFormation(leader, offset.x, offset.y);
  }
}

void CaptureFlag::waypointOrderPage(Entity source, const WaypointOrder& order,
                                    std::function<std::vector<Entity>()> drones) {
  if (source.getWaypointCount() < 1) {
    setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
    addShipBack();
    return;
  }
  setCommsMessage(_(kAssist, order.prompt));
  for (int n = 1; n <= source.getWaypointCount(); ++n) {
    const int id = source.getWaypointID(n);
    const Vec2 at = source.getWaypoint(n);
    addDroneReply(format(_(kAssist, order.reply), id), [this, &order, drones, id, at](Entity, Entity) {
      for (const Entity& drone : drones()) (drone.*order.order)(at.x, at.y);
      setCommsMessage(format(_(kAssist, order.done), id));
      addShipBack();
    });
  }
}

std::string CaptureFlag::statusReport(Entity ship) const {
  std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(ship.getHull(), ship.getHullMax()));
  const int shields = ship.getShieldCount();
  if (shields == 1) {
    text += format(_(kAssist, "Shield: %d%%\n"), percent(ship.getShieldLevel(0), ship.getShieldMax(0)));
  } else if (shields == 2) {
    text += format(_(kAssist, "Front Shield: %d%%\n"), percent(ship.getShieldLevel(0), ship.getShieldMax(0)));
    text += format(_(kAssist, "Rear Shield: %d%%\n"), percent(ship.getShieldLevel(1), ship.getShieldMax(1)));
  } else {
    for (int n = 0; n < shields; ++n) {
      text += format(_(kAssist, "Shield %s: %d%%\n"), n, percent(ship.getShieldLevel(n), ship.getShieldMax(n)));
    }
  }
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) {
    if (ship.getWeaponStorageMax(type) <= 0) continue;
    text += format(_(kAssist, "%s Missiles: %d/%d\n"), type, ship.getWeaponStorage(type), ship.getWeaponStorageMax(type));
  }
  return text;
}

void CaptureFlag::enemyComms(Entity, Entity target) {
  CommsData& mood = *target.get<CommsData>();
  if (mood.friendlyness.value_or(0) <= 50) return;
  const EnemyTaunt* greeting = &enemyTauntFor(target.getFaction().value_or(""));
  setCommsMessage(_("shipEnemy-comms", greeting->greeting));
  const double drop = random(0, 10);
  *mood.friendlyness -= drop;
  addDroneReply(_("shipEnemy-comms", greeting->taunt), [this, greeting](Entity s, Entity t) {
    if (random(0, 100) < 30) {
      t.orderAttack(s);
      setCommsMessage(_("shipEnemy-comms", greeting->success));
    } else {
      setCommsMessage(_("shipEnemy-comms", greeting->failure));
    }
  });
}

void CaptureFlag::neutralComms(Entity target) {
  const double mood = target.get<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(mood > 50 ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                            : _("ship-comms", "We have nothing for you.\nGood day."));
}

}  // namespace tarnholm
