#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/station_placement/placement_world.h"
#include "libs/station_placement/station_pool.h"

namespace tarnholm {
namespace {

using testing_world::expectedGroupOf;
using testing_world::PlacementWorld;
using testing_world::StationPlacementTest;

using Lines = std::vector<std::string>;

constexpr std::string_view kPickFailed =
    "place station error: Sub function pick station did not return a group name. Nil is not valid. Parameter name "
    "passed:\t";
constexpr std::string_view kNameNotFound =
    "place station error: Name provided to place station not found in groups or stations, nor is it an accepted "
    "specialized name, like Random, RandomHumanNeutral or RandomGenericSinister";

std::string handleText(Entity station) { return "entity #" + std::to_string(station.id().seq); }

TEST_F(StationPlacementTest, WithoutANameTheGroupsAreUsedUpInPriorityOrder) {
  std::vector<std::string> groups;
  for (int i = 0; i < 81; ++i) {
    const std::optional<Entity> station = placement.placeStation(0, 0);
    ASSERT_TRUE(station) << "placement " << i;
    const std::string_view group = expectedGroupOf(station->getCallSign());
    if (groups.empty() || groups.back() != group) groups.emplace_back(group);
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"Science", "Pop Sci Fi", "Spec Sci Fi", "History", "Generic"}));
  EXPECT_TRUE(host.log().lines().empty());

  const std::size_t objects = host.getAllObjects().size();
  EXPECT_EQ(placement.placeStation(0, 0), std::nullopt);
  EXPECT_EQ(host.getAllObjects().size(), objects);
  EXPECT_EQ(host.log().lines(), Lines{std::string(kPickFailed) + "nil"});
  EXPECT_EQ(recordsLeft("Sinister"), 49);
}

TEST_F(StationPlacementTest, AStationNameTakesThatRecordOnce) {
  const std::optional<Entity> station = placement.placeStation(1000, -2000, "Tiberius");
  ASSERT_TRUE(station);
  EXPECT_EQ(station->getCallSign(), "Tiberius");
  EXPECT_EQ(station->getDescription(), "Logistics coordination");
  EXPECT_EQ(station->getDescription("notscanned"), "Logistics coordination");
  EXPECT_EQ(station->getPosition(), (Vec2{1000, -2000}));
  const CommsData& data = *station->get<CommsData>();
  EXPECT_EQ(data.goods, (CommsData::Map<GoodStock>{{"food", {5, 1}}}));
  EXPECT_EQ(data.description, "Logistics coordination");
  // The record moved into the station: the pool has no copy left.
  EXPECT_EQ(recordsLeft("Pop Sci Fi"), 24);

  EXPECT_EQ(placement.placeStation(0, 0, "Tiberius"), std::nullopt);
  EXPECT_EQ(host.log().lines(), (Lines{std::string(kNameNotFound), std::string(kPickFailed) + "Tiberius"}));

  // A new pool brings every name back.
  placement.resetStationPool();
  const std::optional<Entity> again = placement.placeStation(0, 0, "Tiberius");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getCallSign(), "Tiberius");
  EXPECT_EQ(recordsLeft("Pop Sci Fi"), 24);
}

TEST_F(StationPlacementTest, RandomPicksDrawOnlyFromTheirGroups) {
  for (int i = 0; i < 56; ++i) {
    const std::optional<Entity> station = placement.placeStation(0, 0, "RandomHumanNeutral");
    ASSERT_TRUE(station) << "placement " << i;
    const std::string_view group = expectedGroupOf(station->getCallSign());
    EXPECT_NE(group, "Generic");
    EXPECT_NE(group, "Sinister");
  }
  EXPECT_EQ(placement.placeStation(0, 0, "RandomHumanNeutral"), std::nullopt);
  EXPECT_EQ(host.log().lines(), Lines{std::string(kPickFailed) + "RandomHumanNeutral"});

  // What is left are the Generic and Sinister records, and "Random" reaches all of them.
  int sinister = 0;
  for (int i = 0; i < 74; ++i) {
    const std::optional<Entity> station = placement.placeStation(0, 0, "Random");
    ASSERT_TRUE(station) << "placement " << i;
    sinister += expectedGroupOf(station->getCallSign()) == "Sinister";
  }
  EXPECT_EQ(sinister, 49);
  EXPECT_EQ(placement.placeStation(0, 0, "Random"), std::nullopt);
}

