#include "libs/mission_kit/ship_name_pool.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "host/rng.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

constexpr std::string_view kAtlantis[] = {"Anvil", "Bulwark"};
constexpr std::string_view kLeftoverNames[] = {"Spare", "Stopgap"};
constexpr ShipNameList kLists[] = {{"Atlantis", kAtlantis}, {kLeftovers, kLeftoverNames}};

class ShipNamePoolTest : public testing::Test {
 protected:
  /// The next pick out of a list of `size` names takes the one at `position` (from 1).
  void nextPick(int size, int position) { host.scriptRng().queueTestDraw(1, size, position); }

  TestHost host{{.seed = 3}, {.stock_data = false}};
  Environment env{host};
  ShipNamePool pool = shipNamePool(kLists);
};

TEST_F(ShipNamePoolTest, TheTemplatesOwnNamesGoFirstThenTheLeftoversThenNone) {
  EXPECT_EQ(pool.at("Atlantis"), (std::vector<std::string>{"Anvil", "Bulwark"}));
  nextPick(2, 1);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), "Anvil");
  EXPECT_EQ(pool.at("Atlantis"), std::vector<std::string>{"Bulwark"});  // the last took its place
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), "Bulwark");
  nextPick(2, 2);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), "Stopgap");
  // A template without a list of its own shares the leftovers.
  EXPECT_EQ(takeShipName(env, pool, "Piranha"), "Spare");
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), std::nullopt);
  EXPECT_EQ(takeShipName(env, pool, "Piranha"), std::nullopt);
  EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
  EXPECT_FALSE(pool.contains("Piranha"));
}

// Replays depend on it: a list that is used up, or missing, takes no draw.
TEST_F(ShipNamePoolTest, UsedUpListsTakeNoDraw) {
  pool.at("Atlantis").clear();
  Rng before = host.scriptRng();
  nextPick(2, 1);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), "Spare");
  pool.at(std::string(kLeftovers)).clear();
  EXPECT_EQ(takeShipName(env, pool, "Atlantis"), std::nullopt);
  ShipNamePool without_leftovers = shipNamePool(std::span(kLists, 1));
  without_leftovers.at("Atlantis").clear();
  EXPECT_EQ(takeShipName(env, without_leftovers, "Atlantis"), std::nullopt);
  const int next = host.scriptRng().irandom(1, 1000000);
  EXPECT_EQ(next, before.irandom(1, 1000000));
}

// Some missions draw their leftovers with replacement: the name stays for the next ship.
TEST_F(ShipNamePoolTest, KeptLeftoversServeAgainAndAgain) {
  pool.at("Atlantis").clear();
  nextPick(2, 2);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis", Leftovers::kept), "Stopgap");
  nextPick(2, 2);
  EXPECT_EQ(takeShipName(env, pool, "Piranha", Leftovers::kept), "Stopgap");
  EXPECT_EQ(pool.at(std::string(kLeftovers)), (std::vector<std::string>{"Spare", "Stopgap"}));
  // A template's own list still gives each of its names once.
  pool = shipNamePool(kLists);
  nextPick(2, 2);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis", Leftovers::kept), "Bulwark");
  EXPECT_EQ(pool.at("Atlantis"), std::vector<std::string>{"Anvil"});
  EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
}

// Asking for the leftovers by name draws from them as the mode says, and never twice.
TEST_F(ShipNamePoolTest, TheLeftoversAskedForByNameTakeOneDraw) {
  nextPick(2, 1);
  EXPECT_EQ(takeShipName(env, pool, kLeftovers, Leftovers::kept), "Spare");
  EXPECT_EQ(pool.at(std::string(kLeftovers)).size(), 2U);
  nextPick(2, 1);
  EXPECT_EQ(takeShipName(env, pool, kLeftovers), "Spare");
  EXPECT_EQ(pool.at(std::string(kLeftovers)), std::vector<std::string>{"Stopgap"});
  EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
}

// What each mode gives a template whose list is used up, one without a list, and a ship that asks
// for the leftovers, with the leftovers still held afterwards.
struct LeftoversCase {
  Leftovers mode;
  std::optional<std::string> used_up;
  std::optional<std::string> unlisted;
  std::optional<std::string> asked;
  std::size_t still_held;
};

TEST_F(ShipNamePoolTest, EachLeftoversModeServesItsOwnShips) {
  const LeftoversCase cases[] = {
      {Leftovers::removed, "Spare", "Stopgap", std::nullopt, 0},
      {Leftovers::kept, "Spare", "Spare", "Spare", 2},
      {Leftovers::on_request, std::nullopt, std::nullopt, "Spare", 1},
  };
  for (const LeftoversCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    pool = shipNamePool(kLists);
    pool.at("Atlantis").clear();
    if (c.used_up) nextPick(static_cast<int>(pool.at(std::string(kLeftovers)).size()), 1);
    EXPECT_EQ(takeShipName(env, pool, "Atlantis", c.mode), c.used_up);
    if (c.unlisted) nextPick(static_cast<int>(pool.at(std::string(kLeftovers)).size()), 1);
    EXPECT_EQ(takeShipName(env, pool, "Piranha", c.mode), c.unlisted);
    if (c.asked) nextPick(static_cast<int>(pool.at(std::string(kLeftovers)).size()), 1);
    EXPECT_EQ(takeShipName(env, pool, kLeftovers, c.mode), c.asked);
    EXPECT_EQ(pool.at(std::string(kLeftovers)).size(), c.still_held);
    // Every pick queued was taken, and no more.
    EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
  }
}

// A template's own list comes first in every mode.
TEST_F(ShipNamePoolTest, OnRequestLeftoversLeaveTheOwnListFirst) {
  nextPick(2, 2);
  EXPECT_EQ(takeShipName(env, pool, "Atlantis", Leftovers::on_request), "Bulwark");
  EXPECT_EQ(takeShipName(env, pool, "Atlantis", Leftovers::on_request), "Anvil");
  EXPECT_EQ(takeShipName(env, pool, "Atlantis", Leftovers::on_request), std::nullopt);
  EXPECT_EQ(pool.at(std::string(kLeftovers)).size(), 2U);
  EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U);
}

}  // namespace
}  // namespace tarnholm
