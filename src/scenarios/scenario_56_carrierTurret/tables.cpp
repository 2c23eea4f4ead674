#include "scenarios/scenario_56_carrierTurret/tables.h"

namespace tarnholm::carrier_tables {

namespace {

constexpr std::string_view kAtlantis[] = {"Stalwart", "Ironclad", "Longwatch", "Greywall",
                                          "Thunderhead", "Bulwark", "Highkeep", "Stormcrest"};
constexpr std::string_view kAtlantisII[] = {"Second Dawn", "Renewal", "Aftermath", "Reprise", "Encore"};
constexpr std::string_view kBenedict[] = {"Harborline", "Deep Anchor", "Safe Haven", "Broad Deck", "Ocean Mother",
                                          "Long Reach", "Flight Home", "Wide Wing", "Seaward", "Mainstay"};
constexpr std::string_view kCrucible[] = {"Kiln", "Forgefire", "Smelter", "Anvilheart", "Quench"};
constexpr std::string_view kEnder[] = {"Last Word", "Full Stop", "Finale", "Closing Bell", "Curtain", "Terminus"};
constexpr std::string_view kFlavia[] = {"Kestrel Run", "Windhover", "Swoop", "Stoop",
                                        "Talonfall", "Skytrace", "Glide Path", "High Circle"};
constexpr std::string_view kFoil[] = {"Riposte", "Parry", "Lunge", "Touche", "Feint", "Balestra", "Remise"};
constexpr std::string_view kPiranha[] = {"Frenzy", "Snapjaw", "Razorfin", "Shoalbite",
                                         "Rivermaw", "Bloodwater", "Needletooth", "Swarmfin"};
constexpr std::string_view kUlvareth[] = {"Veilwalker", "Nightfold", "Shadeborn", "Duskmere", "Hollowstar"};
constexpr std::string_view kFormax[] = {"Sidearm", "Crossbow", "Quarrel", "Slingstone",
                                        "Hailshot", "Tripwire", "Caltrop", "Shrapnel"};
constexpr std::string_view kMarrowick[] = {"Bonewright", "Deepmarrow", "Hardframe", "Keelbone", "Spinewood",
                                           "Ribcage", "Knucklestone", "Gristle", "Oxbow", "Sinew", "Tallow"};
constexpr std::string_view kKiriya[] = {"Drift Queen", "Far Shore", "Windward", "Tidewater", "Bluewake",
                                        "Starboard", "Lee Shore", "Open Sea", "Gull Harbor", "Brightwater"};
constexpr std::string_view kMaverick[] = {"Lone Star", "Outrider", "Stray", "Free Rein", "Wildcard"};
constexpr std::string_view kHornet[] = {"Gnat", "Mayfly", "Midge", "Hornfly", "Cicada", "Mantis", "Firefly", "Locust"};
constexpr std::string_view kNautilus[] = {"Spiral", "Chambered", "Deepshell", "Whorl", "Ammonite",
                                          "Coil", "Conch", "Helix", "Periwinkle", "Turret Shell"};
constexpr std::string_view kPhobos[] = {"Dread", "Panic", "Tremor", "Shiver",
                                        "Quake", "Alarm", "Jitter", "Startle"};
constexpr std::string_view kPlayerCruiser[] = {"Patroller", "Picket", "Sentinel", "Wayfarer",
                                               "Vigil", "Ranger", "Outpost", "Steward"};
constexpr std::string_view kPlayerFighter[] = {"Dart", "Spark", "Flicker", "Zip", "Whisk", "Flit", "Skitter"};
constexpr std::string_view kMissileCruiser[] = {"Salvo", "Barrage", "Volley", "Broadside",
                                                "Fusillade", "Cannonade", "Bombard"};
constexpr std::string_view kProtoAtlantis[] = {"Prototype", "Testbed", "Pathfinder", "First Light", "Mockup"};
constexpr std::string_view kRedJacket[] = {"Scarlet", "Crimson Coat", "Ember", "Cinnabar", "Vermilion",
                                           "Rustwing", "Redcap", "Madder", "Carmine"};
constexpr std::string_view kRedhook[] = {"Gaff", "Grapnel", "Barb", "Crook", "Fishhook"};
constexpr std::string_view kRepulse[] = {"Rebuff", "Deflect", "Shove", "Pushback", "Recoil",
                                         "Spurn", "Bounce", "Fend", "Rebound"};
constexpr std::string_view kSaipan[] = {"Coral Reef", "Atoll", "Lagoon", "Reef Harbor",
                                        "Island Home", "Palm Deck", "Trade Wind", "Surfline"};
constexpr std::string_view kStricken[] = {"Wounded", "Battered", "Scarred", "Limper", "Patchwork"};
constexpr std::string_view kStriker[] = {"Merlin", "Goshawk", "Harrier", "Osprey", "Peregrine", "Kite", "Buzzard"};
constexpr std::string_view kLindworm[] = {"Wyrmling", "Coilback", "Scaleslip", "Slither",
                                          "Sidewinder", "Fangtail", "Serpentine"};
constexpr std::string_view kLeftoverNames[] = {"Spare Part", "Odd One", "Makeshift"};

constexpr ShipNameList kShipNames[] = {
    {"Atlantis", kAtlantis},
    {"Atlantis II", kAtlantisII},
    {"Benedict", kBenedict},
    {"Crucible", kCrucible},
    {"Ender", kEnder},
    {"Flavia P.Falcon", kFlavia},
    {"Foil", kFoil},
    {"Piranha", kPiranha},
    {"Ulvareth", kUlvareth},
    {"Formax", kFormax},
    {"Marrowick", kMarrowick},
    {"Kiriya", kKiriya},
    {"Maverick", kMaverick},
    {"MP52 Hornet", kHornet},
    {"Nautilus", kNautilus},
    {"Phobos M3P", kPhobos},
    {"Player Cruiser", kPlayerCruiser},
    {"Player Fighter", kPlayerFighter},
    {"Player Missile Cr.", kMissileCruiser},
    {"Proto-Atlantis", kProtoAtlantis},
    {"Red Jacket", kRedJacket},
    {"Redhook", kRedhook},
    {"Repulse", kRepulse},
    {"Saipan", kSaipan},
    {"Stricken", kStricken},
    {"Striker", kStriker},
    {"ZX-Lindworm", kLindworm},
    {kLeftovers, kLeftoverNames},
};

// name, strength, cargo, long and short radar, probes, distance, tractor, mining.
constexpr PlayerShipStats kShipStats[] = {
    {"Atlantis", 52, 6, 30000, 5000, 10, 400, true, true},
    {"Atlantis MK2", 55, 6, 30000, 5000, 10, 400, true, true},
    {"Atlantis II", 60, 6, 30000, 5000, 11, 400, true, true},
    {"Benedict", 10, 9, 30000, 5000, 10, 400, true, false},
    {"Crucible", 45, 5, 20000, 6000, 9, 400, false, false},
    {"Ender", 100, 20, 45000, 7000, 12, 2000, true, false},
    {"Flavia P.Falcon", 13, 15, 40000, 5000, 8, 200, true, false},
    {"Foil", 7, 2, 10000, 4500, 4, 200, false, false},
    {"Formax", 9, 3, 10000, 4500, 4, 200, false, false},
    {"Kiriya", 10, 9, 35000, 5000, 10, 400, true, false},
    {"Marrowick", 42, 5, 27000, 5000, 8, 400, false, false},
    {"Maverick", 45, 5, 20000, 4000, 9, 400, false, true},
    {"MP52 Hornet", 7, 3, 18000, 4000, 5, 100, false, false},
    {"Nautilus", 12, 7, 22000, 4000, 10, 200, false, false},
    {"Phobos M3P", 19, 10, 25000, 5000, 6, 200, true, false},
    {"Piranha", 16, 8, 25000, 6000, 6, 200, false, false},
    {"Player Cruiser", 40, 6, 30000, 5000, 10, 400, false, false},
    {"Player Fighter", 7, 3, 15000, 4500, 4, 100, false, false},
    {"Player Missile Cr.", 45, 8, 35000, 6000, 9, 200, false, false},
    {"Proto-Atlantis", 40, 4, 30000, 4500, 8, 400, true, true},
    {"Red Jacket", 8, 2, 10000, 4500, 4, 100, false, false},
    {"Redhook", 11, 8, 20000, 5500, 6, 200, false, false},
    {"Repulse", 14, 12, 38000, 5000, 8, 200, true, false},
    {"Saipan", 10, 9, 30000, 5000, 10, 400, true, false},
    {"Stricken", 40, 4, 20000, 4000, 8, 200, false, false},
    {"Striker", 8, 4, 12000, 4500, 4, 200, false, false},
    {"Ulvareth", 50, 6, 30000, 5000, 10, 400, false, false},
    {"ZX-Lindworm", 8, 3, 18000, 5500, 4, 100, false, false},
};

}  // namespace

std::span<const ShipNameList> playerShipNames() { return kShipNames; }

std::span<const PlayerShipStats> playerShipStats() { return kShipStats; }

}  // namespace tarnholm::carrier_tables
