// Independent freighters fly between the stations: each waits a few cycles where it docked, then
// leaves for one of the five stations nearest to it; lost freighters are replaced one per cycle.
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kFreighterKinds{"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};
/// Draws of a valid first target before a cycle gives up adding a freighter.
constexpr int kTargetDraws = 1000;

}  // namespace

void PatrolDuty::transportPlot(double delta) {
  if (transportSpawnDelay > 0) transportSpawnDelay -= delta;
  if (transportSpawnDelay >= 0) return;
  const double wait = random(15, 45);
  transportSpawnDelay = delta + wait + 8 * missionLength;
  std::size_t valid = 0;
  for (const Entity freighter : transportList) {
    if (!freighter.isValid()) continue;
    ++valid;
    patrol::FreighterFields& fields = *freighter.getOrCreate<patrol::FreighterFields>();
    if (!freighter.isDocked(fields.target)) continue;
    if (fields.undock_delay > 0) {
      --fields.undock_delay;
      continue;
    }
    if (const std::optional<Entity> next = randomNearStation(5, freighter, stationList)) fields.target = *next;
    fields.undock_delay = irandom(1, 4);
    freighter.orderDock(fields.target);
  }
  if (valid < transportList.size()) removeInvalid(transportList);
  if (transportList.size() >= stationList.size() || countValid(stationList) == 0) return;
  Entity target;
  for (int draw = 0; draw < kTargetDraws && !target.isValid(); ++draw) {
    target = stationList[static_cast<std::size_t>(scriptIrandom(1, static_cast<int>(stationList.size())) - 1)];
  }
  if (!target.isValid()) return;
  const std::string_view kind = kFreighterKinds[static_cast<std::size_t>(irandom(1, 5) - 1)];
  std::string name;
  if (irandom(1, 100) < 30) {
    name = std::string(kind) + " Jump Freighter " + std::to_string(irandom(3, 5));
  } else {
    name = std::string(kind) + " Freighter " + std::to_string(irandom(1, 5));
  }
  const Entity freighter = CpuShip();
  freighter.setTemplate(name).setFaction("Independent").setCommsScript("");
  freighter.setCommsFunction([this](Entity s, Entity t) { commsShip(s, t); });
  patrol::FreighterFields& fields = *freighter.getOrCreate<patrol::FreighterFields>();
  fields.target = target;
  fields.undock_delay = irandom(1, 4);
  freighter.orderDock(target);
  const Vec2 at = *target.getPosition();
  const double d = random(25000, 40000);
  const double angle = random(0, 360);
  const Vec2 offset = vectorFromAngle(angle, d);
  freighter.setPosition(at.x + offset.x, at.y + offset.y);
  freighter.setCallSign(generateCallSign(std::nullopt, "Independent"));
  transportList.push_back(freighter);
}

}  // namespace tarnholm
