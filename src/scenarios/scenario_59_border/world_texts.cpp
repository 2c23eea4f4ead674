// The texts and word lists the border war's world is built with: station rumours, goods, the
// mining beams and the system triples of the enemy stations' damage zones.
#include "scenarios/scenario_59_border/tables.h"

namespace tarnholm::border {

namespace {

// Shown untranslated, one sentence each.
constexpr std::string_view kGossipSnippets[] = {
    "I hear the head of operations spends rather more time than he needs to with his administrative assistant",
    "The miners down in the bar say old Tesk is about to strike it rich out in the asteroids",
    "A word to the wise: replacement repair crew usually comes cheaper at a friendly station",
    "They say every Radadir hides a third arm under that stiff uniform of theirs",
    "The Radadirs roast whole void eels over plasma coals and call it a feast",
    "Rumour has it the Radadirs and the Vedodoza are talking cease-fire, and that can only be bad for us",
    "Somebody sells mind-bending powders in docking bay four, so security watches it from 0200 to 0500",
    "Look toward the Thrennow quadrant at 2100 tonight: the ion storms there put on quite a show",
    "The shuttle pilot keeps a tame miniature Vedodoza in a cage behind her bunk",
    "Security caught three Radadirs last night after chasing them all through deck level seven",
    "The Ostrander brothers swear they are close to a discovery, and not just another flavour of wine",
};

constexpr std::string_view kCommonGoods[] = {
    "food",    "medicine", "nickel",  "platinum", "gold",        "dilithium", "tritanium",
    "luxury",  "cobalt",   "impulse", "warp",     "shield",      "tractor",   "repulsor",
    "beam",    "optic",    "robotic", "filament", "transporter", "sensor",    "communication",
    "autodoc", "lifter",   "android", "nanites",  "software",    "circuit",   "battery",
};

constexpr std::string_view kMineralGoods[] = {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"};

constexpr std::string_view kVaporGoods[] = {"voidsilk", "starglass", "chronodust", "mirrorite"};

constexpr std::string_view kMiningBeams[] = {"texture/beam_blue.png", "texture/beam_green.png",
                                             "texture/beam_purple.png", "texture/beam_yellow.png"};

constexpr std::array<std::string_view, 3> kHitZonePermutations[] = {
    {"reactor", "beamweapons", "missilesystem"},
    {"reactor", "beamweapons", "maneuver"},
    {"reactor", "beamweapons", "impulse"},
    {"reactor", "beamweapons", "warp"},
    {"reactor", "beamweapons", "jumpdrive"},
    {"reactor", "beamweapons", "frontshield"},
    {"reactor", "beamweapons", "rearshield"},
    {"reactor", "missilesystem", "maneuver"},
    {"reactor", "missilesystem", "impulse"},
    {"reactor", "missilesystem", "warp"},
    {"reactor", "missilesystem", "jumpdrive"},
    {"reactor", "missilesystem", "frontshield"},
    {"reactor", "missilesystem", "rearshield"},
    {"reactor", "maneuver", "impulse"},
    {"reactor", "maneuver", "warp"},
    {"reactor", "maneuver", "jumpdrive"},
    {"reactor", "maneuver", "frontshield"},
    {"reactor", "maneuver", "rearshield"},
    {"reactor", "impulse", "warp"},
    {"reactor", "impulse", "jumpdrive"},
    {"reactor", "impulse", "frontshield"},
    {"reactor", "impulse", "rearshield"},
    {"reactor", "warp", "jumpdrive"},
    {"reactor", "warp", "frontshield"},
    {"reactor", "warp", "rearshield"},
    {"reactor", "jumpdrive", "frontshield"},
    {"reactor", "jumpdrive", "rearshield"},
    {"reactor", "frontshield", "rearshield"},
    {"beamweapons", "missilesystem", "maneuver"},
    {"beamweapons", "missilesystem", "impulse"},
    {"beamweapons", "missilesystem", "warp"},
    {"beamweapons", "missilesystem", "jumpdrive"},
    {"beamweapons", "missilesystem", "frontshield"},
    {"beamweapons", "missilesystem", "rearshield"},
    {"beamweapons", "maneuver", "impulse"},
    {"beamweapons", "maneuver", "warp"},
    {"beamweapons", "maneuver", "jumpdrive"},
    {"beamweapons", "maneuver", "frontshield"},
    {"beamweapons", "maneuver", "rearshield"},
    {"beamweapons", "impulse", "warp"},
    {"beamweapons", "impulse", "jumpdrive"},
    {"beamweapons", "impulse", "frontshield"},
    {"beamweapons", "impulse", "rearshield"},
    {"beamweapons", "warp", "jumpdrive"},
    {"beamweapons", "warp", "frontshield"},
    {"beamweapons", "warp", "rearshield"},
    {"beamweapons", "jumpdrive", "frontshield"},
    {"beamweapons", "jumpdrive", "rearshield"},
    {"beamweapons", "frontshield", "rearshield"},
    {"missilesystem", "maneuver", "impulse"},
    {"missilesystem", "maneuver", "warp"},
    {"missilesystem", "maneuver", "jumpdrive"},
    {"missilesystem", "maneuver", "frontshield"},
    {"missilesystem", "maneuver", "rearshield"},
    {"missilesystem", "impulse", "warp"},
    {"missilesystem", "impulse", "jumpdrive"},
};

}  // namespace

std::span<const std::string_view> gossipSnippets() { return kGossipSnippets; }
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
std::span<const std::string_view> mineralGoods() { return kMineralGoods; }
std::span<const std::string_view> vaporGoods() { return kVaporGoods; }
std::span<const std::string_view> miningBeamTextures() { return kMiningBeams; }
std::span<const std::array<std::string_view, 3>> hitZonePermutations() { return kHitZonePermutations; }

}  // namespace tarnholm::border
