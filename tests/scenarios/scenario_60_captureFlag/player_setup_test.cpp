// Player ship set-up: names, stats, drives, drone buttons, baselines, control codes and reports.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {
namespace {

// A Diver Uvud player ship of the template, not yet set up.
Entity bareShip(CaptureFlagGame& game, std::string_view template_name) {
  return game->PlayerSpaceship().setTemplate(template_name);
}

TEST(CaptureFlagPlayerSetup, DrivesFollowTheShipType) {
  const struct {
    std::string_view template_name;
    bool warp;
    double warp_speed;  // 0: not checked
    bool jump;
    double jump_min;
    double jump_max;
  } cases[] = {
      {"Marrowick", false, 0, true, 6000, 60000},    {"MP52 Hornet", true, 0, false, 0, 0},
      {"Nautilus", false, 0, true, 5000, 70000},     {"Phobos M3P", true, 900, false, 0, 0},
      {"Player Cruiser", false, 0, true, 5000, 80000}, {"Player Fighter", false, 0, true, 3000, 40000},
      {"Striker", false, 0, true, 3000, 40000},      {"ZX-Lindworm", true, 950, false, 0, 0},
      {"Atlantis", false, 0, true, 5000, 50000},     {"Crucible", true, 750, false, 0, 0},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    const Entity ship = bareShip(game, c.template_name);
    game->setPlayer(ship, 1);
    EXPECT_EQ(ship.hasWarpDrive(), c.warp) << c.template_name;
    if (c.warp_speed > 0) {
      EXPECT_EQ(ship.getWarpSpeed(), c.warp_speed) << c.template_name;
    }
    EXPECT_EQ(ship.hasJumpDrive(), c.jump) << c.template_name;
    if (const JumpDrive* jump = ship.get<JumpDrive>()) {
      EXPECT_EQ(jump->min_distance, c.jump_min) << c.template_name;
      EXPECT_EQ(jump->max_distance, c.jump_max) << c.template_name;
      if (c.jump_max != 50000) {
        EXPECT_EQ(jump->charge, c.jump_max) << c.template_name;
      }
    }
  }
}

TEST(CaptureFlagPlayerSetup, AShipOutsideTheTableGetsWarpOnlyWhenItHasNoDrive) {
  CaptureFlagGame game;
  const Entity bare = bareShip(game, "Saipan").setJumpDrive(false);
  game->setPlayer(bare, 1);
  EXPECT_TRUE(bare.hasWarpDrive());
  EXPECT_EQ(game.baseline(bare, WornSystem::warp), 1.0);
  const Entity jumper = bareShip(game, "Saipan");
  game->setPlayer(jumper, 3);
  EXPECT_FALSE(jumper.hasWarpDrive());
  EXPECT_TRUE(jumper.hasJumpDrive());
}

TEST(CaptureFlagPlayerSetup, StatsRowGivesScoreCargoAndProbes) {
  CaptureFlagGame game;
  const Entity atlantis = bareShip(game, "Atlantis");
  game->setPlayer(atlantis, 1);
  const CaptureFlag::ShipRecord& with_row = game.record(atlantis);
  EXPECT_EQ(with_row.shipScore, 52);
  EXPECT_EQ(with_row.maxCargo, 6);
  EXPECT_EQ(with_row.cargo, 6);
  EXPECT_EQ(with_row.template_type, "Atlantis");
  EXPECT_EQ(atlantis.getMaxScanProbeCount(), 10);
  EXPECT_EQ(atlantis.getScanProbeCount(), 10);

  const Entity saipan = bareShip(game, "Saipan");
  const int template_probes = saipan.getMaxScanProbeCount();
  game->setPlayer(saipan, 3);
  EXPECT_EQ(game.record(saipan).shipScore, 24);
  EXPECT_EQ(game.record(saipan).maxCargo, 5);
  EXPECT_EQ(game.record(saipan).cargo, 5);
  EXPECT_EQ(saipan.getMaxScanProbeCount(), template_probes);
}

TEST(CaptureFlagPlayerSetup, EveryTemplateOfTheStatsTableExists) {
  CaptureFlagGame game;
  for (const PlayerShipStats& row : game->player_ship_stats) {
    EXPECT_TRUE(game.host().registries().findTemplate(row.name) != nullptr) << row.name;
  }
}

TEST(CaptureFlagPlayerSetup, SetUpFillsTheRecord) {
  CaptureFlagGame game;
  const Entity ship = bareShip(game, "MP52 Hornet");
  game->setPlayer(ship, 1);
  CaptureFlag::ShipRecord& r = game.record(ship);
  EXPECT_TRUE(r.nameAssigned);
  EXPECT_EQ(r.name, "set");
  EXPECT_EQ(r.maxRepairCrew, ship.getRepairCrewCount());
  EXPECT_EQ(r.tagged_count, 0);
  EXPECT_EQ(r.pick_up_count, 0);
  EXPECT_FALSE(r.flag);
  EXPECT_EQ(game.baseline(ship, WornSystem::shield), 1.0);
  EXPECT_EQ(game.baseline(ship, WornSystem::reactor), 1.0);
  EXPECT_EQ(game.baseline(ship, WornSystem::maneuver), 1.0);
  EXPECT_EQ(game.baseline(ship, WornSystem::impulse), 1.0);
  EXPECT_EQ(game.baseline(ship, WornSystem::beam), 1.0);
  EXPECT_EQ(game.baseline(ship, WornSystem::missile), std::nullopt);  // no tubes
  EXPECT_EQ(game.baseline(ship, WornSystem::warp), 1.0);             // the warp drive set-up gave it
  EXPECT_EQ(game.baseline(ship, WornSystem::jump), std::nullopt);
  EXPECT_EQ(r.dronePool, 50);
  EXPECT_TRUE(r.droneButton);
  EXPECT_EQ(game->goods.at(ship), &game->goodsList);
  EXPECT_EQ(game->goodsList.size(), 28u);
  EXPECT_EQ(game->goodsList.front().name, "food");
  EXPECT_EQ(game->goodsList.back().name, "battery");
}

TEST(CaptureFlagPlayerSetup, DroneButtonsGoOnTheirConsolesInOrder) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  const std::string cs = ship.getCallSign();
  const struct {
    std::string key;
    std::string position;
    std::string caption;
  } buttons[] = {
      {cs + "deploy5weapons", "Weapons", "5 Drones"},       {cs + "deploy5tactical", "Tactical", "5 Drones"},
      {cs + "deploy10weapons", "Weapons", "10 Drones"},     {cs + "deploy10tactical", "Tactical", "10 Drones"},
      {cs + "countWeapons", "Weapons", "Count Drones"},     {cs + "countTactical", "Tactical", "Count Drones"},
      {cs + "hullEngineering", "Engineering", "Drone Hulls"}, {cs + "hullEngineeringPlus", "Engineering+", "Drone Hulls"},
      {cs + "locationHelm", "Helms", "Drone Locations"},    {cs + "locationTactical", "Tactical", "Drone Locations"},
  };
  const ConsoleWidgets& widgets = *ship.get<ConsoleWidgets>();
  ASSERT_EQ(widgets.items.size(), std::size(buttons));
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    EXPECT_EQ(widgets.items[i].key, buttons[i].key);
    EXPECT_EQ(widgets.items[i].position, buttons[i].position);
    EXPECT_EQ(widgets.items[i].caption, buttons[i].caption);
    EXPECT_EQ(widgets.items[i].kind, ConsoleWidget::Kind::Button);
  }
}

