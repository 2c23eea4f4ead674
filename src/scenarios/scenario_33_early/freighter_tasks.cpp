// The second to fourth tasks: scan and report three freighters, destroy the Radadir one, and
// assist a Devudored freighter against five Radadir marauders.
#include <algorithm>
#include <cmath>

#include "core/th.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// The marauders' attacks count from when they come this close to the freighter.
constexpr double kMarauderReach = 20000.0;

// A wingman of the marauders' lead, in the order they are made.
struct Wingman {
  double angle;
  double distance;
};
constexpr Wingman kWingmen[] = {{10, 2500}, {30, 2700}, {350, 2500}, {330, 2700}};

// What the destroy-freighter task takes away and its completion gives back.
struct MissileStock {
  std::string_view type;
  int amount;
};
constexpr MissileStock kRestoredMissiles[] = {
    {th::MISSILE_HOMING, 12}, {th::MISSILE_MINE, 8}, {th::MISSILE_EMP, 6}, {th::MISSILE_NUKE, 4}};

bool marauderNear(const std::vector<Marauder>& marauders, Entity freighter) {
  return std::any_of(marauders.begin(), marauders.end(), [&](const Marauder& marauder) {
    return marauder.ship.isValid() && distance(marauder.ship, freighter) < kMarauderReach;
  });
}

}  // namespace

DestroyFreighterRecord* TraineeExercise::destroyFreighterRecord(Entity p) {
  const std::string name = p.getCallSign();
  for (auto it = destroy_freighters.rbegin(); it != destroy_freighters.rend(); ++it) {
    if (it->player_ship_name == name) return &*it;
  }
  return nullptr;
}

// ---- scan -------------------------------------------------------------------------------------

void TraineeExercise::taskScan(Entity p) {
  instructionalHail(p, &TraineeShip::scan_message);
  TraineeShip& fields = fieldsOf(p);
  const double now = getScenarioTime();
  if (!fields.scan_start_clock) {
    if (!p.isDocked(fields.home_station)) fields.scan_start_clock = now;
    if (fields.scan_targets) {
      for (ScanTarget& target : *fields.scan_targets) {
        if (!target.ship.isValid() || !target.ship.isScannedBy(p)) continue;
        fields.scan_start_clock = now;
        if (!target.single_scan_clock) target.single_scan_clock = now + 1;
        break;
      }
    }
    return;
  }
  int types = 0;
  int frequencies = 0;
  if (fields.scan_targets) {
    for (ScanTarget& target : *fields.scan_targets) {
      if (!target.ship.isValid()) {
        if (!target.identified_type) target.identified_type = "unidentified";
        if (!target.identified_frequency) target.identified_frequency = -1000;
      }
      if (target.identified_type) ++types;
      if (target.identified_frequency) ++frequencies;
    }
  }
  if (types >= 3 && frequencies >= 3) {
    fields.scan_end_clock = now;
    fields.task = Task::CompletedScan;
    fields.scan_task = true;
  }
}

void TraineeExercise::trackFreighterScans(Entity p) {
  auto& targets = fieldsOf(p).scan_targets;
  if (!targets) return;
  const double now = getScenarioTime();
  for (ScanTarget& target : *targets) {
    if (!target.ship.isValid()) continue;
    if (!target.single_scan_clock && target.ship.isScannedBy(p)) target.single_scan_clock = now;
    if (!target.full_scan_clock && target.ship.isFullyScannedBy(p)) target.full_scan_clock = now;
  }
}

void TraineeExercise::taskCompletedScan(Entity p) {
  fieldsOf(p).task = Task::DestroyFreighter;
  recordPosthumous(p, "scan", &TraineeExercise::scanTaskEvaluationOutput);
  const DestroyFreighterRecord* lost = destroyFreighterRecord(p);
  const Entity home = fieldsOf(p).home_station;
  const auto* record = home.get<HomeStation>();
  const auto home_at = home.getPosition();
  const auto& targets = fieldsOf(p).scan_targets;
  if (!lost || lost->ship.isValid() || !record || !home_at || !targets || targets->size() < 3) return;
  const std::size_t index = static_cast<std::size_t>(lost - destroy_freighters.data());
  const Entity ship = taskShip((*targets)[2].typeName, "Radadir");
  ship.setPosition(record->neb_x, record->neb_y).setHeading(record->heading_angle).orderFlyTowards(home_at->x, home_at->y);
  destroy_freighters[index] = {p.getCallSign(), ship, ship.getShieldLevel(0), ship.getShieldLevel(1)};
}

