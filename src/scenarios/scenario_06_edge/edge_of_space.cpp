#include "scenarios/scenario_06_edge/edge_of_space.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace tarnholm {

namespace {

using Edge = EdgeOfSpace;

enum class StationComms { Standard, Silent, CentralCommand };
using enum StationComms;

struct StationRow {
  Entity Edge::*global;  // null: the station has no global
  std::string_view template_name;
  std::string_view faction;
  Vec2 position;
  std::string_view call_sign;
  bool localised;
  StationComms comms;
};

// In the order they are created.
constexpr StationRow kStations[] = {
    {&Edge::EOS_Station, "Small Station", "Diver Uvud", Edge::kScopePosition, "E.O.S. scope", true, Silent},
    {&Edge::Midspace_Station, "Medium Station", "Diver Uvud", {34643, 39301}, "Midspace Support", true, Standard},
    {&Edge::Central_Command, "Huge Station", "Diver Uvud", {14500, 19100}, "Central Command", true, CentralCommand},
    {&Edge::Radadir_Eline, "Small Station", "Radadir", Edge::kEndlinePosition, "K-Endline", true, Standard},
    {&Edge::Radadir_Mline, "Large Station", "Radadir", {101830, 26725}, "K-Midline", true, Standard},
    {&Edge::Science_Corvane, "Medium Station", "Devudored", {11100, -49150}, "Corvane", false, Standard},
    {nullptr, "Small Station", "Diver Uvud", {-44177, 20762}, "DS7", false, Standard},
    {nullptr, "Medium Station", "Diver Uvud", {1632, 30619}, "DS4", false, Standard},
    {nullptr, "Small Station", "Diver Uvud", {-9130, 10285}, "DS3", false, Standard},
    {nullptr, "Medium Station", "Diver Uvud", {-27987, 41095}, "DS2", false, Standard},
};

struct EscortRow {
  Entity Edge::*global;
  std::string_view call_sign;
};

// In the order of their home posts.
constexpr EscortRow kEscorts[] = {{&Edge::Human_m1, "HM1"}, {&Edge::Human_m2, "HM2"}, {&Edge::Human_m3, "HM3"}};

// Three between Midspace Support and the scope, then the rest of human space.
constexpr Vec2 kHumanNebulae[] = {
    {52300, 42200},  {51300, 34200},   {48700, 30050},  {49362, -18062}, {-915, 27349},
    {-4159, 19240},  {-10484, -10439}, {21545, 64380},  {-33690, 17766}, {13626, 75799},
    {-68463, 42333}, {-67320, 11857},  {-46273, 39476}, {-27368, 85952}, {-33654, -41667},
};

struct Band {
  double x_from, x_to, y_from, y_to;
};
constexpr Band kAsteroidBands[] = {
    {-10000, 20000, -22000, -15000},
    {12000, 40000, -25000, -18000},
    {35000, 55000, -27000, -20000},
};
constexpr int kAsteroidPasses = 20;

enum class GuardOrder { StandGround, Idle, DefendPost };

struct RadadirRow {
  Entity Edge::*global;  // null: a maze guard without a global
  std::string_view template_name;
  std::string_view call_sign;
  Vec2 position;
  GuardOrder order;
  bool scanned;
};

constexpr RadadirRow kRadadirShips[] = {
    {&Edge::radadir_e1, "Phobos T3", "K-EC1", {80200, 39900}, GuardOrder::StandGround, false},
    {&Edge::radadir_e2, "MT52 Hornet", "K-EC2", {78200, 38000}, GuardOrder::StandGround, false},
    {&Edge::radadir_e3, "MT52 Hornet", "K-EF1", {78000, 37100}, GuardOrder::StandGround, false},
    {&Edge::radadir_e4, "MT52 Hornet", "K-EF2", {80200, 37900}, GuardOrder::StandGround, false},
    {&Edge::radadir_g1, "Phobos T3", "K-Strike1", {6273, -55399}, GuardOrder::Idle, true},
    {&Edge::radadir_g2, "MT52 Hornet", "K-Fi2", {10922, -51749}, GuardOrder::Idle, true},
    {&Edge::radadir_g3, "MT52 Hornet", "K-Fi3", {13948, -52838}, GuardOrder::Idle, true},
    {&Edge::radadir_m1, "MT52 Hornet", "K-MF1", {103710, 31493}, GuardOrder::StandGround, false},
    {&Edge::radadir_m2, "MT52 Hornet", "K-MF2", {97993, 22149}, GuardOrder::StandGround, false},
    {&Edge::radadir_m3, "Atlantis X23", "K-MDFD", {106363, 25218}, GuardOrder::StandGround, false},
    {&Edge::radadir_m4, "Phobos T3", "K-MC001", {104829, 21454}, GuardOrder::StandGround, false},
};

// The super-nebula, a maze in Radadir space.
constexpr Vec2 kMazeNebulae[] = {
    {82515, 1149},   {88962, 3520},    {83108, -7966},   {94001, -4928},   Edge::kReferenceNebulaPosition,
    {85034, -16340}, {93704, -17970},  {106895, -18563}, {102523, -28715}, {111045, -27159},
    {88591, -26566}, {83552, -35014},  {97594, -36092},  {84071, -44351},  {90666, -50798},
    {98225, -52799}, {106598, -53095}, {113786, -48649}, {116158, -41164}, {118381, -32642},
};
constexpr std::size_t kReferenceNebula = 4;

constexpr Vec2 kMazeMines[] = {
    {92000, -5669},   {104968, -7225},  {84960, 1371},    {81107, -4335},   {85479, -9596},   {85183, -17303},
    {93779, -17377},  {91333, -25232},  {86887, -23380},  {83997, -29382},  {86442, -34717},  {80810, -35681},
    {104672, -13598}, {109859, -18341}, {106006, -20045}, {108970, -25306}, {113786, -25454}, {115861, -31235},
    {102300, -29752}, {99410, -31679},  {96298, -33309},  {99633, -36644},  {96076, -38348},  {118603, -38719},
    {115120, -41164}, {119640, -32717}, {116380, -47908}, {111415, -50279}, {107932, -54132}, {98818, -51909},
    {91778, -48056},  {91037, -52206},  {85479, -47908},  {86294, -43462},  {82070, -40497},  {96224, -3520},
    {101930, -6855},  {107488, -9967},  {105635, -27159}, {113860, -29011}, {116899, -35977}, {85331, -26344},
    {107117, -1816},  {96669, 852},     {78661, -13598},  {80292, -29752},  {114231, -19304}, {122605, -40794},
    {113194, -55392}, {79402, -38867},  {82218, -51242},  {91704, -56874},  {102374, -58356},
};

constexpr RadadirRow kMazeGuards[] = {
    {nullptr, "Phobos T3", "K-SCN1", {90940, -32988}, GuardOrder::DefendPost, false},
    {nullptr, "Phobos T3", "K-SCN2", {95243, -29693}, GuardOrder::DefendPost, false},
    {nullptr, "Atlantis X23", "K-GDN1", {105057, -46060}, GuardOrder::DefendPost, false},
    {nullptr, "Atlantis X23", "K-GDN2", {102474, -42231}, GuardOrder::DefendPost, false},
    {nullptr, "MT52 Hornet", "K-EGF1", {87826, -3182}, GuardOrder::DefendPost, false},
};

constexpr Vec2 kWormHole{109190, -39762};
constexpr Vec2 kWormHoleExit{-61730, 29490};  // in human space, west of DS7

}  // namespace