TEST(CaptureFlagPlayerSetup, WithDronesOffAShipGetsNoPoolAndNoButtons) {
  CaptureFlagGame game;
  game->dronesAreAllowed = false;
  const Entity ship = game.signUp();
  EXPECT_EQ(game.record(ship).dronePool, std::nullopt);
  EXPECT_FALSE(game.record(ship).droneButton);
  EXPECT_TRUE(ship.get<ConsoleWidgets>() == nullptr || ship.get<ConsoleWidgets>()->items.empty());
}

TEST(CaptureFlagPlayerSetup, ControlCodesTakeEachWordOnce) {
  CaptureFlagGame game;
  game.signUpPairs(16, "Player Fighter");
  std::set<std::string> words;
  const std::regex code("([A-Z]{3,7})([0-9]{3})");
  for (int slot = 1; slot <= 32; ++slot) {
    const std::string text = game.ship(slot).get<ControlCodeField>()->control_code;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, code)) << text;
    words.insert(match[1]);
  }
  EXPECT_EQ(words.size(), 32u);
  EXPECT_EQ(game->control_code_stem.size(), 55u - 32u);
}

TEST(CaptureFlagPlayerSetup, ControlCodeNumbersReachBothEndsAndNothingBeyond) {
  CaptureFlagGame game;
  std::set<int> numbers;
  for (int i = 0; i < 9000; ++i) {
    game->control_code_stem = {"WORD"};
    const std::string code = game->controlCode();
    ASSERT_TRUE(code.starts_with("WORD")) << code;
    numbers.insert(std::stoi(code.substr(4)));
  }
  EXPECT_EQ(*numbers.begin(), 100);
  EXPECT_EQ(*numbers.rbegin(), 999);
}

