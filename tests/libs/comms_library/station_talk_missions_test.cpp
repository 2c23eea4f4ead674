#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

class DockedTalk : public CommsLibraryTest {
 protected:
  void meet(double friendliness) {
    home = station(friendliness);
    home.setCallSign("Halden");
    crew = ship();
    dock(crew, home);
  }
  /// The talk page, through the information page.
  void openTalk() {
    ASSERT_TRUE(game.hail(crew, home));
    chooseAt(crew, 0);
    chooseStarting(crew, "I'm not sure. What do you know?");
  }
  /// The dispatch office, whose first `phrasings` texts take their first phrasing.
  void openDispatch(int phrasings = 0) {
    ASSERT_TRUE(game.hail(crew, home));
    for (int pick = 0; pick < phrasings; ++pick) firstPhrasing(4);
    chooseAt(crew, 1);
  }

  Entity home;
  Entity crew;
};

TEST_F(DockedTalk, GossipNeedsMoreThan65AtNormalDifficulty) {
  configure([&](CommsConfig& config) { config.station_gossip = true; });
  for (const double friendliness : {65.0, 65.5}) {
    SCOPED_TRACE(friendliness);
    meet(friendliness);
    record(home).gossip = "The commander sleeps in the bay.";
    firstPhrasing(3);
    openTalk();
    if (friendliness > 65) {
      ASSERT_EQ(replies(crew).size(), 1U);
      chooseAt(crew, 0);
      EXPECT_EQ(message(crew), "The commander sleeps in the bay.");
    } else {
      EXPECT_TRUE(replies(crew).empty());
    }
  }
}

TEST_F(DockedTalk, AnEmptyHistoryIsAnsweredAsNone) {
  configure([&](CommsConfig& config) {
    config.station_history = true;
    config.station_general_information = true;
  });
  meet(50);
  record(home).history = "";
  record(home).general = "We mine ice.";
  openTalk();
  ASSERT_EQ(replies(crew).size(), 2U);
  firstPhrasing(4);
  chooseAt(crew, 1);
  EXPECT_EQ(message(crew), "No history available");
  openTalk();
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "We mine ice.");
}

TEST_F(DockedTalk, AnEmptyDispatchOfficeSaysSo) {
  meet(50);
  openDispatch(2);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  EXPECT_EQ(message(crew), "No missions or tasks available here.");
}

class Missions : public DockedTalk {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.stations_support_transport_missions = true; });
    meet(90);
  }
  Entity far(std::string_view faction, double x) {
    const Entity s = station(faction, x, 30000);
    s.setCallSign(std::string(faction) + " " + std::to_string(static_cast<int>(x)));
    return s;
  }

  /// A roll, the scenario list that alone holds a new station of the faction, and the reward.
  struct RewardCase {
    double roll;
    std::vector<Entity> CommsConfig::*list;
    const char* faction;
    int reward;
  };
  /// Visits the dispatch office once per case, each time with the one station in its list; `check`
  /// gets the case and that station.
  template <class Check>
  void visitEach(std::span<const RewardCase> cases, Check&& check) {
    double x = 0;
    for (const RewardCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.roll << " " << c.faction);
      stationFields(home).transport_mission.reset();
      stationFields(home).cargo_mission.reset();
      const Entity target = far(c.faction, x += 5000);
      configure([&](CommsConfig& config) {
        for (auto list : {&CommsConfig::inner_stations, &CommsConfig::outer_stations,
                          &CommsConfig::friendly_spike_stations, &CommsConfig::station_list}) {
          (config.*list).clear();
        }
        (config.*c.list).push_back(target);
      });
      nextDraw(1, 100, c.roll);
      openDispatch();
      check(c, target);
    }
  }
};

TEST_F(Missions, PassengerRewardsFollowTheRollAndTheDestination) {
  const RewardCase cases[] = {
      {10, &CommsConfig::inner_stations, "Diver Uvud", 30}, {10, &CommsConfig::inner_stations, "Independent", 40},
      {30, &CommsConfig::outer_stations, "Diver Uvud", 40}, {30, &CommsConfig::outer_stations, "Independent", 50},
      {60, &CommsConfig::outer_stations, "Independent", 50}, {80, &CommsConfig::friendly_spike_stations, "Radadir", 60},
  };
  visitEach(cases, [&](const RewardCase& c, Entity destination) {
    const auto& offer = stationFields(home).transport_mission;
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->destination, destination);
    EXPECT_EQ(offer->reward, c.reward);
  });
}

