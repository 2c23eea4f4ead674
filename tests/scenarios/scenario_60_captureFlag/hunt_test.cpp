// The hunt: pick-up, capture, tagging, the notices by Tracking, and a side without ships.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

constexpr double kHuntTick = 0.05;

// Two pairs in the hunt with every ship far from the others: Diver Uvud in slots 1 and 3,
// Radadir in 2 and 4; the Diver Uvud flag stands at (-20000, 0), the Radadir one at (20000, 0).
struct Hunt : CaptureFlagGame {
  explicit Hunt(ScenarioSettings settings = {}) : CaptureFlagGame(std::move(settings)) {
    signUpPairs(2);
    startHunt();
    place(1, -60000, 40000);
    place(3, -60000, -40000);
    place(2, 60000, 40000);
    place(4, 60000, -40000);
    humanFlag().setPosition(-20000, 0);
    radadirFlag().setPosition(20000, 0);
  }
  void place(int slot, double x, double y) { ship(slot).setPosition(x, y); }
  Entity humanFlag() const { return *scenario().pFlag[0]; }
  Entity radadirFlag() const { return *scenario().pFlag[1]; }
  void huntTick() { tick(kHuntTick); }
  /// Slot 2 takes the scanned Diver Uvud flag and stands at (-30000, 0), where nobody tags it.
  void radadirTakesTheFlag() {
    humanFlag().setScannedByFaction("Radadir", true);
    place(2, -20000, 400);
    huntTick();
    place(2, -30000, 0);
  }
};

TEST(CaptureFlagHunt, APickUpNeedsAScanAndLessThan500) {
  const struct {
    double gap;
    bool scanned;
    bool taken;
  } cases[] = {{499.9, true, true}, {500, true, false}, {10, false, false}};
  for (const auto& c : cases) {
    Hunt game;
    if (c.scanned) game.humanFlag().setScannedByFaction("Radadir", true);
    const Entity flag = game.humanFlag();
    game.place(2, -20000 + c.gap, 0);
    game.huntTick();
    EXPECT_EQ(game.record(game.ship(2)).flag, c.taken) << c.gap;
    EXPECT_EQ(flag.isValid(), !c.taken) << c.gap;
    EXPECT_EQ(game.record(game.ship(2)).pick_up_count, c.taken ? 1 : 0);
  }
}

TEST(CaptureFlagHunt, ACarrierWinsOnlyPastTheBorder) {
  const struct {
    int carrier;
    double home_x;
    std::string stage;
    std::string winner;
  } cases[] = {{2, 0.1, "victory-radadir", "Radadir"}, {1, -0.1, "victory-human", "Diver Uvud"}};
  for (const auto& c : cases) {
    Hunt game;
    const int flag_team = 1 - teamOfSlot(c.carrier);
    const Entity flag = *game->pFlag[static_cast<std::size_t>(flag_team)];
    flag.setScannedByFaction(CaptureFlag::teamFaction(teamOfSlot(c.carrier)), true);
    const Vec2 at = flag.getPosition().value_or(Vec2{});
    game.place(c.carrier, at.x, at.y + 100);
    game.huntTick();
    ASSERT_TRUE(game.record(game.ship(c.carrier)).flag);
    game.place(c.carrier, 0, 0);
    game.huntTick();
    EXPECT_EQ(game.session.winner(), std::nullopt);
    EXPECT_EQ(game->timeDivision, "hunt");
    game.place(c.carrier, c.home_x, 0);
    game.huntTick();
    EXPECT_EQ(game.session.winner(), c.winner);
    EXPECT_EQ(game->timeDivision, c.stage);
  }
}

TEST(CaptureFlagHunt, ATagWithin750SendsTheShipHomeWithDamagedDrives) {
  const struct {
    double gap;
    bool tagged;
  } cases[] = {{749.9, true}, {750, false}};
  for (const auto& c : cases) {
    Hunt game;
    const Entity intruder = game.ship(2);
    game.place(2, -30000, 0);
    game.place(1, -30000, c.gap);
    game.huntTick();
    EXPECT_EQ(intruder.getPosition(), c.tagged ? (Vec2{1000, 0}) : (Vec2{-30000, 0})) << c.gap;
    EXPECT_EQ(game.record(intruder).tagged_count, c.tagged ? 1 : 0);
    EXPECT_DOUBLE_EQ(intruder.getSystemHealth("jumpdrive"), c.tagged ? -0.25 : 1.0);
  }
}

