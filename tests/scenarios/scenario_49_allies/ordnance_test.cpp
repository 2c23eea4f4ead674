// The ordnance a station stocks, rolled once against a threshold that Murphy lowers, and the
// prompts of the ordnance page, one of two by a roll of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rng.h"
#include "scenarios/scenario_49_allies/ordnance.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

using territories::Ordnance;
using territories::ordnanceTypes;

TEST(TerritoriesOrdnance, EachTypeIsStockedUpToItsThresholdLessMurphysDifficulty) {
  const struct {
    const char* murphy;
    double difficulty;
  } cases[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
  for (const auto& c : cases) {
    for (const int above : {0, 1}) {
      SCOPED_TRACE(std::string(c.murphy) + (above ? ", one above" : ", at the highest roll"));
      TerritoriesGame game({{"Murphy", c.murphy}});
      const Entity station = game->SpaceStation().setTemplate("Small Station").setFaction("Independent");
      Rng& rng = game.host().rng();
      for (const Ordnance& row : ordnanceTypes()) {
        const int highest = static_cast<int>(std::floor(row.threshold - c.difficulty));
        rng.queueTestDraw(1, 10, highest + above);
      }
      game->rollMissileAvailability(station);
      EXPECT_EQ(rng.pendingTestDraws(), 0U) << "one roll of 1 to 10 for each type";
      const StationFields& fields = game->stationOf(station);
      for (const Ordnance& row : ordnanceTypes()) EXPECT_EQ(fields.*row.avail, above == 0) << row.type;
    }
  }
}

TEST(TerritoriesOrdnance, ADrawOfOneToFiveAsksWithTheFirstPromptAndSixToTenWithTheSecond) {
  for (const int draw : {1, 5, 6, 10}) {
    SCOPED_TRACE(draw);
    TerritoriesGame game;
    const Entity station = game->humanStationList.front();
    const Entity ship = game.shipAt("Atlantis");
    StationFields& fields = game->stationOf(station);
    for (const Ordnance& row : ordnanceTypes()) {
      fields.*row.avail = true;
      ship.setWeaponStorageMax(row.type, 4).setWeaponStorage(row.type, 0);
    }
    ASSERT_TRUE(game.session.dockAt(ship, station));
    game.talk(ship, station);
    Rng& rng = game.host().rng();
    for (std::size_t n = 0; n < ordnanceTypes().size(); ++n) rng.queueTestDraw(1, 10, draw);
    ASSERT_TRUE(game.choose(ship, {"I need ordnance restocked"}));
    EXPECT_EQ(rng.pendingTestDraws(), 0U) << "one draw for each type";
    const std::vector<std::string> replies = game.session.replies(ship);
    for (const Ordnance& row : ordnanceTypes()) {
      const std::string_view asked = row.prompts[draw <= 5 ? 0 : 1];
      const bool offered =
          std::ranges::any_of(replies, [&](const std::string& reply) { return reply.starts_with(asked); });
      EXPECT_TRUE(offered) << row.type << ": " << testing::PrintToString(replies);
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_territories
