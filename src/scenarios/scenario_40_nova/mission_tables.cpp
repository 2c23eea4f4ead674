#include "scenarios/scenario_40_nova/mission_tables.h"

namespace tarnholm::nova {
namespace {

using V = CpuShipVariants;
using enum FleetRole;

constexpr NamedValue kFirstDelays[] = {
    {"Five", 300}, {"Ten", 600}, {"Fifteen", 900}, {"Twenty", 1200}, {"Seconds", 10}};
constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};
constexpr NamedValue kSecondDelays[] = {{"Five", 300},    {"Ten", 600},    {"Fifteen", 900},
                                        {"Twenty", 1200}, {"Seconds", 10}, {"One", 60}};
constexpr NamedValue kThirdDelays[] = {
    {"Five", 300}, {"Ten", 600}, {"Fifteen", 900}, {"Twenty", 1200}, {"Seconds", 10}};
constexpr NamedValue kCloakLevels[] = {{"Partial", 8}, {"Strong", 20}, {"Full", 0}, {"None", -1}};

// name, strength, cargo (none), long-range radar, short-range radar, probes
constexpr PlayerShipStats kPlayerShipStats[] = {
    {"MP52 Hornet", 7, 0, 18000, 4000, 8},         {"Piranha", 16, 0, 25000, 6000, 8},
    {"Flavia P.Falcon", 13, 0, 40000, 5000, 8},    {"Phobos M3P", 19, 0, 25000, 5000, 8},
    {"Atlantis", 52, 0, 30000, 5000, 8},           {"Player Cruiser", 40, 0, 30000, 5000, 8},
    {"Player Missile Cr.", 45, 0, 35000, 6000, 8}, {"Player Fighter", 7, 0, 15000, 4500, 8},
    {"Benedict", 10, 0, 30000, 5000, 8},           {"Kiriya", 10, 0, 35000, 5000, 8},
    {"Striker", 8, 0, 35000, 5000, 8},             {"ZX-Lindworm", 8, 0, 18000, 5500, 8},
    {"Repulse", 14, 0, 38000, 5000, 8},            {"Ender", 100, 0, 45000, 7000, 8},
    {"Nautilus", 12, 0, 22000, 4000, 8},           {"Marrowick", 30, 0, 35000, 6000, 8},
    {"Maverick", 45, 0, 20000, 4000, 8},           {"Crucible", 45, 0, 20000, 6000, 8},
    {"Proto-Atlantis", 40, 0, 30000, 4500, 8},     {"Saipan", 30, 0, 25000, 4500, 10},
    {"Stricken", 40, 0, 20000, 4000, 8},           {"Ulvareth", 35, 0, 35000, 6000, 8},
    {"Redhook", 11, 0, 20000, 6000, 8},            {"Pacu", 18, 0, 20000, 6000, 8},
    {"Phobos T2", 19, 0, 25000, 5000, 8},          {"Wombat", 13, 0, 18000, 6000, 8},
    {"Holmes", 35, 0, 35000, 4000, 8},             {"Focus", 35, 0, 32000, 5000, 8},
    {"Flavia 2C", 25, 0, 30000, 5000, 8},          {"Destroyer IV", 25, 0, 30000, 5000, 8},
    {"Destroyer III", 25, 0, 30000, 5000, 8},      {"MX-Lindworm", 10, 0, 30000, 5000, 8},
    {"Striker LX", 16, 0, 20000, 4000, 8},         {"Maverick XP", 23, 0, 25000, 7000, 8},
    {"Era", 14, 0, 50000, 5000, 8},                {"Squid", 14, 0, 25000, 5000, 8},
    {"Atlantis II", 60, 0, 30000, 5000, 8},
};

// The role sets of the kinds below.
constexpr FleetRole kDrone[] = {drone};
constexpr FleetRole kDroneFighter[] = {drone, fighter};
constexpr FleetRole kBeamFighter[] = {fighter, beamer};
constexpr FleetRole kMissileFighter[] = {fighter, missiler};
constexpr FleetRole kWarpChaser[] = {fighter, chaser, warper};
constexpr FleetRole kJumpChaser[] = {fighter, chaser, jumper};
constexpr FleetRole kJumpFighter[] = {fighter, beamer, jumper};
constexpr FleetRole kAdder[] = {adder};
constexpr FleetRole kWarpAdder[] = {adder, warper};
constexpr FleetRole kJumpAdder[] = {adder, jumper};
constexpr FleetRole kFrigate[] = {frigate};
constexpr FleetRole kMissileFrigate[] = {frigate, missiler};
constexpr FleetRole kBeamFrigate[] = {frigate, beamer};
constexpr FleetRole kWarpFrigate[] = {frigate, chaser, warper};
constexpr FleetRole kWarpBeamFrigate[] = {frigate, chaser, warper, beamer};
constexpr FleetRole kJumpBeamFrigate[] = {frigate, chaser, jumper, beamer};
constexpr FleetRole kJumpFrigate[] = {frigate, jumper};
constexpr FleetRole kJumpMissileFrigate[] = {frigate, missiler, jumper};
constexpr FleetRole kWarpHeavyFrigate[] = {frigate, warper, beamer};
constexpr FleetRole kJumpCapital[] = {jumper, beamer, missiler};
constexpr FleetRole kJumpBeamCapital[] = {jumper, beamer};

// Light kinds of every drive come first, so that even the weakest fleet (strength 5) finds a warper
// and a jumper.
constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat, kDroneFighter},
    {"Lite Drone", 3, &V::droneLite, kDrone},
    {"Jacket Drone", 4, &V::droneJacket, kDrone},
    {"Vedodoza Drone", 4, &V::stockTemplate, kDrone},
    {"Heavy Drone", 5, &V::droneHeavy, kDrone},
    {"MT52 Hornet", 5, &V::stockTemplate, kBeamFighter},
    {"MU52 Hornet", 5, &V::stockTemplate, kBeamFighter},
    {"Racer", 5, &V::stockTemplate, kWarpChaser},
    {"MT55 Hornet", 6, &V::hornetMT55, kBeamFighter},
    {"MV52 Hornet", 6, &V::hornetMV52, kBeamFighter},
    {"Fighter", 6, &V::stockTemplate, kBeamFighter},
    {"Vedodoza Fighter", 6, &V::stockTemplate, kBeamFighter},
    {"Strikeship", 5, &V::stockTemplate, kJumpChaser},
    {"WX-Lindworm", 7, &V::stockTemplate, kMissileFighter},
    {"K2 Fighter", 7, &V::k2fighter, kBeamFighter},
    {"K3 Fighter", 8, &V::k3fighter, kBeamFighter},
    {"FX64 Hornet", 8, &V::hornetFX64, kBeamFighter},
    {"Adv. Striker", 9, &V::stockTemplate, kJumpFighter},
    {"WZ-Lindworm", 9, &V::wzLindworm, kMissileFighter},
    {"Adder MK3", 5, &V::stockTemplate, kAdder},
    {"Adder MK4", 6, &V::stockTemplate, kAdder},
    {"Adder MK5", 7, &V::stockTemplate, kAdder},
    {"Adder MK6", 8, &V::stockTemplate, kAdder},
    {"Adder MK7", 9, &V::stockTemplate, kAdder},
    {"Adder MK8", 10, &V::stockTemplate, kAdder},
    {"Adder MK9", 11, &V::stockTemplate, kAdder},
    {"Waddle 5", 15, &V::waddle5, kWarpAdder},
    {"Jade 5", 15, &V::jade5, kJumpAdder},
    {"Nirvana R5", 12, &V::stockTemplate, kBeamFrigate},
    {"Phobos R2", 13, &V::phobosR2, kFrigate},
    {"Missile Cruiser", 14, &V::stockTemplate, kMissileFrigate},
    {"Phobos T3", 15, &V::stockTemplate, kMissileFrigate},
    {"Piranha F8", 15, &V::stockTemplate, kMissileFrigate},
    {"Piranha F12", 15, &V::stockTemplate, kMissileFrigate},
    {"Karnack", 17, &V::stockTemplate, kBeamFrigate},
    {"Gunship", 17, &V::stockTemplate, kBeamFrigate},
    {"Phobos T4", 18, &V::phobosT4, kMissileFrigate},
    {"Cruiser", 18, &V::stockTemplate, kBeamFrigate},
    {"Elara P2", 20, &V::stockTemplate, kWarpFrigate},
    {"Storm", 22, &V::stockTemplate, kMissileFrigate},
    {"Ranus U", 25, &V::stockTemplate, kMissileFrigate},
    {"Stalker Q7", 25, &V::stockTemplate, kWarpBeamFrigate},
    {"Stalker R7", 25, &V::stockTemplate, kJumpBeamFrigate},
    {"Fiend G5", 30, &V::stockTemplate, kJumpFrigate},
    {"Hurricane", 46, &V::hurricane, kJumpMissileFrigate},
    {"Atlantis X23", 50, &V::stockTemplate, kJumpCapital},
    {"Starhammer II", 70, &V::stockTemplate, kJumpBeamCapital},
    {"Enforcer", 75, &V::enforcer, kWarpHeavyFrigate},
};

