// The world: the four territories, the stations of the catalogue grown into them, the retried
// build, the catalogue's members and the twenty defensive fleets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "libs/utils.h"
#include "scenarios/scenario_49_allies/catalogue.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

// The zone a station's faction must stand in; Independents stand in none.
Entity zoneOf(TerritoriesGame& game, std::string_view faction) {
  if (faction == "Diver Uvud") return game->humanZone;
  if (faction == "Devudored") return game->devudoredZone;
  if (faction == "Radadir") return game->radadirZone;
  if (faction == "Dizede") return game->dizedeZone;
  return Entity();
}

TEST(TerritoriesWorld, FourFactionsOfFiveStationsEachInTheirOwnZoneAndNoNameTwice) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    TerritoriesGame game({}, seed);
    for (const auto* list : {&game->humanStationList, &game->devudoreDtationList, &game->radadirStationList,
                             &game->dizedeStationList}) {
      EXPECT_GE(list->size(), 5u) << "seed " << seed;
    }
    EXPECT_TRUE(game->isInsideZone(0, 0, game->humanZone)) << "seed " << seed;
    std::set<std::string> names;
    for (const Entity station : game->stationList) {
      EXPECT_TRUE(names.insert(station.getCallSign()).second) << station.getCallSign() << " twice, seed " << seed;
      const Vec2 at = *station.getPosition();
      const std::string faction = station.getFaction().value_or("");
      const Entity own = zoneOf(game, faction);
      if (own.isValid()) {
        EXPECT_TRUE(game->isInsideZone(at.x, at.y, own)) << station.getCallSign() << " outside its zone";
      } else {
        EXPECT_EQ(faction, "Independent");
        for (const Entity zone : {game->humanZone, game->devudoredZone, game->radadirZone, game->dizedeZone}) {
          EXPECT_FALSE(game->isInsideZone(at.x, at.y, zone)) << station.getCallSign() << " is in a zone";
        }
      }
    }
    EXPECT_LE(game->stationList.size(), 89u);
  }
}

TEST(TerritoriesWorld, TwentyFleetsGuardTwentyDifferentStationsOfTheirFaction) {
  for (const std::uint64_t seed : {1u, 2u}) {
    TerritoriesGame game({}, seed);
    std::set<Entity> bases;
    const struct {
      std::string_view faction;
      const std::array<std::vector<Entity>, 5>& fleets;
      const std::array<Entity, 5>& bases;
    } sides[] = {{"Radadir", game->radadirFleet, game->radadirFleetBase},
                 {"Dizede", game->dizedeFleet, game->dizedeFleetBase},
                 {"Diver Uvud", game->humanFleet, game->humanFleetBase},
                 {"Devudored", game->devudoredFleet, game->devudoredFleetBase}};
    for (const auto& side : sides) {
      for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(side.bases[k].getFaction(), side.faction);
        EXPECT_TRUE(bases.insert(side.bases[k]).second) << side.faction << " fleet " << k + 1;
        ASSERT_FALSE(side.fleets[k].empty());
        for (const Entity ship : side.fleets[k]) {
          EXPECT_EQ(ship.getFaction(), side.faction);
          EXPECT_EQ(TerritoriesGame::orderOf(ship), AiOrder::DefendTarget);
          EXPECT_EQ(ship.isFullyScannedByFaction("Dizede"), side.faction == "Diver Uvud") << side.faction;
        }
      }
    }
    EXPECT_EQ(bases.size(), 20u);
    EXPECT_EQ(game->devudored_fleet_base_2_name, game->devudoredFleetBase[1].getCallSign());
  }
}

TEST(TerritoriesWorld, ABuildForcedShortIsWipedAndBuiltAgainLeavingNothingBehind) {
  TerritoriesGame game;
  game->resetStationsPlus();
  EXPECT_TRUE(game->getAllObjects().empty());
  game->forced_short_builds = 1;
  game->radadirFleetList.clear();
  game->dizedeFleetList.clear();
  game->humanFleetList.clear();
  game->devudoredFleetList.clear();
  game->constructEnvironment();
  // The forced build, and any that came out short by themselves.
  EXPECT_GE(game->retry_count, 1);
  EXPECT_EQ(game->forced_short_builds, 0);
  EXPECT_GE(game->humanStationList.size(), 5u);
  EXPECT_EQ(game->getEntitiesWithComponent("zone").size(), 4u);
  std::size_t ships = 0;
  for (const auto* fleets : {&game->radadirFleetList, &game->dizedeFleetList, &game->humanFleetList,
                             &game->devudoredFleetList}) {
    for (const auto& fleet : *fleets) ships += fleet.size();
  }
  std::size_t stations = 0;
  std::size_t cpu_ships = 0;
  for (const Entity object : game->getAllObjects()) {
    if (isObjectType(object, "SpaceStation")) {
      ++stations;
      EXPECT_NE(std::ranges::find(game->stationList, object), game->stationList.end()) << object.getCallSign();
    }
    if (isObjectType(object, "CpuShip")) ++cpu_ships;
  }
  EXPECT_EQ(stations, game->stationList.size());
  EXPECT_EQ(cpu_ships, ships);
}

