#pragma once

// A world with the factions and stock templates, a scenario's shared state and its station
// placement, and the pool's groups as the placed stations must come out of them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "comms/dialogue_world.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "libs/station_placement/station_pool.h"

namespace tarnholm::testing_world {

struct ExpectedGroup {
  std::string_view name;
  std::vector<std::string_view> stations;
};

inline const std::vector<ExpectedGroup> kExpectedGroups{
    {"Science",
     {"Velmora", "Tesquith", "Hallvik", "Yarrowby", "Ombrath", "Ilvessa", "Drummask", "Tamsvold", "Brasseth",
      "Selvaine", "Fenwarr"}},
    {"History", {"Palodrin", "Chatuchak", "Grasberg", "Wrenholt", "Danrick", "Madison", "Ormsgate", "Doruza"}},
    {"Pop Sci Fi",
     {"Anderson", "Archer", "Barclay", "Calvin", "Cavor", "Cyrus", "Deckard", "Erickson", "Jabba", "Komov", "Lando",
      "Muddville", "Nexus-6", "O'Brien", "Organa", "Owen", "Ripley", "Skandar", "Soong", "Starnet", "Tiberius",
      "Tokra", "Utopia Planitia", "Vaiken", "Zefram"}},
    {"Spec Sci Fi",
     {"Alcaleica", "Bethesda", "Lumbry", "Evondos", "Quellan", "Tolvery", "Olympus", "Panduit", "Shree", "Vactel",
      "Veloquan", "Vireth"}},
    {"Generic",
     {"California", "Corsavine", "Impala", "Grup", "Grap", "Krak", "Krik", "Kruk", "Maverick", "Nefatha", "Okun",
      "Outpost-15", "Outpost-21", "Outpost-7", "Outpost-8", "Outpost-33", "Prada", "Research-11", "Research-19",
      "Rubis", "Science-2", "Science-4", "Science-7", "Spot", "Valero"}},
    {"Sinister",
     {"Aramanth",     "Empok Nor",        "Ganalda",      "Hassenstadt",  "Kaldor",         "Magenta Mesra",
      "Mos Eisley",   "Questa Verde",     "R'lyeh",       "Scarlet Citadel", "Stahlstadt",  "Ticonderoga",
      "Uruk",         "Kharvos",          "Lanka",        "Oberon",       "Grimsoll",       "Villa Straylight",
      "Tycho",        "Iapetus",          "Laconia",      "Castila",      "Eudoxia",        "Fusang",
      "Gedara",       "Gewitter",         "Ragnar Anchorage", "Black Hammer", "Blood Razor", "Amorris",
      "Sayblohn",     "Kauronia",         "Solar Terror", "Takonda",      "Taraloon",       "Jagomir",
      "Laakteen Depot", "Nelori",         "Yarrum",       "Enthra",       "Woxoxit",        "Vosak",
      "Maranga",      "Mewudoh",          "Jeuaiei",      "Mada",         "Tandorian",      "Jaq",
      "Kuzukoh"}},
};

/// The group that a station of this name comes from; empty for a name of no group.
inline std::string_view expectedGroupOf(std::string_view station) {
  for (const ExpectedGroup& group : kExpectedGroups) {
    for (const std::string_view name : group.stations) {
      if (name == station) return group.name;
    }
  }
  return {};
}

struct PlacementWorld : World {
  /// The records left in the pool's group of that name; -1 when the pool has no such group.
  int recordsLeft(std::string_view group) const {
    for (const StationGroup& g : placement.stationPool().value()) {
      if (g.name == group) return static_cast<int>(g.records.size());
    }
    return -1;
  }
  /// The next real draw from 1 to 100 of the host's generator returns `value`.
  void nextRoll(double value) { host.rng().queueTestDraw(1, 100, value); }
  /// The next repair price draw returns `price`.
  void nextPrice(int price) { host.rng().queueTestDraw(2, 8, price); }

  MissionState mission;
  StationPlacement placement{env, mission};
};

class StationPlacementTest : public testing::Test, public PlacementWorld {};

}  // namespace tarnholm::testing_world
