#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;
using testing_world::textsSeen;

constexpr std::string_view kStation = "Halden";
constexpr std::string_view kShip = "Kestrel";
constexpr std::string_view kAutomated = "Automated station communication";

// The greetings of the rows that the cases reach, filled with the call signs above.
std::set<std::string> greetings(bool docked, int first_row_threshold) {
  struct Row {
    int threshold;
    std::string text;
  };
  const std::string st(kStation);
  const std::string sh(kShip);
  const std::vector<Row> undocked{
      {95, format("This is %s. We read you loud and clear, %s. What's on your mind?", st, sh)},
      {90, format("This is %s's communications officer. Go ahead, %s. We're listening.", st, sh)},
      {85, format("Station %s to %s, we have a clear communication connection. Proceed with your message.", st, sh)},
      {80, format("%s to %s, receiving your communication. Proceed with your message.", st, sh)},
      {75, format("Confirmed, %s. You have successfully connected to %s. Go ahead.", sh, st)},
      {25, format("What is it, %s? Be quick about it; we're not here simply to chat.", sh)},
      {20, format("What is it now, %s? Make it quick; we're not here for small talk.", sh)},
      {15, format("Station %s reluctantly acknowledges your communication connection. Make it snappy, %s.", st, sh)},
      {10, format("%s reluctantly acknowledges your communication. Make it snappy, %s.", st, sh)},
      {5, format("Channel opened to %s. Briefly summarize your business, %s.", st, sh)},
  };
  const std::vector<Row> docked_rows{
      {96, format("Hello, space traveler! It's a pleasure to see %s docking with us. How can we make your stay on %s "
                  "more comfortable?",
                  sh, st)},
      {92, format("Greetings, cosmic colleague! %s's docking is a cause for celebration here on %s. Any messages or "
                  "updates to share?",
                  sh, st)},
      {88, format("Good day, starfaring friend! Your arrival is like a cosmic reunion for %s. Any tales from your "
                  "travels?",
                  st)},
      {84, format("Salutations, fellow communicator! %s has reached %s safe and sound. Anything exciting to share from "
                  "your journey?",
                  sh, st)},
      {80, format("Hello there! Welcome to %s. It's fantastic to have you on board.", st)},
      {20, format("Oh, joy. The starship %s has graced us with their presence. What brings you here?", sh)},
      {16, format("Greetings, stellar correspondent. %s's docking is a source of mild irritation. What cosmic drama "
                  "unfolds now?",
                  sh)},
      {12, format("Welcome aboard, cosmic messenger. %s's docking better have a good reason. We have enough on our "
                  "plate without your cosmic theatrics.",
                  sh)},
      {8, format("Hello, starbound emissary. %s's presence is less of a pleasure and more of a cosmic headache. What "
                 "brings you to %s?",
                 sh, st)},
      {4, format("Salutations, interstellar nuisance. %s's docking is the last thing we needed. What pressing crisis "
                 "are you here to address?",
                 sh)},
  };
  const std::vector<Row>& rows = docked ? docked_rows : undocked;
  std::set<std::string> window;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].threshold == first_row_threshold) {
      for (std::size_t j = i; j < i + 5; ++j) window.insert(rows[j].text);
    }
  }
  return window;
}

class StationMenus : public CommsLibraryTest {
 protected:
  /// A station of the faction at the friendliness and a crew ship named as above, docked or not.
  void meet(double friendliness, bool docked, std::string_view faction = "Diver Uvud", double x = 0) {
    home = station(friendliness, faction);
    home.setCallSign(kStation).setPosition(x, 0);
    crew = ship("Atlantis", x, 1000);
    crew.setCallSign(kShip);
    if (docked) dock(crew, home);
  }
  /// The greeting line of a fresh hail.
  std::string greeting() {
    EXPECT_TRUE(game.hail(crew, home));
    const std::string page = message(crew);
    const std::string portal = std::string(kStation) + " Communications Portal\n";
    EXPECT_TRUE(page.starts_with(portal)) << page;
    const std::string rest = page.substr(portal.size());
    return rest.substr(0, rest.find('\n'));
  }
  bool automatedMenu() const { return replies(crew) == std::vector<std::string>{std::string(kAutomated)}; }

