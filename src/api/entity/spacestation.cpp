// Stations: creation. Hull, shields, docking bay and the static body come with the template.
#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"

namespace tarnholm {

Entity Environment::SpaceStation() {
  const Entity station = createEntity();
  station.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  station.assign(Patch<Callsign>().set(&Callsign::callsign, generateRandomCallSign("DS")));
  station.setFaction(default_station_faction);
  return station;
}

}  // namespace tarnholm
