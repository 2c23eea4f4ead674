// Supplies delivered to one of the crew's waypoints: by a freighter, by a freighter with a jump
// drive, or flung by the station with a standard package and at most one extra.
#include <string>
#include <string_view>

#include "api/environment.h"
#include "api/script.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

namespace {

enum Kind { kPlain, kJump, kFlung };

enum Extra { kNoExtra, kHvliExtra, kHullExtra, kProbesExtra, kCrewExtra, kCoolantExtra };

constexpr std::string_view kSupplyScript = "supply_drop";
constexpr std::string_view kPriceKeys[] = {"supplydrop", "jumpsupplydrop", "flingsupplydrop"};
constexpr double kHullRepairPrice = 100;
constexpr double kProbesPrice = 20;
constexpr int kExtraHvli = 5;

constexpr Phrasing kWhichKind[] = {
    {"What kind of supply drop would you like?"},
    {"What sort of supply drop do you need?"},
    {"How should we deliver your supplies?"},
    {"Choose a kind of supply drop"},
};

// The price.
constexpr Phrasing kNormal[] = {
    {"Normal (%i reputation)"},
    {"Standard delivery (%i reputation)"},
    {"By freighter (%i reputation)"},
    {"Regular supply drop (%i reputation)"},
};
constexpr Phrasing kByJumpShip[] = {
    {"Delivered by jump ship (%d reputation)"},
    {"Jump ship delivery (%d reputation)"},
    {"By jump freighter (%d reputation)"},
    {"Faster, by jump ship (%d reputation)"},
};
constexpr Phrasing kByFlinger[] = {
    {"Delivered by flinger (%d reputation)"},
    {"Flinger delivery (%d reputation)"},
    {"Fling it to us (%d reputation)"},
    {"By the station's flinger (%d reputation)"},
};

constexpr Phrasing kExplainLabel[] = {
    {"Explain supply drop delivery options"},
    {"What are the delivery options?"},
    {"How do the deliveries differ?"},
    {"Explain the kinds of supply drop"},
};

constexpr Phrasing kNeedWaypoint[] = {
    {"You need to set a waypoint before you can request supplies."},
    {"Set a waypoint first, then request supplies."},
    {"Supplies need a waypoint to go to. Please set one."},
    {"Without a waypoint we cannot deliver supplies."},
};

constexpr Phrasing kWhichWaypoint[] = {
    {"To which waypoint should we deliver your supplies?"},
    {"Where should the supplies go?"},
    {"Which waypoint should get the supplies?"},
    {"Choose the waypoint for the delivery"},
};

// The waypoint's number.
constexpr Phrasing kPlainDispatched[] = {
    {"We have dispatched a supply ship toward waypoint %d"},
    {"A supply ship is on its way to waypoint %d"},
    {"Supplies are headed for waypoint %d"},
    {"Expect a supply ship at waypoint %d"},
};
constexpr Phrasing kJumpDispatched[] = {
    {"We have dispatched a supply ship with a jump drivetoward waypoint %d"},
    {"A jump supply ship is on its way to waypoint %d"},
    {"Supplies are jumping toward waypoint %d"},
    {"Expect a jump supply ship at waypoint %d"},
};

constexpr Phrasing kExtrasQuestion[] = {
    {"Do you want the standard 500 energy, 1 nuke, 4 homings, 2 mines, 1 EMP supply package or would you like to "
     "add something?"},
    {"The standard package holds 500 energy, 1 nuke, 4 homings, 2 mines and 1 EMP. Would you like to add something?"},
    {"Shall we fling the standard package (500 energy, 1 nuke, 4 homings, 2 mines, 1 EMP), or add something?"},
    {"Standard package: 500 energy, 1 nuke, 4 homings, 2 mines, 1 EMP. Anything to add?"},
};

// The flung price.
constexpr Phrasing kStandardPackage[] = {
    {"Standard (%d reputation, no change)"},
    {"Just the standard package (%d reputation)"},
    {"Nothing to add (%d reputation)"},
    {"The standard package (%d reputation, no change)"},
};

// The miss distance in U, the bearing, and the waypoint's number.
constexpr Phrasing kDelivered[] = {
    {"Supplies delivered %.1f units from waypoint, bearing %.1f."},
    {"Supplies landed %.1f units from waypoint %i, bearing %.1f.", {0, 2, 1}},
    {"The flinger put your supplies %.1f units from waypoint %i on bearing %.1f.", {0, 2, 1}},
    {"Waypoint %i: supplies %.1f units away, bearing %.1f.", {2, 0, 1}},
};

}  // namespace