constexpr StationSpacing kStationSpacing[] = {
    {"Small Station", 300, 600},
    {"Medium Station", 1200, 2400},
    {"Large Station", 1400, 2800},
    {"Huge Station", 2000, 3500},
};

constexpr std::string_view kSystemList[] = {"reactor", "beamweapons", "missilesystem", "maneuver",  "impulse",
                                            "warp",    "jumpdrive",   "frontshield",   "rearshield"};

constexpr std::string_view kFactionLetter[] = {"Diver Uvud", "Independent", "Radadir", "Vedodoza", "Dizede",
                                               "Ghosts",     "Devudored",   "TSN",     "CUF",      "USN"};
constexpr std::string_view kPlayerFactions[] = {"Diver Uvud", "CUF", "USN", "TSN"};

constexpr WarpJammerLetter kWarpJammerLetters[] = {
    {"Diver Uvud", "H"}, {"Independent", "I"}, {"Radadir", "K"}, {"Devudored", "A"}, {"Dizede", "E"}, {"Ghosts", "G"},
    {"Vedodoza", "B"},   {"TSN", "T"},         {"USN", "U"},     {"CUF", "C"},       {"Mehklar", "M"},
};

constexpr std::string_view kJasminePurdueAnswers[] = {
    "She studies the Dizede. She's *the* expert around here",
    "She studies the Dizede so hard that sometimes I wonder if she's got some kind of fixation.",
    "I heard that her family was killed by the Dizede. That's why she studies them so much.",
    "After studying the Dizede using our extensive resources, she took a job on a freighter to gather more data in "
    "the field.",
};
constexpr std::string_view kDizedeActivityAnswers[] = {
    "Just the usual predatory actions: attack anything and laugh as it's destroyed or looted.",
    "They seemed interested in Zezezovira Rud for some reason.",
    "I could not make sense of what they were saying. They seemed to be talking in riddles.",
    "You want to talk to Jasmine Purdue. She's been studying the Dizede.",
};
constexpr std::string_view kEarlyDizedeActivityAnswers[] = {
    "They've been setting up an isolated station for research somewhere near %s",
    "They seem to be interested in stellar mechanics.",
    "When you can get them to talk, the topic of the inner workings of stars seems to be top of mind.",
    "They were asking us about nova causality before trying to destroy us.",
    "They're just attacking everything per usual.",
};

