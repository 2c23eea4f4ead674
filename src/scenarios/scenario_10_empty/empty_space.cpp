#include "scenarios/scenario_10_empty/empty_space.h"

#include <algorithm>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/utils.h"

namespace tarnholm {

EmptySpace::EmptySpace(Host& host) : Scenario(host) {
  onNewPlayerShip([this](Entity ship) {
    print("entity #" + std::to_string(ship.id().seq), ship.getTypeName().value_or(""), ship.getCallSign());
  });
}

void EmptySpace::init() {
  addGMFunction(_("buttonGM", "Reset to asteroids"), [this] { resetToAsteroids(); });
  addGMFunction(_("buttonGM", "Reset to nebulae"), [this] { resetToNebulae(); });
  addGMFunction(_("buttonGM", "Delete unselected"), [this] { deleteUnselected(); });
}

void EmptySpace::cleanup() {
  for (const Entity& obj : getAllObjects()) {
    if (isObjectType(obj, "PlayerSpaceship")) {
      const double x = random(-100, 100);
      obj.setPosition(x, random(-100, 100));
    } else {
      obj.destroy();
    }
  }
}

void EmptySpace::resetToAsteroids() {
  cleanup();
  for (int i = 0; i < 1000; ++i) {
    // Draws in order: position x, y, then size, for each of the two.
    const double ax = random(-50000, 50000);
    const double ay = random(-50000, 50000);
    Asteroid().setPosition(ax, ay).setSize(random(100, 500));
    const double vx = random(-50000, 50000);
    const double vy = random(-50000, 50000);
    VisualAsteroid().setPosition(vx, vy).setSize(random(100, 500));
  }
}

void EmptySpace::resetToNebulae() {
  cleanup();
  for (int i = 0; i < 50; ++i) {
    const double x = random(-50000, 50000);
    Nebula().setPosition(x, random(-50000, 50000));
  }
}

void EmptySpace::deleteUnselected() {
  const std::vector<Entity> selected = getGMSelection();
  for (const Entity& obj : getAllObjects()) {
    if (std::find(selected.begin(), selected.end(), obj) == selected.end()) obj.destroy();
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(EmptySpace)
