// The Bugger's resupply station: Homing and HVLI for a docked ship of its own faction.
#include "host/format.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

void CaptureFlag::resupplyStation(Entity ship, Entity station) {
  if (!openStationRecord(ship, station)) return;
  if (!ship.isDocked(station)) {
    setCommsMessage(_("station-comms", "Dock, please"));
    return;
  }
  setCommsMessage(_("station-comms", "Greetings"));
  int capacity = 0;
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) capacity += ship.getWeaponStorageMax(type);
  if (capacity > 0) {
    StationStock& stock = *station.getOrCreate<StationStock>();
    if (!stock.drawn) stock = {.drawn = true, .homeAvail = true, .hvliAvail = true};
  }
  for (const std::string_view type : {"Homing", "HVLI"}) {
    if (ship.getWeaponStorageMax(type) <= 0) continue;
    const std::string prompt = type == "Homing" ? "Restock Homing (" : "Restock HVLI (";
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), prompt, weaponCost(*station.getOrCreate<CommsData>(), ship, station, type)),
                  [this, type](Entity s, Entity t) { handleWeaponRestock(s, t, type, &CaptureFlag::resupplyStation); });
  }
}

}  // namespace tarnholm
