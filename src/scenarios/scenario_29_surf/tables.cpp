// The constant tables of the wave defence: enemy kinds, formations, player ship strengths and
// names, and the reasons a station lacks a docking service.
#include "scenarios/scenario_29_surf/tables.h"

#include <cmath>

namespace tarnholm::wave_defence {

namespace {

using V = CpuShipVariants;
using Row = WaveDefence::ShipTemplate;

const Row kShipTemplates[] = {
    {"Gnat", "none", 2, &V::gnat},
    {"MT52 Hornet", "none", 5, &V::stockTemplate},
    {"MU52 Hornet", "none", 5, &V::stockTemplate},
    {"Adder MK5", "none", 7, &V::stockTemplate},
    {"WX-Lindworm", "none", 7, &V::stockTemplate},
    {"Adder MK9", "none", 11, &V::stockTemplate},
    {"Phobos T3", "none", 15, &V::stockTemplate},
    {"Piranha F12", "beam", 15, &V::stockTemplate},
    {"Farco 11", "plain", 21, &V::farco11},
    {"Ranus U", "beam", 25, &V::stockTemplate},
    {"Stalker Q7", "missile", 25, &V::stockTemplate},
    {"Stalker R7", "missile", 25, &V::stockTemplate},
    {"Maniapak", "none", 34, &V::maniapak},
    {"Cucaracha", "plain", 36, &V::cucaracha},
    {"Atlantis X23", "none", 50, &V::stockTemplate},
    {"Atlantis Y42", "plain", 60, &V::atlantisY42},
    {"Enforcer", "none", 75, &V::enforcer},
    {"Starhammer III", "none", 85, &V::starhammerIII},
    {"Starhammer V", "plain", 90, &V::starhammerV},
    {"Tyr", "none", 150, &V::tyr},
};

const Row kLeaderTemplates[] = {
    {"Dreadnought", "none", 80, &V::stockTemplate},
    {"Blockade Runner", "none", 63, &V::stockTemplate},
    {"Vedodoza Destroyer", "none", 50, &V::stockTemplate},
    {"Cucaracha", "none", 36, &V::cucaracha},
    {"Farco 13", "none", 24, &V::farco13},
    {"Nirvana R5A", "none", 20, &V::stockTemplate},
    {"Farco 8", "none", 19, &V::farco8},
    {"Farco 3", "none", 16, &V::farco3},
    {"Adder MK4", "none", 6, &V::stockTemplate},
};

const WaveDefence::FormationRow kFormList[] = {
    {"Xac16", "K3 Fighter", &V::k3fighter, 128},  {"*18", "K2 Fighter", &V::k2fighter, 126},
    {"X16", "K2 Fighter", &V::k2fighter, 112},    {"O2R", "MT55 Hornet", &V::hornetMT55, 108},
    {"Xac16", "MT55 Hornet", &V::hornetMT55, 96}, {"O2R", "MU52 Hornet", &V::stockTemplate, 90},
    {"Xac12", "K2 Fighter", &V::k2fighter, 84},   {"X16", "MU52 Hornet", &V::stockTemplate, 80},
    {"X12", "MT55 Hornet", &V::hornetMT55, 72},   {"Xac8", "K3 Fighter", &V::k3fighter, 64},
    {"*12", "MU52 Hornet", &V::stockTemplate, 60}, {"H", "FX64 Hornet", &V::hornetFX64, 54},
    {"M6", "K3 Fighter", &V::k3fighter, 48},      {"X8", "MU52 Hornet", &V::stockTemplate, 40},
    {"Wac", "FX64 Hornet", &V::hornetFX64, 36},   {"Mac", "K3 Fighter", &V::k3fighter, 32},
    {"Xac", "K2 Fighter", &V::k2fighter, 28},     {"W", "MT55 Hornet", &V::hornetMT55, 24},
    {"M", "MU52 Hornet", &V::stockTemplate, 20},  {"A", "K2 Fighter", &V::k2fighter, 14},
    {"Vac", "MU52 Hornet", &V::stockTemplate, 10}, {"X", "Gnat", &V::gnat, 8},
    {"V", "Gnat", &V::gnat, 4},
};

using Slot = WaveDefence::FollowerSlot;
const double kRoot2 = std::sqrt(2.0);
const double kRoot3 = std::sqrt(3.0);

struct Shape {
  std::string_view name;
  std::vector<Slot> slots;
};

/// Each angle of `angles` at each distance of `distances`, distance by distance.
std::vector<Slot> ring(std::initializer_list<double> angles, std::initializer_list<double> distances) {
  std::vector<Slot> slots;
  for (const double d : distances) {
    for (const double a : angles) slots.push_back({a, d});
  }
  return slots;
}

std::vector<Slot> joined(std::vector<Slot> a, const std::vector<Slot>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> kShapes = {
      {"V", ring({60, 300}, {1})},
      {"Vac", ring({30, 330}, {1})},
      {"A", ring({120, 240}, {1})},
      {"X", ring({60, 300, 120, 240}, {1})},
      {"Xac", ring({30, 330, 150, 210}, {1})},
      {"M", ring({60, 90, 300, 270}, {1})},
      {"Mac", ring({30, 90, 330, 270}, {1})},
      {"W", ring({120, 240, 90, 270}, {1})},
      {"Wac", ring({150, 210, 90, 270}, {1})},
      {"M6", joined(ring({60, 90, 300, 270}, {1}), ring({120, 240}, {1.3}))},
      {"H", joined(ring({90, 270}, {1}), ring({45, 135, 225, 315}, {kRoot2}))},
      {"X8", ring({60, 300, 120, 240}, {1, 2})},
      {"X12", ring({60, 300, 120, 240}, {1, 2, 3})},
      {"X16", ring({60, 300, 120, 240}, {1, 2, 3, 4})},
      {"Xac8", ring({30, 330, 150, 210}, {1, 2})},
      {"Xac12", ring({30, 330, 150, 210}, {1, 2, 3})},
      {"Xac16", ring({30, 330, 150, 210}, {1, 2, 3, 4})},
      {"*12", ring({30, 90, 330, 150, 210, 270}, {1, 2})},
      {"*18", ring({30, 90, 330, 150, 210, 270}, {1, 2, 3})},
      {"O2R", joined(ring({0, 120, 240, 60, 180, 300}, {1, 2}), ring({30, 150, 270, 90, 210, 330}, {kRoot3}))},
  };
  return kShapes;
}

constexpr PlayerShipStats kPlayerShipStats[] = {
    {"Atlantis", 52},       {"Benedict", 10},   {"Crucible", 45},   {"Ender", 100},
    {"Flavia P.Falcon", 13}, {"Marrowick", 30}, {"Kiriya", 10},     {"MP52 Hornet", 7},
    {"Maverick", 45},       {"Nautilus", 12},   {"Phobos M3P", 19}, {"Piranha", 16},
    {"Player Cruiser", 40}, {"Player Fighter", 7}, {"Player Missile Cr.", 45}, {"Repulse", 14},
    {"Striker", 8},         {"ZX-Lindworm", 8},
};
constexpr std::string_view kAtlantisNames[] = {
    "Red Comet", "Hollow Shrike", "Silent Horizon", "Clear Pike", "Hollow Marlin", "Lone Badger", "Brave Crow",
    "Mellow Sprite",
};
constexpr std::string_view kBenedictNames[] = {
    "Fair Wren", "Hollow Crane", "Pale Kestrel", "Silent Raven", "Lone Tide", "Dusk Nomad", "Deep Gale", "Lucky Wolf",
    "Lone Talon", "Still Rook",
};
constexpr std::string_view kCrucibleNames[] = {
    "Quiet Flint", "Rapid Talon", "Lucky Ibis", "Fleet Pike", "Wild Gale", "Lone Wolf",
};
constexpr std::string_view kEnderNames[] = {
    "Noble Quill", "Dawn Warden", "Gilded Warden", "Gilded Sable", "Swift Sprite", "Noble Marlin",
};
constexpr std::string_view kFlaviaNames[] = {
    "Silver Wisp", "Cold Tide", "Iron Echo", "Fierce Falcon", "Storm Kestrel", "Calm Reef", "Last Fang", "Lone Spear",
};
constexpr std::string_view kMarrowickNames[] = {
    "Steady Moth", "Misty Horizon", "Silver Swan", "Dawn Jay", "True Tern", "Sly Tide", "Tall Talon", "Ember Swan",
    "Fleet Arrow", "Wild Badger", "Last Meteor",
};
constexpr std::string_view kKiriyaNames[] = {
    "Red Echo", "Lucky Falcon", "Gentle Arrow", "Bright Tide", "Brave Warden", "Steady Ibis", "Crimson Arrow",
    "Sly Quill", "Bright Beacon", "Proud Warden",
};
constexpr std::string_view kHornetNames[] = {
    "Amber Falcon", "Distant Thorn", "Mellow Lark", "Fair Comet", "Bold Tide", "Dusk Hawk", "Pale Badger", "Dark Flint",
};
constexpr std::string_view kMaverickNames[] = {"Crimson Viper", "Deep Beacon", "Steady Wolf", "Keen Gale", "Dusk Fox"};
constexpr std::string_view kNautilusNames[] = {
    "Sly Raven", "Far Kestrel", "Fair Warden", "Amber Spark", "Crimson Wolf", "Swift Rook", "Fierce Jay", "Fair Talon",
    "Bright Jay", "Lone Horizon",
};
constexpr std::string_view kPhobosNames[] = {
    "Restless Fang", "Gentle Meteor", "Still Drake", "Lucky Blade", "Keen Meteor", "Pale Wolf", "Bold Swan",
    "Grand Lynx",
};
constexpr std::string_view kPiranhaNames[] = {
    "Dark Falcon", "Deep Lance", "Silver Osprey", "Last Sprite", "Proud Crane", "Grand Flint", "Noble Beacon",
    "Mellow Gale",
};
constexpr std::string_view kCruiserNames[] = {
    "Rising Gale", "Mellow Finch", "Steady Pike", "Steady Kestrel", "Deep Finch", "Brave Spear", "Misty Blade",
    "Sly Reef",
};
constexpr std::string_view kFighterNames[] = {
    "Tall Orca", "Storm Ibis", "Bright Crow", "Gilded Gale", "Grand Gale", "Crimson Flint", "Storm Shrike",
};
constexpr std::string_view kMissileCruiserNames[] = {
    "Deep Thorn", "Dusk Crow", "Iron Arrow", "Dawn Lark", "Dusk Gale", "Lucky Gale", "Sly Hawk",
};
constexpr std::string_view kRepulseNames[] = {
    "Fierce Raven", "Grey Jay", "Last Orca", "Gilded Fox", "Stern Drake", "True Fang", "Wild Sable", "Restless Comet",
    "Steady Hawk",
};
constexpr std::string_view kStrikerNames[] = {
    "Calm Wren", "Cold Warden", "Fair Fox", "Dark Beacon", "Fleet Warden", "Young Lark", "Young Swan",
};
constexpr std::string_view kLindwormNames[] = {
    "Grand Viper", "Calm Horizon", "Sly Crow", "Sly Wren", "Swift Kestrel", "True Viper", "Lone Lark",
};
constexpr std::string_view kLeftoverNames[] = {"Crimson Sprite", "Still Lark", "Gentle Drake"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantisNames},
    {"Benedict", kBenedictNames},
    {"Crucible", kCrucibleNames},
    {"Ender", kEnderNames},
    {"Flavia P.Falcon", kFlaviaNames},
    {"Marrowick", kMarrowickNames},
    {"Kiriya", kKiriyaNames},
    {"MP52 Hornet", kHornetNames},
    {"Maverick", kMaverickNames},
    {"Nautilus", kNautilusNames},
    {"Phobos M3P", kPhobosNames},
    {"Piranha", kPiranhaNames},
    {"Player Cruiser", kCruiserNames},
    {"Player Fighter", kFighterNames},
    {"Player Missile Cr.", kMissileCruiserNames},
    {"Repulse", kRepulseNames},
    {"Striker", kStrikerNames},
    {"ZX-Lindworm", kLindwormNames},
    {kLeftovers, kLeftoverNames},
};

}  // namespace

std::span<const WaveDefence::ShipTemplate> shipTemplates() { return kShipTemplates; }
std::span<const WaveDefence::ShipTemplate> leaderTemplates() { return kLeaderTemplates; }
std::span<const WaveDefence::FormationRow> formList() { return kFormList; }

std::span<const WaveDefence::FollowerSlot> flyFormation(std::string_view shape) {
  for (const Shape& s : shapes()) {
    if (s.name == shape) return s.slots;
  }
  return {};
}

std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }

std::span<const FailReason> missionReasons(std::string_view service) {
  if (service == "energy") return energyFailReasons();
  if (service == "hull") return hullFailReasons();
  return probeFailReasons();
}

}  // namespace tarnholm::wave_defence
