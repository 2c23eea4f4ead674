// The side missions' talks at stations: where and when each is offered, what completing it does
// to the ship and the mission, and requests made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using PlayerFields = CarrierFighters::PlayerFields;

// A carrier mission whose stations answer with a bare page and the talks they offer the hailing
// ship, so that each talk is seen alone.
class TalkGame : public CarrierGame {
 public:
  explicit TalkGame(std::uint64_t seed = 1) : CarrierGame({{"Carrier", "Saipan"}, {"Fighter1", "Formax"}}, seed) {
    for (const Entity station : placedStations(*this)) {
      station.setCommsFunction([this](Entity source, Entity target) {
        scenario().setCommsMessage("Station");
        scenario().missionConversations(source, target);
      });
    }
  }
  /// Puts the ship `gap` east of the station.
  static void besides(Entity ship, Entity station, double gap) {
    const Vec2 at = station.getPosition().value_or(Vec2{});
    ship.setPosition(at.x + gap, at.y);
  }
  /// The replies the station's page offers the ship.
  std::vector<std::string> offered(Entity ship, Entity station) {
    session.closeComms(ship);
    talk(ship, station);
    return session.replies(ship);
  }
  bool offers(Entity ship, Entity station, std::string_view caption) {
    const std::vector<std::string> replies = offered(ship, station);
    return std::ranges::find(replies, caption) != replies.end();
  }
  static void give(Entity ship, std::string_view good, int units = 1) {
    PlayerFields& fields = CarrierFighters::fieldsOf(ship);
    fields.goods[std::string(good)] += units;
    fields.cargo = *fields.cargo - units;
  }
  static PlayerFields& fields(Entity ship) { return CarrierFighters::fieldsOf(ship); }
  /// The carrier, carrying both parts, beside the beam physicist while his step holds; its beams
  /// gone when `beams` is false.
  Entity atThePhysicist(std::string_view first, std::string_view second, bool beams = true) {
    scenario().plot3name = "beamPhysicist";
    scenario().beamPart1 = first;
    scenario().beamPart2 = second;
    const Entity ship = scenario().playerCarrier;
    if (!beams) {
      for (int n = 0; n < 16; ++n) ship.setBeamWeapon(n, 0, 0, 0, 0, 0);
    }
    besides(ship, scenario().beamDamageStation, 1000);
    give(ship, first);
    give(ship, second);
    return ship;
  }
};

TEST(CarrierTalks, TheStationsOwnMenusOfferTheTalksDockedAndNot) {
  for (const bool docked : {false, true}) {
    CarrierGame game;
    const Entity ship = game->playerCarrier;
    const Entity station = game->addTubeStation;
    if (docked) {
      ASSERT_TRUE(game.session.dockAt(ship, station));
    } else {
      TalkGame::besides(ship, station, 1400);
    }
    game->plot3name = "tubeOfficer";
    game->tubePart = "lifter";
    game.talk(ship, station);
    const std::vector<std::string> replies = game.session.replies(ship);
    EXPECT_NE(std::ranges::find(replies, "May I speak with Boris Eggleston?"), replies.end()) << docked;
  }
}

// ---- the tube officer ---------------------------------------------------------------------------

TEST(CarrierTalks, TheTubeOfficerTalksWithinFifteenHundredAtHisStationWhileHisStepHolds) {
  const struct {
    const char* what;
    const char* step;
    bool at_his_station;
    double gap;
    bool offered;
  } cases[] = {{"at 1400", "tubeOfficer", true, 1400, true},
               {"at 1600", "tubeOfficer", true, 1600, false},
               {"another step", "addTubeToShip", true, 1400, false},
               {"another station", "tubeOfficer", false, 1400, false}};
  for (const auto& c : cases) {
    TalkGame game;
    game->plot3name = c.step;
    game->tubePart = "lifter";
    const Entity station = c.at_his_station ? game->addTubeStation : game->beamDamageStation;
    TalkGame::besides(game->playerCarrier, station, c.gap);
    EXPECT_EQ(game.offers(game->playerCarrier, station, "May I speak with Boris Eggleston?"), c.offered) << c.what;
  }
}