// ---- destroy freighter ------------------------------------------------------------------------

void TraineeExercise::taskDestroyFreighter(Entity p) {
  instructionalHail(p, &TraineeShip::destroy_freighter_message);
  const DestroyFreighterRecord* record = destroyFreighterRecord(p);
  const Entity freighter = record ? record->ship : Entity();
  TraineeShip& fields = fieldsOf(p);
  const double now = getScenarioTime();
  if (!fields.destroy_freighter_start_clock) {
    const bool shields_hit = record && (freighter.getShieldLevel(0) < record->front_shield ||
                                        freighter.getShieldLevel(1) < record->rear_shield);
    if (shields_hit || p.getWeaponStorage(th::MISSILE_HVLI) < 16) fields.destroy_freighter_start_clock = now;
    return;
  }
  if (freighter.isValid()) return;
  fields.destroy_freighter_end_clock = now;
  fields.destroy_freighter_remaining_HVLI = p.getWeaponStorage(th::MISSILE_HVLI);
  fields.task = Task::CompletedDestroyFreighter;
  fields.destroy_freighter_task = true;
}

void TraineeExercise::taskCompletedDestroyFreighter(Entity p) {
  fieldsOf(p).task = Task::AssistFreighter;
  recordPosthumous(p, "destroy freighter", &TraineeExercise::destroyFreighterTaskEvaluationOutput);
  const Entity home = fieldsOf(p).home_station;
  const auto* record = home.get<HomeStation>();
  const auto home_at = home.getPosition();
  if (record && home_at) {
    const double heading = record->heading_angle;
    placeAssistFreighter(p, *home_at, heading);
    placeNemesisStation(p, *home_at, heading);
    // 3000 beyond the nemesis station.
    placeMarauders(p, *home_at + vectorFromAngleNorth(heading, 96000), heading);
  }
  for (const MissileStock& stock : kRestoredMissiles) {
    p.setWeaponStorageMax(stock.type, stock.amount);
    p.setWeaponStorage(stock.type, stock.amount);
  }
  p.setBeamWeapon(0, 100, -20, 1500, 6, 8);
  p.setBeamWeapon(1, 100, 20, 1500, 6, 8);
  if (record && home_at) {
    const double heading = record->heading_angle;
    const Vec2 at = *home_at + vectorFromAngleNorth(heading, 103000);
    const Vec2 exit = terrainCenter() + vectorFromAngleNorth(heading + 180, 13000);
    WormHole()
        .setPosition(at.x, at.y)
        .setTargetPosition(exit.x, exit.y)
        .onTeleportation([this](Entity, Entity entity) { wormholeTeleport(entity); });
  }
}

void TraineeExercise::placeAssistFreighter(Entity p, Vec2 home, double heading) {
  const Entity freighter = taskShip("Personnel Freighter 1", "Devudored");
  const Vec2 at = home + vectorFromAngleNorth(heading, 60000);
  freighter.setPosition(at.x, at.y).orderDock(fieldsOf(p).home_station);
  fieldsOf(p).assist_freighter = freighter;
  transportList.push_back(freighter);
  const int n = scriptIrandom(-10, 0);
  const int damage = n * 5 - 25;
  fieldsOf(p).assist_freighter_integer_health_max = damage;
  // The health goes down with its ceiling: the host leaves a health above a lowered ceiling alone.
  freighter.setSystemHealthMax(th::SYS_IMPULSE, damage / 100.0);
  freighter.setSystemHealth(th::SYS_IMPULSE, damage / 100.0);
}

void TraineeExercise::placeNemesisStation(Entity p, Vec2 home, double heading) {
  const Vec2 at = home + vectorFromAngleNorth(heading, 93000);
  const auto station = placement_.placeStation(at.x, at.y, "Sinister", "Radadir", "Large Station");
  if (!station) return;
  fieldsOf(p).nemesis_station = *station;
  nemesis_stations.push_back({.station = *station, .ship = p, .name = station->getCallSign()});
  station->getOrCreate<NemesisStation>()->victim_name = p.getCallSign();
  station->onDestruction([this](Entity destroyed, Entity) { nemesisDestroyed(destroyed); });
}

