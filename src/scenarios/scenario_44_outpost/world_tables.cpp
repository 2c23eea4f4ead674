// Station sizes, the ring's factions, faction letters and the looks of planets, moons and stars.
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_44_outpost/tables.h"

namespace tarnholm::outpost {

namespace {

constexpr StationSize kStationSizes[] = {
    {"Small Station", 2800, 3, 2000},
    {"Medium Station", 4200, 4, 3300},
    {"Large Station", 4800, 5, 4000},
    {"Huge Station", 5200, 6, 4500},
};

constexpr std::string_view kRingFactions[] = {"Dizede", "Ghosts",   "TSN", "Independent", "Diver Uvud", "Devudored",
                                              "Vedodoza", "CUF",    "USN", "Radadir",     "Ghosts"};
constexpr std::string_view kPlayerFactions[] = {"Diver Uvud", "CUF", "USN", "TSN"};
constexpr std::string_view kFreighterFactions[] = {"Diver Uvud", "Independent", "Radadir", "Devudored", "Dizede",
                                                   "Ghosts",     "Vedodoza",    "TSN",     "USN",       "CUF"};
constexpr FactionLetter kFactionLetters[] = {
    {"Diver Uvud", "H"}, {"Independent", "I"}, {"Radadir", "K"}, {"Vedodoza", "B"}, {"Dizede", "E"},
    {"Ghosts", "G"},     {"Devudored", "A"},   {"TSN", "T"},     {"CUF", "C"},      {"USN", "U"},
};

constexpr std::string_view kGas1[] = {"Bespin", "Aldea", "Bersallis"};
constexpr std::string_view kGas2[] = {"Farius Prime", "Deneb", "Mordan"};
constexpr std::string_view kGas3[] = {"Kepler-7b", "Alpha Omicron", "Nelvana"};
constexpr std::string_view kRocky1[] = {"Alderaan", "Dagobah", "Dantooine", "Rigel"};
constexpr std::string_view kRocky4[] = {"Pahvo", "Penthara", "Scalos"};
constexpr std::string_view kRocky5[] = {"Tanuga", "Vacca", "Terlina", "Timor"};
constexpr std::string_view kAtmosphere = "planets/atmosphere.png";

constexpr PlanetLook kBarrierPlanets[] = {
    {kGas1, "planets/gas-1.png", std::nullopt, std::nullopt},
    {kGas2, "planets/gas-2.png", std::nullopt, std::nullopt},
    {kGas3, "planets/gas-3.png", std::nullopt, std::nullopt},
    {kRocky1, "planets/planet-1.png", "planets/clouds-1.png", kAtmosphere},
    {kRocky4, "planets/planet-4.png", "planets/clouds-3.png", kAtmosphere},
    {kRocky5, "planets/planet-5.png", "planets/clouds-2.png", kAtmosphere},
};

constexpr std::string_view kMoon1[] = {"Ganymede", "Europa", "Deimos", "Tango", "Gavotte"};
constexpr std::string_view kMoon2[] = {"Myopia", "Zapata", "Lichen", "Fandango", "Boogie"};
constexpr std::string_view kMoon3[] = {"Scratmat", "Tipple", "Dranken", "Calypso", "Hustle"};

constexpr PlanetLook kBarrierMoons[] = {
    {kMoon1, "planets/moon-1.png", std::nullopt, std::nullopt},
    {kMoon2, "planets/moon-2.png", std::nullopt, std::nullopt},
    {kMoon3, "planets/moon-3.png", std::nullopt, std::nullopt},
};

constexpr std::string_view kStarNames[] = {"Sigma Draconis", "Beta Hydri",   "Gamma Leporis",  "Delta Pavonis",
                                           "Epsilon Indi",   "Zeta Tucanae", "Eta Cassiopeiae"};

}  // namespace

std::span<const StationSize> stationSizes() { return kStationSizes; }
const StationSize& stationSize(std::string_view name) {
  const StationSize* row = findRow(kStationSizes, name);
  return row ? *row : kStationSizes[0];
}
std::span<const std::string_view> ringFactions() { return kRingFactions; }
std::span<const std::string_view> playerFactions() { return kPlayerFactions; }
std::span<const std::string_view> freighterFactions() { return kFreighterFactions; }
std::span<const FactionLetter> factionLetters() { return kFactionLetters; }
std::span<const PlanetLook> barrierPlanets() { return kBarrierPlanets; }
std::span<const PlanetLook> barrierMoons() { return kBarrierMoons; }
std::span<const std::string_view> starNames() { return kStarNames; }

}  // namespace tarnholm::outpost