TEST(CarrierTalks, WithoutThePartTheTubeOfficerNamesIt) {
  TalkGame game;
  game->plot3name = "tubeOfficer";
  game->tubePart = "nanites";
  TalkGame::besides(game->playerCarrier, game->addTubeStation, 500);
  EXPECT_EQ(game.talk(game->playerCarrier, game->addTubeStation,
                      {"May I speak with Boris Eggleston?", "Can you really add another weapons tube to our ship?"}),
            "Definitely. But I'll need nanites before I can do it");
}

TEST(CarrierTalks, TheExtraTubeTakesHomingOnlyAndAddsALetterToTheTubeText) {
  const struct {
    const char* side;
    double direction;
    const char* page;
  } cases[] = {{"Rear", 180, "You now have an additional homing torpedo tube pointing to the rear"},
               {"Front", 0, "You now have an additional homing torpedo tube pointing forward"}};
  for (const auto& c : cases) {
    TalkGame game;
    game->plot3name = "tubeOfficer";
    game->tubePart = "circuit";
    const Entity ship = game->playerBlade;  // a Formax: a small tube forward, a mine tube aft
    ship.setTubeSize(1, "large");
    TalkGame::besides(ship, game->addTubeStation, 1000);
    TalkGame::give(ship, "circuit");
    const int tubes = ship.getWeaponTubeCount();
    const int homing_max = ship.getWeaponStorageMax("Homing");
    const int homing = ship.getWeaponStorage("Homing");
    const int free = *TalkGame::fields(ship).cargo;
    const int milestones = game->mission_milestones;
    EXPECT_EQ(game.talk(ship, game->addTubeStation, {"Give circuit to Boris Eggleston for additional tube"}),
              "I can install it point to the front or to the rear. Which would you prefer?");
    EXPECT_EQ(game.talk(ship, game->addTubeStation, {"Give circuit to Boris Eggleston for additional tube", c.side}),
              c.page);
    ASSERT_EQ(ship.getWeaponTubeCount(), tubes + 1) << c.side;
    const MissileTube& added = ship.get<MissileTubes>()->tubes.back();
    EXPECT_EQ(added.direction, c.direction) << c.side;
    EXPECT_TRUE(added.allow_homing);
    EXPECT_FALSE(added.allow_nuke || added.allow_mine || added.allow_emp || added.allow_hvli);
    EXPECT_EQ(ship.getWeaponStorageMax("Homing"), homing_max + 2);
    EXPECT_EQ(ship.getWeaponStorage("Homing"), homing + 2);
    EXPECT_EQ(TalkGame::fields(ship).goods["circuit"], 0);
    EXPECT_EQ(*TalkGame::fields(ship).cargo, free + 1);
    EXPECT_TRUE(TalkGame::fields(ship).tubeAdded);
    EXPECT_EQ(game->mission_milestones, milestones + 1);
    // Small, large, and the new tube's own size.
    EXPECT_EQ(TalkGame::fields(ship).tube_size, "SLM") << c.side;
  }
}

TEST(CarrierTalks, ASecondTubeIsRefusedAndTakesNothing) {
  TalkGame game;
  game->plot3name = "tubeOfficer";
  game->tubePart = "lifter";
  const Entity ship = game->playerCarrier;
  TalkGame::besides(ship, game->addTubeStation, 1000);
  TalkGame::give(ship, "lifter", 2);
  game.talk(ship, game->addTubeStation, {"Give lifter to Boris Eggleston for additional tube", "Front"});
  const int tubes = ship.getWeaponTubeCount();
  EXPECT_EQ(game.talk(ship, game->addTubeStation, {"Give lifter to Boris Eggleston for additional tube"}),
            "You already have the extra tube");
  EXPECT_EQ(ship.getWeaponTubeCount(), tubes);
  EXPECT_EQ(TalkGame::fields(ship).goods["lifter"], 1);
}

// ---- the beam physicist -------------------------------------------------------------------------

