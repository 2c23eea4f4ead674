#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

constexpr std::string_view kHelmsKey = "expedite_dock_time_msg_hlm";
constexpr std::string_view kTacticalKey = "expedite_dock_time_msg_tac";

class ExpediteDock : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.expedite_dock_button = true; });
    home = station(90);
    home.setCallSign("Halden");
    // No standard docking services: whatever the ship gets comes from the contract.
    home.setSharesEnergyWithDocked(false).setRepairDocked(false).setRestocksScanProbes(false);
    CommsData& data = record(home);
    data.weapon_available = {{"Nuke", true}, {"Homing", true}, {"EMP", false}, {"Mine", false}, {"HVLI", false}};
    data.weapons = {{"Nuke", "neutral"}, {"Homing", "neutral"}};
    data.weapon_cost = {{"Nuke", 15}, {"Homing", 2}};
    crew = ship();
  }
  /// Hails the station and chooses the expedited docking entry, whose page takes the first
  /// phrasing of its first `phrasings` texts.
  void openEntry(Entity ship, Entity station, int phrasings = 0) {
    ASSERT_TRUE(game.hail(ship, station));
    for (int pick = 0; pick < phrasings; ++pick) firstPhrasing(4);
    for (const std::string& caption : replies(ship)) {
      if (caption.find("dock") != std::string::npos) {
        game.reply(ship, caption);
        return;
      }
    }
    FAIL() << "no expedited docking on \"" << message(ship) << "\"";
  }
  /// Buys the short contract for the ship at the station; the negotiation page takes the first
  /// phrasing of its first `phrasings` texts.
  void buyContract(Entity ship, Entity station, int phrasings = 0) {
    openEntry(ship, station);
    for (int pick = 0; pick < phrasings; ++pick) firstPhrasing(4);
    for (const std::string& caption : replies(ship)) {
      if (caption.find("10 reputation") != std::string::npos) {
        game.reply(ship, caption);
        return;
      }
    }
    FAIL() << "no short contract";
  }
  std::string widget(Entity ship, std::string_view key) const {
    const auto* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* item = widgets ? widgets->find(key) : nullptr;
    return item ? item->caption : std::string();
  }
  ExpediteDockContract& contract() { return *fields(crew).expedite_dock; }

  Entity home;
  Entity crew;
};

TEST_F(ExpediteDock, TheOfferHasThreeLengthsAtTheirPrices) {
  openEntry(crew, home);
  const std::vector<std::string> lengths = replies(crew);
  ASSERT_EQ(lengths.size(), 4U);
  const std::pair<const char*, const char*> expected[] = {{"3", "10"}, {"5", "15"}, {"8", "20"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(lengths[i].find(std::string(expected[i].first) + " minutes"), std::string::npos) << lengths[i];
    EXPECT_NE(lengths[i].find(std::string(expected[i].second) + " reputation"), std::string::npos) << lengths[i];
  }
  configure([&](CommsConfig& config) {
    config.fast_dock_long_minutes = 12;
    config.fast_dock_long_cost = 33;
  });
  openEntry(crew, home);
  EXPECT_NE(replies(crew)[2].find("12 minutes"), std::string::npos);
  EXPECT_NE(replies(crew)[2].find("33 reputation"), std::string::npos);
}

TEST_F(ExpediteDock, ServicesArePricedAndListedOneByOne) {
  crew.setWeaponStorage("Nuke", crew.getWeaponStorageMax("Nuke") - 1);
  crew.setWeaponStorage("Homing", crew.getWeaponStorageMax("Homing") - 3);
  buyContract(crew, home);
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 990);
  const std::vector<std::string> offers = replies(crew);
  ASSERT_EQ(offers.size(), 6U);  // energy, hull, probes, nukes, homing, "Back"
  EXPECT_NE(offers[0].find("(5 reputation)"), std::string::npos);
  EXPECT_NE(offers[1].find("(10 reputation)"), std::string::npos);
  EXPECT_NE(offers[2].find("(5 reputation)"), std::string::npos);
  EXPECT_NE(offers[3].find("(15 reputation)"), std::string::npos);
  EXPECT_NE(offers[4].find("(6 reputation)"), std::string::npos);
  for (int i = 0; i < 5; ++i) chooseAt(crew, 0);
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 990 - 5 - 10 - 5 - 15 - 6);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  const std::string page = message(crew);
  EXPECT_TRUE(page.starts_with("Expected dock with Halden in 3:00\n")) << page;
  EXPECT_NE(page.find("\nExpedited service list: energy, hull, probes, one nuke, 3 homing missiles.\n"), std::string::npos)
      << page;
  EXPECT_TRUE(contract().energy && contract().hull && contract().probes);
  EXPECT_EQ(contract().nuke, 1);
  EXPECT_EQ(contract().homing, 3);
}

TEST_F(ExpediteDock, StandardServicesComeFreeWithTheContract) {
  home.setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(true);
  buyContract(crew, home, 2);
  const std::string page = message(crew);
  EXPECT_TRUE(page.starts_with("Standard expedited services: energy, hull repair, restock probes. What additional "
                               "service would you like expedited?\nExpedited service list: energy, hull, probes."))
      << page;
}