  Entity home;
  Entity crew;
};

TEST_F(StationMenus, GreetingsComeFromTheFiveRowsAroundTheFriendliness) {
  struct Case {
    bool docked;
    double friendliness;
    int first_row;
  };
  const Case cases[] = {{false, 96, 95}, {false, 5, 25}, {true, 96, 96}, {true, 97, 96}, {true, 3, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.docked ? "docked " : "undocked ") << c.friendliness);
    meet(c.friendliness, c.docked);
    EXPECT_EQ(textsSeen(80, [&] { return greeting(); }), greetings(c.docked, c.first_row));
  }
}

TEST_F(StationMenus, LessFriendlyStationsSnubWithTheAutomatedMenu) {
  struct Case {
    bool docked;
    double friendliness;
    std::string_view faction;
    bool automated;
  };
  const Case cases[] = {
      {false, 33, "Diver Uvud", true},   {false, 33.1, "Independent", false},
      {true, 15, "Independent", true},   {true, 15.5, "Independent", false},
      {true, 1, "Diver Uvud", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.friendliness);
    configure([&](CommsConfig& config) { config.snub_if_less_friendly = true; });
    meet(c.friendliness, c.docked, c.faction);
    greeting();
    EXPECT_EQ(automatedMenu(), c.automated);
  }
}

TEST_F(StationMenus, WithTheHookEnemiesGradeTheAnswer) {
  configure([&](CommsConfig& config) { config.handleEnemiesInRange = [] { return false; }; });
  struct Case {
    bool docked;
    double friendliness;
    /// Where the enemy is, in short-range radar ranges from the station.
    double enemy_at;
    int lines;
    bool automated;
  };
  const Case cases[] = {
      {false, 80, 0.8, 3, false}, {false, 60, 0.8, 3, true}, {false, 40, 0.8, 2, true},
      {false, 30, 1.5, 2, true},  {true, 10, 0.4, 2, true},  {true, 11, 0.4, 3, true},
      {true, 61, 1.5, 3, false},  {true, 40, 1.5, 3, false}, {true, 22, 1.5, 2, false},
  };
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.docked ? "docked " : "undocked ") << c.friendliness);
    x += 100000;
    meet(c.friendliness, c.docked, "Diver Uvud", x);
    const double range = home.getShortRangeRadarRange();
    const Entity raider = scenario->CpuShip().setTemplate("Adder MK5").setFaction("Radadir");
    raider.setPosition(x + range * c.enemy_at, 0).orderIdle();
    ASSERT_TRUE(game.hail(crew, home));
    const std::string page = message(crew);
    EXPECT_EQ(static_cast<int>(std::ranges::count(page, '\n')) + 1, c.lines) << page;
    EXPECT_EQ(automatedMenu(), c.automated);
    if (c.docked && c.friendliness == 61) {
      const std::string units = format("within %i units", 2 * range / 1000);
      EXPECT_NE(page.find(units), std::string::npos) << page;
    }
  }
}

// A flag and the set-up that lets its entry show.
struct MenuEntry {
  std::string_view name;
  bool docked;
  std::function<void(CommsLibraryTest&, Entity station)> enable;
};

/// The set-up of an entry that its flag alone turns on.
std::function<void(CommsLibraryTest&, Entity)> flagOn(bool CommsConfig::*flag) {
  return [flag](CommsLibraryTest& t, Entity) {
    t.configure([flag](CommsConfig& config) { config.*flag = true; });
  };
}

