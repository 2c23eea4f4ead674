// One build of the station layout: regions of three to six cells grown on a grid from the
// origin, a station on each, of the faction whose zone holds it, drawn from the catalogue's
// lists; the reset that wipes a build; the size template; the nebulae.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/coolant_nebulae.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;
using Cell = RegionGrid::Cell;

namespace {

constexpr Cell kOrigin{250, 250};
constexpr double kStationSpread = 0.475;

// A station's strength by its size template.
double strengthOf(std::string_view size) {
  if (size == "Huge Station") return 10;
  if (size == "Large Station") return 5;
  if (size == "Medium Station") return 3;
  return 1;
}

}  // namespace

std::vector<Cell> FactionTerritories::growRegion(RegionGrid& grid, Cell seed, int region) {
  const int growth = irandom(2, 5);
  grid.mark(seed, region);
  std::vector<Cell> cells{seed};
  for (int i = 0; i < growth; ++i) {
    const std::vector<Cell> frontier = grid.getAdjacentGridLocations(seed, region);
    if (frontier.empty()) break;
    const Cell cell = pickFrom(*this, frontier);
    grid.mark(cell, region);
    cells.push_back(cell);
  }
  return cells;
}

void FactionTerritories::buildStationsPlus() {
  stationFaction = "";
  for (std::vector<Entity>* list : {&stationList, &humanStationList, &devudoreDtationList, &radadirStationList,
                                    &dizedeStationList, &neutralStationList}) {
    list->clear();
  }
  for (Losses* losses : {&humanStationDestroyed, &radadirStationDestroyed, &dizedeStationDestroyed,
                         &devudoreDtationDestroyed}) {
    *losses = {};
  }
  humanStationsRemain = devudoreDtationsRemain = radadirStationsRemain = dizedeStationsRemain =
      neutralStationsRemain = true;
  humanStationStrength = devudoreDtationStrength = radadirStationStrength = dizedeStationStrength =
      neutralStationStrength = 0;
  humanStationsPlaced = devudoreDtationsPlaced = radadirStationsPlaced = dizedeStationsPlaced =
      neutralStationsPlaced = 0;
  RegionGrid grid;
  Cell seed = kOrigin;
  int gp = 1;
  const double gSize = random(6000, 8000);
  while (true) {
    const std::vector<Cell> region = growRegion(grid, seed, gp);
    std::vector<Cell> candidates = grid.getAdjacentGridLocations(seed, gp);
    if (candidates.empty()) {
      candidates = grid.getAllAdjacentGridLocations(seed);
    } else {
      const double roll = random(1, 100);
      if (roll < 63) candidates = grid.getAllAdjacentGridLocations(seed);
    }
    const Cell spot = pickFrom(*this, region);
    const Vec2 centre = grid.centre(spot, gSize);
    const double dx = random(-kStationSpread * gSize, kStationSpread * gSize);
    const double dy = random(-kStationSpread * gSize, kStationSpread * gSize);
    psx = centre.x + dx;
    psy = centre.y + dy;
    if (isInsideZone(psx, psy, humanZone)) {
      placeHuman();
    } else if (isInsideZone(psx, psy, devudoredZone)) {
      placeDevudored();
    } else if (isInsideZone(psx, psy, radadirZone)) {
      placeRadadir();
    } else if (isInsideZone(psx, psy, dizedeZone)) {
      placeDizede();
    } else {
      placeNeutral();
    }
    if (!gossipSnippets.empty() && stationFaction == "Diver Uvud" && pStation && gp % 2 == 0) {
      stationOf(*pStation).gossip = *tableRemoveRandom(*this, gossipSnippets);
    }
    ++gp;
    if (!neutralStationsRemain || !humanStationsRemain || !radadirStationsRemain || !dizedeStationsRemain) break;
    if (candidates.empty()) {
      print("buildStationsPlus: the grid is full; the build ends");
      break;
    }
    seed = pickFrom(*this, candidates);
  }
  if (diagnostic) {
    print(format("Human stations: %i, Radadir stations: %i, Dizede stations: %i, Devudored stations: %i, "
                 "Neutral stations: %i",
                 static_cast<int>(humanStationList.size()), static_cast<int>(radadirStationList.size()),
                 static_cast<int>(dizedeStationList.size()), static_cast<int>(devudoreDtationList.size()),
                 static_cast<int>(neutralStationList.size())));
    return;
  }
  coolant_nebula = placeCoolantNebulae(*this);
}

void FactionTerritories::placeFor(const Placement& placement) {
  stationFaction = placement.faction;
  pStation.reset();
  std::vector<StationFunction>* list = !placement.first->empty() ? placement.first : placement.second;
  if (list->empty()) {
    *placement.remain = false;
    return;
  }
  const std::size_t pick = randomIndex(*this, list->size());
  const StationFunction member = (*list)[pick];
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(pick));
  const Entity station = placeCatalogueStation(*member);
  pStation = station;
  const double strength = strengthOf(sizeTemplate);
  stationOf(station).strength = strength;
  *placement.strength += strength;
  ++*placement.placed;
  if (Losses* losses = placement.losses) {
    station.onDestruction([losses](Entity gone, Entity) { recordStation(*losses, gone); });
  }
  stationList.push_back(station);
  placement.list->push_back(station);
}

void FactionTerritories::placeHuman() {
  placeFor({"Diver Uvud", &placeStation, &placeGenericStation, &humanStationsRemain, &humanStationList,
            &humanStationStrength, &humanStationsPlaced, &humanStationDestroyed});
}

void FactionTerritories::placeDevudored() {
  placeFor({"Devudored", &placeStation, &placeGenericStation, &devudoreDtationsRemain, &devudoreDtationList,
            &devudoreDtationStrength, &devudoreDtationsPlaced, &devudoreDtationDestroyed});
}

void FactionTerritories::placeRadadir() {
  placeFor({"Radadir", &placeEnemyStation, &placeGenericStation, &radadirStationsRemain, &radadirStationList,
            &radadirStationStrength, &radadirStationsPlaced, &radadirStationDestroyed});
}

void FactionTerritories::placeDizede() {
  placeFor({"Dizede", &placeEnemyStation, &placeGenericStation, &dizedeStationsRemain, &dizedeStationList,
            &dizedeStationStrength, &dizedeStationsPlaced, &dizedeStationDestroyed});
}

void FactionTerritories::placeNeutral() {
  placeFor({"Independent", &placeStation, &placeGenericStation, &neutralStationsRemain, &neutralStationList,
            &neutralStationStrength, &neutralStationsPlaced, nullptr});
}

std::string FactionTerritories::szt() {
  const double r = random(1, 100);
  if (r <= 8) {
    sizeTemplate = "Huge Station";
  } else if (r <= 24) {
    sizeTemplate = "Large Station";
  } else if (r <= 50) {
    sizeTemplate = "Medium Station";
  } else {
    sizeTemplate = "Small Station";
  }
  return sizeTemplate;
}

void FactionTerritories::resetStationsPlus() {
  for (const Entity station : stationList) station.destroy();
  for (const Entity object : getAllObjects()) object.destroy();
}

}  // namespace tarnholm
