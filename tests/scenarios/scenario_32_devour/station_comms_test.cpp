// The stations' dialogue: the restock examples, the jammer controls, and the resources and goods
// of the docked menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

class StationComms : public WithAShip {
 protected:
  void SetUp() override {
    WithAShip::SetUp();
    friendly = game.stationWhere([&](Entity s) { return s.isFriendly(ship); });
    neutral = game.stationWhere([&](Entity s) { return !s.isFriendly(ship) && !s.isEnemy(ship); });
    ASSERT_TRUE(friendly.isValid());
    ASSERT_TRUE(neutral.isValid());
  }

  CommsData& record(Entity station) { return *station.getOrCreate<CommsData>(); }

  /// The first reply of the open page that contains `part`.
  std::string replyWith(std::string_view part) {
    for (const std::string& caption : game.captions(ship)) {
      if (caption.find(part) != std::string::npos) return caption;
    }
    return {};
  }

  void openDocked(Entity station, std::initializer_list<std::string_view> captions) {
    game.dockAt(ship, station);
    ASSERT_TRUE(ship.isDocked(station));
    ASSERT_TRUE(game.session.hail(ship, station));
    ASSERT_TRUE(game.choose(ship, captions)) << game.page(ship);
  }

  Entity friendly;
  Entity neutral;
};

struct RestockCase {
  std::string_view name;
  bool friendly;
  std::string_view type;
  std::string_view reply_part;
  int capacity;
  int held;
  double points;
  std::string_view page;
  int stock_after;
};

class Restock : public StationComms, public testing::WithParamInterface<RestockCase> {};

TEST_P(Restock, TheWorkedExamples) {
  const RestockCase& c = GetParam();
  const Entity station = c.friendly ? friendly : neutral;
  CommsData& terms = record(station);
  terms.weapon_cost[std::string(c.type)] = 2;
  terms.weapon_available[std::string(c.type)] = true;
  terms.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  ship.setWeaponStorageMax(c.type, c.capacity).setWeaponStorage(c.type, c.held).setReputationPoints(c.points);
  openDocked(station, {"Station services (restock ordnance, repairs)", "I need ordnance restocked"});
  const std::string reply = replyWith(c.reply_part);
  ASSERT_FALSE(reply.empty()) << c.name;
  ASSERT_TRUE(game.session.reply(ship, reply));
  EXPECT_EQ(game.page(ship), c.page) << c.name;
  EXPECT_EQ(ship.getWeaponStorage(c.type), c.stock_after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Restock,
    testing::Values(
        RestockCase{"the fill paid", true, "Homing", "homing", 8, 4, 9, "You are fully loaded and ready to explode things.", 8},
        RestockCase{"equal to the fill's price", true, "Homing", "homing", 8, 4, 8,
                    "You can't afford as much as I'd like to give you", 4},
        RestockCase{"neutral: half the capacity", false, "Mine", "mines", 10, 3, 100,
                    "We generously resupplied you with some weapon charges.\nPut them to good use.", 5},
        RestockCase{"neutral: already half full", false, "Mine", "mines", 10, 5, 100,
                    "Sorry, sir, but you are as fully stocked as I can allow.", 5},
        RestockCase{"neutral: half of five rounded down", false, "HVLI", "HVLI", 5, 0, 100,
                    "We generously resupplied you with some weapon charges.\nPut them to good use.", 2},
        RestockCase{"neutral: nukes for friends only", false, "Nuke", "nukes", 4, 0, 100,
                    "We do not deal in weapons of mass destruction.", 0}));

TEST_F(StationComms, GetJustOneTakesOneMissileForItsPrice) {
  record(friendly).weapon_cost["Homing"] = 2;
  record(friendly).weapon_available["Homing"] = true;
  record(friendly).reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  ship.setWeaponStorageMax("Homing", 8).setWeaponStorage("Homing", 4).setReputationPoints(8);
  openDocked(friendly, {"Station services (restock ordnance, repairs)", "I need ordnance restocked"});
  ASSERT_TRUE(game.session.reply(ship, replyWith("homing")));
  ASSERT_TRUE(game.session.reply(ship, "Get just one"));
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 5);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 6);
  EXPECT_TRUE(game.captions(ship).empty());
}

TEST_F(StationComms, AFirstHailCompletesTheRecordWithoutChangingWhatItHolds) {
  record(neutral).reputation_cost_multipliers = {{"neutral", 2.0}};
  ASSERT_TRUE(game.session.hail(ship, neutral));
  EXPECT_EQ(record(neutral).reputation_cost_multipliers, (CommsData::Map<double>{{"friend", 1.0}, {"neutral", 2.0}}));
  EXPECT_EQ(record(neutral).service_cost.at("activatedefensefleet"), 20);
  const double friendlyness = record(neutral).friendlyness.value_or(-1);
  ASSERT_TRUE(game.session.hail(ship, neutral));
  EXPECT_EQ(record(neutral).friendlyness, friendlyness);
}