TEST(CaptureFlagHunt, TagDamageSparesDrivesAtOrBelowItsMargin) {
  const struct {
    double before;
    double after;
  } cases[] = {{1.0, -0.25}, {0.26, -0.99}, {0.25, 0.25}, {-0.25, -0.25}};
  for (const auto& c : cases) {
    Hunt game;
    const Entity intruder = game.ship(2);
    intruder.setSystemHealth("jumpdrive", c.before).setSystemHealth("impulse", -0.3);
    game.place(2, -30000, 0);
    game.place(1, -30000, 100);
    game.huntTick();
    EXPECT_NEAR(intruder.getSystemHealth("jumpdrive"), c.after, 1e-9) << c.before;
    EXPECT_DOUBLE_EQ(intruder.getSystemHealth("impulse"), 0.5);
  }
}

TEST(CaptureFlagHunt, NobodyIsTaggedAtHomeOrOnTheBorder) {
  for (const double x : {0.0, 30000.0}) {
    Hunt game;
    game.place(2, x, 0);
    game.place(1, x, 100);
    game.huntTick();
    EXPECT_EQ(game.record(game.ship(2)).tagged_count, 0) << x;
    EXPECT_EQ(game.record(game.ship(1)).tagged_count, x == 0 ? 0 : 1) << x;
  }
}

TEST(CaptureFlagHunt, ATaggedCarrierDropsTheFlagWhereItWasTagged) {
  Hunt game;
  const Entity carrier = game.ship(2);
  game.seat(carrier, {"Helms", "Tactical"});
  game.radadirTakesTheFlag();
  EXPECT_EQ(game.widget(carrier, "flag_badge")->caption, "Human Flag Aboard");
  EXPECT_EQ(game.widget(carrier, "flag_badge_tac")->caption, "Human Flag Aboard");
  game.place(1, -30000, 500);
  game.huntTick();
  EXPECT_FALSE(game.record(carrier).flag);
  EXPECT_EQ(carrier.getPosition(), (Vec2{1000, 0}));
  EXPECT_EQ(game.widget(carrier, "flag_badge"), nullptr);
  EXPECT_EQ(game.widget(carrier, "flag_badge_tac"), nullptr);
  const Entity dropped = game.humanFlag();
  EXPECT_TRUE(dropped.isValid());
  EXPECT_EQ(dropped.getPosition(), (Vec2{-30000, 0}));
  EXPECT_EQ(game->human_flags.back(), dropped);
  EXPECT_EQ(game->human_flags.size(), 2u);
  EXPECT_TRUE(dropped.isScannedByFaction("Radadir"));  // Tracking Normal: no rescan
}

TEST(CaptureFlagHunt, APickUpUnderAnEnemysNoseIsDroppedInTheSameTick) {
  Hunt game;
  game.humanFlag().setScannedByFaction("Radadir", true);
  game.place(2, -20000, 300);
  game.place(1, -20000, 900);
  game.huntTick();
  const CaptureFlag::ShipRecord& record = game.record(game.ship(2));
  EXPECT_EQ(record.pick_up_count, 1);
  EXPECT_EQ(record.tagged_count, 1);
  EXPECT_FALSE(record.flag);
  EXPECT_EQ(game.humanFlag().getPosition(), (Vec2{-20000, 300}));
}

