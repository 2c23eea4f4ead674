#include <cstddef>
#include <tuple>
#include <utility>

#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

namespace tarnholm {

namespace {

using Atlantis = BirthOfTheAtlantis;

constexpr std::string_view kSystems[] = {"reactor", "beamweapons", "missilesystem", "maneuver",  "impulse",
                                         "warp",    "jumpdrive",   "frontshield",   "rearshield"};
constexpr std::string_view kMissiles[] = {"Homing", "Nuke", "EMP", "Mine", "HVLI"};
constexpr std::string_view kArtifactDescriptions = "scienceDescription-artifact";

struct Segment {
  Vec2 from, to;
};
constexpr Segment kAsteroidBelt[] = {{{6333, 135054}, {12390, 148498}}, {{12390, 148498}, {27607, 149902}}};

constexpr Vec2 kTestAreaNebulae[] = {{13314, 108306}, {30851, 94744}, {37574, 112457}};

struct FieldGuard {
  std::string_view call_sign;
  std::string_view template_name;
  Vec2 position;
  int homing, hvli;  // -1: the template's stock
};
constexpr FieldGuard kFieldGuards[] = {
    {"S11", "WX-Lindworm", {304666, -75558}, 0, 4},
    {"S10", "MU52 Hornet", {306010, -74718}, -1, -1},
    {"CCN8", "Adder MK5", {304364, -74222}, -1, 3},
};

constexpr Vec2 kFieldNebulae[] = {{319259, -78069}, {321469, -70621}, {324743, -62928}, {335382, -61946},
                                  {334809, -72258}, {325643, -88627}, {328671, -79788}, {315655, -85367}};
constexpr std::string_view kGhostShips[] = {"Phobos T3", "Piranha F12", "Starhammer II"};

constexpr Vec2 kJammers[] = {
    {7657, -264940},   {9915, -289620},   {1822, -287037},   {-6615, -285401},  {-18324, -283593}, {-24522, -276878},
    {-28138, -268613}, {-23403, -256302}, {-11608, -254149}, {46849, -260262},  {35571, -254924},  {22312, -254063},
    {10842, -255239},  {65015, -272745},  {60452, -263189},  {56664, -280494},  {48829, -284454},  {22915, -287381},
    {36690, -287554},  {-34202, -259093}, {29547, -294816},  {54372, -255958},
};
constexpr double kJammerRange = 18000.0;
constexpr Vec2 kHugeStations[] = {{32099, -291152}, {-4252, -297462}, {-27984, -262071}};
struct ForwardStation {
  std::string_view template_name;
  Vec2 position;
};
constexpr ForwardStation kForwardLine[] = {{"Small Station", {-7278, -197898}},
                                           {"Large Station", {-13839, -233328}},
                                           {"Large Station", {29333, -240151}},
                                           {"Small Station", {36681, -200260}}};
constexpr Vec2 kLineNebulae[] = {{-21914, -272098}, {44037, -290617}, {28814, -261708}, {-13477, -290103}, {4322, -257282}};
constexpr Segment kLineMineFields[] = {{{48975, -270452}, {40024, -267982}}, {{20887, -271892}, {22225, -282695}}};
constexpr Segment kLineAsteroids{{-12037, -278682}, {55663, -258414}};

}  // namespace

BirthOfTheAtlantis::BirthOfTheAtlantis(Host& host) : Scenario(host), jumping_state("wait_for_dock") {}

void BirthOfTheAtlantis::init() {
  createPlayer();
  createStartingArea();
  createTestArea();
  createJumpCarrier();
  createNebulaField();
  createDefenseLine();
  mission_state = &Atlantis::phase1MessagePowerup;
  defeat_timeout = 2.0;
}

void BirthOfTheAtlantis::createPlayer() {
  player = PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Atlantis");
  allowNewPlayerShips(false);
  player.setPosition(25276, 133850).setCallSign("Atlantis-1").setRotation(-90).commandTargetRotation(-90);
  // Powered down: the first trial is to power every system up again.
  for (const std::string_view system : kSystems) {
    player.setSystemPower(system, 0.0).commandSetSystemPowerRequest(system, 0.0);
  }
  for (const std::string_view missile : kMissiles) player.setWeaponStorage(missile, 0);
}

void BirthOfTheAtlantis::createStartingArea() {
  shipyard_gamma = SpaceStation()
                       .setTemplate("Medium Station")
                       .setFaction("Diver Uvud")
                       .setCallSign("Shipyard-Gamma")
                       .setPosition(25276, 134550);
  shipyard_gamma.setCommsFunction([this](Entity source, Entity target) { shipyardGammaComms(source, target); });
  player.commandDock(shipyard_gamma);
  player.addReputationPoints(50);

  supply_station_6 = SpaceStation()
                         .setTemplate("Small Station")
                         .setFaction("Diver Uvud")
                         .setCallSign("Supply-6")
                         .setPosition(14491, 126412);
  auto& supply_terms = *supply_station_6.getOrCreate<CommsData>();
  supply_terms = CommsData{};
  supply_terms.services = {{"supplydrop", "none"}, {"reinforcements", "none"}};

  Nebula().setPosition(32953, 146374);
  Nebula().setPosition(4211, 129108);
  createObjectsOnLine(*this, 37351, 125310, 39870, 137224, 1000, [this] { return Mine(); }, 2, 90);
  for (const auto& [call_sign, at] : {std::pair<std::string_view, Vec2>{"D-2", {12419, 124184}},
                                      std::pair<std::string_view, Vec2>{"D-3", {16104, 127943}}}) {
    const Entity guard = CpuShip()
                             .setFaction("Diver Uvud")
                             .setTemplate("Phobos T3")
                             .setCallSign(call_sign)
                             .setPosition(at.x, at.y)
                             .setScanned(true)
                             .orderDefendTarget(supply_station_6);
    guard.setCommsScript("");
  }
  for (const Segment& segment : kAsteroidBelt) {
    createObjectsOnLine(*this, segment.from.x, segment.from.y, segment.to.x, segment.to.y, 700,
                        [this] { return Asteroid(); }, 5, 100, 2000);
    createObjectsOnLine(*this, segment.from.x, segment.from.y, segment.to.x, segment.to.y, 700,
                        [this] { return VisualAsteroid(); }, 5, 100, 2000);
  }
}

void BirthOfTheAtlantis::createTestArea() {
  for (const Vec2& at : kTestAreaNebulae) Nebula().setPosition(at.x, at.y);
  transport_f1 = CpuShip()
                     .setFaction("Diver Uvud")
                     .setTemplate("Flavia")
                     .setCallSign("F-1")
                     .setScanned(true)
                     .setPosition(28521, 114945)
                     .orderIdle();
  transport_f1.setCommsScript("");
  for (const auto& [dummy, call_sign, at] : {std::tuple<Entity Atlantis::*, std::string_view, Vec2>{
                                                 &Atlantis::target_dummy_1, "Dummy-1", {29269, 109499}},
                                             std::tuple<Entity Atlantis::*, std::string_view, Vec2>{
                                                 &Atlantis::target_dummy_2, "Dummy-2", {31032, 109822}}}) {
    const double rotation = random(0, 360);
    const Entity made = CpuShip()
                            .setFaction("Radadir")
                            .setTemplate("MT52 Hornet")
                            .setCallSign(call_sign)
                            .setPosition(at.x, at.y)
                            .orderIdle()
                            .setRotation(rotation);
    made.setHullMax(1).setHull(1).setShieldsMax({300}).setScanningParameters(1, 1);
    made.setCommsScript("");
    this->*dummy = made;
  }
}

void BirthOfTheAtlantis::createJumpCarrier() {
  jc88 = CpuShip()
             .setFaction("Diver Uvud")
             .setTemplate("Jump Carrier")
             .setCallSign("JC-88")
             .setScanned(true)
             .setPosition(18972, 135882)
             .orderIdle();
  jc88.setCommsFunction([this](Entity source, Entity target) { jc88Comms(source, target); });
}

Entity BirthOfTheAtlantis::shipNear(std::string_view faction, std::string_view template_name, Vec2 centre) {
  const Entity ship = CpuShip().setFaction(faction).setTemplate(template_name);
  const double dx = random(-1000, 1000);
  const double dy = random(-1000, 1000);
  return ship.setPosition(centre.x + dx, centre.y + dy);
}

Entity BirthOfTheAtlantis::takeNebula() {
  const auto index = static_cast<std::size_t>(scriptIrandom(0, static_cast<int>(b20_nebula_list.size()) - 1));
  const Entity nebula = b20_nebula_list[index];
  b20_nebula_list.erase(b20_nebula_list.begin() + static_cast<std::ptrdiff_t>(index));
  return nebula;
}

Vec2 BirthOfTheAtlantis::nearNebula(Entity nebula) {
  const Vec2 centre = nebula.getPosition().value_or(Vec2{});
  const double dx = random(-1000, 1000);
  const double dy = random(-1000, 1000);
  return {centre.x + dx, centre.y + dy};
}

void BirthOfTheAtlantis::createNebulaField() {
  for (const FieldGuard& row : kFieldGuards) {
    const Entity ship = CpuShip()
                            .setFaction("Radadir")
                            .setTemplate(row.template_name)
                            .setCallSign(row.call_sign)
                            .setPosition(row.position.x, row.position.y)
                            .orderDefendLocation(row.position.x, row.position.y);
    if (row.homing >= 0) ship.setWeaponStorage("Homing", row.homing);
    if (row.hvli >= 0) ship.setWeaponStorage("HVLI", row.hvli);
  }
  for (const Vec2& at : kFieldNebulae) b20_nebula_list.push_back(Nebula().setPosition(at.x, at.y));
  nebula_reference = b20_nebula_list.front();
  departure_to_nebula_ =
      format(_("JumpCarrier-incCall", "Hold on tight, heading for sector %s."), nebula_reference.getSectorName());

  const auto artifact = [this](Entity nebula) {
    const Entity made = Artifact();
    const Vec2 at = nearNebula(nebula);
    return made.setPosition(at.x, at.y)
        .setRadarTraceColor(250, 79, 255)
        .setRadarSignatureInfo(0.25, 0, 0)
        .setScanningParameters(3, 1);
  };
  const std::string unscanned = _(kArtifactDescriptions, "An odd object floating in space.");
  b20_readings.nebula = takeNebula();
  b20_artifact = artifact(b20_readings.nebula);
  b20_readings.beta_radiation = irandom(1, 10);
  b20_readings.gravity_disruption = irandom(1, 10);
  b20_readings.ionic_phase_shift = irandom(1, 10);
  b20_readings.doppler_instability = irandom(1, 10);
  b20_artifact.setDescriptions(
      unscanned, format(_(kArtifactDescriptions,
                          "This object is giving off strange readings.\nSensor readings:\nBeta radiation: %i\n"
                          "Gravity disruption: %i\nIonic phase shift: %i\nDoppler instability: %i"),
                        b20_readings.beta_radiation, b20_readings.gravity_disruption, b20_readings.ionic_phase_shift,
                        b20_readings.doppler_instability));
  const std::string inert = _(kArtifactDescriptions,
                              "This object seems to be inert, and not giving any interesting readings on your sensors. "
                              "The actual object must be somewhere else.");
  for (Entity Atlantis::*dummy : {&Atlantis::b20_dummy_artifact_1, &Atlantis::b20_dummy_artifact_2}) {
    this->*dummy = artifact(takeNebula()).setDescriptions(unscanned, inert);
  }
  for (const std::string_view template_name : kGhostShips) {
    const Entity nebula = takeNebula();
    const Vec2 centre = nebula.getPosition().value_or(Vec2{});
    shipNear("Ghosts", template_name, centre).orderDefendLocation(centre.x, centre.y);
  }
}

void BirthOfTheAtlantis::guardPost(Entity post) {
  const Vec2 centre = post.getPosition().value_or(Vec2{});
  const double guard_roll = random(0, 100);
  std::string_view guard_template = "Defense platform";
  if (guard_roll >= 20) guard_template = random(0, 100) < 50 ? "Atlantis X23" : "Starhammer II";
  const Entity guard = shipNear("Radadir", guard_template, centre).orderDefendLocation(centre.x, centre.y);
  radadir_defense_line_ships.push_back(guard);
  for (int i = 0; i < 3; ++i) {
    const double escort_roll = random(0, 100);
    std::string_view escort_template = "Phobos T3";
    if (escort_roll >= 50) escort_template = random(0, 100) < 20 ? "Piranha F12.M" : "Piranha F12";
    radadir_defense_line_ships.push_back(
        shipNear("Radadir", escort_template, centre).orderDefendTarget(guard));
  }
}

void BirthOfTheAtlantis::createDefenseLine() {
  for (const Vec2& at : kJammers) {
    radadir_defense_line.push_back(WarpJammer().setFaction("Radadir").setRange(kJammerRange).setPosition(at.x, at.y));
  }
  for (const Entity& jammer : radadir_defense_line) guardPost(jammer);
  for (const Vec2& at : kHugeStations) {
    SpaceStation().setTemplate("Huge Station").setFaction("Radadir").setPosition(at.x, at.y);
  }
  for (const ForwardStation& row : kForwardLine) {
    radadir_forward_line.push_back(SpaceStation()
                                       .setTemplate(row.template_name)
                                       .setFaction("Radadir")
                                       .setPosition(row.position.x, row.position.y));
  }
  const Vec2 first = kForwardLine[0].position;
  const Vec2 third = kForwardLine[2].position;
  target_sector = getSectorName((first.x + third.x) / 2.0, (first.y + third.y) / 2.0);
  radadir_transport = Entity();
  for (const Entity& station : radadir_forward_line) guardPost(station);
  for (const Vec2& at : kLineNebulae) Nebula().setPosition(at.x, at.y);
  for (const Segment& field : kLineMineFields) {
    createObjectsOnLine(*this, field.from.x, field.from.y, field.to.x, field.to.y, 1000, [this] { return Mine(); }, 3,
                        90);
  }
  createObjectsOnLine(*this, kLineAsteroids.from.x, kLineAsteroids.from.y, kLineAsteroids.to.x, kLineAsteroids.to.y,
                      1000, [this] { return Asteroid(); }, 4, 90, 10000);
}

}  // namespace tarnholm