TEST_F(StationComms, DrawnMissilePricesCoverTheirRangesAndNothingOutside) {
  const struct {
    std::string_view type;
    int low;
    int high;
  } rows[] = {{"Homing", 1, 4}, {"HVLI", 1, 3}, {"Mine", 2, 5}, {"Nuke", 12, 18}, {"EMP", 7, 13}};
  std::map<std::string, std::set<double>, std::less<>> seen;
  for (int i = 0; i < 300; ++i) {
    record(neutral).weapon_cost.clear();
    ASSERT_TRUE(game.session.hail(ship, neutral));
    game.session.closeComms(ship);
    for (const auto& [type, price] : record(neutral).weapon_cost) seen[type].insert(price);
  }
  EXPECT_EQ(seen.size(), std::size(rows));
  for (const auto& row : rows) {
    std::set<double> whole;
    for (int price = row.low; price <= row.high; ++price) whole.insert(price);
    EXPECT_EQ(seen[std::string(row.type)], whole) << row.type;
  }
}

TEST_F(StationComms, ANeutralShipIsNotOfferedSuppliesOrReinforcements) {
  ASSERT_TRUE(game.session.hail(ship, neutral));
  EXPECT_EQ(game.captions(ship), (std::vector<std::string>{"I need information"}));
  ASSERT_TRUE(game.session.hail(ship, friendly));
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_NE(std::ranges::find(offers, "Can you send a supply drop? (" +
                                          std::to_string(static_cast<int>(record(friendly).service_cost["supplydrop"])) +
                                          " rep)"),
            offers.end());
}

TEST_F(StationComms, AFriendlyJammerIsFreeAndTwoSettingsLeaveTheSecond) {
  const Vec2 at = friendly.getPosition().value_or(Vec2{});
  const Entity jammer = game->WarpJammer().setPosition(at.x + 5000, at.y).setCallSign("HWJ9").setRange(8000);
  jammer.setFactionId(friendly.getFactionId().value_or(Entity()));
  jammer.getOrCreate<devour::WarpJammerFields>()->range = 8000;
  game->warp_jammer_list.push_back(jammer);
  ASSERT_TRUE(game.session.hail(ship, friendly));
  ASSERT_TRUE(game.choose(ship, {"Connect to warp jammer", "HWJ9"}));
  EXPECT_EQ(game.page(ship), "HWJ9 Automated warp jammer access menu");
  ASSERT_TRUE(game.choose(ship, {"Reduce range by 50% for 2 minutes", "Back", "Connect to warp jammer", "HWJ9",
                                  "Reduce range by 25% for 3 minutes"}));
  EXPECT_EQ(game.page(ship), "Acknowledged. Range adjusted. Reset timer engaged.");
  EXPECT_DOUBLE_EQ(jammer.getRange(), 6000);
  const double reset = jammer.getChecked<devour::WarpJammerFields>().reset_time.value_or(0);
  EXPECT_DOUBLE_EQ(reset, game.session.time() + 180);
  game.session.runWhile([&] { return game.session.time() <= reset; }, 200);
  game.session.run(3 * GameSession::kStep);
  EXPECT_DOUBLE_EQ(jammer.getRange(), 8000);
}

TEST_F(StationComms, AJammerOfAnEnemyOfBothOrFarAwayIsNotListed) {
  const Vec2 at = friendly.getPosition().value_or(Vec2{});
  const Entity hostile = game->WarpJammer().setPosition(at.x + 5000, at.y).setFaction("Dizede");
  const Entity far = game->WarpJammer().setPosition(at.x + 31000, at.y);
  far.setFactionId(friendly.getFactionId().value_or(Entity()));
  game->warp_jammer_list = {hostile, far};
  ASSERT_TRUE(game.session.hail(ship, friendly));
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_EQ(std::ranges::find(offers, "Connect to warp jammer"), offers.end());
}

// ---- resources ----------------------------------------------------------------------------------

struct DurationCase {
  double remaining;
  std::string_view text;
};

class CrewInRoute : public StationComms, public testing::WithParamInterface<DurationCase> {};

TEST_P(CrewInRoute, TellsTheTimeLeftInMinutesAndSeconds) {
  game.dockAt(ship, friendly);
  devour::StationDialogue& stock = *friendly.getOrCreate<devour::StationDialogue>();
  stock.available_repair_crew = 0;
  stock.new_repair_crew_delay = game.session.time() + GetParam().remaining + 0.5;
  ASSERT_TRUE(game.session.hail(ship, friendly));
  ASSERT_TRUE(game.choose(ship, {"Resources (repair crew, coolant, goods)", "Recruit repair crew member"}));
  EXPECT_EQ(game.page(ship), "There are some repair crew recruits in route for " + friendly.getCallSign() +
                                 ". Travel time remaining is " + std::string(GetParam().text) + ".");
}

