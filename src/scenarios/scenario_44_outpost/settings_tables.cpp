// What each setting value sets.
#include "scenarios/scenario_44_outpost/tables.h"

namespace tarnholm::outpost {

namespace {

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};
constexpr NamedValue kMurphyLevels[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
constexpr NamedValue kDangerPaces[] = {{"Glacial", 600}, {"Snail", 450},     {"Slow", 300}, {"Normal", 250},
                                       {"Fast", 200},    {"Impatient", 150}, {"Blitz", 100}};
constexpr NamedValue kReputationLevels[] = {
    {"Unknown", 0}, {"Nice", 20}, {"Hero", 50}, {"Major Hero", 100}, {"Super Hero", 200}};
constexpr NamedValue kUpgradePrices[] = {
    {"Cheap", 0.5}, {"Normal", 1}, {"Expensive", 1.5}, {"Luxurious", 2}, {"Monopolistic", 3}};

}  // namespace

std::span<const NamedValue> enemyPowers() { return kEnemyPowers; }
std::span<const NamedValue> murphyLevels() { return kMurphyLevels; }
std::span<const NamedValue> dangerPaces() { return kDangerPaces; }
std::span<const NamedValue> reputationLevels() { return kReputationLevels; }
std::span<const NamedValue> upgradePrices() { return kUpgradePrices; }

}  // namespace tarnholm::outpost
