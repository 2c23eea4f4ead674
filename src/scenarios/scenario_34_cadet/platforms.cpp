// The two builder freighters that set six defence platforms about the home station and the
// nemesis station, then join the freighter traffic.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

constexpr double kGatherReach = 1500;
constexpr double kBuildReach = 500;
constexpr double kWork = 30;
constexpr int kPlatforms = 6;

}  // namespace

void CadetPatrol::buildDefensePlatforms() {
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < build_defense_platforms.size(); ++i) {
    cadet::PlatformBuild& build = build_defense_platforms[i];
    const auto drop = [&] {
      build_defense_platforms[i] = build_defense_platforms.back();
      build_defense_platforms.pop_back();
    };
    if (!build.freighter.isValid() || !build.station.isValid()) {
      drop();
      return;
    }
    const Vec2 start = build.freighter.getPosition().value_or(Vec2{});
    const auto target = [&] {
      return build.station.getPosition().value_or(Vec2{}) +
             vectorFromAngleNorth(std::fmod(build.angle + 60 * build.cur, 360), stationSpacing(build.station, true));
    };
    cadet::BuilderFields& fields = *build.freighter.getOrCreate<cadet::BuilderFields>();
    if (!fields.task) {
      fields.task = cadet::BuilderTask::gather;
      build.freighter.orderDock(build.station);
    }
    if (fields.task == cadet::BuilderTask::gather && distance(build.freighter, build.station) < kGatherReach) {
      if (!fields.delay_time) fields.delay_time = now + kWork;
      if (now > *fields.delay_time) {
        fields.delay_time.reset();
        fields.task = cadet::BuilderTask::build;
        const Vec2 at = target();
        build.freighter.orderFlyTowards(at.x, at.y);
      }
    }
    if (fields.task != cadet::BuilderTask::build) continue;
    const Vec2 at = target();
    if (distance(start.x, start.y, at.x, at.y) < kBuildReach && !fields.delay_time) fields.delay_time = now + kWork;
    if (!fields.delay_time || !(now > *fields.delay_time)) continue;
    fields.delay_time.reset();
    const std::string faction = build.station.getFaction().value_or("");
    CpuShip()
        .setTemplate("Defense platform")
        .setFaction(faction)
        .setPosition(at.x, at.y)
        .orderStandGround()
        .setScanStateByFaction(faction, "simplescan")
        .setCallSign(format("%s%i", build.prefix, build.cur));
    ++build.cur;
    if (build.cur <= kPlatforms) {
      fields.task = cadet::BuilderTask::gather;
      build.freighter.orderDock(build.station);
      continue;
    }
    transport_list.push_back(build.freighter);
    drop();
    return;
  }
}

}  // namespace tarnholm