INSTANTIATE_TEST_SUITE_P(Durations, CrewInRoute,
                         testing::Values(DurationCase{125, "2 minutes and 5 seconds"},
                                         DurationCase{61, "1 minute and 1 second"},
                                         DurationCase{60, "1 minute and 0 seconds"}, DurationCase{2, "2 seconds"}));

TEST_F(StationComms, AStationWithoutRecruitsGetsSomeAtItsFirstAsk) {
  game.dockAt(ship, friendly);
  friendly.getOrCreate<devour::StationDialogue>()->available_repair_crew = 0;
  ASSERT_TRUE(game.session.hail(ship, friendly));
  ASSERT_TRUE(game.choose(ship, {"Resources (repair crew, coolant, goods)", "Recruit repair crew member"}));
  EXPECT_TRUE(game.page(ship).starts_with("Several arrived on station earlier. ")) << game.page(ship);
  const int recruits = friendly.getChecked<devour::StationDialogue>().available_repair_crew.value_or(0);
  EXPECT_GE(recruits, 1);
  EXPECT_LE(recruits, 3);
}

TEST_F(StationComms, ARecruitCostsLessForAShipBelowItsStartingCrew) {
  game.dockAt(ship, friendly);
  ship.setReputationPoints(500);
  const auto offeredPrice = [&] {
    devour::StationDialogue& stock = *friendly.getOrCreate<devour::StationDialogue>();
    for (int attempt = 0; attempt < 200; ++attempt) {
      stock.available_repair_crew = 3;
      stock.crew_available_delay = 0;
      game.session.hail(ship, friendly);
      game.choose(ship, {"Resources (repair crew, coolant, goods)", "Recruit repair crew member"});
      const std::string offer = replyWith("Recruit repair crew member for ");
      if (!offer.empty()) return std::stoi(offer.substr(offer.find("for ") + 4));
    }
    return -1;
  };
  const int full_crew = offeredPrice();
  EXPECT_GE(full_crew, 45);
  EXPECT_LE(full_crew, 90);
  ship.setRepairCrewCount(ship.getRepairCrewCount() - 2);
  const int short_crew = offeredPrice();
  EXPECT_GE(short_crew, 30);
  EXPECT_LE(short_crew, 60);
  ASSERT_TRUE(game.session.reply(ship, replyWith("Recruit repair crew member for ")));
  EXPECT_EQ(game.page(ship), "Repair crew member hired");
}

TEST_F(StationComms, APurchaseTestsCargoSpaceFirst) {
  record(friendly).goods = {{"gold", {5, 50}}};
  game->fieldsOf(ship).cargo = 0;
  ship.setReputationPoints(10);
  openDocked(friendly, {"Resources (repair crew, coolant, goods)", "Buy, sell, trade", "Buy one gold for 50 reputation"});
  EXPECT_EQ(game.page(ship), "Type: gold, Quantity: 5, Rep: 50\nInsufficient cargo space for purchase");
}

TEST_F(StationComms, SellingRaisesReputationAndFreesASlotButFillsNoStock) {
  record(friendly).goods = {{"gold", {5, 50}}};
  record(friendly).buy = {{"nickel", 10}};
  devour::PlayerFields& fields = game->fieldsOf(ship);
  fields.goods = {{"nickel", 2}, {"food", 0}};
  fields.cargo = 3;
  record(friendly).trade = TradeGoods{.food = true};
  ship.setReputationPoints(0);
  openDocked(friendly, {"Resources (repair crew, coolant, goods)", "Buy, sell, trade"});
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_EQ(std::ranges::find(offers, "Trade food for gold"), offers.end()) << "no food aboard";
  ASSERT_TRUE(game.session.reply(ship, "Sell one nickel for 10 reputation"));
  EXPECT_EQ(game.page(ship), "Type: nickel,  Reputation price: 10\nOne sold");
  EXPECT_EQ(game->fieldsOf(ship).goods["nickel"], 1);
  EXPECT_EQ(game->fieldsOf(ship).cargo, 4);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 10);
  EXPECT_EQ(record(friendly).goods.size(), 1u);
}

TEST_F(StationComms, JettisonOffersOnlyGoodsThatAreAboard) {
  record(friendly).goods = {{"gold", {5, 50}}};
  game->fieldsOf(ship).goods = {{"food", 0}};
  openDocked(friendly, {"Resources (repair crew, coolant, goods)", "Jettison cargo"});
  EXPECT_EQ(game.captions(ship), (std::vector<std::string>{"Back"}));
}

TEST_F(StationComms, LeavingTheDockBeforeTheChoiceIsRefused) {
  record(friendly).goods = {{"gold", {5, 50}}};
  openDocked(friendly, {"Resources (repair crew, coolant, goods)", "Buy, sell, trade"});
  ship.commandUndock();
  game.session.step();
  ASSERT_TRUE(game.session.reply(ship, "Buy one gold for 50 reputation"));
  EXPECT_EQ(game.page(ship), "You need to stay docked for that action.");
  EXPECT_TRUE(game.captions(ship).empty());
}

}  // namespace
}  // namespace tarnholm::testing_devour