TEST_F(StationPlacementTest, AnExhaustedGroupFailsWhileOthersHoldRecords) {
  for (int i = 0; i < 8; ++i) {
    const std::optional<Entity> station = placement.placeStation(0, 0, "History");
    ASSERT_TRUE(station);
    EXPECT_EQ(expectedGroupOf(station->getCallSign()), "History");
  }
  EXPECT_EQ(placement.placeStation(0, 0, "History"), std::nullopt);
  EXPECT_EQ(host.log().lines(), Lines{std::string(kPickFailed) + "History"});
  EXPECT_EQ(recordsLeft("Science"), 11);

  for (int i = 0; i < 25; ++i) ASSERT_TRUE(placement.placeStation(0, 0, "RandomGenericSinister"));
  EXPECT_EQ(recordsLeft("Generic") + recordsLeft("Sinister"), 49);
}

TEST_F(StationPlacementTest, AMissingCoordinateMakesNothing) {
  struct Case {
    std::optional<double> x, y;
    std::string_view line;
  };
  const Case cases[] = {
      {std::nullopt, 0,
       "The first parameter that the function placeStation expects is an x coordinate. Nil is not valid"},
      {0, std::nullopt,
       "The second parameter that the function placeStation expects is an y coordinate. Nil is not valid"},
      {std::nullopt, std::nullopt,
       "The first parameter that the function placeStation expects is an x coordinate. Nil is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    host.log().clear();
    EXPECT_EQ(placement.placeStation(c.x, c.y, "Tiberius"), std::nullopt);
    EXPECT_EQ(host.log().lines(), Lines{std::string(c.line)});
    EXPECT_TRUE(host.getAllObjects().empty());
    EXPECT_FALSE(placement.stationPool());
  }
}

// The chosen draws of one placement's service rolls, and what the station then offers.
TEST(StationServices, RollsPassUpToBasePlusSizeAndFactionModifiers) {
  constexpr std::array<std::string_view, 5> kMinor{"probe_launch_repair", "scan_repair", "hack_repair",
                                                   "combat_maneuver_repair", "self_destruct_repair"};
  struct Draw {
    bool price;
    double value;
  };
  const auto rolls = [](std::initializer_list<double> values) {
    std::vector<Draw> draws;
    for (const double v : values) draws.push_back({false, v});
    return draws;
  };
  const auto then = [](std::vector<Draw> draws, const std::vector<Draw>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
    return draws;
  };
  const auto times = [](int n, double value) { return std::vector<Draw>(static_cast<std::size_t>(n), {false, value}); };
  const auto alternating = [](double system, double coolant) {
    std::vector<Draw> draws;
    for (int i = 0; i < 9; ++i) {
      draws.push_back({false, system});
      draws.push_back({false, coolant});
    }
    return draws;
  };
  constexpr Draw kPass{false, 1};
  constexpr Draw kFail{false, 100};
  struct Case {
    std::string_view label;
    std::string_view station;
    std::string_view size;
    double faction_modifier;
    std::vector<Draw> draws;
    std::array<bool, 5> minor;
    std::map<std::string, double> prices;
    bool jump;
    std::array<bool, 3> docking;  // shares energy, repairs, restocks probes
    bool system_repair;
    bool coolant_pump_repair;
  };
  const Case cases[] = {
      {"Medium: each draw at its total passes",
       "Tiberius", "Medium Station", 0,
       then({{false, 40}, {true, 2}, {false, 50}, {true, 3}, {false, 30}, {true, 4}, {false, 35}, {true, 5},
             {false, 45}, {true, 6}},
            then(rolls({25, 70, 75, 65}), times(18, 80))),
       {true, true, true, true, true},
       {{"probe_launch_repair", 2}, {"scan_repair", 3}, {"hack_repair", 4}, {"combat_maneuver_repair", 5},
        {"self_destruct_repair", 6}},
       true, {true, true, true}, true, true},
      {"Medium: each draw above its total fails and turns the docking services off",
       "Tiberius", "Medium Station", 0,
       then(rolls({40.01, 50.01, 30.01, 35.01, 45.01, 25.01, 70.01, 75.01, 65.01}), times(18, 80.01)),
       {false, false, false, false, false}, {}, false, {false, false, false}, false, false},
      {"Huge with faction modifier 20 offers every system and coolant pump repair",
       "Tiberius", "Huge Station", 20,
       then(times(9, 100), times(18, 100)),
       {false, false, false, false, false}, {}, false, {true, true, true}, true, true},
      {"Prices only after the repairs that pass; system before coolant pump",
       "Tiberius", "Small Station", 0,
       then({kPass, {true, 7}, kFail, kPass, {true, 8}, kFail, kPass, {true, 2}, {false, 5}},
            then(rolls({50, 55, 45.01}), alternating(60, 60.01))),
       {true, false, true, false, true},
       {{"probe_launch_repair", 7}, {"hack_repair", 8}, {"self_destruct_repair", 2}},
       true, {true, true, false}, true, false},
      {"A Sinister record gets the prices of its passing repairs only",
       "Aramanth", "Small Station", 0,
       then({kPass, {true, 5}}, then(times(8, 100), times(18, 100))),
       {true, false, false, false, false}, {{"probe_launch_repair", 5}}, false, {false, false, false}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlacementWorld world;
    world.placement.populateStationPool();
    world.mission.faction_station_service_chance = {{"Diver Uvud", c.faction_modifier}};
    for (const Draw& d : c.draws) {
      if (d.price) {
        world.nextPrice(static_cast<int>(d.value));
      } else {
        world.nextRoll(d.value);
      }
    }
    const std::optional<Entity> station = world.placement.placeStation(0, 0, c.station, "Diver Uvud", c.size);
    ASSERT_TRUE(station);
    EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U);
    EXPECT_EQ(station->getTypeName(), c.size);
    const CommsData& data = *station->get<CommsData>();
    const std::array<std::optional<bool>, 5> minor{data.probe_launch_repair, data.scan_repair, data.hack_repair,
                                                   data.combat_maneuver_repair, data.self_destruct_repair};
    std::map<std::string, double> prices;
    for (std::size_t i = 0; i < kMinor.size(); ++i) {
      EXPECT_EQ(minor[i], c.minor[i]) << kMinor[i];
      if (const auto price = data.service_cost.find(kMinor[i]); price != data.service_cost.end()) {
        prices.insert(*price);
      }
    }
    EXPECT_EQ(prices, c.prices);
    EXPECT_EQ(data.jump_overcharge, c.jump);
    EXPECT_EQ((std::array<bool, 3>{station->getSharesEnergyWithDocked(), station->getRepairDocked(),
                                   station->getRestocksScanProbes()}),
              c.docking);
    ASSERT_EQ(data.system_repair.size(), 9U);
    ASSERT_EQ(data.coolant_pump_repair.size(), 9U);
    for (const char* system : {"reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp",
                               "jumpdrive", "frontshield", "rearshield"}) {
      EXPECT_EQ(data.system_repair.at(system), SystemRepairOffer{.avail = c.system_repair}) << system;
      EXPECT_EQ(data.coolant_pump_repair.at(system), c.coolant_pump_repair) << system;
    }
  }
}

TEST_F(StationPlacementTest, SztDrawsTheSizeAndKeepsIt) {
  struct Case {
    double draw;
    std::string_view size;
  };
  for (const Case& c : {Case{8, "Huge Station"}, Case{8.01, "Large Station"}, Case{24, "Large Station"},
                        Case{24.01, "Medium Station"}, Case{50, "Medium Station"}, Case{50.01, "Small Station"}}) {
    SCOPED_TRACE(c.draw);
    nextRoll(c.draw);
    EXPECT_EQ(placement.szt(), c.size);
    EXPECT_EQ(placement.sizeTemplate(), c.size);
  }
}

TEST_F(StationPlacementTest, AnAcceptedSizeIsKeptAndAnyOtherIsDrawn) {
  placement.populateStationPool();
  struct Case {
    std::optional<std::string_view> size;
    double draw;
    std::string_view expected;
    std::optional<std::string> size_template;
  };
  const Case cases[] = {
      {"Medium Station", 1, "Medium Station", std::nullopt},
      {std::nullopt, 8, "Huge Station", "Huge Station"},
      {"medium station", 24, "Large Station", "Large Station"},
      {"Medium Station", 100, "Medium Station", "Large Station"},
      {"Tiny Station", 100, "Small Station", "Small Station"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.value_or("no size"));
    host.rng().queueTestDraw(1, 100, c.draw);
    const std::optional<Entity> station = placement.placeStation(0, 0, std::nullopt, std::nullopt, c.size);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->getTypeName(), c.expected);
    EXPECT_EQ(placement.sizeTemplate(), c.size_template);
  }
}