TEST_F(ExpediteDock, OnlyAnotherStationOffersToCancel) {
  const Entity other = station("Diver Uvud", 4000, 0);
  other.setCallSign("Brask");
  other.getOrCreate<CommsData>()->friendlyness = 90;
  buyContract(crew, home);
  openEntry(crew, home);
  EXPECT_TRUE(message(crew).starts_with("Expected dock with Halden")) << message(crew);
  openEntry(crew, other, 1);
  EXPECT_EQ(message(crew),
            "I represent station Brask.\nI see that you have an expedited docking contract with station "
            "Halden.\nWould you like to cancel it?");
  ASSERT_EQ(replies(crew).size(), 2U);
  game.step();
  ASSERT_FALSE(widget(crew, kHelmsKey).empty());
  chooseAt(crew, 0);
  EXPECT_FALSE(fields(crew).expedite_dock);
  EXPECT_FALSE(comms().expedite_dock_players()->contains(crew));
  EXPECT_TRUE(widget(crew, kHelmsKey).empty());
  EXPECT_FALSE(fields(crew).expedite_dock_time_msg_hlm);
  // The crew can buy a contract there now.
  openEntry(crew, other);
  EXPECT_EQ(replies(crew).size(), 4U);
}

TEST_F(ExpediteDock, TheCountdownShowsMinutesAndTwoDigitSeconds) {
  buyContract(crew, home);
  struct Case {
    double left;
    const char* clock;
  };
  // The tick reads the clock one step on; a hair above a whole second keeps it clear of rounding.
  const Case cases[] = {{247.001, "4:07"}, {60.001, "1:00"}, {59.9, "0:59"}, {9.5, "0:09"}};
  for (const Case& c : cases) {
    contract().expire = game.time() + GameSession::kStep + c.left;
    game.step();
    EXPECT_EQ(widget(crew, kHelmsKey), std::string("Dock@Halden ") + c.clock);
    EXPECT_EQ(widget(crew, kTacticalKey), std::string("Dock@Halden ") + c.clock);
  }
  const auto* widgets = crew.get<ConsoleWidgets>();
  ASSERT_TRUE(widgets);
  EXPECT_EQ(widgets->find(kHelmsKey)->position, "Helms");
  EXPECT_EQ(widgets->find(kTacticalKey)->position, "Tactical");
  EXPECT_DOUBLE_EQ(widgets->find(kHelmsKey)->order, 50);
}

TEST_F(ExpediteDock, DockingInTimeDeliversEveryService) {
  crew.setWeaponStorage("Nuke", 0);
  buyContract(crew, home);
  for (int i = 0; i < 4; ++i) chooseAt(crew, 0);  // energy, hull, probes, nukes
  crew.setEnergyLevel(100).setHull(20).setScanProbeCount(0);
  crew.setWeaponStorage("Nuke", 0);
  game.run(1);
  EXPECT_FALSE(widget(crew, kHelmsKey).empty());
  dock(crew, home);
  game.step();
  EXPECT_DOUBLE_EQ(crew.getEnergyLevel(), crew.getEnergyLevelMax());
  EXPECT_DOUBLE_EQ(crew.getHull(), crew.getHullMax());
  EXPECT_EQ(crew.getScanProbeCount(), crew.getMaxScanProbeCount());
  EXPECT_EQ(crew.getWeaponStorage("Nuke"), crew.getWeaponStorageMax("Nuke"));
  EXPECT_FALSE(fields(crew).expedite_dock);
  EXPECT_TRUE(widget(crew, kHelmsKey).empty());
  EXPECT_TRUE(widget(crew, kTacticalKey).empty());
  EXPECT_EQ(game.shipLog(crew).back(), "Expedited docking services complete.");
}

TEST_F(ExpediteDock, ALapsedContractEndsSilently) {
  buyContract(crew, home);
  chooseAt(crew, 1);  // hull
  crew.setHull(20);
  const std::size_t log_entries = game.shipLog(crew).size();
  contract().expire = game.time() + 1;
  game.run(2);
  EXPECT_FALSE(fields(crew).expedite_dock);
  EXPECT_TRUE(widget(crew, kHelmsKey).empty());
  dock(crew, home);
  game.step();
  EXPECT_DOUBLE_EQ(crew.getHull(), 20);
  EXPECT_EQ(game.shipLog(crew).size(), log_entries);
}

TEST_F(ExpediteDock, AContractWithAGoneStationEndsSilently) {
  buyContract(crew, home);
  game.step();
  home.destroy();
  game.step();
  EXPECT_FALSE(fields(crew).expedite_dock);
  EXPECT_TRUE(widget(crew, kHelmsKey).empty());
}

TEST_F(ExpediteDock, TwoContractsOnOneCrewTakeOneEachFromTheStock) {
  configure([&](CommsConfig& config) { config.add_repair_crew = true; });
  record(home).available_repair_crew = 1;
  record(home).available_repair_crew_cost_friendly = 30;
  record(home).available_repair_crew_cost_neutral = 30;
  record(home).available_repair_crew_excess = 0;
  record(home).available_repair_crew_stranger = 0;
  const Entity second = ship("Atlantis", 0, -1000);
  for (const Entity s : {crew, second}) {
    s.setWeaponStorage("Nuke", s.getWeaponStorageMax("Nuke"));
    s.setWeaponStorage("Homing", s.getWeaponStorageMax("Homing"));
    buyContract(s, home);
    const std::vector<std::string> offers = replies(s);
    ASSERT_EQ(offers.size(), 5U);  // energy, hull, probes, repair crew, "Back"
    EXPECT_NE(offers[3].find("30"), std::string::npos);
    game.reply(s, offers[3]);
  }
  const int crew_before = crew.getRepairCrewCount();
  const int second_before = second.getRepairCrewCount();
  dock(crew, home);
  dock(second, home);
  game.step();
  EXPECT_EQ(crew.getRepairCrewCount(), crew_before + 1);
  EXPECT_EQ(second.getRepairCrewCount(), second_before + 1);
  EXPECT_EQ(record(home).available_repair_crew, -1);
}

}  // namespace
}  // namespace tarnholm
