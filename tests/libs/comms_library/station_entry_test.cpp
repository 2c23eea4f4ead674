#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "host/components/all.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/header_parser.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

template <class V>
using Map = CommsData::Map<V>;

const std::set<std::string> kEmergencyTexts{
    "No communication officers available due to station emergency.",
    "Relay officers unavailable due to station emergency.",
    "Relay officers reassigned for station emergency.",
    "Relay officers responding to emergency.",
    "We are under attack! No time for chatting!",
};

TEST_F(CommsLibraryTest, TheFirstHailGivesAStationWithoutRecordTheFixedDefaults) {
  configure([&](CommsConfig& config) {
    config.fixed_ordnance_cost = true;
    config.fixed_service_cost = true;
  });
  const Entity home = station();
  ASSERT_FALSE(home.get<CommsData>());
  ASSERT_TRUE(game.hail(ship(), home));

  const CommsData& data = record(home);
  ASSERT_TRUE(data.friendlyness);
  EXPECT_GE(*data.friendlyness, 0);
  EXPECT_LE(*data.friendlyness, 100);
  EXPECT_EQ(data.weapon_cost, (Map<double>{{"Homing", 2}, {"HVLI", 2}, {"Mine", 2}, {"Nuke", 15}, {"EMP", 10}}));
  EXPECT_EQ(data.weapons, (Map<std::string>{{"Homing", "neutral"},
                                            {"HVLI", "neutral"},
                                            {"Mine", "neutral"},
                                            {"Nuke", "friend"},
                                            {"EMP", "friend"}}));
  EXPECT_EQ(data.weapon_available.size(), 5U);
  EXPECT_EQ(data.service_cost, (Map<double>{{"supplydrop", 100},
                                            {"jumpsupplydrop", 125},
                                            {"flingsupplydrop", 155},
                                            {"reinforcements", 150},
                                            {"phobos_reinforcements", 225},
                                            {"stalker_reinforcements", 300},
                                            {"amk3_reinforcements", 100},
                                            {"hornet_reinforcements", 100},
                                            {"amk8_reinforcements", 200},
                                            {"activatedefensefleet", 20}}));
  EXPECT_EQ(data.services, (Map<std::string>{{"supplydrop", "friend"},
                                             {"jumpsupplydrop", "friend"},
                                             {"flingsupplydrop", "friend"},
                                             {"reinforcements", "friend"},
                                             {"activatedefensefleet", "neutral"}}));
  EXPECT_EQ(data.reputation_cost_multipliers, (Map<double>{{"friend", 1.0}, {"neutral", 3.0}}));
  EXPECT_EQ(data.max_weapon_refill_amount, (Map<double>{{"friend", 1.0}, {"neutral", 0.5}}));
}

TEST_F(CommsLibraryTest, ARecordKeepsItsTermsAndGainsOnlyWhatItLacks) {
  const Entity home = station();
  CommsData& preset = record(home);
  preset.services = {{"supplydrop", "friend"}, {"jumpsupplydrop", "neutral"}, {"reinforcements", "neutral"}};
  preset.service_cost = {{"supplydrop", 90}, {"jumpsupplydrop", 111}, {"reinforcements", 170}};
  preset.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 2.0}};
  const Entity crew = ship();
  ASSERT_TRUE(game.hail(crew, home));

  const CommsData after_first = record(home);
  EXPECT_EQ(after_first.services, (Map<std::string>{{"supplydrop", "friend"},
                                                    {"jumpsupplydrop", "neutral"},
                                                    {"reinforcements", "neutral"},
                                                    {"flingsupplydrop", "friend"},
                                                    {"activatedefensefleet", "neutral"}}));
  EXPECT_EQ(after_first.service_cost.at("supplydrop"), 90);
  EXPECT_EQ(after_first.service_cost.at("reinforcements"), 170);
  EXPECT_EQ(after_first.service_cost.size(), 10U);
  EXPECT_EQ(after_first.reputation_cost_multipliers, (Map<double>{{"friend", 1.0}, {"neutral", 2.0}}));

  // The second hail rolls again, and keeps every term of the first.
  game.host().comms().close(crew);
  ASSERT_TRUE(game.hail(crew, home));
  EXPECT_EQ(record(home), after_first);
}

