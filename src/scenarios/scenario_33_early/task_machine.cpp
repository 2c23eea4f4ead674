// The task machine that walks every placed ship through its tasks, and the first task: docking
// with the home station under the docking protocol.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/th.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// The systems that start at low power, in the order they are set.
constexpr std::string_view kLowPowerSystems[] = {th::SYS_REACTOR, th::SYS_BEAMWEAPONS, th::SYS_MISSILESYSTEM,
                                                 th::SYS_MANEUVER, th::SYS_IMPULSE,     th::SYS_JUMPDRIVE,
                                                 th::SYS_FRONTSHIELD, th::SYS_REARSHIELD};
constexpr double kLowPower = 0.31;

// The templates the scan targets are drawn from; a correct type report names the same text.
constexpr std::string_view kScanTemplates[] = {
    "Personnel Freighter 5", "Goods Freighter 5", "Garbage Freighter 5", "Equipment Freighter 5", "Fuel Freighter 5",
    "Transport1x5",          "Transport2x5",      "Transport3x5",        "Transport4x5",          "Transport5x5",
};

// Probes sent to the home nebula before docking go no further than this from its centre.
constexpr double kEarlyProbeReach = 10000.0;

}  // namespace

std::span<const std::string_view> TraineeExercise::scanTemplates() { return kScanTemplates; }

const std::array<TraineeExercise::Step, 13> TraineeExercise::task_list = {
    nullptr,
    &TraineeExercise::taskDock,
    &TraineeExercise::taskCompletedDock,
    &TraineeExercise::taskScan,
    &TraineeExercise::taskCompletedScan,
    &TraineeExercise::taskDestroyFreighter,
    &TraineeExercise::taskCompletedDestroyFreighter,
    &TraineeExercise::taskAssistFreighter,
    &TraineeExercise::taskCompletedAssistFreighter,
    &TraineeExercise::taskResearch,
    &TraineeExercise::taskCompletedResearch,
    &TraineeExercise::taskResearchCleanup,
    &TraineeExercise::taskBonus,
};

void TraineeExercise::playerTask(Entity p) {
  const Task task = fieldsOf(p).task;
  if (task == Task::None) {
    setUpTasks(p);
    return;
  }
  (this->*task_list[static_cast<std::size_t>(task)])(p);
}

void TraineeExercise::setUpTasks(Entity p) {
  for (const std::string_view system : kLowPowerSystems) {
    p.setSystemPower(system, kLowPower);
    p.commandSetSystemPowerRequest(system, kLowPower);
  }
  TraineeShip& fields = fieldsOf(p);
  fields.start_heading = p.getHeading();
  switchDocking(p, false);
  fields.dock_shield_frequency = drawnFrequency(1, p.getShieldsFrequency());
  fields.dock_beam_frequency = drawnFrequency(0, p.getBeamFrequency());
  fields.task = Task::Dock;
}

int TraineeExercise::drawnFrequency(int lowest, int current) {
  for (int attempt = 0; attempt < mission.max_repeat_loop; ++attempt) {
    const int frequency = scriptIrandom(lowest, 20);
    if (frequency != current) return frequency;
  }
  print("repeated too many times when drawing a docking protocol frequency");
  return current == 20 ? lowest : std::max(lowest, current + 1);
}

void TraineeExercise::instructionalHail(Entity p, Hail TraineeShip::*field) {
  TraineeShip& fields = fieldsOf(p);
  if (fields.*field != Hail::None || !fields.home_station.isValid() || !availableForComms(p)) return;
  fields.*field = Hail::Start;
  fields.home_station.openCommsTo(p);
}

void TraineeExercise::recordPosthumous(Entity p, std::string_view task, Output evaluation) {
  const std::string name = p.getCallSign();
  const bool recorded = std::any_of(posthumous.begin(), posthumous.end(), [&](const PosthumousRecord& record) {
    return record.name == name && record.task == task;
  });
  if (!recorded) posthumous.push_back({name, std::string(task), getScenarioTime(), (this->*evaluation)(p, true)});
}

// ---- the docking protocol and the dock task ---------------------------------------------------

void TraineeExercise::enableDock(Entity p) {
  const TraineeShip& fields = fieldsOf(p);
  const bool protocol = fields.dock_shield_frequency && p.getShieldsFrequency() == *fields.dock_shield_frequency &&
                        fields.dock_beam_frequency && p.getBeamFrequency() == *fields.dock_beam_frequency &&
                        p.getSystemPower(th::SYS_MISSILESYSTEM) <= 0;
  switchDocking(p, protocol);
}

void TraineeExercise::switchDocking(Entity p, bool on) {
  if (on == p.getCanDock()) return;
  if (!on) {
    fieldsOf(p).port_while_off = p.getChecked<DockingPort>();
    p.setCanDock(false);
    return;
  }
  p.setCanDock(true);
  if (const auto kept = std::exchange(fieldsOf(p).port_while_off, std::nullopt)) {
    DockingPort& port = p.getChecked<DockingPort>();
    port.classes = kept->classes;
    port.auto_reload_missiles = kept->auto_reload_missiles;
  }
}