TEST(CaptureFlagPlayerSetup, OnceEveryWordIsUsedACodeIsItsNumber) {
  CaptureFlagGame game;
  game->control_code_stem.clear();
  EXPECT_TRUE(std::regex_match(game->controlCode(), std::regex("[0-9]{3}")));
}

TEST(CaptureFlagPlayerSetup, NamesComeFromTheTypeListThenTheLeftovers) {
  CaptureFlagGame game;
  game.signUpPairs(4, "Striker");
  std::set<std::string> names;
  std::set<std::string> striker_names;
  for (const ShipNameList& list : capture_flag::playerShipNameLists()) {
    if (list.template_name == "Striker") striker_names.insert(list.names.begin(), list.names.end());
  }
  for (int slot = 1; slot <= 8; ++slot) names.insert(game.ship(slot).getCallSign());
  EXPECT_EQ(names.size(), 8u);
  int from_list = 0;
  for (const std::string& name : names) from_list += striker_names.contains(name) ? 1 : 0;
  EXPECT_EQ(from_list, 6);
  EXPECT_TRUE(game->playerShipNamesFor.at("Striker").empty());
}

TEST(CaptureFlagPlayerSetup, NamingOnceAndWithEveryListUsedUp) {
  CaptureFlagGame game;
  const Entity ship = bareShip(game, "Saipan");
  game->namePlayer(ship, "Saipan");
  const std::string name = ship.getCallSign();
  const auto& leftovers = game->playerShipNamesFor.at(std::string(kLeftovers));
  EXPECT_EQ(leftovers.size(), 184u);
  EXPECT_TRUE(std::ranges::find(leftovers, name) == leftovers.end());
  game->namePlayer(ship, "Saipan");
  EXPECT_EQ(ship.getCallSign(), name);

  game->playerShipNamesFor.at(std::string(kLeftovers)).clear();
  const Entity unnamed = bareShip(game, "Saipan").setCallSign("Plain");
  game->namePlayer(unnamed, "Saipan");
  EXPECT_EQ(unnamed.getCallSign(), "Plain");
  EXPECT_EQ(game.record(unnamed).name, "set");
}

