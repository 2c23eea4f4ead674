// The carrier group: each carrier and fighter choice, the fighters docked with the carrier, their
// fittings, names and the reputation each ship brings; the console lines; the crew check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

TEST(CarrierGroup, EveryChoiceStartsWithBothFightersDockedToTheCarrier) {
  for (const char* carrier : {"Benedict", "Kiriya", "Saipan"}) {
    for (const char* first : {"Striker", "Formax", "Foil"}) {
      for (const char* second : {"ZX-Lindworm", "MP52 Hornet", "Red Jacket"}) {
        CarrierGame game({{"Carrier", carrier}, {"Fighter1", first}, {"Fighter2", second}});
        const std::string what = std::string(carrier) + "/" + first + "/" + second;
        // The crews' dock commands are carried out once the game runs: a tick to begin, one to dock.
        game.session.step();
        game.session.step();
        EXPECT_EQ(game->playerCarrier.getTypeName(), carrier) << what;
        EXPECT_EQ(game->playerBlade.getTypeName(), first) << what;
        EXPECT_EQ(game->playerPoint.getTypeName(), second) << what;
        EXPECT_TRUE(game->playerBlade.isDocked(game->playerCarrier)) << what;
        EXPECT_TRUE(game->playerPoint.isDocked(game->playerCarrier)) << what;
        game.session.run(10);
        EXPECT_TRUE(game->playerBlade.isDocked(game->playerCarrier)) << what << " after a while";
      }
    }
  }
}

TEST(CarrierGroup, TheDockedFightersTravelWithTheCarrier) {
  CarrierGame game({{"Carrier", "Kiriya"}});
  game.session.run(0.1);
  ASSERT_TRUE(game->playerBlade.isDocked(game->playerCarrier));
  const Vec2 start{game->startx, game->starty};
  game.session.flyTo(game->playerCarrier, Vec2{start.x + 3000, start.y + 3000});
  game.session.run(30);
  EXPECT_GT(distance(game->playerCarrier, start.x, start.y), 500);
  for (const Entity fighter : {game->playerBlade, game->playerPoint}) {
    EXPECT_TRUE(fighter.isDocked(game->playerCarrier));
    EXPECT_LT(distance(fighter, game->playerCarrier), 600);
  }
}

TEST(CarrierGroup, RandomChoicesDrawEachKindOfItsList) {
  std::set<std::string> carriers;
  std::set<std::string> firsts;
  std::set<std::string> seconds;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    CarrierGame game({}, seed);
    carriers.insert(game->carrier_template);
    firsts.insert(game->fighter_template);
    seconds.insert(game->fighter_template_2);
  }
  EXPECT_EQ(carriers, (std::set<std::string>{"Benedict", "Kiriya", "Saipan"}));
  EXPECT_EQ(firsts, (std::set<std::string>{"Striker", "Formax", "Foil"}));
  EXPECT_EQ(seconds, (std::set<std::string>{"ZX-Lindworm", "MP52 Hornet", "Red Jacket"}));
}

TEST(CarrierGroup, TheFightersStandWestAndEastOfTheCarrierWithoutDrives) {
  CarrierGame game({{"Carrier", "Benedict"}});
  const Vec2 start{game->startx, game->starty};
  EXPECT_EQ(game->playerCarrier.getPosition(), start);
  EXPECT_DOUBLE_EQ(game->playerCarrier.getRotation().value_or(0), -90);
  EXPECT_TRUE(game->playerCarrier.getRepairDocked());
  EXPECT_DOUBLE_EQ(game->playerCarrier.getJumpDriveCharge(), 90000);
  EXPECT_EQ(game->playerBlade.getPosition(), (Vec2{start.x - 240, start.y}));
  EXPECT_EQ(game->playerPoint.getPosition(), (Vec2{start.x + 125, start.y}));
  for (const Entity fighter : {game->playerBlade, game->playerPoint}) {
    EXPECT_FALSE(fighter.hasJumpDrive());
    EXPECT_FALSE(fighter.hasWarpDrive());
    EXPECT_DOUBLE_EQ(fighter.getLongRangeRadarRange(), 10000);
    EXPECT_NE(widget(fighter, "shield"), nullptr);
  }
}

TEST(CarrierGroup, FoilFormaxAndRedJacketAreRefittedFromTheirTemplates) {
  CarrierGame foil({{"Fighter1", "Foil"}, {"Fighter2", "Red Jacket"}});
  const Entity blade = foil->playerBlade;
  EXPECT_EQ(blade.getBeamWeaponRange(2), 1200);
  EXPECT_DOUBLE_EQ(blade.getBeamWeaponArc(2), 20);
  EXPECT_DOUBLE_EQ(blade.getBeamWeaponDirection(2), 0);
  EXPECT_DOUBLE_EQ(blade.getBeamWeaponTurretArc(2), 0);
  EXPECT_DOUBLE_EQ(blade.getBeamWeaponTurretArc(0), 60);
  EXPECT_DOUBLE_EQ(blade.getBeamWeaponTurretDirection(1), 15);
  EXPECT_EQ(blade.getRepairCrewCount(), 4);
  EXPECT_EQ(blade.getWeaponTubeCount(), 1);
  EXPECT_EQ(blade.getWeaponStorageMax("Mine"), 1);
  EXPECT_DOUBLE_EQ(blade.getImpulseMaxSpeed().forward, 95);
  const Entity point = foil->playerPoint;
  EXPECT_EQ(point.getWeaponTubeCount(), 1);
  EXPECT_DOUBLE_EQ(point.getImpulseMaxSpeed().reverse, 100);

  CarrierGame formax({{"Fighter1", "Formax"}});
  const Entity f = formax->playerBlade;
  EXPECT_EQ(f.getWeaponTubeCount(), 2);
  EXPECT_EQ(f.getTubeSize(0), "small");
  EXPECT_EQ(f.getWeaponStorage("HVLI"), 9);
  EXPECT_EQ(f.getWeaponStorage("Mine"), 3);
  // The mine tube keeps the size a new tube has.
  EXPECT_EQ(CarrierFighters::fieldsOf(f).tube_size, "S" + std::string(1, f.getTubeSize(1).front() == 'm' ? 'M' : '?'));
  EXPECT_DOUBLE_EQ(f.getBeamWeaponRange(2), 0);
}

