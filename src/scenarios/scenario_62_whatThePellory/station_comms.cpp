// The dialogue of the mission's stations: the hail with its merged terms, the docked and
// undocked pages, the missile restock, the orders, the Camden readings and the diagnostic page.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

struct MissileOffer {
  std::string_view type;
  std::string_view prompt;
};
// In the order the docked page offers them.
constexpr MissileOffer kMissiles[] = {
    {"Homing", "Do you have spare homing missiles for us? (%d rep each)"},
    {"HVLI", "Can you restock us with HVLI? (%d rep each)"},
    {"Mine", "Please re-stock our mines. (%d rep each)"},
    {"Nuke", "Can you supply us with some nukes? (%d rep each)"},
    {"EMP", "Please re-stock our EMP missiles. (%d rep each)"},
};

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

template <class V>
V entryOf(const CommsData::Map<V>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? V{} : it->second;
}

}  // namespace

void WhatThePellory::addBackReply() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

void WhatThePellory::commsStation(Entity comms_source, Entity comms_target) {
  // Every hail draws the prices; only a station's first hail keeps them.
  const CommsData defaults = standardStationTerms(
      *this, {.draw_friendlyness = false, .service_prices = FixedServicePrices{100, 150}, .neutral_factor = 2.5});
  mergeTables(recordOf(comms_target), defaults);
  enterStation(*this, player, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
               [&] { handleUndockedState(comms_source, comms_target); });
}

std::string WhatThePellory::getFriendStatus(Entity comms_target) const { return friendStatus(player, comms_target); }

bool WhatThePellory::isAllowedTo(Entity comms_target, std::optional<std::string_view> state) const {
  return allowedTo(player, comms_target, state);
}

int WhatThePellory::getWeaponCost(Entity comms_target, std::string_view weapon) const {
  return weaponCost(recordOf(comms_target), player, comms_target, weapon);
}

int WhatThePellory::getServiceCost(Entity comms_target, std::string_view service) const {
  return serviceCost(recordOf(comms_target), service);
}

void WhatThePellory::handleDockedState([[maybe_unused]] Entity comms_source, Entity comms_target) {
  const bool friendly = player.isFriendly(comms_target);
  setCommsMessage(friendly ? _("station-comms", "Good day, officer!\nWhat can we do for you today?")
                           : _("station-comms", "Welcome to our lovely station."));
  for (const MissileOffer& offer : kMissiles) {
    if (player.getWeaponStorageMax(offer.type) <= 0) continue;
    addCommsReply(format(_("ammo-comms", offer.prompt), getWeaponCost(comms_target, offer.type)),
                  [this, type = offer.type](Entity source, Entity target) {
                    handleWeaponRestock(source, target, type);
                  });
  }
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this] { commsOrders(); });
    addCommsReply(_("areaDescription-comms", "Interesting points in the area"), [this] { commsPointsOfInterest(); });
  }
  if (comms_target == stationCamden) {
    addCommsReply(_("station-comms", "What do you know about unusual readings around here?"),
                  [this] { commsReadings(); });
  }
}

void WhatThePellory::handleWeaponRestock([[maybe_unused]] Entity comms_source, Entity comms_target,
                                         std::string_view weapon) {
  if (!player.isDocked(comms_target)) {
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return;
  }
  const CommsData& data = recordOf(comms_target);
  if (!isAllowedTo(comms_target, standingFor(data, weapon, true))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  restockOrdnance(*this, player, weapon,
                  {.price = getWeaponCost(comms_target, weapon),
                   .refill = entryOf(data.max_weapon_refill_amount, getFriendStatus(comms_target)),
                   .back = [this] { addBackReply(); }});
}

void WhatThePellory::handleUndockedState([[maybe_unused]] Entity comms_source, Entity comms_target) {
  const bool friendly = player.isFriendly(comms_target);
  setCommsMessage(undockedStationGreeting(*this, player, comms_target));
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { commsOrders(); });
  if (diagnostic) addCommsReply("Diagnostic data", [this] { commsDiagnostic(); });
  const CommsData& data = recordOf(comms_target);
  if (isAllowedTo(comms_target, standingFor(data, "supplydrop", false))) {
    addCommsReply(
        format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"), getServiceCost(comms_target, "supplydrop")),
        [this](Entity source, Entity) { commsSupplyDrop(source); });
  }
  if (isAllowedTo(comms_target, standingFor(data, "reinforcements", false))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this](Entity source, Entity) { commsReinforcements(source); });
  }
  if (comms_target == stationCamden) {
    addCommsReply(_("station-comms", "What do you know about unusual readings around here?"),
                  [this] { commsReadings(); });
  }
}

void WhatThePellory::commsOrders() {
  setCommsMessage(primaryOrders + "\n" + secondaryOrders);
  addBackReply();
}

void WhatThePellory::commsReadings() {
  setCommsMessage(format(
      _("station-comms", "The unusual readings happen in %s. They are sporadic, illogical, and creepy."),
      readingsSector()));
  addBackReply();
}

void WhatThePellory::commsDiagnostic() {
  std::string text = format("Difficulty: %.1f", difficulty);
  const PlotSlot* slots[] = {&plot1, &plot2, &plot3};
  for (int n = 0; n < 3; ++n) {
    if (slots[n]->step && !slots[n]->name.empty()) text += format("\nplot%i: %s", n + 1, slots[n]->name);
  }
  text += format("\nwfv: %s", wfv);
  setCommsMessage(text);
  addBackReply();
}

void WhatThePellory::commsSupplyDrop(Entity comms_source) {
  supplyDropWaypoints(*this, comms_source,
                      {.price = [this](Entity station) { return getServiceCost(station, "supplydrop"); },
                       .back = [this] { addBackReply(); }});
}

void WhatThePellory::commsReinforcements(Entity comms_source) {
  reinforcementWaypoints(
      *this, comms_source,
      {.price = [this](Entity station) { return getServiceCost(station, "reinforcements"); },
       .back = [this] { addBackReply(); },
       .ally_sent = "We have dispatched %s to assist at WP %d "},
      [this](Entity station, Vec2 waypoint) { return defendingShip(*this, station, waypoint); });
}

}  // namespace tarnholm