TEST(CaptureFlagHunt, NoticesFollowTracking) {
  const struct {
    std::string tracking;
    std::vector<std::string> enemy_log;  // slot 1: the pick-up, then the drop
    std::vector<std::string> team_log;   // slot 4
    std::vector<std::string> messages;
    bool rescan;
  } cases[] = {
      {"Normal",
       {"The Radadir picked up your flag", "The Radadir dropped your flag"},
       {"Your team picked up the Diver Uvud flag", "Your team dropped the Diver Uvud flag"},
       {"Radadir obtained Diver Uvud flag", "Diver Uvud flag dropped"},
       false},
      {"Easy",
       {"Radadir ship %s picked up your flag", "Radadir ship %s dropped your flag"},
       {"%s picked up the Diver Uvud Flag", "%s dropped the Diver Uvud Flag"},
       {"Radadir ship %s obtained Diver Uvud flag", "Radadir ship %s dropped Diver Uvud flag"},
       false},
      {"Hard", {}, {}, {"Flag obtained", "Flag dropped"}, true},
      {"Secret", {}, {}, {}, true},
  };
  for (const auto& c : cases) {
    Hunt game({{"Tracking", c.tracking}});
    const Entity carrier = game.ship(2);
    const std::string cs = carrier.getCallSign();
    const auto fill = [&](std::vector<std::string> texts) {
      for (std::string& text : texts) {
        if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, cs);
      }
      return texts;
    };
    game.radadirTakesTheFlag();
    game.place(3, -30000, 500);
    game.huntTick();
    EXPECT_EQ(CaptureFlagGame::logEntriesReading(carrier, "You picked up the Diver Uvud flag"), 1) << c.tracking;
    std::vector<std::string> enemy_log;
    for (const std::string& entry : GameSession::shipLog(game.ship(1))) {
      if (entry.find("flag") != std::string::npos) enemy_log.push_back(entry);
    }
    std::vector<std::string> team_log;
    for (const std::string& entry : GameSession::shipLog(game.ship(4))) {
      if (entry.find("lag") != std::string::npos) team_log.push_back(entry);
    }
    EXPECT_EQ(enemy_log, fill(c.enemy_log)) << c.tracking;
    EXPECT_EQ(team_log, fill(c.team_log)) << c.tracking;
    EXPECT_EQ(game.session.messages(), fill(c.messages)) << c.tracking;
    EXPECT_EQ(game.humanFlag().isScannedByFaction("Radadir"), !c.rescan) << c.tracking;
  }
}

TEST(CaptureFlagHunt, ADestroyedCarrierLeavesTheFlagAtItsWreck) {
  const struct {
    std::string tracking;
    std::vector<std::string> messages;
  } cases[] = {
      {"Normal", {"Radadir obtained Diver Uvud flag", "Diver Uvud flag dropped"}},
      {"Easy", {"Radadir ship %s obtained Diver Uvud flag", "%s dropped Diver Uvud flag"}},
      {"Hard", {"Flag obtained", "Flag dropped"}},
      {"Secret", {}},
  };
  for (const auto& c : cases) {
    Hunt game({{"Tracking", c.tracking}});
    const Entity carrier = game.ship(2);
    const std::string cs = carrier.getCallSign();
    game.radadirTakesTheFlag();
    carrier.destroy();
    const Entity dropped = game.humanFlag();
    EXPECT_EQ(dropped.getPosition(), (Vec2{-30000, 0})) << c.tracking;
    EXPECT_EQ(game->human_flags.back(), dropped);
    std::vector<std::string> expected = c.messages;
    for (std::string& text : expected) {
      if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, cs);
    }
    EXPECT_EQ(game.session.messages(), expected) << c.tracking;
    EXPECT_EQ(dropped.isScannedByFaction("Radadir"), c.tracking == "Normal" || c.tracking == "Easy");
  }
}

TEST(CaptureFlagHunt, AnEmptySideLosesOrCutsTheClockOnce) {
  {
    Hunt game;
    game.ship(2).destroy();
    game.ship(4).destroy();
    game.huntTick();
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
    EXPECT_EQ(game->timeDivision, "victory-human");
  }
  {
    Hunt game;
    game->side_destroyed_ends_game = false;
    game.ship(2).destroy();
    game.huntTick();
    EXPECT_GT(game->gameTimeLimit, 60);
    game.ship(4).destroy();
    game.huntTick();
    EXPECT_EQ(game->gameTimeLimit, 60);
    EXPECT_TRUE(game->game_timer_reset_on_side_destruction);
    game.huntTick();
    game.ship(1).destroy();
    game.ship(3).destroy();
    game.huntTick();
    EXPECT_DOUBLE_EQ(game->gameTimeLimit, 60 - 2 * kHuntTick);
    EXPECT_EQ(game.session.winner(), std::nullopt);
  }
  {
    Hunt game;
    for (int slot = 1; slot <= 4; ++slot) game.ship(slot).destroy();
    game.huntTick();
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
    EXPECT_EQ(game->timeDivision, "victory-radadir");
  }
}

TEST(CaptureFlagHunt, OtherFactionsTakeNoPart) {
  Hunt game;
  const Entity stranger = game->PlayerSpaceship().setTemplate("Atlantis").setFaction("Vedodoza");
  stranger.setPosition(-30000, 0);
  game.place(1, -30000, 100);
  game.huntTick();
  EXPECT_EQ(stranger.getPosition(), (Vec2{-30000, 0}));
  EXPECT_EQ(game->humanShipsRemaining, 2);
  EXPECT_EQ(game->radadirShipsRemaining, 2);
}

}  // namespace
}  // namespace tarnholm