void EdgeOfSpace::init() {
  createPlayerCruiser();
  createFarObjects();
  createStations();
  createEscorts();
  createNebulae();
  createAsteroidBands();
  createRadadirShips();
  createSuperNebula();
  sendBriefing();
  setMissionState(1);
  radadir_warning = command_warning = radadir_threat = false;
  inspection_init = inspection_complete = tech_databanks = tech_stranded = false;
  inspection_progress = 0.0;
}

void EdgeOfSpace::createPlayerCruiser() {
  Player = PlayerSpaceship()
               .setFaction("Diver Uvud")
               .setTemplate("Atlantis")
               .setPosition(12400, 18200)
               .setCallSign("Apollo");
  Player.addReputationPoints(250.0);
  allowNewPlayerShips(false);
  // A repair ship under the cease-fire: two weak beams and a single forward tube.
  Player.setTypeName("Technician Cruiser");
  Player.setBeamWeapon(0, 90, -25, 1000, 6.0, 10).setBeamWeapon(1, 90, 25, 1000, 6.0, 10);
  Player.setWeaponTubeCount(0).setWeaponTubeCount(1).setWeaponTubeDirection(0, 0);  // the tube set up afresh
  Player.setWeaponStorageMax("Nuke", 0).setWeaponStorageMax("Mine", 0);
}

