// The devourer's plot: it picks the nearest planet, flies there, destroys it after a staged beam
// attack and leaves a field of flying debris; it launches escort wings at player ships that come
// close; its own destruction leaves debris and, once that has settled, the count of planets saved.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::positionOf;

constexpr double kPlanetSearch = 300000;
constexpr double kAttackRange = 10000;
constexpr double kEscortRange = 8000;
constexpr double kEscortDistance = 3500;
constexpr int kPiecesPerKind = 100;
constexpr double kSector = 3.6;

enum Stage : std::size_t { kBeam1, kBeam2, kBeam3, kBeam4, kBeam5, kExplosion, kElectricExplosion };

struct BeamStage {
  double after;
  double z;
  double duration;
  double sound_power;
};
// Beams 1 to 5: all five end together, five seconds after the attack began.
constexpr BeamStage kBeams[] = {
    {0, 0, 5, 20}, {0.5, 100, 4.5, 21}, {1, -100, 4, 22}, {1.5, 200, 3.5, 23}, {2, -200, 3, 24}};
constexpr double kExplosionAfter = 5;
constexpr double kElectricExplosionAfter = 6;

constexpr std::string_view kNebulaActions[] = {"dissipate", "stop", "dissipate", "dissipate"};
constexpr std::string_view kRockActions[] = {"dissipate", "explode", "stop"};
constexpr std::string_view kArtifactActions[] = {"dissipate", "explode"};
constexpr std::string_view kDevourerActions[] = {"dissipate", "stop"};

}  // namespace

void RizuriRorurido::devourPlanets() {
  devour::DevourerFields& plot = *devourer.getOrCreate<devour::DevourerFields>();
  if (!plot.planet_target.isValid() && !ejecta) {
    Entity nearest;
    double nearest_distance = 0;
    for (const Entity& object : devourer.getObjectsInRange(kPlanetSearch)) {
      if (!isObjectType(object, "Planet")) continue;
      const double d = distance(devourer, object);
      if (!nearest.isValid() || d < nearest_distance) {
        nearest = object;
        nearest_distance = d;
      }
    }
    if (nearest.isValid()) {
      plot.planet_target = nearest;
      const Vec2 at = positionOf(nearest);
      devourer.orderFlyTowards(at.x, at.y);
    } else {
      globalMessage(_("msgMainscreen", "All the planets have been destroyed"));
      victory("Radadir");
    }
  }
  if (plot.planet_target.isValid() && distance(devourer, plot.planet_target) <= kAttackRange) {
    runAttackStages(plot.planet_target, plot);
  }
  if (!plot.planet_target.isValid()) plot.planet_target = Entity();
  if (plot.planet_position) formerPlanetExplosion(*plot.planet_position);
}

void RizuriRorurido::runAttackStages(Entity planet, devour::DevourerFields& plot) {
  const double now = getScenarioTime();
  if (!plot.destroy_time) plot.destroy_time = now;
  const double origin = *plot.destroy_time;
  for (std::size_t beam = 0; beam < std::size(kBeams); ++beam) {
    const BeamStage& stage = kBeams[beam];
    if (plot.stage_started[beam] || now <= origin + stage.after) continue;
    BeamEffect()
        .setSource(devourer, 0, 0, stage.z)
        .setTarget(planet, 0, 0)
        .setDuration(stage.duration)
        .setBeamFireSoundPower(stage.sound_power);
    plot.stage_started[beam] = true;
  }
  if (!plot.stage_started[kExplosion] && now > origin + kExplosionAfter) {
    const Vec2 at = positionOf(planet);
    plot.planet_position = at;
    planet.destroy();
    ExplosionEffect().setPosition(at.x, at.y).setSize(10000).setOnRadar(true);
    plot.stage_started[kExplosion] = true;
  }
}

void RizuriRorurido::formerPlanetExplosion(Vec2 at) {
  devour::DevourerFields& plot = *devourer.getOrCreate<devour::DevourerFields>();
  if (!plot.stage_started[kElectricExplosion] && plot.destroy_time &&
      getScenarioTime() > *plot.destroy_time + kElectricExplosionAfter) {
    ElectricExplosionEffect().setPosition(at.x, at.y).setSize(10000).setOnRadar(true);
    plot.stage_started[kElectricExplosion] = true;
  }
  if (!ejecta) ejecta = planetDebris(at);
  stepDebris(*ejecta, false);
  if (!ejecta->empty()) return;
  ejecta.reset();
  *devourer.getOrCreate<devour::DevourerFields>() = {};
}

