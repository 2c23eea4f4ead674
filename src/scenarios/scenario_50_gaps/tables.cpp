#include "scenarios/scenario_50_gaps/tables.h"

#include <string_view>

namespace tarnholm::gaps_tables {

namespace {

constexpr std::string_view kHornet[] = {"Gadfly", "Sting", "Midge", "Wasp Nine", "Hoverling", "Buzzard", "Dart",
                                        "Quill"};
constexpr std::string_view kPiranha[] = {"Snapjaw", "Razorfin", "Brine Tooth", "Gulper", "Riptide", "Nibbler",
                                         "Sawback", "Fang Reef"};
constexpr std::string_view kFlavia[] = {"Windlass", "Long Haul", "Tallow", "Barrow", "Cinder Wake", "Fair Tide",
                                        "Lantern", "Loamside"};
constexpr std::string_view kPhobos[] = {"Grimstone", "Ironbark", "Ashfall", "Thornback", "Cold Forge", "Basalt",
                                        "Hammerfall", "Red Scree"};
constexpr std::string_view kAtlantis[] = {"Bulwark", "High Tower", "Stormgate", "Keelhaven", "Vanguard", "Old Oak",
                                          "Lodestar", "Sternwall"};
constexpr std::string_view kCruiser[] = {"Brightlance", "Far Reach", "Marrow Deep", "Tessel", "Palisade",
                                         "Greywater", "Rampart", "Steady Hand"};
constexpr std::string_view kMissileCruiser[] = {"Volley", "Longbow", "Sling", "Arbalest", "Trebuchet", "Onager",
                                                "Hailstone"};
constexpr std::string_view kFighter[] = {"Swift", "Kestrel", "Sparrowhawk", "Flit", "Skimmer", "Jink", "Whipcrack"};
constexpr std::string_view kBenedict[] = {"Mothership", "Hivekeep", "Harbour", "Nest Egg", "Broodhall", "Cradle",
                                          "Anchorage", "Deep Berth", "Roost", "Warren"};
constexpr std::string_view kKiriya[] = {"Lodgepole", "Hangar Nine", "Wingfold", "Perch", "Aerie", "Dovecote",
                                        "Launchwell", "Highnest", "Covey", "Rookery"};
constexpr std::string_view kStriker[] = {"Spur", "Lunge", "Riposte", "Feint", "Jab", "Parry", "Thrust"};
constexpr std::string_view kLindworm[] = {"Coil", "Slither", "Wyrmling", "Adderstone", "Scale", "Sidewind",
                                          "Fork Tongue"};
constexpr std::string_view kRepulse[] = {"Pushback", "Rebuff", "Deflector", "Shove", "Recoil", "Stiff Arm",
                                         "Rebound", "Backwash", "Ward"};
constexpr std::string_view kEnder[] = {"Finality", "Last Word", "Omega Hall", "Endmark", "Full Stop", "Closing Bell"};
constexpr std::string_view kNautilus[] = {"Sowing Hand", "Seedbed", "Furrow", "Tiller", "Scatterling", "Harrow",
                                          "Plough Deep", "Broadcast", "Drill Line", "Sower"};
constexpr std::string_view kMarrowick[] = {"Quarrystone", "Pit Boss", "Lodefinder", "Seam", "Shale", "Ore Heart",
                                           "Vein Cutter", "Drift Mine", "Bedrock", "Gravel", "Tailings"};
constexpr std::string_view kLeftovers[] = {"Stray", "Odd Lot", "Spare Part"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"MP52 Hornet", kHornet},
    {"Piranha", kPiranha},
    {"Flavia P.Falcon", kFlavia},
    {"Phobos M3P", kPhobos},
    {"Atlantis", kAtlantis},
    {"Player Cruiser", kCruiser},
    {"Player Missile Cr.", kMissileCruiser},
    {"Player Fighter", kFighter},
    {"Benedict", kBenedict},
    {"Kiriya", kKiriya},
    {"Striker", kStriker},
    {"ZX-Lindworm", kLindworm},
    {"Repulse", kRepulse},
    {"Ender", kEnder},
    {"Nautilus", kNautilus},
    {"Marrowick", kMarrowick},
    {tarnholm::kLeftovers, kLeftovers},
};

}  // namespace

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }

}  // namespace tarnholm::gaps_tables