void CommsLibrary::supplyDropKinds() {
  env_.setCommsMessage(say("stationAssist-comms", kWhichKind));
  reply(say("stationAssist-comms", kNormal, {getServiceCost("supplydrop")}), [this] { supplyDropWaypoints(kPlain, kNoExtra); });
  if (config_.jump_ship_supply_drops && friendliness() > 20) {
    reply(say("stationAssist-comms", kByJumpShip, {getServiceCost("jumpsupplydrop")}),
          [this] { supplyDropWaypoints(kJump, kNoExtra); });
  }
  if (config_.flinger_supply_drops && friendliness() > 66) {
    reply(say("stationAssist-comms", kByFlinger, {getServiceCost("flingsupplydrop")}), [this] { flingExtras(); });
    reply(say("stationAssist-comms", kExplainLabel), [this] {
      env_.setCommsMessage(env_._(
          "stationAssist-comms",
          "A normal supply drop delivery is loaded onto a standard freighter and sent to the specified destination. "
          "Delivered by jump ship means it gets there quicker if it's farther away because the freighter is equipped "
          "with a jump drive. The flinger launches the supply drop using the station's flinger. The supply drop "
          "arrives quickly, but the flinger's not as accurate as a freighter."));
      backReply();
    });
  }
  backReply();
}

void CommsLibrary::flingExtras() {
  env_.setCommsMessage(say("stationAssist-comms", kExtrasQuestion));
  const int fling = getServiceCost("flingsupplydrop");
  const auto extra = [&](std::string_view text, int price, int which) {
    reply(format(env_._("stationAssist-comms", text), fling, price, fling + price),
          [this, which] { supplyDropWaypoints(kFlung, which); });
  };
  reply(say("stationAssist-comms", kStandardPackage, {fling}), [this] { supplyDropWaypoints(kFlung, kNoExtra); });
  extra("Add HVLIs (%d rep + %d rep = %d rep)", kExtraHvli * getWeaponCost("HVLI"), kHvliExtra);
  extra("Add hull repair (%d rep + %d rep = %d rep)", static_cast<int>(kHullRepairPrice), kHullExtra);
  extra("Add probes (%d rep + %d rep = %d rep)", static_cast<int>(kProbesPrice), kProbesExtra);
  if (config_.add_repair_crew) {
    stockStationRepairCrew();
    const CommsData* data = stationData();
    if (data && data->available_repair_crew.value_or(0) > 0) {
      extra("Add android repair crew (%d rep + %d rep = %d rep)", repairCrewPrice(), kCrewExtra);
    }
  }
  if (config_.add_coolant) {
    stockStationCoolant();
    const CommsData* data = stationData();
    if (data && data->coolant_inventory.value_or(0) > 0) {
      extra("Add coolant (%d rep + %d rep = %d rep)", coolantPrice(), kCoolantExtra);
    }
  }
  backReply();
}

void CommsLibrary::supplyDropWaypoints(int kind, int extra) {
  waypointChoice(kNeedWaypoint, kWhichWaypoint, "Waypoint %i", [this, kind, extra](int n) {
    if (kind == kFlung) {
      flingSupplyDrop(extra, n);
    } else {
      sendSupplyShip(kind == kJump, n);
    }
  });
  if (kind != kFlung) backReply();
}

