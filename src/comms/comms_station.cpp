#include "comms/comms_station.h"

#include <cmath>

#include "comms/supply_drop.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct MissileOffer {
  std::string_view type;
  std::string_view request;
  std::string_view refusal;
  std::string_view fully_stocked;
};

constexpr std::string_view kNoDeal = "We do not deal in those weapons.";
constexpr std::string_view kAsFullAsAllowed = "Sorry, sir, but you are as fully stocked as I can allow.";

// In the order the menu lists them.
constexpr MissileOffer kMissileOffers[] = {
    {"Homing", "Do you have spare homing missiles for us?", kNoDeal, kAsFullAsAllowed},
    {"Nuke", "Can you supply us with some nukes?", "We do not deal in weapons of mass destruction.",
     "All nukes are charged and primed for destruction."},
    {"Mine", "Please re-stock our mines.", kNoDeal, kAsFullAsAllowed},
    {"EMP", "Please re-stock our EMP missiles.", "We do not deal in weapons of mass disruption.", kAsFullAsAllowed},
    {"HVLI", "Can you restock us with HVLI?", kNoDeal, kAsFullAsAllowed},
};

struct ReinforcementOffer {
  std::string_view caption;
  std::string_view service;
  std::string_view ship_template;
};

constexpr ReinforcementOffer kReinforcementOffers[] = {
    {"Adder MK3 (%d rep)", "amk3_reinforcement", "Adder MK3"},
    {"MU52 Hornet (%d rep)", "hornet_reinforcement", "MU52 Hornet"},
    {"Standard Adder MK5 (%d rep)", "reinforcements", "Adder MK5"},
    {"Adder MK8 (%d rep)", "amk8_reinforcement", "Adder MK8"},
    {"Phobos T3 (%d rep)", "phobos_reinforcement", "Phobos T3"},
};

// What every station's record holds unless the scenario set it otherwise.
CommsData stationDefaults(Environment& env) {
  CommsData d;
  d.friendlyness = env.random(0.0, 100.0);
  d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
  d.weapon_cost = {{"Homing", 2}, {"HVLI", 2}, {"Mine", 2}, {"Nuke", 15}, {"EMP", 10}};
  d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
  d.service_cost = {{"supplydrop", 100},         {"reinforcements", 150},       {"phobos_reinforcement", 300},
                    {"amk3_reinforcement", 100}, {"hornet_reinforcement", 100}, {"amk8_reinforcement", 200}};
  d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 2.5}};
  d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  return d;
}

// The station's record; an empty one for a station that has none (gone while the page was open).
const CommsData& recordOf(Entity station) {
  static const CommsData kNone;
  const CommsData* data = station.get<CommsData>();
  return data ? *data : kNone;
}

template <class V>
V entry(const CommsData::Map<V>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? V{} : it->second;
}

Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace

void CommsStation::run() { commsStationMainMenu(comms_source(), comms_target()); }

bool CommsStation::commsStationMainMenu(Entity ship, Entity station) {
  const CommsData defaults = stationDefaults(*this);
  if (CommsData* data = station.getOrCreate<CommsData>()) mergeTables(*data, defaults);
  if (ship.isEnemy(station)) return false;
  if (station.areEnemiesInRange(5000)) {
    setCommsMessage(_("station-comms", "We are under attack! No time for chatting!"));
    return true;
  }
  if (ship.isDocked(station)) {
    commsStationDocked(ship, station);
  } else {
    commsStationUndocked(ship, station);
  }
  return true;
}

void CommsStation::commsStationDocked(Entity ship, Entity station) {
  const std::string callsign = station.getCallSign();
  if (ship.isFriendly(station)) {
    setCommsMessage(
        format(_("station-comms", "Good day, officer! Welcome to %s.\nWhat can we do for you today?"), callsign));
  } else {
    setCommsMessage(format(_("station-comms", "Welcome to our lovely station %s."), callsign));
  }
  for (const MissileOffer& offer : kMissileOffers) {
    if (ship.getWeaponStorageMax(offer.type) <= 0) continue;
    addCommsReply(format(_("ammo-comms", "%s (%d rep each)"), _("ammo-comms", offer.request),
                         getWeaponCost(ship, station, offer.type)),
                  [this, type = offer.type](Entity s, Entity t) { handleWeaponRestock(s, t, type); });
  }
}

void CommsStation::handleWeaponRestock(Entity ship, Entity station, std::string_view weapon) {
  const MissileOffer* offer = nullptr;
  for (const MissileOffer& o : kMissileOffers) {
    if (o.type == weapon) offer = &o;
  }
  if (!offer) return;
  if (!ship.isDocked(station)) {
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return;
  }
  const CommsData& data = recordOf(station);
  if (!isAllowedTo(ship, station, entry(data.weapons, weapon))) {
    setCommsMessage(_("ammo-comms", offer->refusal));
    return;
  }
  const double refill = entry(data.max_weapon_refill_amount, getFriendStatus(ship, station));
  const int allowed = static_cast<int>(std::floor(ship.getWeaponStorageMax(weapon) * refill));
  const int amount = allowed - ship.getWeaponStorage(weapon);
  if (amount <= 0) {
    setCommsMessage(_("ammo-comms", offer->fully_stocked));
    addBackReply();
    return;
  }
  if (!ship.takeReputationPoints(amount * getWeaponCost(ship, station, weapon))) {
    setCommsMessage(_("needRep-comms", "Not enough reputation."));
    return;
  }
  ship.setWeaponStorage(weapon, ship.getWeaponStorage(weapon) + amount);
  if (ship.getWeaponStorage(weapon) == ship.getWeaponStorageMax(weapon)) {
    setCommsMessage(_("ammo-comms", "You are fully loaded and ready to explode things."));
  } else {
    setCommsMessage(_("ammo-comms", "We generously resupplied you with some weapon charges.\nPut them to good use."));
  }
  addBackReply();
}

