// The terrain of the map: asteroid arcs and bands and two arcs of nebulae, made in table order.
#include <cmath>

#include "libs/mission_kit/arc_objects.h"
#include "libs/utils.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr double kLineSpacing = 400;
constexpr double kLineShift = 800;


}  // namespace

void DeliverAmbassador::resizeAsteroid(Entity object) {
  if (!isObjectType(object, "Asteroid") && !isObjectType(object, "VisualAsteroid")) return;
  double size = random(4, 300);
  size += random(4, 300);
  size += random(4, 300);
  object.setSize(size);
}

void DeliverAmbassador::createTerrain() {
  for (const TerrainRow& row : terrainRows()) {
    ObjectFactory make;
    switch (row.kind) {
      case TerrainRow::Kind::asteroid:
        make = [this] { return Asteroid(); };
        break;
      case TerrainRow::Kind::visual_asteroid:
        make = [this] { return VisualAsteroid(); };
        break;
      case TerrainRow::Kind::nebula:
        make = [this] { return Nebula(); };
        break;
    }
    if (row.shape == TerrainRow::Shape::arc) {
      createRandomAlongArc(*this, {.make = make,
                                   .amount = static_cast<double>(row.count),
                                   .centre = row.from,
                                   .distance = row.radius,
                                   .randomize = row.spread,
                                   .start_arc = row.start_arc,
                                   .end_arc = row.end_arc,
                                   .drawn_angles_only = true,
                                   .then = [this](Entity made) { resizeAsteroid(made); }});
    } else {
      createAsteroidsOnLine(row.from.x, row.from.y, row.to.x, row.to.y, kLineSpacing, make, row.count, row.chance,
                            kLineShift);
    }
  }
}


void DeliverAmbassador::createAsteroidsOnLine(double x1, double y1, double x2, double y2, double spacing,
                                              const ObjectFactory& object_type, int rows, double chance,
                                              double randomize) {
  if (!(spacing > 0)) return;
  const double d = distance(x1, y1, x2, y2);
  const double ux = d > 0 ? (x2 - x1) / d : 1;
  const double uy = d > 0 ? (y2 - y1) / d : 0;
  const double half_width = (rows - 1) * spacing / 2;
  for (int step = 0; step * spacing <= d; ++step) {
    const double a = step * spacing;
    for (int row = 0; row < rows; ++row) {
      const double o = row * spacing - half_width;
      const double x = x1 + ux * a + uy * o + random(-randomize, randomize);
      const double y = y1 + uy * a - ux * o + random(-randomize, randomize);
      if (!(random(0, 100) < chance)) continue;
      const Entity object = object_type();
      object.setPosition(x, y);
      resizeAsteroid(object);
    }
  }
}

Vec2 DeliverAmbassador::vectorFromAngleNorth(double angle, double distance) {
  return vectorFromAngle(std::fmod(angle + 270, 360), distance);
}

}  // namespace tarnholm
