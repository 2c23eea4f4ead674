#include <gtest/gtest.h>

#include <cmath>

#include "core/th.h"
#include "host/format.h"
#include "scenarios/scenario_33_early_game.h"

namespace tarnholm {
namespace {

using early::Task;

class ExerciseTasks : public ExerciseGame {
 protected:
  // Each step plays one task the way a crew would and leaves the ship in the next.
  void accept(Entity p, std::string_view ready) {
    ASSERT_TRUE(game->session.runWhile([&] { return !p.isCommsBeingHailed(); }, 10)) << "no hand-over for " << ready;
    say(p, home(p), {ready});
  }
  void runUntilTask(Entity p, Task task, double at_most = 10) {
    ASSERT_TRUE(game->session.runWhile([&] { return fields(p).task != task; }, at_most)) << "stuck in " << int(fields(p).task);
  }
  void playDock(Entity p) {
    accept(p, "We are ready for our first task");
    dockUnderProtocol(p);
    runUntilTask(p, Task::Scan);
  }
  void playScan(Entity p) {
    accept(p, "We are ready for our second task");
    // Science scans one target at a time.
    for (const early::ScanTarget& target : *fields(p).scan_targets) {
      game->session.scan(p, target.ship);
      game->session.run(4);
    }
    for (const early::ScanTarget& target : *fields(p).scan_targets) {
      say(p, home(p), {"Report ship type on scanned ships", format("Report on %s", target.name), target.typeName});
      say(p, home(p),
          {"Report shield frequency on deep scanned ships", format("Report on %s", target.name),
           format("%d THz", 400 + 20 * target.shield_frequency)});
    }
    runUntilTask(p, Task::DestroyFreighter);
  }
  /// Weapons power the missiles up, which breaks the docking protocol and frees the ship, and fire
  /// every HVLI from close by; then the last ones take their flight time to strike.
  void volley(Entity p, Entity freighter) {
    p.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 1);
    game->session.step();
    double last_shot = game->session.time();
    game->session.runWhile(
        [&] {
          const Vec2 at = freighter.getPosition().value_or(Vec2{});
          p.setPosition(at.x + 1500, at.y);
          if (p.getWeaponStorage(th::MISSILE_HVLI) > 0) last_shot = game->session.time();
          for (int tube = 0; tube < p.getWeaponTubeCount(); ++tube) p.commandLoadTube(tube, th::MISSILE_HVLI);
          game->session.fire(p, freighter);
          return freighter.isValid() && game->session.time() < last_shot + 4;
        },
        30);
  }
  /// Back at the home station under the protocol, Relay buys HVLI.
  void restockHvli(Entity p) {
    dockUnderProtocol(p);
    talk(p, home(p), {"Restock Ordnance"});
    for (const std::string& caption : game->session.replies(p)) {
      if (caption.find("HVLI") != std::string::npos) {
        EXPECT_TRUE(game->session.reply(p, caption));
      }
    }
    EXPECT_EQ(game->page(p), "You are fully loaded and ready to explode things.");
    game->session.closeComms(p);
  }
  void playDestroyFreighter(Entity p) {
    accept(p, "We are ready for our third task");
    const Entity freighter = exercise().destroy_freighters.back().ship;
    volley(p, freighter);
    // Twenty HVLI do not get through the shields and hull of a large freighter.
    ASSERT_TRUE(freighter.isValid());
    restockHvli(p);
    volley(p, freighter);
    ASSERT_FALSE(freighter.isValid());
    runUntilTask(p, Task::AssistFreighter);
  }
  void playAssistFreighter(Entity p) {
    accept(p, "We are ready for our fourth task");
    const Entity freighter = fields(p).assist_freighter;
    say(p, freighter, {"What kind of assistance do you need?"});
    game->session.scan(p, freighter);
    game->session.run(4);
    say(p, home(p),
        {format("Provide %s engine damage details", freighter.getCallSign()),
         format("%d%%", fields(p).assist_freighter_integer_health_max)});
    dockUnderProtocol(p);
    say(p, home(p), {format("Get parts to repair %s", freighter.getCallSign())});
    game->session.undock(p);
    const Vec2 at = freighter.getPosition().value_or(Vec2{});
    p.setPosition(at.x + 1000, at.y);
    say(p, freighter, {"Deliver repair parts"});
    for (const early::Marauder& marauder : fields(p).assist_freighter_marauders) marauder.ship.takeDamage(9999);
    runUntilTask(p, Task::Research);
  }
  /// Keeps the ship beside the body, on its side away from the terrain centre, until it is researched.
  void research(Entity p, Entity body) {
    const auto researched = [&] {
      for (const early::ResearchRecord& record : *fields(p).orbital_body_research) {
        if (record.body == body) return record.researched;
      }
      return false;
    };
    ASSERT_TRUE(game->session.runWhile(
        [&] {
          const Vec2 at = body.getPosition().value_or(Vec2{});
          const Vec2 out{at.x - TraineeExercise::terrain_center_x, at.y - TraineeExercise::terrain_center_y};
          const double length = std::hypot(out.x, out.y);
          const double gap = (length > 0 ? body.getPlanetRadius() : 5000) + 1000;
          p.setPosition(at.x + (length > 0 ? out.x / length : 1) * gap, at.y + (length > 0 ? out.y / length : 0) * gap);
          return !researched();
        },
        15))
        << body.getCallSign();
  }
  void playResearch(Entity p) {
    accept(p, "We are ready for our fifth task");
    research(p, exercise().center_blackhole);
    for (const int planet : {2, 3, 6, 7, 8, 11}) research(p, exercise().planetList[static_cast<std::size_t>(planet)]);
    runUntilTask(p, Task::CompletedResearch, 1);
    // The station reports the completion.
    ASSERT_TRUE(game->session.runWhile([&] { return !p.isCommsBeingHailed(); }, 5));
    game->session.closeComms(p);
    runUntilTask(p, Task::ResearchCleanup);
    for (const Entity hunter : *fields(p).research_fleet) hunter.takeDamage(9999);
    ASSERT_TRUE(game->session.runWhile([&] { return !p.isCommsBeingHailed(); }, 10));
    game->session.closeComms(p);
    runUntilTask(p, Task::Bonus);
  }
  void playBonus(Entity p) {
    fields(p).nemesis_station.takeDamage(1e6);
    ASSERT_TRUE(game->session.runUntilVictory(5));
  }
};

TEST_F(ExerciseTasks, BreakingTheProtocolWhileDockedReleasesTheShip) {
  startRunning();
  const Entity p = ship(1);
  playDock(p);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(p.isDocked(home(p)));
  p.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 1);
  game->session.step();
  EXPECT_FALSE(p.getCanDock());
  EXPECT_FALSE(p.getDockedWith());
  // The protocol restored, the ship may dock again but stays out until the helm docks.
  p.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 0);
  ASSERT_TRUE(game->session.runWhile([&] { return !p.getCanDock(); }, 5));
  EXPECT_FALSE(p.getDockedWith());
  EXPECT_TRUE(game->session.dockAt(p, home(p)));
}

TEST_F(ExerciseTasks, OneTraineeThroughAllSixTasksWinsTheExercise) {
  // A home station that sells HVLI, and the standing to buy them.
  startRunning({}, 1);
  const Entity p = ship(1);
  p.addReputationPoints(100);
  playDock(p);
  ASSERT_FALSE(HasFatalFailure());
  playScan(p);
  ASSERT_FALSE(HasFatalFailure());
  playDestroyFreighter(p);
  ASSERT_FALSE(HasFatalFailure());
  playAssistFreighter(p);
  ASSERT_FALSE(HasFatalFailure());
  playResearch(p);
  ASSERT_FALSE(HasFatalFailure());
  playBonus(p);
  EXPECT_EQ(game->session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm
