#include "game/transcript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "api/environment.h"
#include "data/faction_info.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class TranscriptTest : public testing::Test {
 protected:
  std::string flush() {
    std::string out;
    transcript.flush(out);
    return out;
  }

  TestHost host{{.storage_path = ":memory:"}};
  Environment env{host};
  Transcript transcript{host};
};

TEST_F(TranscriptTest, WritesEachKindOnceWithTheTime) {
  loadFactionDefinitions(env);
  env.print("hello", 3);
  env.globalMessage("Wave 2\nincoming");
  env.setBanner("Wave 2");
  env.addGMFunction("Win", [] {});
  env.addGMMessage("Spawned");
  const Entity first = env.PlayerSpaceship().setCallSign("Hawk");
  const Entity second = env.PlayerSpaceship().setCallSign("Kite");
  second.addToShipLog("Docked", "green");
  first.addToShipLog("Hailed", "white");
  env.victory("Diver Uvud");
  EXPECT_EQ(flush(),
            "[   0.0] log: hello 3\n"
            "[   0.0] message: Wave 2\n"
            "         incoming\n"
            "[   0.0] banner: Wave 2\n"
            "[   0.0] ship's log (Hawk): Hailed\n"
            "[   0.0] ship's log (Kite): Docked\n"
            "[   0.0] GM message: Spawned\n"
            "[   0.0] GM buttons: Win\n"
            "[   0.0] victory: Diver Uvud\n");

  host.tick(12.25);
  env.victory("Radadir");
  EXPECT_EQ(flush(), "");
}

TEST_F(TranscriptTest, GmButtonsAndBannerOnlyWhenTheyChange) {
  env.addGMFunction("+Spawn", [] {});
  env.addGMFunction("Win", [] {});
  flush();
  host.tick(1.0);
  env.clearGMFunctions();
  env.addGMFunction("+Spawn", [] {});
  env.addGMFunction("Win", [] {});
  env.setBanner("");
  EXPECT_EQ(flush(), "");

  host.tick(1.0);
  env.clearGMFunctions();
  env.setBanner("Go");
  EXPECT_EQ(flush(), "[   2.0] banner: Go\n[   2.0] GM buttons: (none)\n");
  env.setBanner("");
  EXPECT_EQ(flush(), "[   2.0] banner: (none)\n");
}

TEST_F(TranscriptTest, LogLinesAfterTheLogIsCleared) {
  env.print("one");
  env.print("two");
  flush();
  host.log().clear();
  env.print("three");
  EXPECT_EQ(flush(), "[   0.0] log: three\n");
}

}  // namespace
}  // namespace tarnholm
