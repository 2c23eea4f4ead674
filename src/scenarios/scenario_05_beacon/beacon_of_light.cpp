#include "scenarios/scenario_05_beacon/beacon_of_light.h"

#include <cmath>
#include <numbers>

#include "core/math_types.h"

namespace tarnholm {

namespace {

// Five nebulae hide Omega; the others lie about the map, one of them around RT-4.
constexpr Vec2 kOmegaNebulae[] = {{-43300, 2200}, {-34000, -700}, {-32000, -10000}, {-24000, -14300}, {-28600, -21900}};
constexpr Vec2 kOtherNebulae[] = {{-8000, -38300}, {24000, -30700}, {42300, 3100},
                                  {49200, 10700},  {3750, 31250},   {-39500, 18700}};

struct AsteroidLine {
  Vec2 from, to;
  double spread;
  int count;
};
constexpr AsteroidLine kAsteroidLine{{-7500, -10000}, {-12500, 30000}, 2000, 50};

struct OmegaDefender {
  std::string_view template_name;
  Vec2 position;
};
constexpr OmegaDefender kOmegaDefenders[] = {
    {"Starhammer II", {-44000, -14000}}, {"Phobos T3", {-47000, -14000}}, {"Atlantis X23", {-46000, -18000}}};
// The three Hornets that escort the Atlantis X23.
constexpr Vec2 kOmegaEscorts[] = {{-46000, -18100}, {-46000, -18200}, {-46000, -18300}};

constexpr Vec2 kRT4Position{3750, 31250};  // inside the nebula there
struct Guard {
  Vec2 position;
  double rotation;
};
constexpr Guard kRT4Guards[] = {{{3550, 31250}, 0}, {{3950, 31250}, 180}};

}  // namespace

void BeaconOfLight::init() {
  player = PlayerSpaceship()
               .setFaction("Diver Uvud")
               .setTemplate("Atlantis")
               .setCallSign("Vorrin")
               .setPosition(22400, 18200);
  allowNewPlayerShips(false);
  createStations();
  createTerrain();
  createOmegaDefence();
  createLostTransport();

  research_station.sendCommsMessage(
      player, _("goal-incCall",
                "Vorrin, come in. We have lost contact with the transport RT-4, which carries the diplomat J.J. "
                "Johnson from our research station to Orion-5.\n\n"
                "It was last heard from before it entered the nebula in sector G5, which blocks our long-range "
                "scans. Investigate, and recover RT-4 if you can."));
  mission_state = &BeaconOfLight::missionStartState;
}

void BeaconOfLight::createStations() {
  research_station = SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setCallSign("Research-1");
  research_station.setPosition(23500, 16100);
  orion_station = SpaceStation().setTemplate("Medium Station").setFaction("Diver Uvud").setCallSign("Orion-5");
  orion_station.setPosition(-25200, 32200);
  omega_station = SpaceStation().setTemplate("Large Station").setFaction("Dizede").setCallSign("Omega");
  omega_station.setPosition(-45600, -15800);
  refugee_station = SpaceStation().setTemplate("Small Station").setFaction("Independent").setCallSign("Refugee-X");
  refugee_station.setPosition(9100, -35400);
}

void BeaconOfLight::createTerrain() {
  for (const Vec2& at : kOmegaNebulae) Nebula().setPosition(at.x, at.y);
  for (const Vec2& at : kOtherNebulae) Nebula().setPosition(at.x, at.y);
  const AsteroidLine& line = kAsteroidLine;
  placeRandom(&Environment::Asteroid, line.count, line.from.x, line.from.y, line.to.x, line.to.y, line.spread);
  placeRandom(&Environment::VisualAsteroid, line.count, line.from.x, line.from.y, line.to.x, line.to.y, line.spread);
}

void BeaconOfLight::createOmegaDefence() {
  Entity flagship;
  for (const OmegaDefender& d : kOmegaDefenders) {
    flagship = CpuShip().setTemplate(d.template_name).setFaction("Dizede").setPosition(d.position.x, d.position.y);
    flagship.orderDefendTarget(omega_station);
  }
  // `flagship` is now the Atlantis X23, the last of them.
  for (const Vec2& at : kOmegaEscorts) {
    CpuShip().setTemplate("MT52 Hornet").setFaction("Dizede").setPosition(at.x, at.y).orderDefendTarget(flagship);
  }
}

void BeaconOfLight::createLostTransport() {
  transport_RT4 = CpuShip()
                      .setTemplate("Flavia")
                      .setFaction("Diver Uvud")
                      .setCallSign("RT-4")
                      .setPosition(kRT4Position.x, kRT4Position.y)
                      .orderIdle();
  transport_RT4.setCommsScript("").setHull(1).setShieldsMax({1, 1});
  // The maxima leave the template's points standing above them: bring them down too.
  transport_RT4.setShields({1, 1});
  for (std::size_t i = 0; i < rt4_guards.size(); ++i) {
    const Guard& g = kRT4Guards[i];
    rt4_guards[i] = CpuShip().setTemplate("Adder MK5").setFaction("Dizede").setPosition(g.position.x, g.position.y);
    rt4_guards[i].setRotation(g.rotation).orderIdle();
  }
}

void BeaconOfLight::update(double delta) {
  if (!player.isValid() || !research_station.isValid() || !orion_station.isValid()) {
    victory("Dizede");
    return;
  }
  if (!omega_station.isValid()) {
    victory("Diver Uvud");
    return;
  }
  if (mission_state) (this->*mission_state)(delta);
}

void BeaconOfLight::placeRandom(Entity (Environment::*object_type)(), int number, double x1, double y1, double x2,
                                double y2, double random_amount) {
  for (int i = 0; i < number; ++i) {
    const Entity obj = (this->*object_type)();
    const double f = random(0, 1);
    const double r = random(0, 360) * std::numbers::pi / 180.0;
    const double d = random(0, random_amount);
    obj.setPosition(x1 + (x2 - x1) * f + std::cos(r) * d, y1 + (y2 - y1) * f + std::sin(r) * d);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(BeaconOfLight)
