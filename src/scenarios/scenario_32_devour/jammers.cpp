// Warp jammers of the stations' factions, sensor jammers that shorten long-range radar, and the
// protector ambush with which the GM ends the game.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::positionOf;

constexpr double kJammerSpace = 200;
constexpr int kProtectors = 6;

}  // namespace

void RizuriRorurido::placeWarpJammer() {
  if (warp_jammer_count <= 0 || station_list.empty()) return placeAsteroid();
  const auto spot = environmentObject(center_x, center_y, kJammerSpace);
  if (!spot) return;
  const Entity jammer = WarpJammer().setPosition(spot->x, spot->y);
  const auto nearest = std::ranges::min_element(
      station_list, {}, [&](const Entity& station) { return distance(station, spot->x, spot->y); });
  jammer.setFactionId(nearest->getFactionId().value_or(Entity()));
  double range = 0;
  for (int part = 0; part < 5; ++part) range += random(1000, 3000);
  jammer.setRange(range);
  jammer.getOrCreate<devour::WarpJammerFields>()->range = range;
  JammerIdentity& identity = warp_jammer_info[jammer.getFaction().value_or("")];
  ++identity.count;
  jammer.setCallSign(format("%sWJ%i", identity.id, identity.count));
  warp_jammer_list.push_back(jammer);
  reserve(jammer, kJammerSpace);
  --warp_jammer_count;
}

void RizuriRorurido::warpJammerMaintenance(double) {
  maintenancePlot = &RizuriRorurido::defenseMaintenance;
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < warp_jammer_list.size(); ++i) {
    const Entity jammer = warp_jammer_list[i];
    if (!jammer.isValid()) {
      warp_jammer_list[i] = warp_jammer_list.back();
      warp_jammer_list.pop_back();
      return;
    }
    devour::WarpJammerFields* fields = jammer.get<devour::WarpJammerFields>();
    if (!fields || !fields->reset_time || now <= *fields->reset_time) continue;
    jammer.setRange(fields->range);
    fields->reset_time.reset();
  }
}

void RizuriRorurido::placeSensorJammer() {
  if (sensor_jammer_count <= 0) return placeAsteroid();
  const int mix = irandom(2, 10 - (4 - 2 * static_cast<int>(std::floor(mission.difficultyLevel()))));
  int depth = 0;
  if (mix > 5) {
    depth = std::min(8, irandom(mix - 4, mix));
  } else {
    depth = irandom(1, mix);
  }
  const int complexity = std::max(1, mix - depth);
  const SensorJammerRoll roll{complexity, depth, 10000.0 + 2500 * depth, 10000.0 + 2500 * complexity};
  const auto spot = environmentObject(center_x, center_y, kJammerSpace);
  if (!spot) return;
  reserve(sensorJammer(spot->x, spot->y, roll), kJammerSpace);
  --sensor_jammer_count;
}

Entity RizuriRorurido::sensorJammer(double x, double y, const SensorJammerRoll& roll) {
  artifact_number += irandom(1, 4);
  const int letter = scriptIrandom(0, 25);
  const std::string callsign = format("SJ%i%s", artifact_number, std::string(1, static_cast<char>('A' + letter)));
  const Entity jammer =
      Artifact()
          .setPosition(x, y)
          .setScanningParameters(roll.complexity, roll.depth)
          .setRadarSignatureInfo(0.2, 0.4, 0.1)
          .setModel("SensorBuoyMKIII")
          .setDescriptions(_("scienceDescription-artifact", "Source of unusual emanations"),
                           format(_("scienceDescription-artifact",
                                    "Source of emanations interfering with long range sensors. Range:%.1fu Impact:%.1fu"),
                                  roll.range / 1000, roll.impact / 1000))
          .setCallSign(callsign)
          .onPickUp([this](Entity self, Entity ship) { sensorJammerPickupProcess(self, ship); });
  *jammer.getOrCreate<devour::SensorJammerFields>() = {roll.range, roll.impact};
  sensor_jammer_list[callsign] = jammer;
  if (sj_diagnostic) {
    print(callsign, jammer.getSectorName(), "range:", roll.range, "impact:", roll.impact, "complexity:",
          roll.complexity, "depth:", roll.depth);
  }
  return jammer;
}

void RizuriRorurido::sensorJammerPickupProcess(Entity jammer, Entity ship) {
  std::erase_if(sensor_jammer_list, [&](const auto& entry) { return entry.second == jammer; });
  if (jammer.isScannedBy(ship)) return;
  ship.setCanScan(false);
  const std::string text = "The unscanned artifact we just picked up has fried our scanners";
  ship.addCustomMessage("Science", "scanner_dead", _("damage-msgScience", text));
  ship.addCustomMessage("Operations", "scanner_dead_ops", _("damage-msgOperations", text));
}

void RizuriRorurido::updatePlayerLongRangeSensors(Entity p) {
  devour::PlayerFields& fields = fieldsOf(p);
  if (!fields.normal_long_range_radar) fields.normal_long_range_radar = p.getLongRangeRadarRange();
  const double short_range = p.getShortRangeRadarRange();
  const double base = std::max(*fields.normal_long_range_radar, short_range);
  double cut = 0;
  for (auto it = sensor_jammer_list.begin(); it != sensor_jammer_list.end();) {
    const Entity jammer = it->second;
    const devour::SensorJammerFields* jam = jammer.get<devour::SensorJammerFields>();
    if (!jam) {
      it = sensor_jammer_list.erase(it);
      continue;
    }
    const double d = distance(jammer, p);
    if (d < jam->jam_range) cut = std::max(cut, jam->jam_impact * (1 - d / jam->jam_range));
    ++it;
  }
  p.setLongRangeRadarRange(std::max(short_range, base - cut));
}

void RizuriRorurido::enforcerEnd() {
  enforcers.clear();
  for (const Entity& p : getActivePlayerShips()) {
    const double start = random(0, 60);
    const Vec2 at = positionOf(p);
    for (int j = 1; j <= kProtectors; ++j) {
      const Vec2 spot = at + vectorFromAngle(j * 60 + start, p.getLongRangeRadarRange() + 500);
      const Entity ship = createShip("Barracuda", "Radadir");
      ship.setPosition(spot.x, spot.y);
      ship.setRotation(angleRotation(ship, p))
          .orderAttack(p)
          .setCallSign(call_signs_.generateCallSign(std::nullopt, "Radadir"));
      enforcers.push_back({p, ship});
    }
    p.addToShipLog(_("shipLog",
                     "Sensors show that the Radadir have launched a squad of protectors against you. The current "
                     "Radadir protection squad protocol dictates six Barracudas in an enclosing ambush formation, "
                     "each equipped with a high powered warp jammer. Very dangerous. It's been nice knowing you."),
                   "Red");
  }
  enforce_end = true;
}

void RizuriRorurido::maintainEndEnforcers(Entity p) {
  for (Enforcer& enforcer : enforcers) {
    if (enforcer.p != p || !enforcer.ship.isValid() || enforcer.jammer) continue;
    const double range = p.getLongRangeRadarRange();
    if (distance(enforcer.ship, p) >= 0.8 * range) continue;
    const Vec2 at = positionOf(enforcer.ship);
    WarpJammer().setPosition(at.x, at.y).setRange(range);
    enforcer.jammer = true;
  }
}

}  // namespace tarnholm