const MenuEntry kMenuEntries[] = {
    {"current orders undocked", false,
     [](CommsLibraryTest& t, Entity) {
       t.configure([&t](CommsConfig& config) {
         config.current_orders_button = true;
         config.getCurrentOrders = [&t] { t.scenario->addCommsReply("Current orders", std::function<void()>{}); };
       });
     }},
    {"defence fleet undocked", false,
     [](CommsLibraryTest& t, Entity s) {
       t.configure([](CommsConfig& config) { config.defense_fleet_button = true; });
       t.record(s).idle_defense_fleet = CommsData::Map<std::string>{{"DF1", "Adder MK5"}};
     }},
    {"generated defence fleet", false,
     [](CommsLibraryTest& t, Entity) {
       t.configure([](CommsConfig& config) {
         config.defense_fleet_button = true;
         config.generate_defense_fleet = true;
       });
     }},
    {"service jonque", false,
     [](CommsLibraryTest& t, Entity s) {
       t.configure([](CommsConfig& config) { config.service_jonque_button = true; });
       t.record(s).service_available["servicejonque"] = true;
       t.record(s).service_cost["servicejonque"] = 50;
     }},
    {"expedited docking", false, flagOn(&CommsConfig::expedite_dock_button)},
    {"commerce", false, flagOn(&CommsConfig::stations_support_cargo_missions)},
    {"cartography brochure", false, flagOn(&CommsConfig::stellar_cartography_button)},
    {"scenario missions", false,
     [](CommsLibraryTest& t, Entity) {
       t.configure([&t](CommsConfig& config) {
         config.scenarioMissionsUndocked = [&t] { t.scenario->addCommsReply("Mission", std::function<void()>{}); };
       });
     }},
    {"repairs", true, flagOn(&CommsConfig::stations_repair_ships)},
    {"enhancements", true, flagOn(&CommsConfig::stations_improve_ships)},
    {"goods", true, flagOn(&CommsConfig::stations_buy_goods)},
};

TEST_F(StationMenus, EachFlagAddsItsEntryToTheInteractiveMenu) {
  for (const MenuEntry& entry : kMenuEntries) {
    SCOPED_TRACE(entry.name);
    meet(90, entry.docked);
    greeting();
    const std::size_t without = replies(crew).size();
    entry.enable(*this, home);
    greeting();
    EXPECT_EQ(replies(crew).size(), without + 1);
  }
}

TEST_F(StationMenus, TheInformationPageOffersTalkAndCartographyByFlag) {
  meet(90, true);
  const auto informationReplies = [&] {
    greeting();
    chooseAt(crew, 0);
    return replies(crew).size();
  };
  const std::size_t without = informationReplies();
  EXPECT_EQ(without, 1U);  // the status report
  configure([&](CommsConfig& config) { config.station_history = true; });
  EXPECT_EQ(informationReplies(), 2U);
  configure([&](CommsConfig& config) { config.stellar_cartography_button = true; });
  EXPECT_EQ(informationReplies(), 3U);
  EXPECT_EQ(replies(crew).back(), "I'm not sure. What do you know?");
}

TEST_F(StationMenus, AnEntryLeadsToItsServicePageOnceThatIsBuilt) {
  configure([&](CommsConfig& config) { config.stellar_cartography_button = true; });
  meet(90, false);
  greeting();
  const std::string brochure = replies(crew).back();
  EXPECT_NE(brochure.find("(1 rep)"), std::string::npos) << brochure;
  // Without its page the reply closes the dialogue.
  configure([](CommsConfig& config) { config.pages.stellarCartographyBrochure = std::function<void()>{}; });
  choose(crew, brochure);
  EXPECT_EQ(game.commsPage(crew), nullptr);

  configure([this](CommsConfig& config) {
    config.pages.stellarCartographyBrochure = [this] { scenario->setCommsMessage("The brochure"); };
  });
  greeting();
  choose(crew, replies(crew).back());
  EXPECT_EQ(message(crew), "The brochure");
}

// A page of the set-up and the flag that lets the reply leading to it show.
struct PageEntry {
  std::string_view name;
  bool docked;
  ServicePages::Page ServicePages::*page;
  bool CommsConfig::*flag;
};

const PageEntry kPageEntries[] = {
    {"status report", false, &ServicePages::statusReport, nullptr},
    {"cartography brochure", false, &ServicePages::stellarCartographyBrochure,
     &CommsConfig::stellar_cartography_button},
    {"expedited docking", false, &ServicePages::expediteDock, &CommsConfig::expedite_dock_button},
    {"commerce", false, &ServicePages::commercialEnquiry, &CommsConfig::stations_support_cargo_missions},
    {"dispatch office", true, &ServicePages::dispatchOffice, nullptr},
};