void EdgeOfSpace::createFarObjects() {
  Technical_Officer = CpuShip()
                          .setFaction("Diver Uvud")
                          .setTemplate("Flavia")
                          .setCallSign(_("callsign-ship", "Technical Officer"))
                          .setPosition(1530000, 411000)
                          .orderIdle();
  Technical_Officer.setCommsScript("");
  Nirvana = SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(1530000, 412000);
  Nirvana.setCallSign("Nirvana");
}

void EdgeOfSpace::createStations() {
  for (const StationRow& row : kStations) {
    const Entity station =
        SpaceStation()
            .setTemplate(row.template_name)
            .setFaction(row.faction)
            .setPosition(row.position.x, row.position.y)
            .setCallSign(row.localised ? _("callsign-station", row.call_sign) : std::string(row.call_sign));
    switch (row.comms) {
      case StationComms::Standard: break;
      case StationComms::Silent: station.setCommsScript(""); break;
      case StationComms::CentralCommand:
        station.setCommsFunction([this](Entity ship, Entity target) { commsCentralCommandStation(ship, target); });
        break;
    }
    if (row.global) this->*row.global = station;
  }
}

void EdgeOfSpace::createEscorts() {
  for (std::size_t i = 0; i < std::size(kEscorts); ++i) {
    const Vec2 post = kEscortPosts[i];
    this->*kEscorts[i].global = CpuShip()
                                    .setFaction("Diver Uvud")
                                    .setTemplate("MT52 Hornet")
                                    .setCallSign(kEscorts[i].call_sign)
                                    .setPosition(post.x, post.y)
                                    .setScanned(true)
                                    .orderDefendLocation(post.x, post.y);
  }
}

void EdgeOfSpace::createNebulae() {
  for (const Vec2& at : kHumanNebulae) Nebula().setPosition(at.x, at.y);
}

void EdgeOfSpace::createAsteroidBands() {
  for (int pass = 0; pass < kAsteroidPasses; ++pass) {
    for (const Band& band : kAsteroidBands) {
      const double ax = random(band.x_from, band.x_to);
      const double ay = random(band.y_from, band.y_to);
      Asteroid().setPosition(ax, ay);
      const double vx = random(band.x_from, band.x_to);
      const double vy = random(band.y_from, band.y_to);
      VisualAsteroid().setPosition(vx, vy);
    }
  }
}

namespace {

Entity radadirShip(EdgeOfSpace& mission, const RadadirRow& row) {
  const Entity ship = mission.CpuShip()
                          .setFaction("Radadir")
                          .setTemplate(row.template_name)
                          .setCallSign(row.call_sign)
                          .setPosition(row.position.x, row.position.y);
  switch (row.order) {
    case GuardOrder::StandGround: ship.orderStandGround(); break;
    case GuardOrder::Idle: ship.orderIdle(); break;
    case GuardOrder::DefendPost: ship.orderDefendLocation(row.position.x, row.position.y); break;
  }
  if (row.scanned) ship.setScanned(true);
  if (row.global) mission.*row.global = ship;
  return ship;
}

}  // namespace

void EdgeOfSpace::createRadadirShips() {
  for (const RadadirRow& row : kRadadirShips) radadirShip(*this, row);
}

void EdgeOfSpace::createSuperNebula() {
  for (std::size_t i = 0; i < std::size(kMazeNebulae); ++i) {
    const Entity nebula = Nebula().setPosition(kMazeNebulae[i].x, kMazeNebulae[i].y);
    if (i == kReferenceNebula) reference_nebula = nebula;
  }
  for (const Vec2& at : kMazeMines) Mine().setPosition(at.x, at.y);
  for (const RadadirRow& row : kMazeGuards) radadirShip(*this, row);
  Radadir_hole = WormHole().setPosition(kWormHole.x, kWormHole.y).setTargetPosition(kWormHoleExit.x, kWormHoleExit.y);
}

void EdgeOfSpace::sendBriefing() {
  Central_Command.sendCommsMessage(
      Player,
      _("centralcommandGoal-incCall",
        "Apollo, come in.\n\n"
        "Our edge-of-space telescope, the E.O.S. scope, has been malfunctioning for the past few days. We expect a "
        "mechanical failure, but we want your crew to take a look.\n\n"
        "The E.O.S. scope lies on the border of Radadir space: maintain contact with us and keep up your long-range "
        "scans. Dock with the E.O.S. scope and investigate the damage.\n\n"
        "Given our delicate treaty with the Radadir, sending your report over standard channels is too dangerous. "
        "Return to Central Command to report your findings.\n\n"
        "Reopen communications with us if you have any questions."));
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(EdgeOfSpace)