TEST(CarrierGroup, MurphyHardGivesEachShipThirtyOneReputation) {
  const struct {
    const char* murphy;
    double total;
  } cases[] = {{"Very Easy", 3 * 41.5}, {"Easy", 3 * 40.0}, {"Normal", 3 * 37.0}, {"Hard", 93}};
  for (const auto& c : cases) {
    CarrierGame game({{"Murphy", c.murphy}});
    EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), c.total) << c.murphy;
  }
}

TEST(CarrierGroup, ShipsAreNamedFromTheirTypesListAndScoredByTheirRow) {
  CarrierGame game({{"Fighter1", "Striker"}});
  EXPECT_DOUBLE_EQ(CarrierFighters::fieldsOf(game->playerBlade).shipScore, 8);
  std::set<std::string> names{game->playerBlade.getCallSign()};
  for (int n = 0; n < 6; ++n) {
    const Entity striker = game.session.spawnPlayerShip("Striker");
    game.session.stepPaused();
    names.insert(striker.getCallSign());
  }
  EXPECT_EQ(names.size(), 7U);
  // The list used up, the next two come from the leftovers, which may give a name twice.
  for (int n = 0; n < 2; ++n) {
    const Entity striker = game.session.spawnPlayerShip("Striker");
    game.session.stepPaused();
    const std::string name = striker.getCallSign();
    EXPECT_TRUE(name == "Spare Part" || name == "Odd One" || name == "Makeshift") << name;
    EXPECT_DOUBLE_EQ(CarrierFighters::fieldsOf(striker).shipScore, 8);
    EXPECT_EQ(CarrierFighters::fieldsOf(striker).maxCargo, 4);
  }
  const Entity unknown = game.session.spawnPlayerShip("Kiriya");
  CarrierFighters::fieldsOf(unknown).nameAssigned = false;
  unknown.setTypeName("Mystery");
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(CarrierFighters::fieldsOf(unknown).shipScore, 24);
  EXPECT_EQ(CarrierFighters::fieldsOf(unknown).maxCargo, 5);
}

TEST(CarrierGroup, TheShieldButtonRaisesAndLowersTheShields) {
  CarrierGame game;
  const Entity fighter = game->playerPoint;
  const bool up = fighter.getShieldsActive();
  ASSERT_TRUE(game.session.pressButton(fighter, "shield"));
  game.session.step();
  EXPECT_NE(fighter.getShieldsActive(), up);
  ASSERT_TRUE(game.session.pressButton(fighter, "shield"));
  game.session.step();
  EXPECT_EQ(fighter.getShieldsActive(), up);
}

TEST(CarrierGroup, TheConsolesNameTheShipAndItsTubes) {
  CarrierGame game({{"Fighter1", "Formax"}, {"Fighter2", "ZX-Lindworm"}});
  game.session.step();
  const Entity formax = game->playerBlade;
  const std::string name = formax.getCallSign();
  ASSERT_NE(widget(formax, "name_tag_hlm"), nullptr);
  EXPECT_EQ(widget(formax, "name_tag_hlm")->caption, name + " in " + formax.getSectorName());
  ASSERT_NE(widget(formax, "tube_sizes_wea"), nullptr);
  EXPECT_EQ(widget(formax, "tube_sizes_wea")->caption, name + " tubes: SM");
  CarrierFighters::fieldsOf(formax).tube_size = "S";
  game.session.step();
  EXPECT_EQ(widget(formax, "tube_sizes_wea")->caption, name + " tube: S");
  CarrierFighters::fieldsOf(formax).tube_size = "";
  game.session.step();
  EXPECT_EQ(widget(formax, "tube_sizes_tac")->caption, name + " tubes: ");
  CarrierFighters::fieldsOf(formax).tube_size = "SS";
  game.session.step();
  EXPECT_EQ(widget(formax, "tube_sizes_pil")->caption, name + " tubes: SS");
}

TEST(CarrierGroup, DamageBetweenChecksCanCostRepairCrew) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const int crew = carrier.getRepairCrewCount();
  ASSERT_GT(crew, 1);
  game.session.step();  // the first running tick schedules the first check
  for (const char* system : {"reactor", "impulse", "maneuver", "frontshield", "rearshield"}) {
    carrier.setSystemHealth(system, -1);
  }
  game.session.run(5.2);
  EXPECT_EQ(carrier.getRepairCrewCount(), crew - 1);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
