// The tick's own steps beside the plot slots: the home station's telemetry, the target's defence
// platforms, and what turns and circles.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::array<std::string_view, 4> kPlatforms = {"WP-9", "WP-15", "WP-46", "WP-20"};
constexpr double kPlatformDistance = 3000;
constexpr double kOuterPlatformDistance = 6000;
constexpr double kOuterPlatformTurn = 0.1;
constexpr double kHomeStationTurn = 0.1;
constexpr double kRelayOrbit = 3000;
constexpr double kRelayTurn = 0.05;

// An angle that grows by `step` and starts again at 0 once it reaches 360.
double turned(double angle, double step) {
  angle += step;
  return angle >= 360 ? 0 : angle;
}

// Shows the line on a staffed console under `key`; the field keeps the key.
void showLine(Entity p, std::string_view console, std::string_view key, std::optional<std::string>& field,
              const std::string& text) {
  if (!p.hasPlayerAtPosition(console)) return;
  field = std::string(key);
  p.addCustomInfo(console, key, text);
}

void removeLine(Entity p, std::optional<std::string>& field) {
  if (!field) return;
  p.removeCustom(*field);
  field.reset();
}

}  // namespace

void RavidavuRedodi::updateHomeStationHealth() {
  if (!homeStation.isValid()) return;
  const auto* fields = homeStation.get<StationFields>();
  if (!fields || !fields->telemetry) return;
  const double most = homeStation.getShieldMax(0);
  double lowest = most;
  for (int i = 0; i < std::max(homeStation.getShieldCount(), 1); ++i) lowest = std::min(lowest, homeStation.getShieldLevel(i));
  if (lowest >= most) {
    home_station_health.reset();
    return;
  }
  const int shield_percent = static_cast<int>(lowest / most * 100);
  const int hull_percent = static_cast<int>(homeStation.getHull() / homeStation.getHullMax() * 100);
  home_station_health = format(_("homeStationHealth-tabRelay&Operations", "%s %s:%i%% H:%i%%"),
                               homeStation.getCallSign(), homeStation.getShieldCount() > 1 ? "WS" : "S",
                               shield_percent, hull_percent);
}

void RavidavuRedodi::showHomeStationHealth(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (!home_station_health) {
    removeLine(p, fields.home_station_status);
    removeLine(p, fields.home_station_status_ops);
    return;
  }
  showLine(p, "Relay", "home_station_status", fields.home_station_status, *home_station_health);
  showLine(p, "Operations", "home_station_status_ops", fields.home_station_status_ops, *home_station_health);
}

void RavidavuRedodi::placeTargetPlatforms() {
  target_platforms_placed = true;
  const std::optional<Vec2> centre = targetEnemyStation.getPosition();
  if (!centre || difficulty() < 1) return;
  target_platforms_centre = *centre;
  const std::string faction = mission.stationFaction.value_or("Radadir");
  const auto platform = [&](std::string_view call_sign, double bearing, double dist) {
    const Vec2 at = *centre + vectorFromAngle(bearing, dist);
    return CpuShip()
        .setFaction(faction)
        .setTemplate("Defense platform")
        .setCallSign(call_sign)
        .setPosition(at.x, at.y)
        .orderRoaming();
  };
  const double first = random(0, 360);
  for (std::size_t i = 0; i < kPlatforms.size(); ++i) {
    platform(kPlatforms[i], first + 90 * static_cast<double>(i), kPlatformDistance);
  }
  if (difficulty() > 1) {
    wp66_angle = 0;
    wp66 = platform("WP-66", wp66_angle, kOuterPlatformDistance);
  }
}

void RavidavuRedodi::circleWP66() {
  if (difficulty() <= 1 || !wp66.isValid()) return;
  wp66_angle = turned(wp66_angle, kOuterPlatformTurn);
  const Vec2 at = target_platforms_centre + vectorFromAngle(wp66_angle, kOuterPlatformDistance);
  wp66.setPosition(at.x, at.y);
}

void RavidavuRedodi::rotateHomeStation() {
  if (!homeStation.isValid() || !homeStationRotationEnabled) return;
  homeStation.setRotation(turned(homeStation.getRotation().value_or(0), kHomeStationTurn));
}

void RavidavuRedodi::orbitStationAnet() {
  if (!stationAnet.isValid()) return;
  MoverFields& orbit = *stationAnet.getOrCreate<MoverFields>();
  const Vec2 at = Vec2{aldx, aldy} + vectorFromAngle(orbit.angle, kRelayOrbit);
  stationAnet.setPosition(at.x, at.y).setRotation(orbit.angle);
  orbit.angle = turned(orbit.angle, kRelayTurn);
}

}  // namespace tarnholm
