// The "Spec Sci Fi" group of the station pool.
#include "libs/station_placement/station_tables.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationRow kStations[] = {
    {.name = "Alcaleica", .description = "Optical Components", .goods = {{"optic", 5, 66}}, .buys = {kBuysMineral}},
    {.name = "Bethesda",
     .description = "Medical research",
     .goods = {{"autodoc", 5, 36}, {"medicine", 5, 5}, {"food", {5, 10}, 1}},
     .neutral = 3.0},
    {.name = "Lumbry",
     .description = "Repulsor and Tractor Beam Components",
     .goods = {{"tractor", 5, 90}, {"repulsor", 5, {85, 95}}},
     .trade = {.luxury = kAlways}},
    {.name = "Evondos",
     .description = "Autodoc components",
     .goods = {{"autodoc", 5, 56}},
     .trade = {.luxury = 41},
     .neutral = 3.0,
     .missiles = {.hvli = Stock::always}},
    {.name = "Quellan",
     .description = "Nanotechnology research",
     .goods = {{"software", 5, 115}, {"nanites", 5, 79}},
     .trade = {.luxury = kAlways},
     .neutral = 3.0,
     .missiles = {.mine = Stock::always}},
    {.name = "Tolvery",
     .description = "Medical Research",
     .goods = {{"autodoc", 5, 128}, {"food", 5, 1}, {"medicine", 5, 5}}},
    {.name = "Olympus", .description = "Optical components", .goods = {{"optic", 5, 66}}, .neutral = 3.0},
    {.name = "Panduit",
     .description = "Optic components",
     .goods = {{"optic", 5, 79}},
     .trade = {.luxury = kAlways},
     .neutral = 3.0},
    {.name = "Shree",
     .description = "Repulsor and tractor beam components",
     .goods = {{"tractor", 5, 90}, {"repulsor", 5, {85, 95}}},
     .trade = {.luxury = kAlways},
     .neutral = 3.0},
    {.name = "Vactel", .description = "Shielded Circuitry Fabrication", .goods = {{"circuit", 5, 50}}},
    {.name = "Veloquan", .description = "Sensor components", .goods = {{"sensor", 5, 68}}, .neutral = 3.0},
    {.name = "Vireth", .description = "Biotechnology research", .neutral = 3.0},
};

}  // namespace

GroupTable speculativeSciFiStations() { return {.name = "Spec Sci Fi", .stations = kStations}; }

}  // namespace tarnholm::station_tables
