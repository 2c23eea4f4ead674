#include "data/ship_templates/ship_spec.h"

namespace tarnholm::stock {

void defineStations(Host& host) {
  const ShipSpec kStations[] = {
      {.name = "Small Station",
       .model = "space_station_4",
       .description = "A small outpost: a place to dock, restock and get repairs.",
       .hull = 150,
       .shields = {300}},
      {.name = "Medium Station",
       .model = "space_station_3",
       .description = "A station of moderate size, commonly a trading post or a research base.",
       .hull = 400,
       .shields = {800}},
      {.name = "Large Station",
       .model = "space_station_2",
       .description = "A large station that houses thousands and serves a whole sector.",
       .hull = 500,
       .shields = {1000, 1000, 1000}},
      {.name = "Huge Station",
       .model = "space_station_1",
       .description = "A huge station, the hub of a region, with shields on every side.",
       .hull = 800,
       .shields = {1200, 1200, 1200, 1200}},
  };
  for (const ShipSpec& spec : kStations) {
    ShipSpec station = spec;
    station.external_docks = kEveryDockClass;
    defineShip(host, station, "station");
  }
}

}  // namespace tarnholm::stock
