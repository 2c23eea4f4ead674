// What the border war's stations say: the orders, station talk and its gossip, the characters,
// the yellow zones, repairs of lost capabilities, and reinforcements that keep to the treaty.
#include <array>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_entry.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kRepairCost = 5;
constexpr double kReinforcementCost = 100;

// A capability that a station may restore, and the test and switch of it.
struct CapabilityRepair {
  std::optional<bool> CommsData::*offered;
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool) const;
  std::string_view caption;
  std::string_view done;
};

constexpr std::array<CapabilityRepair, 4> kCapabilityRepairs{{
    {&CommsData::probe_launch_repair, &Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe,
     "Repair probe launch system (5 Rep)", "Your probe launch system has been repaired"},
    {&CommsData::hack_repair, &Entity::getCanHack, &Entity::setCanHack, "Repair hacking system (5 Rep)",
     "Your hacking system has been repaired"},
    {&CommsData::scan_repair, &Entity::getCanScan, &Entity::setCanScan, "Repair scanners (5 Rep)",
     "Your scanners have been repaired"},
    {&CommsData::combat_maneuver_repair, &Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver,
     "Repair combat maneuver (5 Rep)", "Your combat maneuver has been repaired"},
}};

// What a station says of a name it does not know much about.
constexpr std::string_view kDeadEnds[] = {
    "Never heard of %s",
    "%s? Sorry, that name means nothing to me",
    "I think %s moved off station a while ago",
    "%s keeps to themselves. I couldn't tell you anything",
    "Ask somebody else about %s. I've got work to do",
};

}  // namespace

void BorderWar::commsStation(Entity ship, Entity station) {
  enterStation(*this, ship, station, {.busy_range = std::nullopt, .station_judges = true},
               [&] { handleDockedState(ship, station); }, [&] { handleUndockedState(ship, station); });
}

void BorderWar::addBackToStation() {
  addCommsReply(_("Back"), [this](Entity ship, Entity station) { commsStation(ship, station); });
}

void BorderWar::ordersReply() {
  addCommsReply(_("orders-comms", "What are my current orders?"), [this] {
    setSecondaryOrders();
    setCommsMessage(format("%s\n%s%s", primaryOrders, secondaryOrders, optionalOrders));
    addBackToStation();
  });
}

void BorderWar::handleDockedState(Entity ship, Entity station) {
  setCommsMessage(format(_("station-comms", "Good day, %s. What can we do for you today?"), ship.getCallSign()));
  ordersReply();
  const bool friendly = station.isFriendly(ship);
  if (friendly) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this](Entity, Entity target) { stationTalk(target); });
  }
  const StationFields* fields = station.get<StationFields>();
  if (friendly && fields && fields->character) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *fields->character),
                  [this](Entity, Entity target) { characterTalk(target); });
  }
  if (friendly && enemyEverDetected) {
    addCommsReply(_("station-comms", "Why the yellow neutral border zones?"), [this] {
      setCommsMessage(_("station-comms",
                        "Our sensors in the central border zones have picked up Radadir ships inside them. A zone "
                        "turns yellow while they keep showing up there, and goes back to its colour once they "
                        "leave. The treaty forbids them to be there just as it forbids us."));
      addBackToStation();
    });
  }
  const CommsData* record = station.get<CommsData>();
  for (const CapabilityRepair& repair : kCapabilityRepairs) {
    if (!record || !(record->*repair.offered).value_or(false) || (ship.*repair.has)()) continue;
    addCommsReply(_("dockingServicesStatus-comms", repair.caption), [this, &repair](Entity s, Entity) {
      if (s.takeReputationPoints(kRepairCost)) {
        (s.*repair.set)(true);
        setCommsMessage(_("dockingServicesStatus-comms", repair.done));
      } else {
        setCommsMessage(_("needRep-comms", "Insufficient reputation"));
      }
      addBackToStation();
    });
  }
  addCommsReply(_("trade-comms", "Buy, sell, trade"), [this](Entity s, Entity t) { goodsTrade(s, t); });
  const PlayerFields& carried = fieldsOf(ship);
  if (std::ranges::any_of(carried.goods, [](const auto& good) { return good.second > 0; })) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity s, Entity) { jettisonCargo(s); });
  }
}

void BorderWar::stationTalk(Entity station) {
  const CommsData* record = station.get<CommsData>();
  std::string text = record && record->general ? *record->general : "";
  if (record && record->history) text += (text.empty() ? "" : "\n\n") + *record->history;
  setCommsMessage(text.empty() ? _("station-comms", "We are a station like any other.") : text);
  const double roll = random(1, 100);
  if (record && record->gossip && roll < 100 - 30 * (mission.difficultyLevel() - 0.5)) {
    addCommsReply(_("station-comms", "Gossip"), [this, gossip = *record->gossip] {
      setCommsMessage(gossip);
      addBackToStation();
    });
  }
  addBackToStation();
}

void BorderWar::characterTalk(Entity station) {
  StationFields& fields = *station.getOrCreate<StationFields>();
  const std::string name = fields.character.value_or("");
  if (fields.characterDescription) {
    setCommsMessage(*fields.characterDescription);
  } else {
    if (!fields.dead_end) fields.dead_end = std::string(pickFrom(*this, kDeadEnds));
    setCommsMessage(format(_("characterInfo-comms", *fields.dead_end), name));
  }
  addBackToStation();
}

void BorderWar::handleUndockedState(Entity ship, Entity station) {
  setCommsMessage(
      format(_("station-comms", "This is %s. Dock with us for supplies and services."), station.getCallSign()));
  ordersReply();
  if (!station.isFriendly(ship) || ship.getWaypointCount() == 0) return;
  addCommsReply(_("stationAssist-comms", "Send reinforcements to a waypoint"), [this](Entity s, Entity) {
    setCommsMessage(format(_("stationAssist-comms", "Where should the reinforcements go? They cost %i reputation."),
                           static_cast<int>(kReinforcementCost)));
    for (int n = 1; n <= s.getWaypointCount(); ++n) {
      addCommsReply(format(_("stationAssist-comms", "Waypoint %i"), s.getWaypointID(n)),
                    [this, n](Entity hailer, Entity target) { sendReinforcements(hailer, target, n); });
    }
    addBackToStation();
  });
}

void BorderWar::sendReinforcements(Entity ship, Entity station, int waypoint) {
  const Vec2 at = ship.getWaypoint(waypoint);
  if (treaty && outOfBounds(at)) {
    setCommsMessage(_("stationAssist-comms",
                      "We cannot send ships there: the treaty forbids us the neutral border zones and Radadir "
                      "space."));
  } else if (!ship.takeReputationPoints(kReinforcementCost)) {
    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
  } else {
    const Vec2 from = station.getPosition().value_or(Vec2{});
    const Entity reinforcement = variants_.stockTemplate("Diver Uvud", "Adder MK5");
    reinforcement.setPosition(from.x, from.y).orderDefendLocation(at.x, at.y);
    reinforcement.setCommsFunction([this](Entity hailer, Entity target) { commsShip(hailer, target); });
    setCommsMessage(format(_("stationAssist-comms", "We have dispatched %s to assist at waypoint %i"),
                           reinforcement.getCallSign(), ship.getWaypointID(waypoint)));
  }
  addBackToStation();
}

bool BorderWar::outOfBounds(Vec2 point) const {
  if (isInsideZone(point.x, point.y, outerZone)) return true;
  return std::ranges::any_of(borderZone, [&](Entity zone) { return isInsideZone(point.x, point.y, zone); });
}

}  // namespace tarnholm
