#include "scenarios/scenario_44_outpost/enemy_factions.h"

#include "libs/mission_kit/row_lookup.h"

namespace tarnholm::outpost {

namespace {

constexpr EnemyFaction kFactions[] = {
    {"Radadir", "", 35, 6, {0.3, 0.4, 0.1, 0.03, 0.03, 0.04, 0.04, 0.03, 0.03}},
    {"Devudored", "", 25, 4, {0.35, 0.45, 0.05, 0.03, 0.04, 0.02, 0.02, 0.02, 0.02}},
    {"Dizede", "", 40, 7, {0.2, 0.3, 0.2, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05}},
    {"Ghosts", "", 20, 3, {0.25, 0.25, 0.25, 0.04, 0.05, 0.04, 0.04, 0.04, 0.04}},
    {"Vedodoza", "", 30, 5, {0.2, 0.3, 0.1, 0.05, 0.05, 0.05, 0.05, 0.1, 0.1}},
    {"TSN", "State your business", 15, 2, {0.35, 0.35, 0.08, 0.01, 0.02, 0.02, 0.01, 0.08, 0.08}},
    {"USN", "What do you want? (not that we care)", 15, 2, {0.38, 0.38, 0.05, 0.02, 0.03, 0.02, 0.02, 0.05, 0.05}},
    {"CUF", "Don't waste our time", 15, 2, {0.35, 0.38, 0.05, 0.03, 0.03, 0.03, 0.03, 0.06, 0.04}},
};
constexpr EnemyFaction kOtherFaction{"", "", 30, 5, {0.3, 0.4, 0.06, 0.03, 0.05, 0.03, 0.03, 0.05, 0.05}};

}  // namespace

const EnemyFaction& enemyFaction(std::string_view faction) {
  const EnemyFaction* row = findRow(kFactions, faction, &EnemyFaction::name);
  return row ? *row : kOtherFaction;
}

}  // namespace tarnholm::outpost