TEST_F(StationMenus, APageOfTheSetUpReplacesOnlyItsOwn) {
  for (const PageEntry& entry : kPageEntries) {
    SCOPED_TRACE(entry.name);
    meet(90, entry.docked);
    configure([&](CommsConfig& config) {
      config.pages = {};
      if (entry.flag) config.*(entry.flag) = true;
    });
    // The replies of the menu that lead to the replaced page.
    const auto leading = [&] {
      greeting();
      const std::size_t count = replies(crew).size();
      int reached = 0;
      for (std::size_t i = 0; i < count; ++i) {
        greeting();
        chooseAt(crew, i);
        if (message(crew) == "The page") ++reached;
      }
      return reached;
    };
    EXPECT_EQ(leading(), 0);
    configure([&](CommsConfig& config) {
      config.pages.*(entry.page) = [this] { scenario->setCommsMessage("The page"); };
    });
    EXPECT_EQ(leading(), 1);
  }
}

TEST_F(StationMenus, AnAutomatedStationWithNothingToOfferReportsAMalfunction) {
  game.host().catalogue().add("station_comms", "Android malfunction", "Android malfunction (station_comms)");
  configure([&](CommsConfig& config) { config.snub_if_less_friendly = true; });
  meet(10, true, "Independent");
  greeting();
  ASSERT_TRUE(automatedMenu());
  firstPhrasing(4);
  choose(crew, std::string(kAutomated));
  EXPECT_EQ(message(crew), "Android malfunction (station_comms)");
  ASSERT_EQ(replies(crew).size(), 2U);
  EXPECT_EQ(replies(crew).back(), "Back");

  // A ship carrying only goods counted 0 gets no deposit reply either.
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  fields(crew).goods = {{"food", 0}};
  greeting();
  choose(crew, std::string(kAutomated));
  EXPECT_EQ(replies(crew).size(), 2U);
  fields(crew).goods["food"] = 2;
  greeting();
  choose(crew, std::string(kAutomated));
  EXPECT_EQ(replies(crew).size(), 3U);
  EXPECT_EQ(message(crew), "Select:");
}

TEST_F(StationMenus, TheDefenceFleetIsOfferedInTheInteractiveDockedMenuWithoutItsFlag) {
  meet(90, true);
  record(home).idle_defense_fleet = CommsData::Map<std::string>{{"DF1", "Adder MK5"}};
  record(home).service_cost["activatedefensefleet"] = 99.2;
  greeting();
  const std::vector<std::string> captions = replies(crew);
  ASSERT_EQ(captions.size(), 4U);  // information, dispatch office, restock, defence fleet
  EXPECT_NE(captions.back().find("(100 rep)"), std::string::npos) << captions.back();
}

TEST_F(StationMenus, AGeneratedFleetIsAnUnbrokenRunAndALaunchedOneIsNotRegenerated) {
  configure([&](CommsConfig& config) { config.generate_defense_fleet = true; });
  meet(90, true);
  home.setTemplate("Huge Station").setCommsFunction(scenario->mission.commsStation);
  nextDraw(1, 100, 99);  // DF2 at 105
  nextDraw(1, 100, 99);  // DF3 at 100
  nextDraw(1, 100, 100);  // DF4 at 95 fails
  greeting();
  const auto& fleet = record(home).idle_defense_fleet;
  ASSERT_TRUE(fleet);
  EXPECT_EQ(*fleet,
            (CommsData::Map<std::string>{{"DF1", "MT52 Hornet"}, {"DF2", "MU52 Hornet"}, {"DF3", "Adder MK5"}}));
  // Every defender out: no offer and no new fleet.
  record(home).idle_defense_fleet->clear();
  greeting();
  EXPECT_EQ(replies(crew).size(), 3U);
  EXPECT_TRUE(record(home).idle_defense_fleet->empty());
}

}  // namespace
}  // namespace tarnholm
