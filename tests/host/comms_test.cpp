#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "api/environment.h"
#include "api/script.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// A comms script that answers only ships whose call sign it knows, and counts its runs.
class GateScript : public CommsScript {
 public:
  using CommsScript::CommsScript;
  static inline int runs = 0;
  void run() override {
    ++runs;
    if (comms_source().getCallSign() != "Friend") return;  // no message: the hail is refused
    setCommsMessage("Gate open.");
    addCommsReply("Again", [this] { setCommsMessage("Still open."); });
    addCommsReply("Leave", [] {});
  }
};

struct Comms : ::testing::Test {
  TestHost host{HostOptions{.seed = 1, .storage_path = ":memory:"}, {.stock_data = false}};
  Environment env{host};
  Entity ship = makeShip("Friend");
  Entity station = env.createEntity();

  Entity makeShip(std::string_view callsign) {
    const Entity e = env.createEntity();
    e.getOrCreate<CommsTransmitter>();
    return e.setCallSign(callsign);
  }
  void SetUp() override {
    GateScript::runs = 0;
    ScriptRegistry::of(host).registerCommsScript("gate", [](Host& h) { return std::make_unique<GateScript>(h); });
  }
  CommsState state(Entity e) { return e.get<CommsTransmitter>()->state; }
};

TEST_F(Comms, ScriptRunsFromTheTopOnEveryHailAndRepliesBuildTheNextPage) {
  station.setCommsScript("gate");
  ASSERT_TRUE(host.comms().hail(ship, station));
  EXPECT_EQ(state(ship), CommsState::Open);
  ASSERT_NE(host.comms().page(ship), nullptr);
  EXPECT_EQ(host.comms().page(ship)->message, "Gate open.");
  ASSERT_EQ(host.comms().page(ship)->replies.size(), 2U);

  // The reply rebuilds the page it lives on: a page with a message and no replies.
  ASSERT_TRUE(host.comms().choose(ship, "Again"));
  EXPECT_EQ(host.comms().page(ship)->message, "Still open.");
  EXPECT_TRUE(host.comms().page(ship)->replies.empty());
  EXPECT_FALSE(host.comms().choose(ship, "Again"));

  host.comms().close(ship);
  EXPECT_EQ(host.comms().page(ship), nullptr);
  EXPECT_EQ(state(ship), CommsState::Inactive);
  ASSERT_TRUE(host.comms().hail(ship, station));
  EXPECT_EQ(GateScript::runs, 2);
}

TEST_F(Comms, HandlerThatSetsNoMessageRefusesTheHail) {
  const Entity stranger = makeShip("Stranger");
  station.setCommsScript("gate");
  EXPECT_FALSE(host.comms().hail(stranger, station));
  EXPECT_EQ(state(stranger), CommsState::Failed);
  EXPECT_EQ(host.comms().page(stranger), nullptr);
}

TEST_F(Comms, ReplyThatSetsNoMessageClosesTheWindow) {
  station.setCommsScript("gate");
  ASSERT_TRUE(host.comms().hail(ship, station));
  ASSERT_TRUE(host.comms().choose(ship, "Leave"));
  EXPECT_EQ(host.comms().page(ship), nullptr);
  EXPECT_EQ(state(ship), CommsState::Inactive);
}

TEST_F(Comms, AReplyAfterThePartnerOrTheShipIsGoneRunsNothingAndClosesTheWindow) {
  struct Case {
    std::string_view gone;
    bool by_index;
  };
  const Case cases[] = {{"partner", false}, {"partner", true}, {"ship", false}, {"ship", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gone << (c.by_index ? " by index" : " by caption"));
    const Entity crew = makeShip("Crew");
    const Entity partner = env.createEntity();
    int ran = 0;
    partner.setCommsFunction([&](Entity, Entity) {
      env.setCommsMessage("Partner here.");
      env.addCommsReply("Go on", [&] {
        ++ran;
        env.setCommsMessage("Went on.");
      });
    });
    ASSERT_TRUE(host.comms().hail(crew, partner));
    (c.gone == "ship" ? crew : partner).destroy();
    EXPECT_FALSE(c.by_index ? host.comms().choose(crew, 0) : host.comms().choose(crew, "Go on"));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(host.comms().page(crew), nullptr);
    if (c.gone == "partner") {
      EXPECT_EQ(state(crew), CommsState::Inactive);
      EXPECT_EQ(crew.get<CommsTransmitter>()->target, Entity());
    }
    EXPECT_TRUE(host.log().lines().empty());
  }
}

TEST_F(Comms, CommsFunctionAnswersBeforeTheScriptWithSourceAndTarget) {
  Entity seen_source, seen_target;
  station.setCommsScript("gate");
  station.get<CommsReceiver>()->callback = [&](Entity source, Entity target) {
    seen_source = env.comms_source();
    seen_target = target;
    EXPECT_EQ(source, seen_source);
    env.setCommsMessage("Function here.");
  };
  ASSERT_TRUE(host.comms().hail(ship, station));
  EXPECT_EQ(host.comms().page(ship)->message, "Function here.");
  EXPECT_EQ(seen_source, ship);
  EXPECT_EQ(seen_target, station);
  EXPECT_EQ(GateScript::runs, 0);
  EXPECT_EQ(env.comms_source(), Entity());  // only set while a handler runs
}

TEST_F(Comms, UnknownScriptAndNoReceiverCannotBeHailed) {
  EXPECT_FALSE(host.comms().hail(ship, station));
  station.setCommsScript("no_such_script");
  EXPECT_FALSE(host.comms().hail(ship, station));
  EXPECT_TRUE(host.log().contains("Failed to find comms script: no_such_script"));
}

TEST_F(Comms, AcceptingAnIncomingHailRunsTheHailersReceiver) {
  station.setCommsScript("gate");
  EXPECT_FALSE(host.comms().accept(ship));  // nothing is hailing
  ASSERT_TRUE(station.openCommsTo(ship));
  EXPECT_EQ(state(ship), CommsState::Hailed);
  ASSERT_TRUE(host.comms().accept(ship));
  EXPECT_EQ(state(ship), CommsState::Open);
  EXPECT_EQ(host.comms().page(ship)->message, "Gate open.");
}

TEST_F(Comms, HandlerErrorIsLoggedAndRefuses) {
  station.setCommsFunction([](Entity, Entity) { throw ScriptError("broken dialogue"); });
  EXPECT_FALSE(host.comms().hail(ship, station));
  EXPECT_TRUE(host.log().contains("ERROR: comms function: broken dialogue"));
}

}  // namespace
}  // namespace tarnholm