std::vector<RizuriRorurido::Debris> RizuriRorurido::planetDebris(Vec2 at) {
  std::vector<Debris> field;
  const auto piece = [&](std::span<const std::string_view> actions, int i, auto make) {
    const double dir = random((i - 1) * kSector, i * kSector);
    const double speed = random(20, 200);
    const double dist = random(5000, 80000);
    const int action = scriptIrandom(1, static_cast<int>(actions.size()));
    const Entity obj = make(dir);
    field.push_back({obj, dir, speed, actions[static_cast<std::size_t>(action - 1)], static_cast<int>(dist / speed)});
  };
  for (int i = 1; i <= kPiecesPerKind; ++i) {
    piece(kNebulaActions, i, [&](double) { return Nebula().setPosition(at.x, at.y); });
  }
  for (int i = 1; i <= kPiecesPerKind; ++i) {
    piece(kRockActions, i, [&](double dir) {
      const double size = debrisSize();
      return setCirclePos(Asteroid().setSize(size), at.x, at.y, dir, 3 * size);
    });
  }
  for (int i = 1; i <= kPiecesPerKind; ++i) {
    piece(kRockActions, i, [&](double) { return VisualAsteroid().setPosition(at.x, at.y).setSize(debrisSize()); });
  }
  for (int i = 1; i <= kPiecesPerKind; ++i) {
    piece(kArtifactActions, i, [&](double) {
      const int red = irandom(1, 255);
      const int green = irandom(1, 255);
      const int blue = irandom(1, 255);
      return Artifact().setPosition(at.x, at.y).allowPickup(false).setRadarTraceColor(red, green, blue);
    });
  }
  return field;
}

double RizuriRorurido::debrisSize() {
  const double a = random(5, 50);
  const double b = random(5, 50);
  const double c = random(5, 200);
  return a + b + c;
}

void RizuriRorurido::stepDebris(std::vector<Debris>& field, bool north_bearing) {
  for (Debris& piece : field) {
    if (!piece.obj.isValid()) {
      piece.del = true;
      continue;
    }
    const Vec2 at = positionOf(piece.obj);
    if (north_bearing) {
      const Vec2 next = at + vectorFromAngleNorth(piece.dir, piece.speed);
      piece.obj.setPosition(next.x, next.y);
    } else {
      setCirclePos(piece.obj, at.x, at.y, piece.dir, piece.speed);
    }
    if (--piece.iterations > 0) {
      // A piece that has lost its speed stays where it is until its steps run out.
      piece.speed = std::max(0.0, piece.speed - random(0, 10));
      continue;
    }
    if (piece.action == "explode") {
      if (isObjectType(piece.obj, "Artifact")) {
        piece.obj.explode();
      } else {
        const Vec2 end = positionOf(piece.obj);
        piece.obj.destroy();
        ExplosionEffect().setPosition(end.x, end.y).setSize(100);
      }
    } else if (piece.action == "dissipate") {
      piece.obj.destroy();
    }
    piece.del = true;
  }
  for (std::size_t i = field.size(); i-- > 0;) {
    if (!field[i].del) continue;
    field[i] = field.back();
    field.pop_back();
  }
}

void RizuriRorurido::prepareDevourerExplosion(Entity ship) { dev_explode = positionOf(ship); }

void RizuriRorurido::explodeDevourer() {
  if (!dev_explode) return;
  if (!dev_ejecta) {
    dev_ejecta.emplace();
    for (int i = 1; i <= kPiecesPerKind; ++i) {
      const double dir = random((i - 1) * kSector, i * kSector);
      const double speed = random(20, 200);
      const double dist = random(5000, 10000);
      const int action = scriptIrandom(1, 2);
      const Entity rock = VisualAsteroid().setPosition(dev_explode->x, dev_explode->y).setSize(debrisSize());
      dev_ejecta->push_back(
          {rock, dir, speed, kDevourerActions[static_cast<std::size_t>(action - 1)], static_cast<int>(dist / speed)});
    }
  }
  if (!dev_ejecta->empty()) {
    stepDebris(*dev_ejecta, true);
    return;
  }
  int saved = 0;
  for (const Entity& object : getObjectsInRadius(center_x, center_y, kPlanetSearch)) {
    if (isObjectType(object, "Planet")) ++saved;
  }
  globalMessage(format(_("msgMainscreen", "Rizuri Rorurido destroyed. %i out of 5 planets saved."), saved));
  victory("Diver Uvud");
}

void RizuriRorurido::defendDevourer(Entity p) {
  if (!devourer.isValid() || distance(p, devourer) >= kEscortRange) return;
  devour::PlayerFields& fields = fieldsOf(p);
  const double now = getScenarioTime();
  if (fields.devourer_fleet) {
    if (now > *fields.devourer_fleet) fields.devourer_fleet.reset();
    return;
  }
  fields.devourer_fleet = now + 700 - 60 * mission.difficultyLevel();
  const double start = random(0, 360);
  const std::string prefix = call_signs_.generateCallSignPrefix();
  int wing = 3;
  if (mission.difficultyLevel() < 1) wing = 2;
  if (mission.difficultyLevel() > 1) wing = 5;
  const Vec2 at = positionOf(devourer);
  const std::string faction = devourer.getFaction().value_or("Radadir");
  for (int i = 1; i <= wing; ++i) {
    const double bearing = start + i * 360.0 / wing;
    const Vec2 spot = at + vectorFromAngleNorth(bearing, kEscortDistance);
    const Entity hornet = createShip("MV52 Hornet", faction);
    hornet.setPosition(spot.x, spot.y);
    hornet.setHeading(bearing).orderDefendTarget(devourer).setCallSign(call_signs_.generateCallSign(prefix));
  }
}

}  // namespace tarnholm