TEST_F(CommsLibraryTest, AvailabilityIsRolledAgainstTheDifficulty) {
  // Per type in the order of the draws: the highest roll from 1 to 10 that makes it available
  // while the difficulty is unset, and from 1 to 13 once it is set, before the difficulty.
  struct Threshold {
    std::string_view type;
    double unset;
    double set;
  };
  constexpr Threshold kThresholds[] = {{"Homing", 7, 9}, {"HVLI", 8, 10}, {"Mine", 6, 8}, {"Nuke", 4, 6}, {"EMP", 5, 7}};
  struct Case {
    std::optional<double> difficulty;
    double above_threshold;  // added to each type's threshold
    bool available;
  };
  const Case cases[] = {{std::nullopt, 0, true}, {std::nullopt, 0.5, false}, {2, 0, true},
                        {2, 0.5, false},         {0.5, 0, true},            {0.5, 0.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty.value_or(-1) << " +" << c.above_threshold);
    scenario->mission.difficulty = c.difficulty;
    const Entity home = station();
    for (const Threshold& t : kThresholds) {
      if (c.difficulty) {
        nextDraw(1, 13, t.set - *c.difficulty + c.above_threshold);
      } else {
        nextDraw(1, 10, t.unset + c.above_threshold);
      }
    }
    ASSERT_TRUE(game.hail(ship(), home));
    EXPECT_EQ(game.host().rng().pendingTestDraws(), 0U);
    for (const Threshold& t : kThresholds) {
      EXPECT_EQ(record(home).weapon_available.at(std::string(t.type)), c.available) << t.type;
    }
  }
}

TEST_F(CommsLibraryTest, FixedAvailabilityStocksEveryTypeWhateverTheDifficulty) {
  // Rolled, all five together come up at about one station in twenty.
  for (const std::optional<double> difficulty : {std::optional<double>(), std::optional<double>(2)}) {
    SCOPED_TRACE(difficulty.value_or(-1));
    scenario->mission.difficulty = difficulty;
    configure([&](CommsConfig& config) { config.fixed_weapon_availability = true; });
    const Entity crew = ship();
    for (int i = 0; i < 20; ++i) {
      const Entity home = station();
      ASSERT_TRUE(game.hail(crew, home));
      EXPECT_EQ(record(home).weapon_available,
                (Map<bool>{{"Homing", true}, {"HVLI", true}, {"Mine", true}, {"Nuke", true}, {"EMP", true}}));
    }
  }
}

TEST_F(CommsLibraryTest, AnEnemyIsRefusedAfterSetPlayersRan) {
  int set_players = 0;
  int filed = 0;
  configure([&](CommsConfig& config) {
    config.set_players = true;
    config.setPlayers = [&] { ++set_players; };
    config.add_station_to_database = true;
    config.addStationToDatabase = [&](Entity) { ++filed; };
  });

  const Entity crew = ship();
  EXPECT_FALSE(game.hail(crew, station("Radadir")));
  EXPECT_EQ(game.commsPage(crew), nullptr);
  EXPECT_EQ(set_players, 1);
  EXPECT_EQ(filed, 0);
  EXPECT_FALSE(comms().config().player_faction);

  ASSERT_TRUE(game.hail(crew, station()));
  EXPECT_EQ(set_players, 2);
  EXPECT_EQ(filed, 1);
  EXPECT_EQ(comms().config().player_faction, "Diver Uvud");
}

TEST_F(CommsLibraryTest, EnemiesNearGetAnEmergencyTextWithoutReplies) {
  struct Case {
    double enemy_at;
    bool short_range;
    bool emergency;
  };
  // A station without radar has a short range of 5000.
  const Case cases[] = {{4000, false, true}, {6000, false, false}, {4000, true, true}, {6000, true, false}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy_at);
    x += 100000;
    configure([&](CommsConfig& config) { config.handle_enemies_in_short_range = c.short_range; });
    const Entity home = station("Diver Uvud", x, 0);
    scenario->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(x + c.enemy_at, 0);
    const Entity crew = ship("Atlantis", x, 3000);
    ASSERT_TRUE(game.hail(crew, home));
    EXPECT_EQ(kEmergencyTexts.contains(message(crew)), c.emergency) << message(crew);
    EXPECT_EQ(replies(crew).empty(), c.emergency);
  }
}

