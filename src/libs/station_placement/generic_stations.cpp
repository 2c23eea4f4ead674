// The "Generic" group of the station pool.
#include "libs/station_placement/station_tables.h"

namespace tarnholm::station_tables {
namespace {

constexpr GoodRow kLuxuryAnyPrice{"luxury", 5, {30, 80}};
constexpr GoodRow kNickel{"nickel", 5, 20};

constexpr StationRow kStations[] = {
    {.name = "California", .description = "Mining station", .goods = {{"gold", 5, 90}, {"dilithium", 2, 25}}},
    {.name = "Corsavine",
     .description = "Impulse engine components",
     .goods = {{"impulse", 5, 100}},
     .trade = {.food = 42, .luxury = kAlways},
     .neutral = 2.0},
    {.name = "Impala",
     .description = "Mining",
     .goods = {{"luxury", 5, 70}},
     .trade = {.food = kAlways, .luxury = kAlways},
     .neutral = 3.0,
     .buys = {kBuysComponent}},
    {.name = "Grup",
     .description = "Mining station",
     .goods = {kNickel},
     .trade = {.food = 50, .medicine = kAlways, .luxury = 50},
     .neutral = 3.0,
     .missiles = {.mine = Stock::always},
     .buys = {kBuysComponent}},
    {.name = "Grap",
     .description = "Mining station",
     .goods = {kNickel},
     .trade = {.food = 50, .medicine = kAlways, .luxury = 50},
     .neutral = 3.0,
     .missiles = {.homing = Stock::always},
     .buys = {kBuysComponent}},
    {.name = "Krak",
     .description = "Mining station",
     .goods = {kNickel},
     .trade = {.food = 50, .medicine = kAlways, .luxury = 50},
     .neutral = 3.0,
     .missiles = {.hvli = Stock::always},
     .buys = {kBuysComponent}},
    {.name = "Krik",
     .description = "Mining station",
     .goods = {kNickel},
     .trade = {.food = kAlways, .medicine = kAlways, .luxury = 50},
     .neutral = 3.0},
    {.name = "Kruk",
     .description = "Mining station",
     .goods = {kNickel},
     .trade = {.food = 50, .medicine = 50, .luxury = kAlways},
     .neutral = 3.0,
     .buys = {kBuysComponent}},
    {.name = "Maverick", .description = "Gambling and resupply", .goods = {kLuxuryAnyPrice}},
    {.name = "Nefatha", .description = "Commerce and recreation", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Okun", .description = "Xenopsychology research", .neutral = 3.0, .missiles = {.mine = Stock::never}},
    {.name = "Outpost-15", .description = "Mining and trade", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Outpost-21", .description = "Mining and gambling", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Outpost-7", .description = "Resupply", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Outpost-8", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Outpost-33", .description = "Resupply", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
    {.name = "Prada", .description = "Textiles and fashion", .neutral = 2.0, .missiles = {.mine = Stock::never}},
    {.name = "Research-11",
     .description = "Stress Psychology Research",
     .goods = {{"medicine", 5, {30, 80}}},
     .neutral = 2.0},
    {.name = "Research-19", .description = "Low gravity research", .neutral = 2.0},
    {.name = "Rubis", .description = "Resupply", .goods = {kLuxuryAnyPrice}, .neutral = 3.0},
    {.name = "Science-2", .description = "Research Lab and Observatory", .goods = {{"circuit", 5, {30, 80}}}},
    {.name = "Science-4",
     .description = "Biotech research",
     .goods = {{"medicine", 5, {30, 80}}, {"autodoc", 5, {30, 80}}},
     .neutral = 2.0},
    {.name = "Science-7", .description = "Observatory", .goods = {{"food", 2, 1}}},
    {.name = "Spot", .description = "Observatory", .neutral = 3.0},
    {.name = "Valero", .description = "Resupply", .goods = {kLuxuryAnyPrice}, .neutral = 2.0},
};

}  // namespace

GroupTable genericStations() { return {.name = "Generic", .stations = kStations}; }

}  // namespace tarnholm::station_tables
