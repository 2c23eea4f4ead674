#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "scenarios/scenario_33_early_game.h"

namespace tarnholm {
namespace {

class ExerciseShips : public ExerciseGame {
 protected:
  nlohmann::json stats() const {
    const auto record = exercise().getScriptStorage().call("gatherStats");
    return record ? nlohmann::json::parse(record->toJson()) : nlohmann::json();
  }
  /// Helm keeps `from` close east of `target`, facing it, and the beams on it until it is gone.
  void shootDown(Entity from, Entity target) {
    ASSERT_TRUE(game->session.runWhile(
        [&] {
          const Vec2 at = target.getPosition().value_or(Vec2{});
          from.setPosition(at.x + 600, at.y);
          from.setRotation(180);
          from.commandTargetRotation(180);
          game->session.fire(from, target);
          return target.isValid();
        },
        300));
  }
};

TEST_F(ExerciseShips, TheShipsSettingMakesFixedTraineesAndLaterShipsTrainers) {
  start({{"Ships", "3"}});
  const struct {
    std::string_view name;
    std::string_view code;
  } trainees[] = {{"Damocles", "WHEATHARBOR271"}, {"Endeavor", "COURSER164"}, {"Hyperion", "THAMES207"},
                  {"Liberty", "HALCYON382"}};
  // A crew joins during the pause with a ship of its own choice.
  const Entity joined = game->session.spawnPlayerShip("Phobos M3P");
  ASSERT_TRUE(joined.isValid());
  game->session.stepPaused();
  for (int slot = 1; slot <= 4; ++slot) {
    const Entity p = ship(slot);
    SCOPED_TRACE(slot);
    EXPECT_EQ(p.getCallSign(), trainees[slot - 1].name);
    EXPECT_EQ(fields(p).control_code, std::string(trainees[slot - 1].code));
    EXPECT_EQ(p.getTypeName(), "Atlantis");
    EXPECT_EQ(p.getFaction(), "Diver Uvud");
    EXPECT_EQ(p.getWeaponStorageMax(th::MISSILE_HOMING), 0);
  }
  EXPECT_EQ(ship(4), joined);

  game->session.step();
  EXPECT_EQ(exercise().trainee_player_count, 4);
  const Entity trainer = game->session.spawnPlayerShip("Phobos M3P");
  const double hull = trainer.getHullMax();
  game->session.step();
  EXPECT_EQ(ship(5), trainer);
  EXPECT_EQ(trainer.getFaction(), "Radadir");
  EXPECT_EQ(trainer.getTypeName(), "Phobos M3P");
  // A trainer without a drive gets a warp drive and a stronger hull.
  EXPECT_TRUE(trainer.hasWarpDrive());
  EXPECT_EQ(trainer.getHullMax(), 2 * hull);
  EXPECT_EQ(GameSession::shipLog(trainer).back(),
            "Destroy Diver Uvud ships and bases. You might get help from Independent bases. Destroying Dizede is "
            "secondary but glorifies the Radadir empire in the eyes of those around you. Avoid planetary bodies.");
  game->session.step();
  const Vec2 at = trainer.getPosition().value_or(Vec2{});
  EXPECT_NEAR(std::hypot(at.x - TraineeExercise::terrain_center_x, at.y - TraineeExercise::terrain_center_y), 100000,
              1);
  // The first trainer brings the Radadir their start gift.
  EXPECT_EQ(trainer.getReputationPoints(), 50);
}

TEST_F(ExerciseShips, TheEndButtonsNameTheWinner) {
  const struct {
    std::string_view caption;
    std::string_view winner;
    std::string_view stage;
  } cases[] = {{"Trainees win", "Diver Uvud", "victory-human"},
               {"Trainers win", "Radadir", "victory-radadir"},
               {"Scenario wins", "Dizede", "victory-dizede"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    startRunning();
    ASSERT_TRUE(game->session.pressGM("+End Scenario"));
    EXPECT_EQ(game->session.gmButtons(), (std::vector<std::string>{"-Main", "Trainees win", "Trainers win", "Scenario wins"}));
    ASSERT_TRUE(game->session.pressGM(c.caption));
    EXPECT_EQ(game->session.winner(), std::string(c.winner));
    EXPECT_EQ(stats()["times"]["stage"], c.stage);
  }
}

TEST_F(ExerciseShips, ADestroyedTraineeComesBackAtItsStartAsItWas) {
  startRunning({{"Ships", "2"}});
  const Entity lost = ship(1);
  const Entity home_station = home(lost);
  const double start_x = *fields(lost).start_x;
  const double start_y = *fields(lost).start_y;
  // It had earned its missiles back before it died.
  lost.setWeaponStorageMax(th::MISSILE_HOMING, 6);
  game->session.destroy(lost);
  EXPECT_TRUE(game->session.logged("!WHACK!  Damocles has been destroyed! Will respawn automatically"));
  EXPECT_EQ(game->session.messages().back(), "Damocles has been destroyed! Respawning");
  EXPECT_EQ(GameSession::shipLog(ship(2)).back(), "Damocles has been destroyed! All crew lost. Rest in peace");

  game->session.step();
  const Entity back = ship(1);
  ASSERT_TRUE(back.isValid());
  EXPECT_NE(back, lost);
  EXPECT_EQ(back.getCallSign(), "Damocles");
  EXPECT_EQ(fields(back).control_code, std::string("WHEATHARBOR271"));
  EXPECT_EQ(back.getTypeName(), "Atlantis");
  EXPECT_EQ(back.getWeaponStorageMax(th::MISSILE_HOMING), 0);
  EXPECT_EQ(back.getBeamWeaponCycleTime(0), 60);
  EXPECT_EQ(home(back), home_station);
  EXPECT_EQ(back.getPosition(), (Vec2{start_x, start_y}));
  // Placed on the next tick, and its task chain begins again.
  game->session.step();
  EXPECT_EQ(fields(back).start_x, start_x);
  game->session.step();
  EXPECT_EQ(fields(back).task, early::Task::Dock);
}

TEST_F(ExerciseShips, TwoShipsLostInOneTickComeBackOneTickApart) {
  startRunning({{"Ships", "2"}});
  game->session.destroy(ship(1));
  game->session.destroy(ship(2));
  game->session.step();
  EXPECT_EQ(exercise().getActivePlayerShips().size(), 1U);
  game->session.step();
  EXPECT_EQ(ship(1).getCallSign(), "Damocles");
  EXPECT_EQ(ship(2).getCallSign(), "Endeavor");
}

TEST_F(ExerciseShips, StatisticsCountDeathsAndKillsOfAScriptedRun) {
  startRunning({{"Ships", "2"}});
  nlohmann::json before = stats();
  EXPECT_EQ(before["times"]["stage"], "running");
  EXPECT_EQ(before["human"]["ship"]["Damocles"], nlohmann::json::parse(R"({"deaths":0,"score":0,"station":true})"));

  const Entity trainer = game->session.spawnPlayerShip("Atlantis");
  game->session.run(0.2);
  ASSERT_EQ(trainer.getFaction(), "Radadir");
  const std::string trainer_name = trainer.getCallSign();
  // The trainer shoots Damocles down; Endeavor dies twice by accident.
  shootDown(trainer, ship(1));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(game->session.messages().back(), "Damocles has been destroyed by Radadir! Respawning");
  game->session.destroy(ship(2));
  game->session.run(0.2);
  game->session.destroy(ship(2));
  game->session.run(0.2);
  game->session.destroy(trainer);
  game->session.run(0.2);

  const early::DeathsAndKills& damocles = *exercise().player_restart.at(1).counters;
  EXPECT_EQ(damocles.deaths, 1);
  EXPECT_EQ(damocles.radadir_deaths, 1);
  const early::DeathsAndKills& hunter = *exercise().player_restart.at(3).counters;
  EXPECT_EQ(hunter.kills, 1);
  EXPECT_EQ(hunter.human_kills, 1);
  EXPECT_EQ(hunter.deaths, 1);
  EXPECT_EQ(hunter.human_deaths, 0);

  const nlohmann::json after = stats();
  EXPECT_EQ(after["human"], nlohmann::json::parse(R"({"ship":{"Damocles":{"deaths":1,"score":-50,"station":true},
      "Endeavor":{"deaths":2,"score":-100,"station":true}},"total_ship_deaths":3,
      "total_transport_ships_destroyed":0,"score":-150})"));
  const double strength = early::findPlayerShipStats("Atlantis")->strength;
  nlohmann::json radadir = nlohmann::json::parse(R"({"total_ship_deaths":1})");
  radadir["ship"][trainer_name] = {{"deaths", 1}, {"score", -strength}, {"station", true}, {"ship_value", strength}};
  radadir["score"] = -strength;
  EXPECT_EQ(after["radadir"], radadir);
  EXPECT_EQ(after["scenario"], nlohmann::json::parse(R"({"name":"Dadad Adovorudad Azezeriz","version":"1.0.2"})"));
}

TEST(ExerciseStatistics, TheRunnerPrintsThemWhenAsked) {
  const std::string printed = runnerOutput(
      {"run", "scenario_33_early", "--set", "Ships=2", "--time", "1", "--storage", ":memory:", "--call", "gatherStats"});
  const std::string call = "call gatherStats: ";
  const auto at = printed.rfind(call);
  ASSERT_NE(at, std::string::npos) << printed;
  const nlohmann::json shown = nlohmann::json::parse(printed.substr(at + call.size()));
  EXPECT_EQ(shown["human"]["ship"]["Endeavor"], nlohmann::json::parse(R"({"deaths":0,"score":0,"station":true})"));
  EXPECT_EQ(shown["times"]["stage"], "running");
}

TEST(ExerciseReplay, SameSeedSameTranscript) {
  const auto play = [] {
    ScenarioGame<TraineeExercise> game({{"Ships", "2"}}, 5);
    game.session.run(20);
    game.ship(2).destroy();
    game.session.run(20);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_NE(first.find("Endeavor has been destroyed! Respawning"), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace tarnholm
