#include "libs/mission_kit/station_story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A station whose story page a ship opens, with the gossip told or not.
class StationStoryTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  std::vector<std::string> topics(const StationStoryDef& def) {
    station.setCommsFunction([this, def](Entity, Entity target) { stationStoryPage(env, *target.getOrCreate<CommsData>(), def); });
    host.comms().hail(ship, station);
    std::vector<std::string> captions;
    for (const auto& reply : host.comms().page(ship)->replies) captions.push_back(reply.caption);
    return captions;
  }
  StationStoryDef def(bool gossip, bool back_on_page) {
    StationStoryDef d{.gossip = {}, .back_on_page = back_on_page, .back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); }};
    if (gossip) d.gossip = [] { return true; };
    return d;
  }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  Entity station = env.SpaceStation().setTemplate("Small Station").setPosition(500, 0);
  CommsData& record = *station.getOrCreate<CommsData>();
};

TEST_F(StationStoryTest, OnlyTextsThatSaySomethingAreTopics) {
  record.general = "";
  record.history = "Built in a hurry.";
  CommsData silent;
  silent.general = "";
  EXPECT_FALSE(hasStationStory(silent));
  EXPECT_TRUE(hasStationStory(record));
  EXPECT_EQ(topics(def(false, false)), std::vector<std::string>{"Station history"});
  host.comms().choose(ship, "Station history");
  EXPECT_EQ(host.comms().page(ship)->message, "Built in a hurry.");
}

TEST_F(StationStoryTest, GossipIsATopicOnlyWhenTold) {
  record.general = "A quiet place.";
  record.gossip = "The cook is a spy.";
  EXPECT_EQ(topics(def(false, false)), std::vector<std::string>{"General information"});
  EXPECT_EQ(topics(def(true, false)), (std::vector<std::string>{"General information", "Gossip"}));
}

TEST_F(StationStoryTest, TheTopicsPageEndsWithBackWhenAskedOrWhenItHasNoTopic) {
  record.general = "A quiet place.";
  EXPECT_EQ(topics(def(false, true)), (std::vector<std::string>{"General information", "Back"}));
  record.general.reset();
  EXPECT_EQ(topics(def(false, false)), std::vector<std::string>{"Back"});
}

}  // namespace
}  // namespace tarnholm