TEST_F(StationPlacementTest, HailsReachTheScenariosDialogueOnlyWhileItIsSet) {
  const Entity ship = playerShip("Diver Uvud");
  const std::optional<Entity> standard = placement.placeStation(0, 0, "Tiberius");
  ASSERT_TRUE(standard);

  std::vector<Entity> hailed;
  mission.commsStation = [&](Entity source, Entity target) {
    hailed.push_back(target);
    EXPECT_EQ(source, ship);
    env.setCommsMessage("Placement dialogue");
  };
  for (const std::optional<std::string_view> name : {std::optional<std::string_view>("Velmora"),
                                                     std::optional<std::string_view>("Sinister"),
                                                     std::optional<std::string_view>()}) {
    const std::optional<Entity> station = placement.placeStation(0, 0, name);
    ASSERT_TRUE(station);
    ASSERT_TRUE(host.comms().hail(ship, *station));
    EXPECT_EQ(message(ship), "Placement dialogue");
    host.comms().close(ship);
    EXPECT_EQ(hailed.back(), *station);
  }

  ASSERT_TRUE(host.comms().hail(ship, *standard));
  EXPECT_EQ(message(ship), "This is Tiberius. Greetings.\nIf you want to do business, please dock with us first.");
  EXPECT_EQ(hailed.size(), 3U);
}

