// The debris of a burst moon or planet: two hundred pieces flung out evenly round the circle,
// slowing as they fly; at the end some vanish and the rest stay, their artifacts armed to hurt
// whatever touches them.
#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kDescription = "scienceDescription-artifact";
constexpr int kPieces = 200;
constexpr int kMostNebulae = 6;
constexpr double kArmedDamage = 100;

enum class Kind { asteroid, visual_asteroid, nebula, artifact };
// Drawn with equal chance: half of the pieces are visual asteroids.
constexpr Kind kKinds[] = {Kind::asteroid,        Kind::visual_asteroid, Kind::visual_asteroid,
                           Kind::visual_asteroid, Kind::nebula,          Kind::artifact};

constexpr std::string_view kUnscanned[] = {"Unknown tech device", "Partly melted machinery",
                                           "Device of unknown purpose", "Fragment of advanced technology"};
constexpr std::string_view kScanned[] = {"Origin: Radadir. Purpose: unknown.",
                                         "Source: Radadir. Possibly a remnant of a planet-busting device.",
                                         "Purpose: unknown. Volatile material detected.", "Origin: Radadir."};

/// A text drawn out of `left`, which is filled from `all` whenever it runs empty.
std::string_view drawDescription(Environment& env, std::vector<std::string_view>& left,
                                 std::span<const std::string_view> all) {
  if (left.empty()) left.assign(all.begin(), all.end());
  return *tableRemoveRandom(env, left);
}

}  // namespace

void ZavareDuzaverod::explodingPlanetDebris(double) {
  const double now = getScenarioTime();
  if (!exploding_planet_x || !exploding_planet_y) {
    exploding_planet_x = 0;
    exploding_planet_y = 0;
    exploding_planet_time = now + 5;
  }
  if (now <= exploding_planet_time.value_or(now)) {
    if (!ejecta) {
      makeEjecta({*exploding_planet_x, *exploding_planet_y});
    } else {
      stepEjecta();
    }
    return;
  }
  if (ejecta) {
    for (const Ejecta& piece : *ejecta) finishEjecta(piece);
  }
  ejecta.reset();
  exploding_planet_x.reset();
  exploding_planet_y.reset();
  plot7 = nullptr;
}

void ZavareDuzaverod::makeEjecta(Vec2 at) {
  ejecta.emplace();
  ejecta->reserve(kPieces);
  int nebulae = 0;
  for (int i = 1; i <= kPieces; ++i) {
    Ejecta piece;
    piece.dir = random((i - 1) * 1.8, i * 1.8);
    piece.speed = random(100, 1000);
    const double reach = random(10000, 300000);
    piece.iterations = static_cast<int>(std::floor(reach / piece.speed));
    const int action = scriptIrandom(1, 2);
    piece.action = action == 1 ? Ejecta::Action::dissipate : Ejecta::Action::stop;
    Kind kind = pickFrom(*this, kKinds);
    if (kind == Kind::nebula && ++nebulae > kMostNebulae) kind = Kind::visual_asteroid;
    switch (kind) {
      case Kind::asteroid:
      case Kind::visual_asteroid: {
        piece.obj = kind == Kind::asteroid ? Asteroid() : VisualAsteroid();
        const double core = random(5, 50);
        const double crust = random(5, 50);
        const double spread = random(5, 200);
        piece.obj.setSize(core + crust + spread);
        break;
      }
      case Kind::nebula:
        piece.obj = Nebula();
        break;
      case Kind::artifact: {
        piece.obj = Artifact();
        const int red = scriptIrandom(1, 255);
        const int green = scriptIrandom(1, 255);
        const int blue = scriptIrandom(1, 255);
        piece.obj.setRadarTraceColor(red, green, blue);
        const std::string_view unscanned = drawDescription(*this, unscanned_descriptions, kUnscanned);
        const std::string_view scanned = drawDescription(*this, scanned_descriptions, kScanned);
        piece.obj.setDescriptions(_(kDescription, unscanned), _(kDescription, scanned));
        const int complexity = scriptIrandom(1, 3);
        const int depth = scriptIrandom(1, 3);
        piece.obj.setScanningParameters(complexity, depth);
        break;
      }
    }
    piece.obj.setPosition(at.x, at.y);
    ejecta->push_back(piece);
  }
}

void ZavareDuzaverod::stepEjecta() {
  for (Ejecta& piece : *ejecta) {
    if (!piece.obj.isValid()) {
      piece.del = true;
      continue;
    }
    const Vec2 at = *piece.obj.getPosition() + vectorFromAngle(piece.dir, piece.speed);
    piece.obj.setPosition(at.x, at.y);
    if (--piece.iterations <= 0) {
      finishEjecta(piece);
      piece.del = true;
      continue;
    }
    const double slowing = random(0, 5);
    piece.speed = std::max(1.0, piece.speed - slowing);
  }
  std::vector<Ejecta>& pieces = *ejecta;
  for (std::size_t i = pieces.size(); i-- > 0;) {
    if (!pieces[i].del) continue;
    pieces[i] = pieces.back();
    pieces.pop_back();
  }
}

void ZavareDuzaverod::finishEjecta(const Ejecta& piece) {
  if (!piece.obj.isValid()) return;
  const bool artifact = isObjectType(piece.obj, "Artifact");
  if (piece.action == Ejecta::Action::stop) {
    if (artifact) armDebrisArtifact(piece.obj);
  } else if (artifact) {
    piece.obj.explode();
  } else {
    piece.obj.destroy();
  }
}

void ZavareDuzaverod::armDebrisArtifact(Entity artifact) {
  artifact.onCollision([](Entity self, Entity other) {
    if (!self.isValid()) return;
    if (other.isValid()) other.takeDamage(kArmedDamage);
    self.explode();
  });
}

}  // namespace tarnholm