TEST_F(CommsLibraryTest, TheEnemyHookDecidesWhetherItsPageStands) {
  const Entity home = station();
  scenario->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(1000, 0);
  const Entity crew = ship();

  configure([&](CommsConfig& config) { config.handleEnemiesInRange = [] { return false; }; });
  ASSERT_TRUE(game.hail(crew, home));
  EXPECT_NE(message(crew).find("Communications Portal"), std::string::npos);
  EXPECT_FALSE(replies(crew).empty());

  configure([this](CommsConfig& config) {
    config.handleEnemiesInRange = [this] {
      scenario->setCommsMessage("Battle stations!");
      return true;
    };
  });
  ASSERT_TRUE(game.hail(crew, home));
  EXPECT_EQ(message(crew), "Battle stations!");
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(CommsLibraryTest, PlacedStationsAnswerWithTheLibrary) {
  StationPlacement placement{*scenario, scenario->mission};
  const std::optional<Entity> placed = placement.placeStation(0, 0, "Tiberius", "Diver Uvud");
  ASSERT_TRUE(placed);
  const Entity crew = ship();
  ASSERT_TRUE(game.hail(crew, *placed));
  EXPECT_TRUE(message(crew).starts_with("Tiberius Communications Portal\n")) << message(crew);
  EXPECT_TRUE(record(*placed).service_cost.contains("activatedefensefleet"));
}

TEST_F(CommsLibraryTest, CallSignsAreShownAsWrittenNeverAsFormats) {
  const Entity home = station().setCallSign("Ring %s %d %%");
  const Entity crew = ship();
  crew.setCallSign("Hawk %i");
  ASSERT_TRUE(game.hail(crew, home));
  EXPECT_TRUE(message(crew).starts_with("Ring %s %d %% Communications Portal\n"));
  EXPECT_TRUE(game.log().empty());
}

TEST_F(CommsLibraryTest, AReplyAfterTheStationOrTheShipIsGoneClosesTheDialogue) {
  for (const bool station_gone : {true, false}) {
    SCOPED_TRACE(station_gone ? "station gone" : "ship gone");
    const Entity home = station();
    const Entity crew = ship();
    ASSERT_TRUE(game.hail(crew, home));
    ASSERT_FALSE(replies(crew).empty());
    const std::string first = replies(crew).front();
    (station_gone ? home : crew).destroy();
    game.reply(crew, first);
    EXPECT_EQ(game.commsPage(crew), nullptr);
    EXPECT_FALSE(game.hail(crew, home));
    EXPECT_TRUE(game.log().empty());
  }
}

TEST_F(CommsLibraryTest, KindsAreToldByComponentsOnceHailsHaveRun) {
  const Entity rock = scenario->Asteroid();
  const Entity decor = scenario->VisualAsteroid();
  const Entity home = station();
  const Entity gone = scenario->CpuShip().setTemplate("Adder MK5");
  gone.destroy();
  // Before any hail the kinds are those the creation functions made.
  const Entity crew = ship();
  EXPECT_FALSE(comms().config().ECS);
  for (const bool after_hail : {false, true}) {
    SCOPED_TRACE(after_hail);
    if (after_hail) {
      ASSERT_TRUE(game.hail(crew, home));
    }
    EXPECT_TRUE(comms().isObjectType(rock, "Asteroid"));
    EXPECT_FALSE(comms().isObjectType(decor, "Asteroid"));
    EXPECT_TRUE(comms().isObjectType(home, "SpaceStation"));
    EXPECT_TRUE(comms().isObjectType(crew, "PlayerSpaceship"));
    EXPECT_FALSE(comms().isObjectType(gone, "CpuShip"));
    EXPECT_FALSE(comms().isObjectType(home, "Planet station"));
  }
  EXPECT_EQ(comms().config().ECS, true);
}

TEST(CommsLibraryModule, ItsHeaderNamesALibraryThatIsNoScenario) {
  const ScenarioInfo info = parseScenarioHeader(CommsLibrary::kHeader);
  EXPECT_EQ(info.name, "Comms Utility");
  EXPECT_EQ(info.description, std::vector<std::string>{"Make external flexible utility for handling communications"});
  EXPECT_TRUE(info.types.empty());
  EXPECT_TRUE(info.settings.empty());
}

}  // namespace
}  // namespace tarnholm