TEST(CarrierTalks, TheBeamUpgradeStrengthensMountsUpToTheFirstThatReachesLessThanOne) {
  const struct {
    const char* what;
    std::vector<double> ranges;
    std::vector<bool> strengthened;
  } cases[] = {{"two long, one short", {1000, 1000, 0.5}, {true, true, false}},
               {"a long one past the short one", {1000, 0.5, 1000}, {true, false, false}},
               {"exactly 1 reaches", {1000, 1, 800}, {true, true, true}},
               {"a short first mount still counts", {0.5, 1000, 0.5}, {true, true, false}}};
  for (const auto& c : cases) {
    TalkGame game;
    const Entity ship = game.atThePhysicist("gold", "optic", false);
    for (std::size_t n = 0; n < c.ranges.size(); ++n) {
      ship.setBeamWeapon(static_cast<int>(n), 30, 10.0 * static_cast<double>(n), c.ranges[n], 6, 4);
    }
    EXPECT_EQ(game.talk(ship, game->beamDamageStation, {"Give gold and optic to Frederico Booker for upgrade"}),
              "Your ship beam weapons now deal 50% more damage")
        << c.what;
    for (std::size_t n = 0; n < c.ranges.size(); ++n) {
      const int i = static_cast<int>(n);
      EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(i), c.strengthened[n] ? 6 : 4) << c.what << " mount " << n;
      EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(i), c.ranges[n]) << c.what;
      EXPECT_DOUBLE_EQ(ship.getBeamWeaponDirection(i), 10.0 * static_cast<double>(n)) << c.what;
    }
    EXPECT_TRUE(TalkGame::fields(ship).beamDamageUpgrade);
    EXPECT_EQ(TalkGame::fields(ship).goods["gold"], 0);
  }
}

TEST(CarrierTalks, TheBeamUpgradeRefusesShipsWithoutBeamsOrWithItAlready) {
  const struct {
    const char* what;
    bool beams;
    bool upgraded;
    const char* page;
  } cases[] = {{"no beams", false, false, "Your ship has no beam weapons to upgrade"},
               {"upgraded", true, true, "You already have the upgrade"}};
  for (const auto& c : cases) {
    TalkGame game;
    const Entity ship = game.atThePhysicist("cobalt", "battery", c.beams);
    TalkGame::fields(ship).beamDamageUpgrade = c.upgraded;
    const int milestones = game->mission_milestones;
    EXPECT_EQ(game.talk(ship, game->beamDamageStation, {"Give cobalt and battery to Frederico Booker for upgrade"}),
              c.page);
    EXPECT_EQ(TalkGame::fields(ship).goods["cobalt"], 1) << c.what;
    EXPECT_EQ(game->mission_milestones, milestones) << c.what;
  }
}

TEST(CarrierTalks, WithoutBothPartsThePhysicistNamesThem) {
  TalkGame game;
  const Entity ship = game.atThePhysicist("platinum", "robotic");
  TalkGame::fields(ship).goods["robotic"] = 0;
  const std::string page = game.talk(ship, game->beamDamageStation,
                                     {"Talk to Frederico Booker", "Can you upgrade our beam weapons systems?"});
  EXPECT_TRUE(page.ends_with("you'll need to provide me with platinum and robotic before I can complete the job")) << page;
  EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
}

// ---- the tractor equipment ----------------------------------------------------------------------

TEST(CarrierTalks, OnlyTheCarrierNearTheStationIsOfferedTheTractorEquipment) {
  const struct {
    const char* what;
    bool carrier;
    double gap;
    bool offered;
  } cases[] = {{"carrier at 1900", true, 1900, true},
               {"carrier at 2000", true, 2000, false},
               {"fighter at 1000", false, 1000, false}};
  for (const auto& c : cases) {
    TalkGame game;
    game->plot3name = "awaitingTractor";
    const Entity ship = c.carrier ? game->playerCarrier : game->playerPoint;
    TalkGame::besides(ship, game->tractorStation, c.gap);
    EXPECT_EQ(game.offers(ship, game->tractorStation, "Install tractor equipment"), c.offered) << c.what;
  }
}

