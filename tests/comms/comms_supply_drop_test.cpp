#include <gtest/gtest.h>

#include "comms/dialogue_world.h"
#include "libs/comms_data.h"

namespace tarnholm {
namespace {

using CommsSupplyDrop = testing_world::DialogueWorld;

TEST_F(CommsSupplyDrop, AnswersByStandingWithoutRepliesOrRecord) {
  struct Case {
    const char* player_faction;
    const char* message;  // null: the hail is refused
  };
  const Case cases[] = {{"Diver Uvud", "Transporting goods."},
                        {"Independent", "We have nothing for you.\nGood day."},
                        {"Radadir", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player_faction);
    const Entity transport = cpuShip("Diver Uvud", "Goods Freighter 1").setCommsScript("comms_supply_drop");
    const Entity player = playerShip(c.player_faction);
    EXPECT_EQ(host.comms().hail(player, transport), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(message(player), c.message);
      EXPECT_TRUE(replies(player).empty());
    } else {
      EXPECT_EQ(host.comms().page(player), nullptr);
    }
    EXPECT_FALSE(transport.has<CommsData>());
  }
}

}  // namespace
}  // namespace tarnholm
