// The call signs of player ships, a list per ship type and the leftovers for every type.
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm::capture_flag {

namespace {

constexpr std::string_view kMp52HornetNames[] = {
    "Stinger", "Yellowjacket", "Buzzsaw", "Wasp Nest", "Hiveguard", "Barb", "Drone Lance", "Amber Sting",
};
constexpr std::string_view kPiranhaNames[] = {
    "Razorfin", "Bitewater", "Gill Slash", "Red Shoal", "Tooth Gale", "Riverjaw", "Snapper", "Finblade",
};
constexpr std::string_view kFlaviaPFalconNames[] = {
    "Kitehawk", "Windstoop", "Talon Gray", "Skyreach", "Swiftwing", "Dusk Harrier", "Featherfall", "High Perch",
};
constexpr std::string_view kPhobosM3PNames[] = {
    "Dread Hollow", "Fearmonger", "Pale Terror", "Shiver", "Night Tremor", "Cold Sweat", "Alarm Bell", "Quake",
};
constexpr std::string_view kAtlantisNames[] = {
    "Deepwater", "Sunken Crown", "Tidehall", "Coral Keep", "Abyss Gate", "Sea Throne", "Brine Spire", "Undertow",
};
constexpr std::string_view kPlayerCruiserNames[] = {
    "Steadfast", "Long Patrol", "Iron Keel", "Broadside", "Vigilant", "Far Horizon", "Stalwart", "Watchkeeper",
};
constexpr std::string_view kPlayerMissileCrNames[] = {
    "Salvo", "Barrage", "Arc of Fire", "Payload", "Ordnance", "Volley", "Launch Rail",
};
constexpr std::string_view kPlayerFighterNames[] = {
    "Dart", "Quickstrike", "Spark", "Needle", "Flicker", "Zipper", "Hotshot",
};
constexpr std::string_view kBenedictNames[] = {
    "Mother Hive", "Harbor Deck", "Open Bay", "Cradle", "Nest Egg", "Home Berth", "Flight Deck", "Roost", "Hangar Nine",
    "Launch Hall",
};
constexpr std::string_view kKiriyaNames[] = {
    "Twin Bays", "Deck Ward", "Sky Cradle", "Carrier Wave", "Wing Warden", "Bay Keeper", "Docking Ring", "Perch",
    "Hatchery", "Wingfold",
};
constexpr std::string_view kStrikerNames[] = {"Lunge", "Quick Jab", "Riposte", "Thrust", "Cleave", "Hammerfall"};
constexpr std::string_view kZxLindwormNames[] = {
    "Coilback", "Serpentine", "Wyrmling", "Scaletail", "Slither", "Fang Loop", "Drake Eel",
};
constexpr std::string_view kRepulseNames[] = {
    "Pushback", "Rebuff", "Bulwark", "Deflector", "Aegis Wall", "Stonewall", "Rampart", "Breakwater", "Palisade",
};
constexpr std::string_view kEnderNames[] = {
    "Finality", "Last Word", "Curtain Call", "End Run", "Omega Hull", "Closing Act",
};
constexpr std::string_view kNautilusNames[] = {
    "Spiral", "Chambered", "Shell Bloom", "Whorl", "Mine Sower", "Deep Coil", "Fathom", "Helix", "Nacre", "Ammonite",
};
constexpr std::string_view kMarrowickNames[] = {
    "Bone Dry", "Gristle", "Hollowmark", "Wick Flame", "Candlewick", "Marrowbone", "Sinew", "Lantern Jaw", "Cinderwick",
    "Wickward",
};
constexpr std::string_view kProtoatlantisNames[] = {"First Draft", "Prototype", "Test Bed", "Maiden Run", "Early Bird"};
constexpr std::string_view kMaverickNames[] = {"Loose Cannon", "Stray Spur", "Lone Rider", "Wildcard", "Rule Breaker"};
constexpr std::string_view kCrucibleNames[] = {"Forge Heart", "Smelter", "Melting Pot", "Kiln", "Trial by Fire"};
constexpr std::string_view kUlvarethNames[] = {"Grey Howl", "Pack Runner", "Moon Fang", "Den Mother", "Scent Trail"};
constexpr std::string_view kStrickenNames[] = {
    "Battered", "Scorched Hull", "Limping Star", "Cracked Bell", "Last Legs",
};
constexpr std::string_view kAtlantisiiNames[] = {"Second Tide", "Encore", "Returning Wave", "Reprise", "Sequel Sea"};
constexpr std::string_view kRedhookNames[] = {"Crimson Barb", "Rust Claw", "Scarlet Gaff", "Red Anchor", "Blood Hook"};
constexpr std::string_view kDestroyeriiiNames[] = {"Wrecking Ball", "Ruinmaker", "Demolisher", "Havoc Three", "Rubble"};
constexpr std::string_view kLeftoverNames[] = {
    "Iron Horizon", "Velvet Fen", "Golden Hare", "Slate Raven", "Last Blade", "Calm Wind", "Dusty Fen",
    "Northern Blade", "Frozen Wake", "Ashen Otter", "Distant Echo", "Iron Vane", "Dawn Sail", "Warm Stag", "Warm Star",
    "Cobalt Kettle", "Dawn Badger", "True Harbor", "Hidden Hawk", "Thorn Hill", "Brass Harbor", "Crimson Heath",
    "Emerald Glow", "Violet Ward", "Copper Rook", "Jade Robin", "Molten Mist", "Calm Shore", "Cinder Bell",
    "Azure Stag", "Calm Cairn", "Dusk Moth", "Jade Stag", "Tin Moth", "Northern Spire", "Distant Ledge", "Last Quill",
    "Bright Sail", "Wandering Moth", "Azure Pine", "Glass Shore", "Far Owl", "Tin Comet", "Thunder Peak", "Black Sail",
    "Slate Badger", "Restless Crow", "Bitter Summit", "Emerald Brook", "Dusty Mesa", "Rapid Robin", "Crystal Wing",
    "Fierce Star", "Amber River", "Last Veil", "Gilded Arrow", "Last Helm", "Silver Ledge", "Broken Hawk",
    "Hidden Ledge", "Fierce Spring", "Thorn Ward", "Distant Shard", "Lucky Heron", "Bold Flare", "Pale River",
    "Emerald Shore", "Jade Glade", "Storm Drift", "Cold Wolf", "Dark Heart", "Bright Badger", "Swift Quill",
    "Cobalt Ward", "Fierce Stag", "Thorn Hawk", "Rapid Glade", "True Wake", "Rose Stag", "Pale Stag", "Tin Lake",
    "Autumn Isle", "Dusty Summit", "Molten Mesa", "Salt Path", "Pale Fox", "Wandering Star", "Blue Oak", "White Peak",
    "Dawn Kettle", "Rust Sail", "Cold Bell", "Bold Torch", "Velvet Shore", "Frozen Gale", "Slate Bell", "Dawn Tide",
    "Lone Crest", "Ashen Flare", "Crimson Gull", "Dusty Plume", "Glass Wake", "Cold Tide", "Wandering Hawk",
    "Steel Torch", "Brass Spire", "Rose Otter", "Gilded Anchor", "Golden Trail", "Cinder Star", "Black Fen",
    "Quiet Echo", "Far Spring", "Emerald Summit", "Steel Fox", "Thorn Horizon", "Brass Wolf", "Smoke Sparrow",
    "Emerald Helm", "Faded Echo", "Rapid Reef", "Brass Badger", "Copper Summit", "Dusk Lake", "True Glow",
    "Silver Hawk", "Emerald Flare", "Golden Garden", "Cinder Torch", "Thorn Robin", "Scarlet Stag", "Misty Veil",
    "Lucky Harbor", "Swift Bough", "Dusty Path", "Smoke Lance", "Bitter Vale", "Swift Moth", "Bright Rook", "Rust Star",
    "Tin Harbor", "Northern Grove", "Stone Grove", "Tin Crow", "Green Willow", "Lucky Blade", "Broken Grove",
    "Keen Lance", "Thorn Tide", "Crimson Stream", "Hidden Crow", "Thunder Tide", "Scarlet Crow", "Ebon Glade",
    "Azure Quill", "Cinder Gale", "Smoke Gull", "Deep Glade", "Hidden Vale", "Grave Bloom", "True Drift", "Blue Grove",
    "Rose Helm", "Velvet Shard", "Broken Vale", "Molten Vale", "Thorn Shard", "Lucky Arrow", "Bright Sparrow",
    "Slate Quill", "Rust Ward", "Last Anchor", "Grave Blade", "Cobalt Drift", "Steel Rook", "Keen Wind", "Keen Badger",
    "Silent Fox", "True Cairn", "Calm Spire", "Amber Comet", "Keen Lantern", "Tin Robin", "Stark Wave", "Slate Feather",
};

constexpr ShipNameList kLists[] = {
    {"MP52 Hornet", kMp52HornetNames},
    {"Piranha", kPiranhaNames},
    {"Flavia P.Falcon", kFlaviaPFalconNames},
    {"Phobos M3P", kPhobosM3PNames},
    {"Atlantis", kAtlantisNames},
    {"Player Cruiser", kPlayerCruiserNames},
    {"Player Missile Cr.", kPlayerMissileCrNames},
    {"Player Fighter", kPlayerFighterNames},
    {"Benedict", kBenedictNames},
    {"Kiriya", kKiriyaNames},
    {"Striker", kStrikerNames},
    {"ZX-Lindworm", kZxLindwormNames},
    {"Repulse", kRepulseNames},
    {"Ender", kEnderNames},
    {"Nautilus", kNautilusNames},
    {"Marrowick", kMarrowickNames},
    {"ProtoAtlantis", kProtoatlantisNames},
    {"Maverick", kMaverickNames},
    {"Crucible", kCrucibleNames},
    {"Ulvareth", kUlvarethNames},
    {"Stricken", kStrickenNames},
    {"AtlantisII", kAtlantisiiNames},
    {"Redhook", kRedhookNames},
    {"DestroyerIII", kDestroyeriiiNames},
    {kLeftovers, kLeftoverNames},
};

}  // namespace

std::span<const ShipNameList> playerShipNameLists() { return kLists; }

}  // namespace tarnholm::capture_flag