void TraineeExercise::placeMarauders(Entity p, Vec2 rally, double heading) {
  const Vec2 home = fieldsOf(p).home_station.getPosition().value_or(Vec2{});
  const std::string prefix = generateCallSignPrefix();
  fieldsOf(p).assist_freighter_marauders.clear();
  const auto destroyed = [this](Entity self, Entity) { marauderDestroyed(self); };

  const Entity lead = taskShip("Adder MK5", "Radadir");
  lead.onDestruction(destroyed);
  lead.setPosition(rally.x, rally.y).setHeading(heading).orderFlyTowards(home.x, home.y);
  lead.setCallSign(generateCallSign(prefix));
  fieldsOf(p).assist_freighter_marauders.push_back({lead, lead.getCallSign(), std::nullopt});
  for (const Wingman& wingman : kWingmen) {
    const Entity ship = taskShip("MU52 Hornet", "Radadir");
    const Vec2 at = rally + vectorFromAngleNorth(heading + wingman.angle, wingman.distance);
    const Vec2 offset = vectorFromAngle(wingman.angle, wingman.distance);
    ship.setPosition(at.x, at.y).setHeading(heading).orderFlyFormation(lead, offset.x, offset.y);
    ship.setCallSign(generateCallSign(prefix));
    ship.onDestruction(destroyed);
    fieldsOf(p).assist_freighter_marauders.push_back({ship, ship.getCallSign(), std::nullopt});
  }
}

void TraineeExercise::nemesisDestroyed(Entity station) {
  const auto* mark = station.get<NemesisStation>();
  const std::string victim = mark ? mark->victim_name : "";
  const double now = getScenarioTime();
  for (const Entity ship : getActivePlayerShips()) {
    if (ship.getCallSign() == victim) fieldsOf(ship).complete_my_nemesis_clock = now;
  }
  const bool others_stand = std::any_of(nemesis_stations.begin(), nemesis_stations.end(), [&](const NemesisRecord& r) {
    return r.station != station && r.station.isValid();
  });
  if (!others_stand) bonus_task_end_clock = now;
}

void TraineeExercise::wormholeTeleport(Entity entity) {
  if (!isObjectType(entity, "PlayerSpaceship")) return;
  for (const std::string_view system : {th::SYS_JUMPDRIVE, th::SYS_BEAMWEAPONS, th::SYS_MISSILESYSTEM}) {
    const double damage = random(0.2, 0.8);
    entity.setSystemHealth(system, -damage);
  }
}

// ---- assist freighter -------------------------------------------------------------------------

void TraineeExercise::taskAssistFreighter(Entity p) {
  instructionalHail(p, &TraineeShip::assist_freighter_message);
  TraineeShip& fields = fieldsOf(p);
  const Entity freighter = fields.assist_freighter;
  const double now = getScenarioTime();
  if (!fields.assist_freighter_start_clock) {
    if (freighter.isValid() && marauderNear(fields.assist_freighter_marauders, freighter)) {
      fields.assist_freighter_start_clock = now;
    }
  } else {
    const bool freighter_done = !freighter.isValid() || fields.assist_freighter_fixed_clock;
    if (!freighter_done) {
      if (!fields.assist_freighter_scanned_clock) {
        if (freighter.isScannedBy(p)) fields.assist_freighter_scanned_clock = now;
      } else if (!fields.assist_freighter_fully_scanned_clock && freighter.isFullyScannedBy(p)) {
        fields.assist_freighter_fully_scanned_clock = now;
      }
    }
    const bool marauders_done =
        std::none_of(fields.assist_freighter_marauders.begin(), fields.assist_freighter_marauders.end(),
                     [](const Marauder& marauder) { return marauder.ship.isValid(); });
    if (freighter_done && marauders_done) {
      fields.assist_freighter_end_clock = now;
      fields.task = Task::CompletedAssistFreighter;
      fields.assist_freighter_task = true;
    }
  }
  if (fields.assist_freighter_attack_warning == Hail::None && fields.assist_freighter_message == Hail::Sent &&
      freighter.isValid() && marauderNear(fields.assist_freighter_marauders, freighter) && availableForComms(p)) {
    fields.assist_freighter_attack_warning = Hail::Start;
    fields.home_station.openCommsTo(p);
  }
}

void TraineeExercise::taskCompletedAssistFreighter(Entity p) {
  recordPosthumous(p, "assist freighter", &TraineeExercise::assistFreighterTaskEvaluationOutput);
  std::vector<ResearchRecord> research{{.body = center_blackhole}};
  for (const Entity planet : planetList) research.push_back({.body = planet});
  fieldsOf(p).orbital_body_research = std::move(research);
  fieldsOf(p).task = Task::Research;
}

}  // namespace tarnholm