TEST_F(Missions, CargoRewardsFollowTheRollAndComeFromResidents) {
  const RewardCase cases[] = {
      {10, &CommsConfig::inner_stations, "Independent", 50}, {10, &CommsConfig::outer_stations, "Independent", 40},
      {30, &CommsConfig::outer_stations, "Diver Uvud", 40},  {30, &CommsConfig::outer_stations, "Independent", 50},
      {60, &CommsConfig::station_list, "Independent", 40},
  };
  configure([&](CommsConfig& config) { config.characters = std::vector<Character>{}; });  // no passenger to draw first
  stationFields(home).residents = std::vector<Character>{{"Pat Doe", "he", "him", "his"}};
  visitEach(cases, [&](const RewardCase& c, Entity origin) {
    const auto& offer = stationFields(home).cargo_mission;
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->origin, origin);
    EXPECT_EQ(offer->destination, home);
    EXPECT_EQ(offer->reward, c.reward);
    EXPECT_EQ(offer->character.name, "Pat Doe");
    EXPECT_TRUE(stationFields(home).residents->empty());
    // The next case's resident.
    stationFields(home).residents->push_back({"Pat Doe", "he", "him", "his"});
  });
}

TEST_F(Missions, APassengerIsCarriedToTheDestinationAndStaysThere) {
  const Entity destination = far("Independent", 5000);
  configure([&](CommsConfig& config) { config.inner_stations = {destination}; });
  nextDraw(1, 100, 10);
  openDispatch();
  ASSERT_TRUE(stationFields(home).transport_mission);
  const std::string name = stationFields(home).transport_mission->character.name;
  chooseAt(crew, 0);   // the offer
  chooseAt(crew, 0);   // accept
  ASSERT_TRUE(fields(crew).transport_mission);
  EXPECT_FALSE(stationFields(home).transport_mission);
  ASSERT_TRUE(game.dockAt(crew, destination));
  ASSERT_TRUE(game.hail(crew, destination));
  chooseAt(crew, 1);
  const double before = crew.getReputationPoints().value_or(0);
  chooseAt(crew, 0);   // deliver
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), before + 40);
  EXPECT_FALSE(fields(crew).transport_mission);
  ASSERT_TRUE(stationFields(destination).residents);
  EXPECT_EQ(stationFields(destination).residents->back().name, name);
}

TEST_F(Missions, ADestroyedDestinationPaysHalfAtTheNextDispatchOffice) {
  const Entity destination = far("Independent", 5000);
  fields(crew).transport_mission = TransportMission{destination, "Brask", 40, {"Pat Doe", "he", "him", "his"}};
  destination.destroy();
  configure([&](CommsConfig& config) { config.characters = std::vector<Character>{}; });
  // Somewhere for the new resident's cargo to come from, whatever the roll.
  const Entity origin = far("Diver Uvud", 10000);
  configure([&](CommsConfig& config) {
    config.inner_stations = config.outer_stations = config.station_list = config.friendly_spike_stations = {origin};
  });
  const double before = crew.getReputationPoints().value_or(0);
  openDispatch(2);
  EXPECT_EQ(game.shipLog(crew).back(),
            "Pat Doe disembarks at Halden because Brask has been destroyed. You receive 20 reputation for your "
            "efforts.");
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), before + 20);
  EXPECT_FALSE(fields(crew).transport_mission);
  // No passenger offer at this visit; the passenger, now a resident, sends for cargo at once.
  EXPECT_FALSE(stationFields(home).transport_mission);
  ASSERT_TRUE(stationFields(home).cargo_mission);
  EXPECT_EQ(stationFields(home).cargo_mission->character.name, "Pat Doe");
  EXPECT_EQ(replies(crew).size(), 2U);
}

TEST_F(Missions, AfterFortyDrawsNoPassengerIsOffered) {
  comms().initializeCharacters();
  ASSERT_EQ(comms().config().characters->size(), 40U);
  for (int visit = 0; visit < 40; ++visit) openDispatch();  // no destination: each passenger is dropped
  EXPECT_TRUE(comms().config().characters->empty());
  configure([&](CommsConfig& config) { config.inner_stations = {far("Independent", 5000)}; });
  openDispatch();
  EXPECT_FALSE(stationFields(home).transport_mission);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(Missions, ThePoolAlternatesMenAndWomenUnderFortyNames) {
  comms().initializeCharacters();
  std::set<std::string> names;
  for (std::size_t i = 0; i < comms().config().characters->size(); ++i) {
    const Character& c = (*comms().config().characters)[i];
    names.insert(c.name);
    EXPECT_EQ(c.subject_pronoun, i % 2 == 0 ? "he" : "she");
    EXPECT_EQ(c.possessive_adjective, i % 2 == 0 ? "his" : "her");
  }
  EXPECT_EQ(names.size(), 40U);
}

}  // namespace
}  // namespace tarnholm