void CommsStation::commsStationUndocked(Entity ship, Entity station) {
  const std::string callsign = station.getCallSign();
  if (ship.isFriendly(station)) {
    setCommsMessage(
        format(_("station-comms", "This is %s. Good day, officer.\nIf you need supplies, please dock with us first."),
               callsign));
  } else {
    setCommsMessage(
        format(_("station-comms", "This is %s. Greetings.\nIf you want to do business, please dock with us first."),
               callsign));
  }
  const CommsData& data = recordOf(station);
  if (isAllowedTo(ship, station, entry(data.services, "supplydrop"))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         getServiceCost(ship, station, "supplydrop")),
                  [this](Entity s, Entity t) { commsStationSupplyDrop(s, t); });
  }
  if (isAllowedTo(ship, station, entry(data.services, "reinforcements"))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(ship, station, "reinforcements")),
                  [this](Entity s, Entity t) { commsStationReinforcements(s, t); });
  }
}

void CommsStation::commsStationSupplyDrop(Entity ship, Entity) {
  const int count = ship.getWaypointCount();
  if (count < 1) {
    setCommsMessage(_("stationAssist-comms", "You need to set a waypoint before you can request backup."));
  } else {
    setCommsMessage(_("stationAssist-comms", "To which waypoint should we deliver your supplies?"));
    for (int n = 1; n <= count; ++n) {
      addCommsReply(formatWaypoint(ship.getWaypointID(n)), [this, n](Entity s, Entity t) {
        if (s.takeReputationPoints(getServiceCost(s, t, "supplydrop"))) {
          dispatchSupplyShip(*this, positionOf(t), s.getWaypoint(n), t.getFactionId().value_or(Entity()));
          setCommsMessage(format(_("stationAssist-comms", "We have dispatched a supply ship toward %s."),
                                 formatWaypoint(s.getWaypointID(n))));
        } else {
          setCommsMessage(_("needRep-comms", "Not enough reputation!"));
        }
        addBackReply();
      });
    }
  }
  addBackReply();
}

void CommsStation::commsStationReinforcements(Entity ship, Entity station) {
  setCommsMessage(_("stationAssist-comms", "What kind of reinforcement ship would you like?"));
  for (const ReinforcementOffer& offer : kReinforcementOffers) {
    addCommsReply(
        format(_("stationAssist-comms", offer.caption), getServiceCost(ship, station, offer.service)),
        [this, service = offer.service](Entity s, Entity t) { commsStationSpecificReinforcement(s, t, service); });
  }
  addBackReply();
}

void CommsStation::commsStationSpecificReinforcement(Entity ship, Entity, std::string_view service) {
  const ReinforcementOffer* offer = nullptr;
  for (const ReinforcementOffer& o : kReinforcementOffers) {
    if (o.service == service) offer = &o;
  }
  if (!offer) return;
  const int count = ship.getWaypointCount();
  if (count < 1) {
    setCommsMessage(_("stationAssist-comms", "You need to set a waypoint before you can request reinforcements."));
  } else {
    setCommsMessage(_("stationAssist-comms", "To which waypoint should we dispatch the reinforcements?"));
    for (int n = 1; n <= count; ++n) {
      addCommsReply(formatWaypoint(ship.getWaypointID(n)), [this, n, offer](Entity s, Entity t) {
        if (s.takeReputationPoints(getServiceCost(s, t, offer->service))) {
          const Vec2 from = positionOf(t);
          const Vec2 to = s.getWaypoint(n);
          const Entity reinforcement = CpuShip()
                                           .setFactionId(t.getFactionId().value_or(Entity()))
                                           .setPosition(from.x, from.y)
                                           .setTemplate(offer->ship_template)
                                           .setScanned(true)
                                           .orderDefendLocation(to.x, to.y);
          setCommsMessage(format(_("stationAssist-comms", "We have dispatched %s to assist at %s."),
                                 reinforcement.getCallSign(), formatWaypoint(s.getWaypointID(n))));
        } else {
          setCommsMessage(_("needRep-comms", "Not enough reputation!"));
        }
        addBackReply();
      });
    }
  }
  addBackReply();
}

bool CommsStation::isAllowedTo(Entity ship, Entity station, std::string_view state) const {
  if (state == "friend") return ship.isFriendly(station);
  if (state == "neutral") return !ship.isEnemy(station);
  return false;
}

std::string CommsStation::getFriendStatus(Entity ship, Entity station) const {
  return ship.isFriendly(station) ? "friend" : "neutral";
}

int CommsStation::getWeaponCost(Entity ship, Entity station, std::string_view weapon) const {
  const CommsData& data = recordOf(station);
  const double multiplier = entry(data.reputation_cost_multipliers, getFriendStatus(ship, station));
  return static_cast<int>(std::ceil(entry(data.weapon_cost, weapon) * multiplier));
}

int CommsStation::getServiceCost(Entity, Entity station, std::string_view service) const {
  return static_cast<int>(std::ceil(entry(recordOf(station).service_cost, service)));
}

std::string CommsStation::formatWaypoint(int id) const { return format(_("stationAssist-comms", "WP %d"), id); }

void CommsStation::addBackReply() {
  addCommsReply(_("Back"), [this](Entity s, Entity t) { commsStationMainMenu(s, t); });
}

}  // namespace tarnholm

TARNHOLM_COMMS_SCRIPT(CommsStation)
