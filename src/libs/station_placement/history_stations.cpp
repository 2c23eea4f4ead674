// The "History" group of the station pool.
#include "libs/station_placement/station_tables.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationRow kStations[] = {
    {.name = "Palodrin",
     .description = "Energy and particle beam components",
     .goods = {{"beam", 5, 80}},
     .trade = {.food = kAlways, .luxury = kAlways},
     .neutral = 3.0},
    {.name = "Chatuchak",
     .description = "Trading station",
     .goods = {{"luxury", 5, 60}},
     .neutral = 2.0,
     .missiles = {.mine = Stock::never},
     .missile_roll_top = 10},
    {.name = "Grasberg",
     .description = "Mining",
     .goods = {{"luxury", 5, 70}},
     .trade = {.food = kAlways},
     .neutral = 2.0,
     .buys = {kBuysComponent}},
    {.name = "Wrenholt",
     .description = "Observatory and stellar mapping",
     .goods = {{"nanites", 5, 65}},
     .trade = {.food = 85},
     .neutral = 2.0},
    {.name = "Danrick",
     .description = "Autodoc components",
     .goods = {{"autodoc", 5, 76}},
     .trade = {.luxury = kAlways},
     .neutral = 2.0,
     .missiles = {.mine = Stock::never}},
    {.name = "Madison",
     .description = "Zero gravity sports and entertainment",
     .goods = {{"luxury", 5, {60, 70}}},
     .trade = {.medicine = kAlways},
     .neutral = 2.0,
     .missiles = {.homing = Stock::never}},
    {.name = "Ormsgate",
     .description = "Shield components and research",
     .goods = {{"shield", 5, 90}},
     .trade = {.luxury = 43},
     .neutral = 2.0},
    {.name = "Doruza",
     .description = "Shield and armor components and research",
     .goods = {{"shield", 5, 90}},
     .trade = {.food = 21, .luxury = kAlways},
     .neutral = 3.0},
};

}  // namespace

GroupTable historyStations() { return {.name = "History", .stations = kStations}; }

}  // namespace tarnholm::station_tables