constexpr std::string_view kAdvertisingTexts[] = {
    "Come to Billy Ruv's for the best food in the sector",
    "It's never too late to buy life insurance",
    "You'll feel better in an Adder Mark 9",
    "Melinda's Mynock Management service: excellent rates, satisfaction guaranteed",
    "Visit Repulse shipyards for the best deals",
    "Fresh fish! We catch, you buy!",
    "Get your fuel cells at Melinda's Market",
    "Find a special companion. All species available",
    "Feeling down? Robotherapist is there for you",
    "30 days, 30 kilograms, guaranteed",
    "Try our asteroid dust diet weight loss program",
    "Best tasting water in the quadrant at Willy's Waterway",
    "Amazing shows every night at Lenny's Lounge",
    "Get all your vaccinations at Zuzi's Pharmacy. Pick up some snacks, too",
    "Tip: make lemons an integral part of your diet",
};

constexpr Signature kSignatureCycle[] = {
    {0, 0, 0},   {0, 0, 1},   {0, 1, 0},     {0, 1, 1},   {1, 0, 0},     {1, 0, 1},     {1, 1, 0},   {1, 1, 1},
    {0, 0, 0},   {0, 0, 0.5}, {0, 0.5, 0},   {0, 0.5, 0.5}, {0.5, 0, 0}, {0.5, 0, 0.5}, {0.5, 0.5, 0},
    {0.5, 0.5, 0.5},
};
static_assert(std::size(kSignatureCycle) == 16);

}  // namespace

std::span<const NamedValue> firstDelays() { return kFirstDelays; }
std::span<const NamedValue> enemyPowers() { return kEnemyPowers; }
std::span<const NamedValue> secondDelays() { return kSecondDelays; }
std::span<const NamedValue> thirdDelays() { return kThirdDelays; }
std::span<const NamedValue> cloakLevels() { return kCloakLevels; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const StationSpacing> stationSpacing() { return kStationSpacing; }
std::span<const std::string_view> systemList() { return kSystemList; }
std::span<const std::string_view> factionLetter() { return kFactionLetter; }
std::span<const std::string_view> playerFactions() { return kPlayerFactions; }
std::span<const WarpJammerLetter> warpJammerLetters() { return kWarpJammerLetters; }
std::span<const std::string_view> jasminePurdueAnswers() { return kJasminePurdueAnswers; }
std::span<const std::string_view> dizedeActivityAnswers() { return kDizedeActivityAnswers; }
std::span<const std::string_view> earlyDizedeActivityAnswers() { return kEarlyDizedeActivityAnswers; }
std::span<const std::string_view> advertisingTexts() { return kAdvertisingTexts; }
std::span<const Signature> signatureCycle() { return kSignatureCycle; }

}  // namespace tarnholm::nova
