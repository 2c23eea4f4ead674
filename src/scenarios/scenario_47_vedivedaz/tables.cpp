#include "scenarios/scenario_47_vedivedaz/tables.h"

#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm::scavenger_tables {

namespace {

using V = CpuShipVariants;

constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat},
    {"Lite Drone", 3, &V::droneLite},
    {"Jacket Drone", 4, &V::droneJacket},
    {"Vedodoza Drone", 4},
    {"Heavy Drone", 5, &V::droneHeavy},
    {"Adder MK3", 5},
    {"MT52 Hornet", 5},
    {"MU52 Hornet", 5},
    {"Dagger", 6},
    {"Adder MK4", 6},
    {"Fighter", 6},
    {"Vedodoza Fighter", 6},
    {"MV52 Hornet", 6, &V::hornetMV52},
    {"MT55 Hornet", 6, &V::hornetMT55},
    {"FX64 Hornet", 7, &V::hornetFX64},
    {"Blade", 7},
    {"Gunner", 7},
    {"Adder MK5", 7},
    {"WX-Lindworm", 7},
    {"K2 Fighter", 7, &V::k2fighter},
    {"K3 Fighter", 8, &V::k3fighter},
    {"Shooter", 8},
    {"Jagger", 8},
    // The heavier kinds that stronger fleets reach.
    {"Adder MK6", 8},
    {"Adder MK7", 9},
    {"Adder MK8", 10},
    {"Nirvana R5", 12},
    {"Phobos R2", 13, &V::phobosR2},
    {"Piranha F12", 15},
    {"Phobos T3", 15},
    {"Waddle 5", 15, &V::waddle5},
    {"Farco 3", 16, &V::farco3},
    {"Phobos T4", 18, &V::phobosT4},
    {"Whirlwind", 19, &V::whirlwind},
    {"Tempest", 30, &V::tempest},
};

constexpr std::string_view kGoodKeys[] = {
    "food",    "medicine",  "luxury",   "cobalt",   "dilithium",  "gold",   "nickel", "platinum",
    "tritanium", "autodoc", "android",  "battery",  "beam",       "circuit", "communication", "filament",
    "impulse", "lifter",    "nanites",  "optic",    "repulsor",   "robotic", "sensor", "shield",
    "software", "tractor",  "transporter", "warp",  "gold pressed latinum", "unobtanium", "eludium",
    "impossibrium"};

constexpr std::string_view kCommonGoods[] = {"food", "medicine", "luxury", "battery", "circuit", "nickel",
                                             "gold", "optic",    "sensor", "tractor"};

constexpr std::string_view kStrikerNames[] = {"Salvage Wren", "Tinker's Luck", "Rustmoth", "Gleaner",
                                              "Scrap Lark", "Patchwork", "Driftpicker", "Magpie Run"};
constexpr std::string_view kLeftoverNames[] = {"Odd Lot", "Second Hand", "Bargain Bin", "Jumble",
                                               "Castoff", "Remnant", "Flotsam", "Oddment"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Striker", kStrikerNames},
    {kLeftovers, kLeftoverNames},
};

constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

constexpr ResearchElement kResearchElements[] = {
    {"osmium", 2, 20, false},     {"ruthenium", 3, 30, false}, {"rhodium", 4, 40, false},
    {"magnesium", 5, 50, false},  {"platinum", 6, 60, false},  {"iridium", 7, 70, false},
    {"gold", 8, 80, false},       {"palladium", 9, 90, false}, {"oxygen", 10, 100, false},
    {"silicon", 11, 110, false},  {"hydrogen", 12, 120, false}, {"nitrogen", 13, 130, false},
    {"pyroxene", 14, 140, true},  {"olivine", 15, 150, true},  {"cobalt", 16, 160, true},
    {"dilithium", 17, 170, true}, {"calcium", 18, 180, true},  {"nickel", 19, 190, true},
    {"iron", 20, 200, true},
};
static_assert(std::size(kResearchElements) == scavenger::kElementCount);

}  // namespace

std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const std::string_view> goodKeys() { return kGoodKeys; }
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const std::string_view> missileTypes() { return kMissileTypes; }
std::span<const ResearchElement> researchElements() { return kResearchElements; }

}  // namespace tarnholm::scavenger_tables
