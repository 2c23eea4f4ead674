#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "libs/cpu_ship_variants/variant_fixture.h"

namespace tarnholm::testing_variants {
namespace {

using V = CpuShipVariants;

struct Beam {
  int index;
  double arc, direction, range, cycle_time, damage;
};

struct Tube {
  int index;
  std::optional<double> direction{};
  std::optional<std::string_view> size{};
  std::optional<double> load_time{};
  /// The only missile type it may load.
  std::optional<std::string_view> only{};
};

struct Storage {
  std::string_view missile;
  int amount;
};

// What one constructor must give; what a row leaves out must be as the base template has it.
struct Row {
  std::string_view constructor;
  V::Create create;
  std::string_view type_name;
  std::string_view base;
  bool damage_hook = true;
  std::optional<double> hull{};
  std::vector<double> shields{};
  /// The shield maxima change, the current points stay the base's.
  bool shield_levels_kept = false;
  std::optional<double> impulse{};
  std::optional<double> turn{};
  std::optional<double> acceleration{};
  std::vector<Beam> beams{};
  std::optional<int> tube_count{};
  std::vector<Tube> tubes{};
  std::vector<Storage> storage{};
  bool warp = false;
  std::optional<double> warp_speed{};
  std::optional<std::pair<double, double>> jump{};
  std::optional<std::string_view> radar{};
};

const std::vector<Row>& rows() {
  static const std::vector<Row> kRows{
      {.constructor = "atlantisY42",
       .create = &V::atlantisY42,
       .type_name = "Atlantis Y42",
       .base = "Atlantis X23",
       .shields = {300, 200, 300, 200},
       .impulse = 65,
       .turn = 15,
       .beams = {{2, 80, 190, 1500, 6, 8}, {3, 80, 170, 1500, 6, 8}},
       .storage = {{"Homing", 16}}},
      {.constructor = "barracuda",
       .create = &V::barracuda,
       .type_name = "Barracuda",
       .base = "Phobos T3",
       .hull = 200,
       .shields = {200, 100, 100},
       .impulse = 75,
       .turn = 15,
       .tube_count = 16,
       .tubes = {{0, 5, "small", 8, "Homing"},
                 {1, -5, "small", 8, "Homing"},
                 {2, 0, "small", 7, "Homing"},
                 {3, 5, "small", 6, "EMP"},
                 {4, -5, "small", 6, "EMP"},
                 {5, 0, "small", 5, "EMP"},
                 {6, 5, "small", 9, "Nuke"},
                 {7, -5, "small", 9, "Nuke"},
                 {8, 0, "small", 8, "Nuke"},
                 {9, 5, "small", 4, "HVLI"},
                 {10, -5, "small", 4, "HVLI"},
                 {11, 0, "small", 3, "HVLI"},
                 {12, -10, "small", 5, "HVLI"},
                 {13, 10, "small", 5, "HVLI"},
                 {14, 0, "medium", 5, "Homing"},
                 {15, 0, "medium", 10, "Nuke"}},
       .storage = {{"Homing", 32}, {"EMP", 20}, {"Nuke", 18}, {"HVLI", 55}}},
      {.constructor = "cruiserdrone",
       .create = &V::cruiserdrone,
       .type_name = "Cruiser Drone",
       .base = "Cruiser",
       .hull = 80,
       .shields = {60, 60},
       .impulse = 70,
       .turn = 15},
      {.constructor = "cucaracha",
       .create = &V::cucaracha,
       .type_name = "Cucaracha",
       .base = "Tug",
       .hull = 100,
       .shields = {200, 50, 50, 50, 50, 50},
       .turn = 20,
       .acceleration = 30,
       .beams = {{0, 60, 0, 1500, 6, 10}}},
      {.constructor = "dreadnought2",
       .create = &V::dreadnought2,
       .type_name = "Dreadnought II",
       .base = "Dreadnought",
       .hull = 200,
       .shields = {100, 100, 100, 100, 100},
       .shield_levels_kept = true,
       .impulse = 90,
       .turn = 4,
       .tube_count = 1,
       .tubes = {{.index = 0, .load_time = 15}},
       .storage = {{"Homing", 8}}},
      {.constructor = "droneHeavy",
       .create = &V::droneHeavy,
       .type_name = "Heavy Drone",
       .base = "Vedodoza Drone",
       .damage_hook = false,
       .hull = 40,
       .impulse = 110,
       .beams = {{0, 40, 0, 600, 4, 8}}},
      {.constructor = "droneJacket",
       .create = &V::droneJacket,
       .type_name = "Jacket Drone",
       .base = "Vedodoza Drone",
       .shields = {20},
       .impulse = 110,
       .beams = {{0, 40, 0, 600, 4, 4}}},
      {.constructor = "droneLite",
       .create = &V::droneLite,
       .type_name = "Lite Drone",
       .base = "Vedodoza Drone",
       .damage_hook = false,
       .hull = 20,
       .impulse = 130,
       .turn = 20,
       .beams = {{0, 40, 0, 600, 4, 4}}},
      {.constructor = "enforcer",
       .create = &V::enforcer,
       .type_name = "Enforcer",
       .base = "Blockade Runner",
       .hull = 100,
       .shields = {200, 100, 100},
       .impulse = 100,
       .turn = 20,
       .beams = {{0, 30, 5, 1500, 6, 10}, {1, 30, -5, 1500, 6, 10}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}},
       .tube_count = 3,
       .tubes = {{.index = 0, .size = "large", .load_time = 18},
                 {.index = 1, .direction = -15, .load_time = 12},
                 {.index = 2, .direction = 15, .load_time = 12}},
       .storage = {{"Homing", 18}},
       .warp = true,
       .warp_speed = 600,
       .radar = "radar/vedodoza_destroyer.png"},
      {.constructor = "farco3",
       .create = &V::farco3,
       .type_name = "Farco 3",
       .base = "Phobos T3",
       .shields = {60, 40},
       .beams = {{0, 90, -15, 1500, 5, 6}, {1, 90, 15, 1500, 5, 6}}},
      {.constructor = "farco5",
       .create = &V::farco5,
       .type_name = "Farco 5",
       .base = "Phobos T3",
       .shields = {60, 40},
       .tubes = {{.index = 0, .load_time = 30}, {.index = 1, .load_time = 30}}},
      {.constructor = "farco8",
       .create = &V::farco8,
       .type_name = "Farco 8",
       .base = "Phobos T3",
       .shields = {80, 50},
       .beams = {{0, 90, -15, 1500, 5, 6}, {1, 90, 15, 1500, 5, 6}},
       .tubes = {{.index = 0, .load_time = 30}, {.index = 1, .load_time = 30}}},
      {.constructor = "farco11",
       .create = &V::farco11,
       .type_name = "Farco 11",
       .base = "Phobos T3",
       .shields = {80, 50},
       .turn = 15,
       .beams = {{0, 90, -15, 1500, 5, 6}, {1, 90, 15, 1500, 5, 6}, {2, 20, 0, 1800, 5, 4}}},
      {.constructor = "farco13",
       .create = &V::farco13,
       .type_name = "Farco 13",
       .base = "Phobos T3",
       .shields = {90, 70},
       .turn = 15,
       .beams = {{0, 90, -15, 1500, 5, 6}, {1, 90, 15, 1500, 5, 6}, {2, 20, 0, 1800, 5, 4}},
       .tubes = {{.index = 0, .load_time = 30}, {.index = 1, .load_time = 30}},
       .storage = {{"Homing", 16}, {"HVLI", 30}}},
      {.constructor = "fighter2",
       .create = &V::fighter2,
       .type_name = "Fighter II",
       .base = "Fighter",
       .hull = 60,
       .shields = {50},
       .impulse = 100,
       .beams = {{0, 60, 0, 1000, 4, 6}},
       .tube_count = 1,
       .tubes = {{.index = 0, .load_time = 8}},
       .storage = {{"Homing", 2}}},
      {.constructor = "gnat",
       .create = &V::gnat,
       .type_name = "Gnat",
       .base = "Vedodoza Drone",
       .damage_hook = false,
       .hull = 15,
       .impulse = 140,
       .turn = 25,
       .beams = {{0, 40, 0, 600, 4, 3}}},
      {.constructor = "gunship2",
       .create = &V::gunship2,
       .type_name = "Gunship II",
       .base = "Adv. Gunship",
       .hull = 90,
       .beams = {{0, 50, -15, 1000, 6, 10}, {1, 50, 15, 1000, 6, 10}}},
      {.constructor = "hornetFX64",
       .create = &V::hornetFX64,
       .type_name = "FX64 Hornet",
       .base = "MT52 Hornet",
       .hull = 20,
       .impulse = 180,
       .turn = 43,
       .beams = {{0, 15, 0, 1500, 4, 6}}},
      {.constructor = "hornetMT55",
       .create = &V::hornetMT55,
       .type_name = "MT55 Hornet",
       .base = "MT52 Hornet",
       .impulse = 135,
       .turn = 29,
       .acceleration = 40},
      {.constructor = "hornetMV52",
       .create = &V::hornetMV52,
       .type_name = "MV52 Hornet",
       .base = "MT52 Hornet",
       .impulse = 130,
       .turn = 31,
       .beams = {{0, 30, 0, 1000, 4, 3}}},
      {.constructor = "hurricane",
       .create = &V::hurricane,
       .type_name = "Hurricane",
       .base = "Piranha F8",
       .tube_count = 8,
       .tubes = {{.index = 1, .direction = 0, .only = "HVLI"},
                 {.index = 3, .direction = -90, .size = "large"},
                 {.index = 4, .direction = -15, .size = "small", .only = "Homing"},
                 {.index = 5, .direction = 15, .size = "small", .only = "Homing"},
                 {.index = 6, .direction = -30, .only = "Homing"},
                 {.index = 7, .direction = 30, .only = "Homing"}},
       .storage = {{"Homing", 24}},
       .jump = std::pair{5000.0, 40000.0}},
      {.constructor = "jade5",
       .create = &V::jade5,
       .type_name = "Jade 5",
       .base = "Adder MK5",
       .beams = {{2, 70, -30, 600, 5, 2}},
       .jump = std::pair{5000.0, 35000.0}},
      {.constructor = "k2breaker",
       .create = &V::k2breaker,
       .type_name = "K2 Breaker",
       .base = "Vedodoza Breaker",
       .hull = 200,
       .tube_count = 3,
       .tubes = {{.index = 0, .size = "large", .only = "HVLI"},
                 {.index = 1, .direction = -30},
                 {.index = 2, .direction = 30}},
       .storage = {{"Homing", 16}, {"HVLI", 8}}},
      {.constructor = "k2fighter",
       .create = &V::k2fighter,
       .type_name = "K2 Fighter",
       .base = "Vedodoza Fighter",
       .damage_hook = false,
       .hull = 65,
       .beams = {{0, 60, 0, 1200, 2.5, 6}}},
      {.constructor = "k3fighter",
       .create = &V::k3fighter,
       .type_name = "K3 Fighter",
       .base = "Vedodoza Fighter",
       .damage_hook = false,
       .hull = 60,
       .beams = {{0, 60, 0, 1200, 2.5, 9}}},
      {.constructor = "maniapak",
       .create = &V::maniapak,
       .type_name = "Maniapak",
       .base = "Adder MK5",
       .impulse = 70,
       .tube_count = 9,
       .tubes = {{0, 0, "small", 15},
                 {1, -10, "small", 16},
                 {2, 10, "small", 17},
                 {.index = 3, .direction = 0, .load_time = 18},
                 {.index = 4, .direction = -12, .load_time = 19},
                 {.index = 5, .direction = 12, .load_time = 20},
                 {6, 0, "large", 21},
                 {7, -15, "large", 22},
                 {8, 15, "large", 23}},
       .storage = {{"Homing", 27}, {"EMP", 18}, {"Nuke", 27}, {"HVLI", 36}},
       .radar = "radar/dizede_fighter.png"},
      {.constructor = "phobosR2",
       .create = &V::phobosR2,
       .type_name = "Phobos R2",
       .base = "Phobos T3",
       .impulse = 55,
       .turn = 15,
       .tube_count = 1,
       .tubes = {{.index = 0, .direction = 0}}},
      {.constructor = "phobosT4",
       .create = &V::phobosT4,
       .type_name = "Phobos T4",
       .base = "Phobos T3",
       .shields = {80, 30},
       .turn = 20,
       .beams = {{0, 90, -15, 1500, 6, 6}, {1, 90, 15, 1500, 6, 6}}},
      {.constructor = "predator",
       .create = &V::predator,
       .type_name = "Predator",
       .base = "Piranha F8",
       .hull = 80,
       .shields = {100, 100},
       .impulse = 65,
       .turn = 15,
       .beams = {{0, 90, 0, 1000, 6, 4}, {1, 90, 180, 1000, 6, 4}},
       .tube_count = 8,
       .tubes = {{.index = 0, .direction = -60, .only = "Homing"},
                 {.index = 1, .direction = -90, .only = "Homing"},
                 {.index = 2, .direction = -90, .only = "Homing"},
                 {.index = 3, .direction = 60, .only = "Homing"},
                 {.index = 4, .direction = 90, .only = "Homing"},
                 {.index = 5, .direction = 90, .only = "Homing"},
                 {.index = 6, .direction = -120, .only = "Homing"},
                 {.index = 7, .direction = 120, .only = "Homing"}},
       .storage = {{"Homing", 32}, {"HVLI", 0}},
       .jump = std::pair{5000.0, 35000.0},
       .radar = "radar/missile_cruiser.png"},
      {.constructor = "shepherd",
       .create = &V::shepherd,
       .type_name = "Shepherd",
       .base = "Fighter",
       .beams = {{0, 10, 0, 3000, 4, 4}}},
      {.constructor = "starhammerIII",
       .create = &V::starhammerIII,
       .type_name = "Starhammer III",
       .base = "Starhammer II",
       .beams = {{4, 60, 180, 1500, 8, 11}},
       .tubes = {{.index = 0, .size = "large"}},
       .storage = {{"Homing", 16}, {"HVLI", 36}}},
      {.constructor = "starhammerV",
       .create = &V::starhammerV,
       .type_name = "Starhammer V",
       .base = "Starhammer II",
       .shields = {450, 350, 250, 250, 350},
       .impulse = 65,
       .turn = 15,
       .beams = {{4, 60, 180, 1500, 8, 11}},
       .storage = {{"Homing", 16}, {"HVLI", 36}}},
      {.constructor = "tempest",
       .create = &V::tempest,
       .type_name = "Tempest",
       .base = "Piranha F12",
       .tube_count = 10,
       .tubes = {{.index = 0, .direction = -88},
                 {.index = 1, .direction = -89},
                 {.index = 3, .direction = 88},
                 {.index = 4, .direction = 89},
                 {.index = 6, .direction = -91},
                 {.index = 7, .direction = -92, .only = "HVLI"},
                 {.index = 8, .direction = 91},
                 {.index = 9, .direction = 92, .only = "HVLI"}},
       .storage = {{"Homing", 16}, {"Nuke", 8}, {"HVLI", 34}}},
      {.constructor = "touchy",
       .create = &V::touchy,
       .type_name = "Touchy",
       .base = "Fighter",
       .beams = {{0, 12, 0, 2200, 9, 9}}},
      {.constructor = "tyr",
       .create = &V::tyr,
       .type_name = "Tyr",
       .base = "Battlestation",
       .hull = 100,
       .shields = {400, 300, 300, 400, 300, 300},
       .impulse = 50,
       .turn = 10,
       .beams = {{0, 90, -60, 2500, 6, 8},
                 {1, 90, -120, 2500, 6, 8},
                 {2, 90, 60, 2500, 6, 8},
                 {3, 90, 120, 2500, 6, 8},
                 {4, 90, -60, 2500, 6, 8},
                 {5, 90, -120, 2500, 6, 8},
                 {6, 90, 60, 2500, 6, 8},
                 {7, 90, 120, 2500, 6, 8},
                 {8, 90, -60, 2500, 6, 8},
                 {9, 90, -120, 2500, 6, 8},
                 {10, 90, 60, 2500, 6, 8},
                 {11, 90, 120, 2500, 6, 8}}},
      {.constructor = "waddle5",
       .create = &V::waddle5,
       .type_name = "Waddle 5",
       .base = "Adder MK5",
       .beams = {{2, 70, -30, 600, 5, 2}},
       .warp = true},
      {.constructor = "weaponsplatform2",
       .create = &V::weaponsplatform2,
       .type_name = "Weapons platform II",
       .base = "Weapons platform",
       .hull = 170,
       .beams = {{0, 30, 0, 4000, 3.5, 10},
                 {1, 30, 60, 4000, 3.5, 10},
                 {2, 30, 120, 4000, 3.5, 10},
                 {3, 30, 180, 4000, 3.5, 10},
                 {4, 30, 240, 4000, 3.5, 10},
                 {5, 30, 300, 4000, 3.5, 10}}},
      {.constructor = "whirlwind",
       .create = &V::whirlwind,
       .type_name = "Whirlwind",
       .base = "Storm",
       .tube_count = 9,
       .tubes = {{.index = 0, .direction = -90},
                 {.index = 1, .direction = -92},
                 {.index = 2, .direction = -88},
                 {.index = 3, .direction = 90},
                 {.index = 4, .direction = 92},
                 {.index = 5, .direction = 88},
                 {.index = 6, .direction = 0},
                 {.index = 7, .direction = 2},
                 {.index = 8, .direction = -2}},
       .storage = {{"Homing", 36}, {"HVLI", 36}}},
      {.constructor = "wzLindworm",
       .create = &V::wzLindworm,
       .type_name = "WZ-Lindworm",
       .base = "WX-Lindworm",
       .damage_hook = false,
       .hull = 45,
       .turn = 12,
       .storage = {{"Nuke", 2}, {"Homing", 4}, {"HVLI", 12}}},
      {.constructor = "spaceSedan",
       .create = &V::spaceSedan,
       .type_name = "Space Sedan",
       .base = "Personnel Jump Freighter 3",
       .damage_hook = false},
      {.constructor = "courier",
       .create = &V::courier,
       .type_name = "Courier",
       .base = "Personnel Freighter 1",
       .damage_hook = false,
       .turn = 20,
       .warp = true,
       .warp_speed = 1500},
      {.constructor = "workWagon",
       .create = &V::workWagon,
       .type_name = "Work Wagon",
       .base = "Equipment Freighter 2",
       .damage_hook = false,
       .warp = true,
       .warp_speed = 200},
      {.constructor = "omnibus",
       .create = &V::omnibus,
       .type_name = "Omnibus",
       .base = "Personnel Jump Freighter 5",
       .damage_hook = false},
      {.constructor = "ladenLorry",
       .create = &V::ladenLorry,
       .type_name = "Laden Lorry",
       .base = "Goods Freighter 3",
       .damage_hook = false,
       .warp = true,
       .warp_speed = 150},
      {.constructor = "physicsResearch",
       .create = &V::physicsResearch,
       .type_name = "Physics Research",
       .base = "Garbage Freighter 3",
       .damage_hook = false,
       .shields = {80, 80},
       .impulse = 65,
       .turn = 10},
      {.constructor = "serviceJonque",
       .create = &V::serviceJonque,
       .type_name = "Service Jonque",
       .base = "Garbage Jump Freighter 4",
       .damage_hook = false},
  };
  return kRows;
}

std::vector<double> shieldMaxima(Entity ship) {
  std::vector<double> out;
  for (int i = 0; i < ship.getShieldCount(); ++i) out.push_back(ship.getShieldMax(i));
  return out;
}

std::vector<double> shieldLevels(Entity ship) {
  std::vector<double> out;
  for (int i = 0; i < ship.getShieldCount(); ++i) out.push_back(ship.getShieldLevel(i));
  return out;
}

double reverseAcceleration(Entity ship) {
  const auto* engine = ship.get<ImpulseEngine>();
  return engine ? engine->acceleration_reverse : 0.0;
}

std::optional<std::pair<double, double>> jumpRange(Entity ship) {
  const auto* drive = ship.get<JumpDrive>();
  return drive ? std::optional(std::pair{drive->min_distance, drive->max_distance}) : std::nullopt;
}

std::string radarIcon(Entity ship) {
  const auto* trace = ship.get<RadarTrace>();
  return trace ? trace->icon : std::string();
}

void expectTube(Entity ship, const Tube& tube) {
  SCOPED_TRACE("tube " + std::to_string(tube.index));
  const auto* tubes = ship.get<MissileTubes>();
  ASSERT_TRUE(tubes);
  ASSERT_LT(static_cast<std::size_t>(tube.index), tubes->tubes.size());
  const MissileTube& t = tubes->tubes[static_cast<std::size_t>(tube.index)];
  if (tube.direction) {
    EXPECT_EQ(t.direction, *tube.direction);
  }
  if (tube.size) {
    EXPECT_EQ(ship.getTubeSize(tube.index), *tube.size);
  }
  if (tube.load_time) {
    EXPECT_EQ(ship.getTubeLoadTime(tube.index), *tube.load_time);
  }
  if (tube.only) {
    const std::vector<bool> allowed{t.allow_homing, t.allow_nuke, t.allow_mine, t.allow_emp, t.allow_hvli};
    const std::vector<std::string_view> types{"Homing", "Nuke", "Mine", "EMP", "HVLI"};
    for (std::size_t k = 0; k < types.size(); ++k) EXPECT_EQ(allowed[k], types[k] == *tube.only) << types[k];
  }
}

class VariantConstructors : public ::testing::TestWithParam<Row>, protected VariantWorld {};

TEST_P(VariantConstructors, BuildTheirBaseWithTheirChanges) {
  const Row& row = GetParam();
  const Entity ship = (variants.*row.create)("Radadir", "any key");
  const Entity base = variants.stockTemplate("Radadir", row.base);
  ASSERT_TRUE(ship.isValid());

  EXPECT_EQ(ship.getTypeName(), std::string(row.type_name));
  EXPECT_EQ(ship.getFaction(), "Radadir");
  if (row.hull) {
    EXPECT_EQ(ship.getHullMax(), *row.hull);
    EXPECT_EQ(ship.getHull(), *row.hull);
  } else {
    EXPECT_EQ(ship.getHullMax(), base.getHullMax());
  }
  if (row.shields.empty()) {
    EXPECT_EQ(shieldMaxima(ship), shieldMaxima(base));
  } else {
    EXPECT_EQ(shieldMaxima(ship), row.shields);
    EXPECT_EQ(shieldLevels(ship), row.shield_levels_kept ? shieldLevels(base) : row.shields);
  }
  const double impulse = row.impulse.value_or(base.getImpulseMaxSpeed().forward);
  EXPECT_EQ(ship.getImpulseMaxSpeed().forward, impulse);
  EXPECT_EQ(ship.getImpulseMaxSpeed().reverse, row.impulse.value_or(base.getImpulseMaxSpeed().reverse));
  EXPECT_EQ(ship.getRotationMaxSpeed(), row.turn.value_or(base.getRotationMaxSpeed()));
  EXPECT_EQ(ship.getAcceleration(), row.acceleration.value_or(base.getAcceleration()));
  EXPECT_EQ(reverseAcceleration(ship), row.acceleration.value_or(reverseAcceleration(base)));
  for (const Beam& b : row.beams) {
    SCOPED_TRACE("beam " + std::to_string(b.index));
    EXPECT_EQ(ship.getBeamWeaponArc(b.index), b.arc);
    EXPECT_EQ(ship.getBeamWeaponDirection(b.index), b.direction);
    EXPECT_EQ(ship.getBeamWeaponRange(b.index), b.range);
    EXPECT_EQ(ship.getBeamWeaponCycleTime(b.index), b.cycle_time);
    EXPECT_EQ(ship.getBeamWeaponDamage(b.index), b.damage);
  }
  EXPECT_EQ(ship.getWeaponTubeCount(), row.tube_count.value_or(base.getWeaponTubeCount()));
  for (const Tube& tube : row.tubes) expectTube(ship, tube);
  for (const Storage& s : row.storage) {
    EXPECT_EQ(ship.getWeaponStorageMax(s.missile), s.amount) << s.missile;
    EXPECT_EQ(ship.getWeaponStorage(s.missile), s.amount) << s.missile;
  }
  EXPECT_EQ(ship.hasWarpDrive(), row.warp || base.hasWarpDrive());
  if (row.warp_speed) {
    EXPECT_EQ(ship.getWarpSpeed(), *row.warp_speed);
  }
  EXPECT_EQ(jumpRange(ship), row.jump ? row.jump : jumpRange(base));
  EXPECT_EQ(radarIcon(ship), row.radar ? std::string(*row.radar) : radarIcon(base));

  const Entity attacker = scenario.CpuShip();
  hit(ship, attacker);
  const auto* field = ship.get<DamageInstigator>();
  EXPECT_EQ(field != nullptr, row.damage_hook);
  if (field) {
    EXPECT_EQ(field->damage_instigator, attacker);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, VariantConstructors, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& param) {
                           return std::string(param.param.constructor);
                         });

TEST(VariantCatalogue, ListsEveryConstructorOnce) {
  std::vector<V::Create> listed;
  for (const V::Variant& v : V::catalogue()) listed.push_back(v.create);
  ASSERT_EQ(listed.size(), rows().size());
  for (const Row& row : rows()) EXPECT_EQ(std::count(listed.begin(), listed.end(), row.create), 1) << row.constructor;
}

}  // namespace
}  // namespace tarnholm::testing_variants
