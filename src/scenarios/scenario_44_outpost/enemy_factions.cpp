#include "scenarios/scenario_44_outpost/enemy_factions.h"

#include "libs/mission_kit/row_lookup.h"

namespace tarnholm::outpost {

namespace {

constexpr EnemyFaction kFactions[] = {
    {"Radadir", "", 35, 6, {0.3, 0.4, 0.1, 0.03, 0.03, 0.04, 0.04, 0.03, 0.03}, 4.5, 2.5},
    {"Devudored", "", 25, 4, {0.35, 0.45, 0.05, 0.03, 0.04, 0.02, 0.02, 0.02, 0.02}, 7, 3.25},
    {"Dizede", "", 40, 7, {0.2, 0.3, 0.2, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05}, 2.5, 6.6},
    {"Ghosts", "", 20, 3, {0.25, 0.25, 0.25, 0.04, 0.05, 0.04, 0.04, 0.04, 0.04}, 8.5, 3.2},
    {"Vedodoza", "", 30, 5, {0.2, 0.3, 0.1, 0.05, 0.05, 0.05, 0.05, 0.1, 0.1}, 5.5, 4.8},
    {"TSN", "State your business", 15, 2, {0.35, 0.35, 0.08, 0.01, 0.02, 0.02, 0.01, 0.08, 0.08}, 3, 3.5},
    {"USN", "What do you want? (not that we care)", 15, 2, {0.38, 0.38, 0.05, 0.02, 0.03, 0.02, 0.02, 0.05, 0.05},
     3.5, 2.8},
    {"CUF", "Don't waste our time", 15, 2, {0.35, 0.38, 0.05, 0.03, 0.03, 0.03, 0.03, 0.06, 0.04}, 4, 3},
};
constexpr EnemyFaction kOtherFaction{"", "", 30, 5, {0.3, 0.4, 0.06, 0.03, 0.05, 0.03, 0.03, 0.05, 0.05}, 6, 4};

}  // namespace

const EnemyFaction& enemyFaction(std::string_view faction) {
  const EnemyFaction* row = findRow(kFactions, faction, &EnemyFaction::name);
  return row ? *row : kOtherFaction;
}

}  // namespace tarnholm::outpost
