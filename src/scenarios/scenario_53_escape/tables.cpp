#include "scenarios/scenario_53_escape/tables.h"

#include <iterator>

namespace tarnholm::escape {

namespace {

constexpr NamedValue kLevels[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};

constexpr SystemHealth kScrag[] = {
    {"reactor", 0.01, 0.5, "Reached maximum repair on reactor"},
    {"beamweapons", -1, std::nullopt, "Reached maximum repair on beam weapons"},
    {"maneuver", 0.05, 0.5, "Reached maximum repair on maneuver"},
    {"missilesystem", -1, std::nullopt, {}},
    {"impulse", -0.5, 0.2, "Reached maximum repair on impulse engines"},
    {"warp", -1, std::nullopt, {}},
    {"jumpdrive", -1, std::nullopt, {}},
    {"frontshield", 0.1, 0.25, "Reached maximum repair on shields"},
    {"rearshield", 0.1, std::nullopt, {}},
};

constexpr SystemHealth kPlunder[] = {
    {"reactor", std::nullopt, 0.4, "Reached maximum repair on reactor"},
    {"beamweapons", std::nullopt, 0.8, "Reached maximum repair on beam weapons"},
    {"maneuver", std::nullopt, std::nullopt, {}},
    {"missilesystem", std::nullopt, -0.1, "Reached maximum repair on missile weapons"},
    {"impulse", std::nullopt, 0.4, "Reached maximum repair on impulse engines"},
    {"warp", std::nullopt, 0, "Reached maximum repair on warp drive"},
    {"jumpdrive", std::nullopt, -0.1, "Reached maximum repair on jump drive"},
    {"frontshield", std::nullopt, 0.3, "Reached maximum repair on front shields"},
    {"rearshield", std::nullopt, 0.3, "Reached maximum repair on rear shield"},
};

constexpr std::string_view kSystems[] = {"reactor", "beamweapons", "maneuver",    "missilesystem", "impulse",
                                         "warp",    "jumpdrive",   "frontshield", "rearshield"};

constexpr double kRepulseShields[] = {0, 2};
constexpr double kAdderShields[] = {0};
constexpr double kFuelShields[] = {1, 0};
constexpr double kGoodsShields[] = {14, 0};
constexpr double kHornetShields[] = {0};
constexpr double kLitHornetShields[] = {1};
constexpr double kPhobosShields[] = {2, 1};
constexpr double kStrikeShields[] = {4, 0, 30, 30};

constexpr Hulk kHulks[] = {
    {"Independent", "Repulse", 14, kRepulseShields, 0, 1},
    {"Radadir", "Adder MK4", 9, kAdderShields, 1, -1},
    {"Radadir", "Fuel Freighter 1", 6, kFuelShields, -1, -1},
    {"Independent", "Goods Freighter 3", 7, kGoodsShields, -1, -1},
    {"Vedodoza", "Vedodoza Drone", 2, {}, -1, -1},
    {"Vedodoza", "Vedodoza Drone", 6, {}, -1, -1},
    {"Radadir", "Vedodoza Drone", 2, {}, -1, -1},
    {"Vedodoza", "Vedodoza Drone", 7, {}, -1, -1},
    {"Dizede", "MT52 Hornet", 2, kHornetShields, -1, -1},
    {"Ghosts", "MT52 Hornet", 2, kHornetShields, -1, -1},
    {"Devudored", "MT52 Hornet", 1, kLitHornetShields, -1, -1},
    {"Radadir", "MU52 Hornet", 2, kHornetShields, -1, -1},
    {"Radadir", "Phobos M3", 4, kPhobosShields, -1, 1},
    {"Radadir", "Strikeship", 0, kStrikeShields, -1, -1},
    {"Vedodoza", "Vedodoza Scout", 4, {}, -1, -1},
};

constexpr Vec2 kHulkSpots[] = {
    {909594, 148578}, {910129, 150090}, {909490, 149528}, {910461, 151061}, {910716, 149068},
    {911023, 151854}, {913356, 151717}, {906866, 148094}, {911356, 150167}, {910998, 153234},
    {907356, 150170}, {913243, 150698}, {908569, 149988}, {912413, 152981}, {907149, 149132},
};

constexpr Vec2 kJunkAsteroids[] = {
    {909643, 152314}, {908697, 151087}, {911713, 153208}, {911918, 150729}, {912046, 149758}, {913036, 152491},
    {913696, 151396}, {908036, 151340}, {906375, 149283}, {905979, 148528}, {906281, 147698}, {911413, 148623},
    {910262, 147944}, {909903, 147302}, {906130, 150170}, {907961, 148916}, {908696, 148182}, {910870, 151302},
};

constexpr Vec2 kDebrisSpots[] = {{908020, 150504}, {910705, 150317}, {907503, 148005}};

constexpr Vec2 kZoneCorners[] = {{905479, 148728}, {906490, 146843}, {910303, 147102},
                                 {914126, 151100}, {912635, 154012}, {905801, 151274}};
constexpr Vec2 kSignSpots[] = {{914126, 151100}, {905479, 148728}, {910303, 147102}};

constexpr Debris kDebris[] = {
    {2, 1, "Debris: Various broken ship components. Possibly useful for engine or weapons systems repair"},
    {1, 3, "Debris: Various broken ship components. Possibly useful for shield or beam systems repair"},
    {2, 1, "Debris: Various broken ship components. Possibly useful for hull or reactor systems repair"},
};

constexpr std::string_view kSignTexts[] = {
    "Space Message Buoy reading 'Welcome to the Boris Junk Yard and Emporium' in the Radadir language",
    "Space Message Buoy reading 'Boris Junk Yard: Browse for parts, take home an asteroid for the kids' in the "
    "Radadir language",
    "Space Message Buoy reading 'Boris Junk Yard: Best prices in 20 sectors' in the Radadir language",
};

constexpr std::string_view kCommonGoods[] = {
    "food",     "medicine", "nickel", "platinum", "gold",   "dilithium", "tritanium",   "luxury",  "cobalt", "impulse",
    "warp",     "shield",   "tractor", "repulsor", "beam",  "optic",     "robotic",     "filament", "transporter",
    "sensor",   "communication", "autodoc", "lifter", "android", "nanites", "software", "circuit", "battery",
};
static_assert(std::size(kCommonGoods) == 28);
constexpr std::size_t kFirstComponent = 9;

constexpr std::string_view kBorisTaunts[] = {
    "[%s] You won't get away so easily.",
    "[%s] You can run, but you can't hide.",
    "[%s] I will get you yet.",
    "[%s] I will hunt you down and destroy you like vermin.",
    "[%s] Slow down, I promise not to destroy you immediately.",
};
constexpr std::string_view kBorisHails[] = {
    "You don't steal from Boris Junk Yard without consequences. I'm coming for you.",
    "I saw you steal that ship. You'll rue the day.",
    "Stealing a ship, eh? We'll just see about that.",
    "You must pay for the ship you stole from Boris Junk Yard... with your life.",
};
constexpr std::string_view kBorisFarewells[] = {
    "[%s] You can't get rid of me that easily.",
    "[%s] I'll be back.",
    "[%s] I've got plenty of ships.",
    "[%s] This is merely a temporary setback.",
};

constexpr RelativeLine kRelatives[] = {
    {Relative::missile,
     "[Edwina (repair crew member)] My dad can fix our missile systems. He's got years of experience. He's on %s"},
    {Relative::shield,
     "[Amir (repair crew member)] My sister fixes shield systems. I bet she could easily get our shields working. "
     "She works at a shop on %s"},
    {Relative::impulse,
     "[Janet (repair crew member)] Johnny, my son, does practical research on impulse drives. He's on %s. He can "
     "probably get our impulse engines up to full capacity"},
    {Relative::longRange,
     "[Zuzi (repair crew member)] The outfit my wife works for on %s specializes in long range communication. She "
     "could probably get our systems connected back up to the Diver Uvud communication network"},
    {Relative::jump,
     "[Nancy (repair crew member)] Our jump drive needs help. My brother on %s fixes jump drives and he could get "
     "ours working"},
    {Relative::reactor,
     "[Manuel (repair crew member)] The reactor could use some tuning. My cousin can fix us up. He does work on "
     "reactors on %s"},
};

constexpr AirConsole kAirConsoles[] = {
    {"Engineering", "suffocation_message", "suffocation_timer", "air-msgEngineer"},
    {"Engineering+", "suffocation_message_eng_plus", "suffocation_timer_eng_plus", "air-msgEngineer+"},
    {"DamageControl", "suffocation_message_dmg_ctl", "suffocation_timer_dmg_ctl", "air-msgDamageControl"},
    {"Science", "suffocation_message_science", "suffocation_timer_science", "air-msgScience"},
    {"Operations", "suffocation_message_ops", "suffocation_timer_ops", "air-msgOperations"},
};

}  // namespace

std::span<const NamedValue> settingLevels() { return kLevels; }
std::span<const SystemHealth> scragSystemHealth() { return kScrag; }
std::span<const SystemHealth> plunderSystemHealth() { return kPlunder; }
std::span<const std::string_view> shipSystems() { return kSystems; }
std::span<const Hulk> hulks() { return kHulks; }
std::span<const Vec2> hulkSpots() { return kHulkSpots; }
std::span<const Vec2> junkAsteroids() { return kJunkAsteroids; }
std::span<const Vec2> debrisSpots() { return kDebrisSpots; }
std::span<const Vec2> junkZoneCorners() { return kZoneCorners; }
std::span<const Vec2> signSpots() { return kSignSpots; }
std::span<const Debris> debrisPieces() { return kDebris; }
std::span<const std::string_view> signTexts() { return kSignTexts; }
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
std::span<const std::string_view> componentGoods() { return std::span(kCommonGoods).subspan(kFirstComponent); }
std::span<const std::string_view> borisMessageLogMessages() { return kBorisTaunts; }
std::span<const std::string_view> borisCommsMessages() { return kBorisHails; }
std::span<const std::string_view> borisExpirationMessages() { return kBorisFarewells; }
std::span<const RelativeLine> relativeLines() { return kRelatives; }
std::span<const AirConsole> airConsoles() { return kAirConsoles; }

}  // namespace tarnholm::escape