void TraineeExercise::taskDock(Entity p) {
  instructionalHail(p, &TraineeShip::start_dock_message);
  TraineeShip& fields = fieldsOf(p);
  const Vec2 velocity = p.getVelocity().value_or(Vec2{});
  const double now = getScenarioTime();
  if (!fields.dock_start_clock) {
    if (p.getHeading() != fields.start_heading || velocity.x != 0.0 || velocity.y != 0.0) fields.dock_start_clock = now;
    return;
  }
  const double speed = std::hypot(velocity.x, velocity.y) * 60 / 1000;
  fields.dock_max_velocity = std::max(fields.dock_max_velocity.value_or(0.0), speed);
  if (!fields.dock_engineer_missile_zero_clock && p.getSystemPower(th::SYS_MISSILESYSTEM) <= 0) {
    fields.dock_engineer_missile_zero_clock = now;
  }
  if (!fields.dock_set_shield_clock && p.getShieldsFrequency() == fields.dock_shield_frequency) {
    fields.dock_set_shield_clock = now;
  }
  if (!fields.dock_set_beam_clock && p.getBeamFrequency() == fields.dock_beam_frequency) {
    fields.dock_set_beam_clock = now;
  }
  if (fields.home_station.isValid() && p.isDocked(fields.home_station)) {
    fields.dock_end_clock = now;
    fields.task = Task::CompletedDock;
    fields.dock_task = true;
  }
}

void TraineeExercise::taskCompletedDock(Entity p) {
  fieldsOf(p).task = Task::Scan;
  recordPosthumous(p, "dock", &TraineeExercise::dockTaskEvaluationOutput);
  dropEarlyProbes(p);
  placeScanTargets(p);
}

void TraineeExercise::dropEarlyProbes(Entity p) {
  if (probe_list.empty()) return;
  const TraineeShip& fields = fieldsOf(p);
  const auto* home = fields.home_station.get<HomeStation>();
  const double docked_at = fields.dock_end_clock.value_or(getScenarioTime());
  for (ProbeRecord& record : probe_list) {
    if (!record.probe.isValid()) {
      record.del = true;
      continue;
    }
    const auto* arrival = record.probe.get<ProbeArrival>();
    if (!home || record.launcher != p || !(record.clock < docked_at) || !arrival || !arrival->target) continue;
    if (distance(arrival->target->x, arrival->target->y, home->neb_x, home->neb_y) >= kEarlyProbeReach) continue;
    record.del = true;
    if (distance(record.probe, home->neb_x, home->neb_y) < kEarlyProbeReach) {
      record.probe.destroy();
    } else {
      record.probe.onArrival([](Entity probe, double, double) { probe.destroy(); });
    }
  }
  for (std::size_t i = probe_list.size(); i-- > 0;) {
    if (!probe_list[i].del) continue;
    probe_list[i] = probe_list.back();
    probe_list.pop_back();
  }
}

void TraineeExercise::placeScanTargets(Entity p) {
  const Entity home = fieldsOf(p).home_station;
  const auto* record = home.get<HomeStation>();
  const auto home_at = home.getPosition();
  if (!record || !home_at) return;
  const double heading = record->heading_angle;
  const Vec2 nebula{record->neb_x, record->neb_y};
  std::vector<Vec2> points{nebula, nebula + vectorFromAngleNorth(heading, 5500),
                           nebula + vectorFromAngleNorth(std::fmod(heading + 180, 360), 5500)};
  std::vector<std::string> pool;
  for (const std::string_view name : kScanTemplates) pool.push_back(_("station-comms", name));

  static constexpr std::string_view kFactions[] = {"Diver Uvud", "Independent", "Radadir"};
  std::vector<ScanTarget> targets;
  for (const std::string_view faction : kFactions) {
    const Vec2 point = *tableRemoveRandom(*this, points);
    const std::string template_name = *tableRemoveRandom(*this, pool);
    const Entity ship = taskShip(template_name, faction);
    ship.setPosition(point.x, point.y).setHeading(std::fmod(heading + 180, 360));
    if (faction == "Radadir") {
      ship.orderFlyTowards(home_at->x, home_at->y);
      destroy_freighters.push_back({p.getCallSign(), ship, ship.getShieldLevel(0), ship.getShieldLevel(1)});
    } else {
      ship.orderDock(home);
      transportList.push_back(ship);
    }
    targets.push_back({.ship = ship,
                       .name = ship.getCallSign(),
                       .faction = ship.getFaction().value_or(""),
                       .typeName = ship.getTypeName().value_or(""),
                       .shield_frequency = ship.getShieldsFrequency()});
  }
  fieldsOf(p).scan_targets = std::move(targets);
}

Entity TraineeExercise::taskShip(std::string_view template_name, std::string_view faction) {
  return CpuShip()
      .setTemplate(template_name)
      .setFaction(faction)
      .setCommsScript("")
      .setCommsFunction([this](Entity ship, Entity target) { commsShip(ship, target); });
}

}  // namespace tarnholm