TEST(TerritoriesWorld, TheZonesAreColouredAndLabelledByFaction) {
  TerritoriesGame game;
  const struct {
    Entity zone;
    std::string_view label;
    std::array<double, 3> colour;
  } cases[] = {{game->humanZone, "Human", {0, 54, 0}},
               {game->devudoredZone, "Devudored", {0, 0, 54}},
               {game->radadirZone, "Radadir", {54, 0, 0}},
               {game->dizedeZone, "Dizede", {54, 0, 0}}};
  for (const auto& c : cases) {
    const auto* zone = c.zone.get<ZoneRecord>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->label, c.label);
    EXPECT_EQ(static_cast<double>(zone->color.r), c.colour[0]) << c.label;
    EXPECT_EQ(static_cast<double>(zone->color.g), c.colour[1]) << c.label;
    EXPECT_EQ(static_cast<double>(zone->color.b), c.colour[2]) << c.label;
  }
}

TEST(TerritoriesWorld, BendAnglesStayWithinTheirRange) {
  TerritoriesGame game;
  for (int i = 0; i < 2000; ++i) {
    const double first = game->bendAngle(0);
    EXPECT_GE(first, 15);
    EXPECT_LE(first, 75);
    const double last = game->bendAngle(20);
    EXPECT_GE(last, 5);
    EXPECT_LE(last, 85);
  }
}

// The member of the catalogue with this call sign.
const territories::CatalogueStation& member(std::string_view name) {
  for (const auto& list : {territories::placeStationMembers(), territories::placeGenericStationMembers(),
                           territories::placeEnemyStationMembers()}) {
    for (const territories::CatalogueStation* m : list) {
      if (m->name == name) return *m;
    }
  }
  throw std::runtime_error("no member " + std::string(name));
}

TEST(TerritoriesCatalogue, TheListsHoldTheirMembers) {
  EXPECT_EQ(territories::placeStationMembers().size(), 56u);
  EXPECT_EQ(territories::placeGenericStationMembers().size(), 21u);
  EXPECT_EQ(territories::placeEnemyStationMembers().size(), 12u);
}

TEST(TerritoriesCatalogue, EachMemberBuildsItsStation) {
  TerritoriesGame game;
  const auto build = [&](std::string_view name, std::string_view faction) {
    game->stationFaction = std::string(faction);
    game->psx = 500000;
    game->psy = 500000;
    return game->placeCatalogueStation(member(name));
  };
  const auto goods = [&](Entity station) {
    std::vector<std::string> names;
    for (const auto& row : game->stationOf(station).goods.value_or(std::vector<territories::StationGood>{})) {
      names.push_back(row.name);
    }
    return names;
  };
  // A Diver Uvud product station lists the food row first; another faction's only its products.
  const Entity anderson = build("Anderson", "Diver Uvud");
  EXPECT_EQ(goods(anderson).front(), "food");
  EXPECT_EQ(goods(anderson).back(), "software");
  EXPECT_EQ(goods(build("Anderson", "Devudored")), (std::vector<std::string>{"battery", "software"}));
  EXPECT_EQ(game->stationOf(anderson).stationHistory.has_value(), true);
  EXPECT_EQ(goods(build("Bethesda", "Independent")), (std::vector<std::string>{"food", "medicine", "autodoc"}));
  const Entity impala = build("Impala", "Devudored");
  EXPECT_TRUE(game->stationOf(impala).tradeFood);
  EXPECT_TRUE(game->stationOf(impala).tradeLuxury);
  EXPECT_TRUE(game->stationOf(impala).publicRelations);
  EXPECT_FALSE(game->stationOf(impala).stationHistory.has_value());
  const Entity california = build("California", "Diver Uvud");
  EXPECT_FALSE(game->stationOf(california).publicRelations);
  const Entity enemy = build("Kaldor", "Radadir");
  EXPECT_FALSE(game->stationOf(enemy).goods.has_value());
  EXPECT_EQ(enemy.getCallSign(), "Kaldor");
  const Entity outpost = build("Outpost-8", "Dizede");
  ASSERT_EQ(goods(outpost).size(), 1u);
  EXPECT_EQ(game->stationOf(outpost).goods->front().quantity, 5);
  EXPECT_TRUE(std::set<std::string>({"impulse", "tractor", "beam"}).contains(goods(outpost).front()));
  const Entity krik = build("Krik", "Radadir");
  EXPECT_TRUE(game->stationOf(krik).tradeFood);
  EXPECT_TRUE(game->stationOf(krik).tradeMedicine);
  EXPECT_EQ(goods(krik).empty(), false);
}

TEST(TerritoriesCatalogue, SztDrawsTheSizeAndLeavesItBehind) {
  TerritoriesGame game;
  std::set<std::string> sizes;
  for (int i = 0; i < 400; ++i) {
    const std::string size = game->szt();
    EXPECT_EQ(size, game->sizeTemplate);
    sizes.insert(size);
  }
  EXPECT_EQ(sizes, (std::set<std::string>{"Huge Station", "Large Station", "Medium Station", "Small Station"}));
}

}  // namespace
}  // namespace tarnholm::testing_territories