TEST(CarrierTalks, InstallingTheTractorEquipmentPutsUpTheConnectButtonsEachTime) {
  TalkGame game;
  game->plot3name = "awaitingTractor";
  const Entity carrier = game->playerCarrier;
  game.host().players().seatCrew(carrier, "Engineering+");
  TalkGame::besides(carrier, game->tractorStation, 1000);
  const int milestones = game->mission_milestones;
  for (int time = 1; time <= 2; ++time) {
    game.session.closeComms(carrier);
    EXPECT_EQ(game.talk(carrier, game->tractorStation, {"Install tractor equipment"}),
              "Tractor equipment transferred to engine room");
    EXPECT_TRUE(game.session.replies(carrier).empty());
    EXPECT_EQ(game->mission_milestones, milestones + time);
  }
  ASSERT_NE(widget(carrier, "tractorIntegrationButton"), nullptr);
  EXPECT_EQ(widget(carrier, "tractorIntegrationButton")->caption, "Connect Tractor");
  EXPECT_EQ(widget(carrier, "tractorIntegrationButton")->position, "Engineering");
  EXPECT_EQ(widget(carrier, "tractorIntegrationButtonPlus")->position, "Engineering+");
  EXPECT_EQ(game->tractorIntegrationButton, "tractorIntegrationButton");
  EXPECT_EQ(widget(carrier, "tractorIntegrationMsg"), nullptr) << "no one at Engineering";
  ASSERT_NE(widget(carrier, "tractorIntegrationMsgPlus"), nullptr);
  EXPECT_EQ(widget(carrier, "tractorIntegrationMsgPlus")->caption,
            "The tractor equipment has been transported aboard " + carrier.getCallSign() +
                ". You need to make the final connections for full installation");
}

// ---- the spin scientist and the spin upgrade ----------------------------------------------------

TEST(CarrierTalks, TheScientistsFeeIsDrawnAmongTheGoodsTheShipCarries) {
  const struct {
    std::vector<std::string> aboard;
    std::set<std::string> gifts;
  } cases[] = {{{"gold"}, {"gold"}}, {{"platinum", "luxury"}, {"platinum", "luxury"}}};
  for (const auto& c : cases) {
    std::set<std::string> given;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      TalkGame game(seed);
      game->plot2name = "spinScientist";
      const Entity ship = game->playerCarrier;
      TalkGame::besides(ship, game->spinScientistStation, 30000);
      for (const std::string& good : c.aboard) TalkGame::give(ship, good);
      const std::string page = game.talk(ship, game->spinScientistStation,
                                         {"Speak with Paulina Lindquist", "Do you want to apply your engine research?",
                                          "Offer compensation from cargo aboard"});
      for (const std::string& good : c.aboard) {
        if (TalkGame::fields(ship).goods[good] == 0) given.insert(good);
      }
      EXPECT_TRUE(page.starts_with("Thanks for the ")) << page;
      EXPECT_TRUE(game->spinUpgradeAvailable);
      EXPECT_EQ(game->plot2reminder, "Get spin upgrade from friendly station for impulse");
    }
    EXPECT_EQ(given, c.gifts);
  }
}

TEST(CarrierTalks, TheScientistAsksForAFeeTheShipCannotPayWithoutTheOffer) {
  TalkGame game;
  game->plot2name = "spinScientist";
  const Entity ship = game->playerCarrier;
  TalkGame::give(ship, "impulse");
  game.talk(ship, game->spinScientistStation, {"Speak with Paulina Lindquist", "Do you want to apply your engine research?"});
  EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
  game->spinUpgradeAvailable = true;
  EXPECT_FALSE(game.offers(ship, game->spinScientistStation, "Speak with Paulina Lindquist")) << "she has been paid";
}

TEST(CarrierTalks, AFriendlyStationNearByUpgradesTheSpinForImpulse) {
  const struct {
    const char* what;
    bool friendly;
    double gap;
    bool impulse;
    bool offered;
  } cases[] = {{"friendly at 1900", true, 1900, true, true},
               {"friendly at 2000", true, 2000, true, false},
               {"neutral at 1000", false, 1000, true, false},
               {"no impulse", true, 1000, false, false}};
  for (const auto& c : cases) {
    TalkGame game;
    game->spinUpgradeAvailable = true;
    const Entity ship = game->playerCarrier;
    const Entity station = c.friendly ? game->homeStation : game->spinScientistStation;
    TalkGame::besides(ship, station, c.gap);
    if (c.impulse) TalkGame::give(ship, "impulse");
    EXPECT_EQ(game.offers(ship, station, "Upgrade ship maneuverability for impulse"), c.offered) << c.what;
  }
}