void CommsLibrary::sendSupplyShip(bool jump, int waypoint) {
  if (!pay(getServiceCost(kPriceKeys[jump ? kJump : kPlain]))) {
    env_.setCommsMessage(reputationRefusal());
    backReply();
    return;
  }
  const Entity station = this->station();
  const Vec2 from = station.getPosition().value_or(Vec2{});
  const Vec2 to = ship().getWaypoint(waypoint);
  const int waypoint_id = ship().getWaypointID(waypoint);
  ScriptHandle script = env_.Script();
  script.setVariable("position_x", from.x)
      .setVariable("position_y", from.y)
      .setVariable("target_x", to.x)
      .setVariable("target_y", to.y)
      .setVariable("faction_id", station.getFactionId().value_or(Entity()));
  if (jump) script.setVariable("jump_freighter", "yes");
  script.run(kSupplyScript);
  env_.setCommsMessage(say("stationAssist-comms", jump ? Phrasings(kJumpDispatched) : Phrasings(kPlainDispatched),
                           {waypoint_id}));
  backReply();
}

void CommsLibrary::flingSupplyDrop(int extra, int waypoint) {
  int extra_price = 0;
  switch (extra) {
    case kHvliExtra: extra_price = kExtraHvli * getWeaponCost("HVLI"); break;
    case kHullExtra: extra_price = static_cast<int>(kHullRepairPrice); break;
    case kProbesExtra: extra_price = static_cast<int>(kProbesPrice); break;
    case kCrewExtra: extra_price = repairCrewPrice(); break;
    case kCoolantExtra: extra_price = coolantPrice(); break;
    default: break;
  }
  if (!pay(getServiceCost("flingsupplydrop") + extra_price)) {
    env_.setCommsMessage(reputationRefusal());
    return;
  }
  const double bearing = env_.random(0, 360);
  const double miss = env_.random(100, 5000);
  const Vec2 target = ship().getWaypoint(waypoint);
  const Vec2 offset = vectorFromAngleNorth(bearing, miss);
  const int waypoint_id = ship().getWaypointID(waypoint);
  if (CommsData* data = stationData()) {
    if (extra == kCrewExtra) data->available_repair_crew = data->available_repair_crew.value_or(0) - 1;
    if (extra == kCoolantExtra) data->coolant_inventory = data->coolant_inventory.value_or(0) - 2;
  }
  const Entity drop = env_.SupplyDrop()
                          .setFactionId(station().getFactionId().value_or(Entity()))
                          .setPosition(target.x + offset.x, target.y + offset.y)
                          .setEnergy(500)
                          .setWeaponStorage("Nuke", 1)
                          .setWeaponStorage("Homing", 4)
                          .setWeaponStorage("Mine", 2)
                          .setWeaponStorage("EMP", 1);
  if (extra == kHvliExtra) drop.setWeaponStorage("HVLI", kExtraHvli);
  // The extra goes to whoever picks the drop up.
  switch (extra) {
    case kHullExtra:
      drop.onPickUp([](Entity, Entity picker) { picker.setHull(picker.getHullMax()); });
      break;
    case kProbesExtra:
      drop.onPickUp([](Entity, Entity picker) { picker.setScanProbeCount(picker.getMaxScanProbeCount()); });
      break;
    case kCrewExtra:
      drop.onPickUp([](Entity, Entity picker) { picker.setRepairCrewCount(picker.getRepairCrewCount() + 1); });
      break;
    case kCoolantExtra:
      drop.onPickUp([](Entity, Entity picker) { picker.setMaxCoolant(picker.getMaxCoolant() + 2); });
      break;
    default: break;
  }
  env_.setCommsMessage(say("stationAssist-comms", kDelivered, {miss / 1000.0, bearing, waypoint_id}));
}

}  // namespace tarnholm
