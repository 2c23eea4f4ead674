// The statistics record in script storage: teams, ships, drones, Bugger ships and the times.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// The record as an outside caller gets it, through the published function.
nlohmann::json stats(CaptureFlagGame& game) {
  const std::optional<StorageRecord> record = game->getScriptStorage().call("gatherStats");
  return record ? nlohmann::json::parse(record->toJson()) : nlohmann::json();
}

TEST(CaptureFlagStatistics, BeforeTheStartEverythingIsEmpty) {
  CaptureFlagGame game;
  EXPECT_FALSE(game->getScriptStorage().call("stats").has_value());
  const nlohmann::json s = stats(game);
  EXPECT_EQ(s["scenario"], nlohmann::json::parse(R"({"name":"Capture the Flag","version":"2.0.2"})"));
  for (const char* team : {"human", "radadir"}) {
    EXPECT_EQ(s[team], nlohmann::json::parse(R"({"ship":{},"active_ship_count":0,"destroyed_ship_count":0,
                                                  "active_drone_count":0,"destroyed_drone_count":0})"))
        << team;
  }
  EXPECT_EQ(s["bugger"], nlohmann::json::parse(R"({"ship":{},"active_ship_count":0,"destroyed_ship_count":0})"));
  EXPECT_EQ(s["times"], nlohmann::json::parse(R"({"stage":"paused",
      "game":{"max":2700,"total_seconds_left":2700,"minutes_left":45,"seconds_left":0},
      "hide_flag":{"max":300,"total_seconds_left":300,"minutes_left":5,"seconds_left":0}})"));
  EXPECT_EQ(nlohmann::json::parse(game->getScriptStorage().call("stats")->toJson()), s);
}

TEST(CaptureFlagStatistics, NegativeTimesCountDownFromTheMinuteBelow) {
  const struct {
    double clock;
    std::string part;
    double minutes;
    double seconds;
  } cases[] = {{2369.5, "hide_flag", -1, 29}, {-0.05, "game", -1, 59}, {2400, "hide_flag", 0, 0}, {59.99, "game", 0, 59}};
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game->gameTimeLimit = c.clock;
    const nlohmann::json t = stats(game)["times"][c.part];
    EXPECT_EQ(t["minutes_left"], c.minutes) << c.clock;
    EXPECT_EQ(t["seconds_left"], c.seconds) << c.clock;
  }
}

TEST(CaptureFlagStatistics, ShipsAndTheirSquads) {
  CaptureFlagGame game;
  game.signUpPairs(2);
  game.startHunt();
  const Entity ship = game.ship(1);
  const std::string cs = ship.getCallSign();
  game.session.pressButton(ship, cs + "deploy5weapons");
  game.session.pressButton(ship, cs + "deploy10weapons");
  game.record(ship).droneSquads->at(cs + "-Sq2")[3].destroy();
  game.record(ship).tagged_count = 2;
  game.record(ship).flag = true;
  const Entity lost = game.ship(4);
  const std::string lost_name = lost.getCallSign();
  lost.destroy();

  const nlohmann::json s = stats(game);
  const nlohmann::json entry = s["human"]["ship"][cs];
  EXPECT_EQ(entry["template_type"], "Atlantis");
  EXPECT_EQ(entry["is_alive"], true);
  EXPECT_EQ(entry["has_flag"], true);
  EXPECT_EQ(entry["tagged_count"], 2);
  EXPECT_EQ(entry["pick_up_count"], 0);
  EXPECT_EQ(entry["drone_info"]["squad_count"], 2);
  EXPECT_EQ(entry["drone_info"]["squad_list"][cs + "-Sq2"],
            nlohmann::json::parse(R"({"active_count":9,"destroyed_count":1,"max":10})"));
  EXPECT_EQ(entry["drone_info"]["active_drone_count"], 14);
  EXPECT_EQ(entry["drone_info"]["destroyed_drone_count"], 1);
  EXPECT_EQ(s["human"]["active_ship_count"], 2);
  EXPECT_EQ(s["human"]["active_drone_count"], 14);
  EXPECT_EQ(s["human"]["destroyed_drone_count"], 1);

  const nlohmann::json wreck = s["radadir"]["ship"][lost_name];
  EXPECT_EQ(wreck["is_alive"], false);
  EXPECT_EQ(wreck["has_flag"], false);
  EXPECT_EQ(wreck["template_type"], "Atlantis");
  EXPECT_EQ(wreck["drone_info"]["squad_count"], 0);
  EXPECT_EQ(wreck["drone_info"]["squad_list"], nlohmann::json::object());
  EXPECT_EQ(s["radadir"]["active_ship_count"], 1);
  EXPECT_EQ(s["radadir"]["destroyed_ship_count"], 1);
  EXPECT_EQ(s["times"]["stage"], "hunt");
}

TEST(CaptureFlagStatistics, AShipUnderTwoNamesIsCountedUnderEach) {
  CaptureFlagGame game;
  game->wingSquadronNames = true;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  const std::string drawn = game->human_player_names.begin()->first == "Alpha"
                                ? std::next(game->human_player_names.begin())->first
                                : game->human_player_names.begin()->first;
  ship.destroy();
  const nlohmann::json s = stats(game);
  EXPECT_EQ(s["human"]["destroyed_ship_count"], 2);
  EXPECT_EQ(s["human"]["ship"]["Alpha"]["is_alive"], false);
  EXPECT_EQ(s["human"]["ship"][drawn]["is_alive"], false);
}

TEST(CaptureFlagStatistics, BuggerShipsStandApart) {
  CaptureFlagGame game;
  game.signUp();
  game.startHunt();
  game.session.pressGM("Intelligent Bugger");
  game.session.pressGM("Intelligent Bugger");
  const Entity first = game.ship(3);
  const std::string first_name = first.getCallSign();
  const std::string second_name = game.ship(4).getCallSign();
  first.destroy();
  const nlohmann::json s = stats(game);
  EXPECT_EQ(s["bugger"]["ship"][first_name], nlohmann::json::parse(R"({"template_type":"ZX-Lindworm","is_alive":false})"));
  EXPECT_EQ(s["bugger"]["ship"][second_name], nlohmann::json::parse(R"({"template_type":"ZX-Lindworm","is_alive":true})"));
  EXPECT_EQ(s["bugger"]["active_ship_count"], 1);
  EXPECT_EQ(s["bugger"]["destroyed_ship_count"], 1);
  EXPECT_EQ(s["human"]["active_ship_count"], 1);
  EXPECT_EQ(s["radadir"]["active_drone_count"], 0);
}

TEST(CaptureFlagStatistics, CallSignsAreEscaped) {
  CaptureFlagGame game;
  game.signUp();
  game.ship(1).setCallSign("Quote \" and \\ back");
  game.session.stepPaused();
  EXPECT_EQ(stats(game)["human"]["ship"]["Quote \" and \\ back"]["is_alive"], true);
}

TEST(CaptureFlagStatistics, TheRunnerPrintsTheRecordItIsAskedFor) {
  const std::string out = runnerOutput({"run", CaptureFlag::kModule, "--set", "Terrain=Empty", "--ship", "Atlantis",
                                        "--time", "1", "--storage", ":memory:", "--call", "gatherStats"});
  const std::size_t at = out.find("call gatherStats: ");
  ASSERT_NE(at, std::string::npos) << out;
  const nlohmann::json s = nlohmann::json::parse(out.substr(at + 18, out.find('\n', at) - at - 18));
  EXPECT_EQ(s["times"]["stage"], "hide");
  EXPECT_EQ(s["human"]["active_ship_count"], 1);
}

}  // namespace
}  // namespace tarnholm