TEST(CarrierTalks, TheSpinUpgradeTurnsTheShipHalfAgainAsFastOnce) {
  TalkGame game;
  game->spinUpgradeAvailable = true;
  const Entity ship = game->playerCarrier;
  TalkGame::besides(ship, game->homeStation, 1000);
  TalkGame::give(ship, "impulse", 2);
  const double turn = ship.getRotationMaxSpeed();
  EXPECT_EQ(game.talk(ship, game->homeStation, {"Upgrade ship maneuverability for impulse"}),
            "Maneuverability upgraded by 50%");
  EXPECT_DOUBLE_EQ(ship.getRotationMaxSpeed(), turn * 1.5);
  EXPECT_TRUE(TalkGame::fields(ship).spinUpgrade);
  game.session.closeComms(ship);
  EXPECT_EQ(game.talk(ship, game->homeStation, {"Upgrade ship maneuverability for impulse"}),
            "You already have the upgrade");
  EXPECT_DOUBLE_EQ(ship.getRotationMaxSpeed(), turn * 1.5);
  EXPECT_EQ(TalkGame::fields(ship).goods["impulse"], 1);
}

TEST(CarrierTalks, AReplyChosenAfterItsGoodsHaveGoneTakesNothing) {
  TalkGame game;
  game->spinUpgradeAvailable = true;
  const Entity ship = game->playerCarrier;
  TalkGame::besides(ship, game->homeStation, 1000);
  TalkGame::give(ship, "impulse");
  game.talk(ship, game->homeStation);
  TalkGame::fields(ship).goods["impulse"] = 0;
  const double turn = ship.getRotationMaxSpeed();
  const int milestones = game->mission_milestones;
  ASSERT_TRUE(game.choose(ship, {"Upgrade ship maneuverability for impulse"}));
  EXPECT_DOUBLE_EQ(ship.getRotationMaxSpeed(), turn);
  EXPECT_FALSE(TalkGame::fields(ship).spinUpgrade);
  EXPECT_EQ(TalkGame::fields(ship).goods["impulse"], 0);
  EXPECT_EQ(game->mission_milestones, milestones);
}

// ---- the informant ------------------------------------------------------------------------------

TEST(CarrierTalks, OnlyTheStellarReadingsGiveTheTargetAway) {
  const struct {
    const char* question;
    bool completes;
  } cases[] = {{"No, I just want to know about the enemy base", false},
               {"What is %s struggling with?", false},
               {"What kind of unique stellar phenomenae?", true}};
  for (const auto& c : cases) {
    TalkGame game;
    game->plot2name = "friendlyClue";
    const Entity ship = game->playerCarrier;
    const Entity station = game->friendlyClueStation;
    const Entity target = game->targetEnemyStation;
    std::string question = c.question;
    if (const auto at = question.find("%s"); at != std::string::npos) question.replace(at, 2, station.getCallSign());
    const int milestones = game->mission_milestones;
    const std::string page =
        game.talk(ship, station, {"Speak with Herbert Long", "Please share your enemy base information", question});
    if (c.completes) {
      EXPECT_EQ(page, "While we were in " + target.getSectorName() + " spying on " + target.getCallSign() +
                          ", we picked up readings in a nebula hinting at the formation of a new star.");
      EXPECT_EQ(game->primaryOrders, "Destroy enemy station " + target.getCallSign() + " in " + target.getSectorName());
      EXPECT_GT(game->mission_milestones, milestones);
      EXPECT_EQ(game->plot2name, "destroyef2") << "the line's fleet comes";
    } else {
      EXPECT_EQ(game->mission_milestones, milestones) << question;
      EXPECT_EQ(game->plot2name, "friendlyClue") << question;
      EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_carrier
