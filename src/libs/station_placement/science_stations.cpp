// The "Science" group of the station pool.
#include "libs/station_placement/station_tables.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationRow kStations[] = {
    {.name = "Velmora",
     .description = "Training and Coordination",
     .goods = {{"tractor", 5, 48}, {"repulsor", 5, 48}},
     .neutral = 3.0,
     .missiles = {.homing = Stock::always, .mine = Stock::always}},
    {.name = "Tesquith",
     .description = "Warp and Impulse engine manufacturing",
     .goods = {{"warp", 5, 77}, {"repulsor", 5, 62}},
     .trade = {.food = 45},
     .missiles = {.hvli = Stock::always, .emp = Stock::always},
     .buys = {kBuysMineral}},
    {.name = "Hallvik",
     .description = "Warp drive components",
     .goods = {{"warp", 5, 36}},
     .trade = {.food = 14, .luxury = 62},
     .buys = {kBuysMineral}},
    {.name = "Yarrowby",
     .description = "Shielded circuitry fabrication",
     .goods = {{"circuit", 5, 50}},
     .trade = {.food = 35, .luxury = 82},
     .neutral = 3.0,
     .buys = {kBuysMineral}},
    {.name = "Ombrath",
     .description = "Sensor components",
     .goods = {{"sensor", 5, 72}},
     .trade = {.food = 32, .luxury = kAlways},
     .neutral = 3.0,
     .missiles = {.hvli = Stock::always},
     .buys = {kBuysMineral}},
    {.name = "Ilvessa",
     .description = "Nanite supplier",
     .goods = {{"nanites", 5, 90}},
     .trade = {.food = 24, .medicine = 44, .luxury = 63},
     .neutral = 3.0},
    {.name = "Drummask",
     .description = "Energy beam components",
     .goods = {{"beam", 5, 70}},
     .trade = {.food = 75, .medicine = kAlways},
     .neutral = 3.0,
     .missiles = {.hvli = Stock::never},
     .buys = {kBuysMineral}},
    {.name = "Tamsvold", .description = "Gambling and resupply", .trade = {.food = 65}, .neutral = 3.0},
    {.name = "Brasseth",
     .description = "Energy Beam Components",
     .goods = {{"beam", 5, 80}},
     .trade = {.food = 53, .luxury = kAlways},
     .neutral = 3.0},
    {.name = "Selvaine",
     .description = "Exobiology research",
     .goods = {{"optic", 5, 60}},
     .trade = {.food = 68},
     .neutral = 3.0},
    {.name = "Fenwarr",
     .description = "Impulse engine components",
     .goods = {{"impulse", 5, 100}},
     .trade = {.food = 42, .luxury = kAlways},
     .neutral = 2.0},
};

}  // namespace

GroupTable scienceStations() { return {.name = "Science", .stations = kStations}; }

}  // namespace tarnholm::station_tables