TEST_F(StationPlacementTest, FactionIsTheGivenOneElseTheScenariosElseIndependent) {
  struct Case {
    std::optional<std::string_view> faction;
    std::optional<std::string> station_faction;
    std::optional<std::string> expected;
    Lines log;
  };
  const Case cases[] = {
      {"Radadir", "Devudored", "Radadir", {}},
      {std::nullopt, "Devudored", "Devudored", {}},
      {std::nullopt, std::nullopt, "Independent", {}},
      {"Nowhere", std::nullopt, std::nullopt, {"Failed to find faction: Nowhere"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction.value_or("no faction"));
    PlacementWorld world;
    world.mission.stationFaction = c.station_faction;
    // The faction's modifier alone makes every minor repair pass.
    world.mission.faction_station_service_chance = {{std::string(c.expected.value_or("Nowhere")), 100}};
    world.host.log().clear();
    const std::optional<Entity> station = world.placement.placeStation(0, 0, std::nullopt, c.faction);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->getFaction(), c.expected);
    EXPECT_EQ(world.mission.stationFaction, c.station_faction);
    EXPECT_EQ(world.host.log().lines(), c.log);
    EXPECT_EQ(station->get<CommsData>()->probe_launch_repair, true);
    EXPECT_EQ(station->get<CommsData>()->hack_repair, true);
  }
}

TEST_F(StationPlacementTest, DiagnosticLinesTellHowEachPickWent) {
  StationPlacement diagnosing{env, mission, {.diagnostic = true}};
  struct Success {
    std::optional<std::string_view> name;
    std::string_view first;
    std::optional<std::string_view> last;
  };
  constexpr std::string_view kReturned = "place station diagnostic: pick station returned group:";
  const Success successes[] = {
      {std::nullopt, kReturned, "name is nil"},
      {"Random", kReturned, "name is Random"},
      {"RandomHumanNeutral", kReturned, "name is RandomHumanNeutral"},
      {"RandomGenericSinister", kReturned, "name is RandomGenericSinister"},
      {"Sinister", "place station diagnostic: pick station returned group (which was passed in):", std::nullopt},
  };
  for (const Success& s : successes) {
    SCOPED_TRACE(s.name.value_or("nil"));
    host.log().clear();
    const std::optional<StationPlacement::Pick> pick = diagnosing.pickStation(s.name, "Small Station");
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->group, expectedGroupOf(pick->station.getCallSign()));
    std::string line = std::string(s.first) + "\t" + pick->group + "\t...and station:\t" + handleText(pick->station) +
                       "\t" + pick->station.getCallSign();
    if (s.last) line += "\t" + std::string(*s.last);
    EXPECT_EQ(host.log().lines(), Lines{line});
  }
  // A pick by a station's name prints nothing.
  host.log().clear();
  const std::string left = diagnosing.stationPool()->back().records.back().name;
  ASSERT_TRUE(diagnosing.pickStation(left, std::nullopt));
  EXPECT_TRUE(host.log().lines().empty());

  struct Failure {
    std::optional<std::string_view> name;
    std::string_view line;
  };
  const Failure failures[] = {
      {std::nullopt,
       "place station diagnostic: pick station returned nothing, station selection lists empty, all groups exhausted, "
       "name is nil"},
      {"Random",
       "place station diagnostic: pick station returned nothing, station selection lists empty, all groups exhausted, "
       "name is Random"},
      {"RandomHumanNeutral",
       "place station diagnostic: pick station returned nothing, station selection lists that are not Generic and "
       "not Sinister are empty, name is RandomHumanNeutral"},
      {"RandomGenericSinister",
       "place station diagnostic: pick station returned nothing, station selection lists Generic and Sinister are "
       "empty, name is RandomGenericSinister"},
      {"Science",
       "place station diagnostic: pick station returned nothing, station selection list provided:\tScience\t...was "
       "empty"},
  };
  // Every group empty.
  while (diagnosing.pickStation("Random", std::nullopt)) {
  }
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name.value_or("nil"));
    host.log().clear();
    const std::size_t objects = host.getAllObjects().size();
    EXPECT_FALSE(diagnosing.pickStation(f.name, std::nullopt));
    EXPECT_EQ(host.log().lines(), Lines{std::string(f.line)});
    EXPECT_EQ(host.getAllObjects().size(), objects);
  }
}

