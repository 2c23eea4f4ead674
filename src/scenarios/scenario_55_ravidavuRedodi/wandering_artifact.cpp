// Plot W: an artifact that weaves across the map while no crew is near it; once the Diver Uvud
// have scanned it, it bursts in two stages and leaves a wormhole to a point far away.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kWanderBound = 100000;
constexpr double kStillWithin = 5000;
constexpr double kTurnBoost = 20;
constexpr double kBirthWait = 5;

}  // namespace

void RavidavuRedodi::setWormArt() {
  const double x = random(-90000, 90000);
  const double y = random(-90000, 90000);
  wormArt = Artifact()
                .setPosition(x, y)
                .setModel("artifact4")
                .allowPickup(false)
                .setScanningParameters(2, 5)
                .setDescriptions(_("scienceDescription-artifact", "sprightly unassuming object"),
                                 _("scienceDescription-artifact", "Object shows rapidly building energy"))
                .setRadarSignatureInfo(50, 10, 5);
  WanderFields& wander = *wormArt.getOrCreate<WanderFields>();
  wander.travelAngle = random(0, 360);
  wander.tempAngle = -90;
  wander.travel = 5;
  plotW = &RavidavuRedodi::moveWormArt;
}

void RavidavuRedodi::moveWormArt(double) {
  plotWname = "moveWormArt";
  if (!wormArt.isValid()) return;
  if (wormArt.isScannedByFaction("Diver Uvud")) {
    wormDelayTimer = kBirthWait;
    plotW = &RavidavuRedodi::wormBirth;
  }
  const std::optional<Entity> p = closestPlayerTo(*this, wormArt);
  if (!p || distance(*p, wormArt) <= kStillWithin) return;
  const Vec2 at = *wormArt.getPosition();
  WanderFields& wander = *wormArt.getOrCreate<WanderFields>();
  bool turned = false;
  if (at.x < -kWanderBound) {
    wander.travelAngle = 270 + random(0, 180);
    turned = true;
  }
  if (at.x > kWanderBound) {
    wander.travelAngle = random(90, 270);
    turned = true;
  }
  if (at.y < -kWanderBound) {
    wander.travelAngle = random(0, 180);
    turned = true;
  }
  if (at.y > kWanderBound) {
    wander.travelAngle = random(180, 360);
    turned = true;
  }
  Vec2 step{};
  if (turned) {
    step = vectorFromAngle(wander.travelAngle, wander.travel + kTurnBoost);
  } else {
    step = vectorFromAngle(wander.travelAngle + wander.tempAngle, wander.travel);
    wander.tempAngle += 1;
    if (wander.tempAngle > 90) wander.tempAngle = -90;
  }
  wormArt.setPosition(at.x + step.x, at.y + step.y);
}

void RavidavuRedodi::wormBirth(double delta) {
  plotWname = "wormBirth";
  wormDelayTimer -= delta;
  if (wormDelayTimer >= 0) return;
  // Gone before it could burst (the GM took it away): no wormhole is born.
  const std::optional<Vec2> at = wormArt.getPosition();
  if (!at) {
    plotW = nullptr;
    return;
  }
  wax = at->x;
  way = at->y;
  wormArt.explode();
  wormDelayTimer2 = kBirthWait;
  plotW = &RavidavuRedodi::wormBirth2;
}

void RavidavuRedodi::wormBirth2(double delta) {
  plotWname = "wormBirth2";
  wormDelayTimer2 -= delta;
  if (wormDelayTimer2 >= 0) return;
  ElectricExplosionEffect().setPosition(wax, way).setSize(5000);
  wormDelayTimer3 = kBirthWait;
  plotW = &RavidavuRedodi::wormBirth3;
}

void RavidavuRedodi::wormBirth3(double delta) {
  plotWname = "wormBirth3";
  wormDelayTimer3 -= delta;
  if (wormDelayTimer3 >= 0) return;
  const double bearing = random(0, 360);
  const double reach = random(200000, 300000);
  const Vec2 exit = Vec2{wax, way} + vectorFromAngle(bearing, reach);
  WormHole().setPosition(wax, way).setTargetPosition(exit.x, exit.y);
  plotW = nullptr;
}

}  // namespace tarnholm
