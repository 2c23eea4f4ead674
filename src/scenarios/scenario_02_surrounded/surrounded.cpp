#include "scenarios/scenario_02_surrounded/surrounded.h"

#include <cmath>
#include <numbers>

#include "libs/mission_kit/entity_lists.h"

namespace tarnholm {

void Surrounded::setCirclePos(Entity obj, double angle, double distance) {
  const double radians = angle * std::numbers::pi / 180.0;
  obj.setPosition(std::sin(radians) * distance, -std::cos(radians) * distance);
}

void Surrounded::init() {
  enemyList.clear();
  SpaceStation().setTemplate("Small Station").setFaction("Independent").setPosition(0, -500).setRotation(random(0, 360));
  for (int i = 0; i < 5; ++i) addRingShip("Phobos T3");
  for (int i = 0; i < 2; ++i) addRingShip("Piranha F12");
  addAttackGroup();
  scatter(10, 10000, 20000, [this] { return Mine(); });
  scatter(300, 10000, 20000, [this] { return Asteroid(); });
}

void Surrounded::addRingShip(std::string_view template_name) {
  const Entity ship = CpuShip().setTemplate(template_name).orderRoaming();
  enemyList.push_back(ship);
  const double angle = random(0, 360);
  setCirclePos(ship, angle, random(7000, 10000));
}

void Surrounded::addAttackGroup() {
  const double a = random(0, 360);
  const Entity leader = CpuShip().setTemplate("Atlantis X23").setRotation(a + 180).orderRoaming();
  enemyList.push_back(leader);
  setCirclePos(leader, a, 9000);

  // The third wingman's angle is drawn when it is placed, as the other draws are.
  struct Wingman {
    double angle_offset;
    bool random_offset;
    double distance;
    double x;
    double y;
  };
  static constexpr Wingman kWingmen[] = {{-5, false, 9100, 500, 100}, {5, false, 9100, -500, 100}, {0, true, 8500, 0, 600}};
  for (const Wingman& w : kWingmen) {
    const Entity ship = CpuShip().setTemplate("MT52 Hornet").setRotation(a + 180);
    enemyList.push_back(ship);
    const double offset = w.random_offset ? random(-5, 5) : w.angle_offset;
    setCirclePos(ship, a + offset, w.distance);
    ship.orderFlyFormation(leader, w.x, w.y);
  }
}

template <class Factory>
void Surrounded::scatter(int count, double min, double max, Factory make) {
  for (int i = 0; i < count; ++i) {
    const Entity obj = make();
    const double angle = random(0, 360);
    setCirclePos(obj, angle, random(min, max));
  }
}

void Surrounded::update(double /*delta*/) {
  if (countValid(enemyList) == 0) victory("Diver Uvud");
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(Surrounded)
