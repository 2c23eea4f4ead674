// What each setting value sets, and the station sizes.
#include "scenarios/scenario_59_border/tables.h"

namespace tarnholm::border {

namespace {

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};

constexpr NamedValue kReputationLevels[] = {
    {"Unknown", 0}, {"Nice", 200}, {"Hero", 400}, {"Major Hero", 700}, {"Super Hero", 1000}};

constexpr MurphyLevel kMurphyLevels[] = {
    {"Easy", 0.5, 0.999, 0.99999, 0.01, 10},
    {"Normal", 1, 0.995, 0.99995, 0.001, 0},
    {"Hard", 2, 0.99, 0.9999, 0.0001, -5},
    {"Quixotic", 5, 0.9, 0.999, 0.0001, -10},
};

constexpr EndingLevel kEndingLevels[] = {
    {"Easy", 1.1, 0.9, 1.1},
    {"Normal", 1, 1, 1},
    {"Hard", 0.9, 1.1, 0.9},
    {"Quixotic", 0.8, 1.2, 0.8},
};

constexpr NamedValue kTimeLimits[] = {{"None", 0}, {"30", 30}, {"40", 40}, {"45", 45}, {"50", 50},
                                      {"55", 55},  {"60", 60}, {"70", 70}, {"80", 80}, {"90", 90}};

constexpr StationSize kStationSizes[] = {
    {"Huge Station", 10, 150, 500},
    {"Large Station", 5, 90, 300},
    {"Medium Station", 3, 60, 200},
    {"Small Station", 1, 35, 100},
};

}  // namespace

std::span<const NamedValue> enemyPowers() { return kEnemyPowers; }
std::span<const NamedValue> reputationLevels() { return kReputationLevels; }
std::span<const MurphyLevel> murphyLevels() { return kMurphyLevels; }
std::span<const EndingLevel> endingLevels() { return kEndingLevels; }
std::span<const NamedValue> timeLimits() { return kTimeLimits; }
std::span<const StationSize> stationSizes() { return kStationSizes; }

}  // namespace tarnholm::border