TEST(CaptureFlagPlayerSetup, NameListsHaveTheirSizesAndNoRepeats) {
  const std::map<std::string_view, std::size_t> sizes = {
      {"MP52 Hornet", 8},       {"Piranha", 8},        {"Flavia P.Falcon", 8}, {"Phobos M3P", 8},
      {"Atlantis", 8},          {"Player Cruiser", 8}, {"Player Missile Cr.", 7}, {"Player Fighter", 7},
      {"Benedict", 10},         {"Kiriya", 10},        {"Striker", 6},         {"ZX-Lindworm", 7},
      {"Repulse", 9},           {"Ender", 6},          {"Nautilus", 10},       {"Marrowick", 10},
      {"ProtoAtlantis", 5},     {"Maverick", 5},       {"Crucible", 5},        {"Ulvareth", 5},
      {"Stricken", 5},          {"AtlantisII", 5},     {"Redhook", 5},         {"DestroyerIII", 5},
      {kLeftovers, 185},
  };
  std::set<std::string_view> every;
  std::size_t total = 0;
  const std::regex shape("[A-Za-z]+([ '-][A-Za-z]+){0,2}");
  for (const ShipNameList& list : capture_flag::playerShipNameLists()) {
    EXPECT_EQ(list.names.size(), sizes.at(list.template_name)) << list.template_name;
    total += list.names.size();
    for (const std::string_view name : list.names) {
      every.insert(name);
      EXPECT_GE(name.size(), 4u) << name;
      EXPECT_LE(name.size(), 14u) << name;
      EXPECT_TRUE(std::regex_match(std::string(name), shape)) << name;
    }
  }
  EXPECT_EQ(capture_flag::playerShipNameLists().size(), sizes.size());
  EXPECT_EQ(every.size(), total);
}

TEST(CaptureFlagPlayerSetup, CountButtonPostsThePoolOnBothConsoles) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  const std::string cs = ship.getCallSign();
  game.record(ship).dronePool = 20;
  ASSERT_TRUE(game.session.pressButton(ship, cs + "countWeapons"));
  EXPECT_EQ(game.widget(ship, "weaponsDroneCount" + cs)->caption, "You have 20 drones to deploy");
  EXPECT_EQ(game.widget(ship, "tacticalDroneCount" + cs)->caption, "You have 20 drones to deploy");
}

TEST(CaptureFlagPlayerSetup, ReportsWithoutSquadsGoOnlyToCrewedConsoles) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  const std::string cs = ship.getCallSign();
  game.seat(ship, {"Engineering", "Helms"});
  ASSERT_TRUE(game.session.pressButton(ship, cs + "hullEngineering"));
  ASSERT_TRUE(game.session.pressButton(ship, cs + "locationHelm"));
  EXPECT_EQ(game.widget(ship, cs + "engineeringdronesstatus")->caption,
            "> > > > > > > > Drone Hull Status Report: < < < < < < < <"
            "\n    Number of deployed drone squadrons: 0\n    Current number of live deployed drones: 0");
  EXPECT_EQ(game.widget(ship, cs + "engineeringplusdronesstatus"), nullptr);
  EXPECT_EQ(game.widget(ship, cs + "helmdroneslocation")->caption,
            "> > > > > > > > Drone Location Report: < < < < < < < <"
            "\n    Number of deployed drone squadrons: 0\n    Current number of live deployed drones: 0");
  EXPECT_EQ(game.widget(ship, cs + "tacticaldroneslocation"), nullptr);
}

TEST(CaptureFlagPlayerSetup, ADestroyedShipWithoutAFlagOnlyKeepsWhereItWas) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  ship.setPosition(-4000, 2500);
  const std::size_t artifacts = game.all("Artifact").size();
  ship.destroy();
  EXPECT_EQ(game->wreck_records.at(ship).point_of_destruction, (Vec2{-4000, 2500}));
  EXPECT_EQ(game.all("Artifact").size(), artifacts);
  EXPECT_TRUE(game.session.messages().empty());
}

}  // namespace
}  // namespace tarnholm
