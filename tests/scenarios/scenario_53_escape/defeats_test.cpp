// How the game is lost: the air of the Scrag, and the crew's ship destroyed by damage.
#include <gtest/gtest.h>

#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

constexpr std::string_view kDestroyed = "You were destroyed. The Diver Uvud did not receive your Radadir intel.";

TEST(EscapeDefeats, TheAirRunsOutByMurphy) {
  struct Case {
    std::string_view murphy;
    double lost_at;
  };
  for (const Case& c : {Case{"Normal", 600}, Case{"Hard", 360}}) {
    EscapeGame game({{"Murphy", std::string(c.murphy)}});
    Escape& s = game.scenario();
    game.host().players().seatCrew(s.playerFighter, "Science");
    game.session.run(c.lost_at - 0.2);
    EXPECT_FALSE(game.session.winner()) << c.murphy;
    const ConsoleWidget* countdown = widget(s.playerFighter, "suffocation_timer_science");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->caption, "Suffocation 0") << c.murphy;
    EXPECT_EQ(widget(s.playerFighter, "suffocation_timer"), nullptr) << "nobody at Engineering";
    game.session.run(0.4);
    EXPECT_EQ(game.session.winner(), "Radadir") << c.murphy;
    EXPECT_EQ(game.session.messages().back(), "You suffocated while aboard the fighter hulk");
    EXPECT_EQ(widget(s.playerFighter, "suffocation_timer_science"), nullptr) << "the countdown goes";
  }
}

TEST(EscapeDefeats, NoSuffocationOnEasy) {
  EscapeGame game({{"Murphy", "Easy"}});
  game.session.run(700);
  EXPECT_EQ(game->plotSuffocate, nullptr);
  EXPECT_NE(game.session.winner(), "Radadir");
}

TEST(EscapeDefeats, CountdownShowsMinutesAndSeconds) {
  EscapeGame game;
  Escape& s = game.scenario();
  game.host().players().seatCrew(s.playerFighter, "Operations");
  game.session.run(300.05 + 61);
  const ConsoleWidget* countdown = widget(s.playerFighter, "suffocation_timer_ops");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->caption, "Suffocation 3:58");
}

TEST(EscapeDefeats, TheCrewShipDestroyedByDamageLoses) {
  for (const bool after_transfer : {false, true}) {
    EscapeGame game({{"Murphy", "Easy"}});
    Escape& s = game.scenario();
    if (after_transfer) transferToPlunder(game);
    const Entity ship = after_transfer ? s.playerRepulse : s.playerFighter;
    ship.takeDamage(10000);
    game.session.step();
    EXPECT_EQ(game.session.winner(), "Radadir") << after_transfer;
    EXPECT_EQ(game.session.messages().back(), kDestroyed);
  }
}

TEST(EscapeDefeats, TheScragGoneWhileClosingInLoses) {
  EscapeGame game({{"Murphy", "Easy"}});
  Escape& s = game.scenario();
  s.plot1 = &Escape::hugRepulse;
  s.playerFighter.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_EQ(game.session.messages().back(), kDestroyed);
}

}  // namespace
}  // namespace tarnholm::escape_test