TEST_F(StationPlacementTest, OnlyTheDiagnosticPrintsThePicks) {
  const struct {
    bool diagnostic;
    std::size_t lines;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diagnostic);
    StationPlacement picker{env, mission, {.diagnostic = c.diagnostic}};
    host.log().clear();
    ASSERT_TRUE(picker.pickStation("Random", std::nullopt));
    EXPECT_EQ(host.log().lines().size(), c.lines);
    while (picker.pickStation("Random", std::nullopt)) {
    }
    host.log().clear();
    EXPECT_FALSE(picker.pickStation("Science", std::nullopt));
    EXPECT_EQ(host.log().lines().size(), c.lines);
  }
}

// One transcript line per placed station: what a replay must reproduce.
std::string placementTranscript(std::uint64_t seed) {
  PlacementWorld world;
  world.host.rng().seed(seed);
  world.host.scriptRng().seed(seed + 1);
  std::string transcript;
  const std::optional<std::string_view> names[] = {std::nullopt,       "Random",   "RandomHumanNeutral",
                                                   "RandomGenericSinister", "Sinister", "Generic",
                                                   "Lando",            std::nullopt, "Random"};
  for (const auto& name : names) {
    const std::optional<Entity> station = world.placement.placeStation(100, 200, name);
    if (!station) return "placement failed";
    const CommsData& data = *station->get<CommsData>();
    transcript += station->getCallSign() + " " + station->getTypeName().value_or("") + " " +
                  std::to_string(station->getRotation().value_or(0));
    for (const auto& [service, cost] : data.service_cost) transcript += " " + service + "=" + std::to_string(cost);
    for (const auto& [good, stock] : data.goods) {
      transcript += " " + good + ":" + std::to_string(stock.quantity) + "x" + std::to_string(stock.cost);
    }
    for (const auto& [good, price] : data.buy.value_or(CommsData::Map<double>{})) transcript += " buys " + good + "=" + std::to_string(price);
    for (const auto& [missile, available] : data.weapon_available) transcript += available ? " " + missile : "";
    for (const auto& [system, repair] : data.system_repair) transcript += repair.avail ? " " + system : "";
    for (const auto& [system, repaired] : data.coolant_pump_repair) transcript += repaired ? " c-" + system : "";
    transcript += station->getSharesEnergyWithDocked() ? " E" : "";
    transcript += station->getRepairDocked() ? " R" : "";
    transcript += station->getRestocksScanProbes() ? " P" : "";
    transcript += data.jump_overcharge.value_or(false) ? " J" : "";
    transcript += "\n";
  }
  return transcript;
}

TEST(StationPlacementReplay, TheSameSeedPlacesTheSameStations) {
  const std::string first = placementTranscript(5);
  EXPECT_EQ(first, placementTranscript(5));
  EXPECT_NE(first, placementTranscript(6));

  std::uint64_t hash = 1469598103934665603ULL;
  for (const char c : first) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  EXPECT_EQ(hash, 15919684156727724174ULL) << "actual: " << hash << "\n" << first;
}

}  // namespace
}  // namespace tarnholm
