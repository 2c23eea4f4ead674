// Trainees and trainers: identification, placement, restart records, probes and deaths.
#include <cmath>
#include <string>

#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kTrainerOrders =
    "Destroy Diver Uvud ships and bases. You might get help from Independent bases. Destroying Dizede is "
    "secondary but glorifies the Radadir empire in the eyes of those around you. Avoid planetary bodies.";

// Less 360 when above 360, as the start headings are kept.
double wrapOnce(double degrees) { return degrees > 360.0 ? degrees - 360.0 : degrees; }

// The helm turns the ship to face the terrain centre from its start bearing.
void faceTerrainCentre(Entity ship, double angle) {
  ship.commandTargetRotation(wrapOnce(angle + 180.0));
  ship.setHeading(wrapOnce(angle + 270.0));
}

// The independent stations' terms replace their pool records whole.
CommsData independentStationTerms() {
  CommsData terms;
  for (const std::string_view type : th::MISSILE_TYPES) terms.weapons.emplace(type, "neutral");
  terms.weapon_cost = {{"Homing", 2}, {"HVLI", 1}, {"Mine", 3}, {"Nuke", 15}, {"EMP", 12}};
  terms.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 2.0}};
  terms.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  return terms;
}

template <class T>
void keepUnset(std::optional<T>& value, const std::optional<T>& stored) {
  if (!value) value = stored;
}

}  // namespace

// ---- identification ---------------------------------------------------------------------------

void TraineeExercise::identifyPlayerShip(Entity p, bool paused) {
  if (!fieldsOf(p).pidx) {
    const std::vector<Entity> active = getActivePlayerShips();
    const auto at = std::find(active.begin(), active.end(), p);
    fieldsOf(p).pidx = static_cast<int>(at - active.begin()) + 1;
  }
  const int pidx = *fieldsOf(p).pidx;
  if (!paused && pidx > traineeCount()) {
    makeTrainer(p, pidx);
  } else {
    transformTrainee(p, player_restart[pidx]);
  }
  // After the template: a bare respawned ship has no hull to hold the first callback. The
  // destruction by damage notes who dealt it; the destruction by any means counts the death.
  p.onDestruction([](Entity ship, Entity instigator) {
    if (ship.isValid()) fieldsOf(ship).destroyed_by = instigator;
  });
  p.onDestroyed([this](Entity ship) { playerDestroyed(ship, fieldsOf(ship).destroyed_by); });
  if (const PlayerShipStats* stats = findPlayerShipStats(p.getTypeName().value_or(""))) {
    fieldsOf(p).cargo = stats->cargo;
    p.setLongRangeRadarRange(stats->long_range_radar);
    p.setShortRangeRadarRange(stats->short_range_radar);
  }
  p.onProbeLaunch([this](Entity launcher, Entity probe) { probeTracker(launcher, probe); });
  nameShip(p, pidx, paused);
  if (use_control_codes) codeShip(p, pidx);
}

void TraineeExercise::transformTrainee(Entity p, RestartRecord& record) {
  p.setTemplate("Atlantis");
  for (const std::string_view type : {th::MISSILE_HOMING, th::MISSILE_MINE, th::MISSILE_EMP, th::MISSILE_NUKE}) {
    p.setWeaponStorageMax(type, 0);
    p.setWeaponStorage(type, 0);
  }
  p.setBeamWeapon(0, 100, -20, 1500, 60, 8);
  p.setBeamWeapon(1, 100, 20, 1500, 60, 8);
  record.template_name = p.getTypeName();
  record.faction = "Diver Uvud";
}

void TraineeExercise::makeTrainer(Entity p, int pidx) {
  const RestartRecord& record = player_restart[pidx];
  if (record.template_name) {
    p.setTemplate(*record.template_name);
  } else {
    playerRestartAdd(pidx, {.template_name = p.getTypeName(), .faction = "Radadir"});
    p.addToShipLog(_("shipLog", kTrainerOrders), "Magenta");
  }
  p.setFaction("Radadir");
  if (!p.hasWarpDrive() && !p.hasJumpDrive()) {
    p.setWarpDrive(true);
    p.setWarpSpeed(250);
    p.setHullMax(p.getHullMax() * 2);
  }
}

void TraineeExercise::nameShip(Entity p, int pidx, bool paused) {
  if (const auto& name = player_restart[pidx].name) {
    p.setCallSign(*name);
    for (const Entity station : stationList) {
      const auto* home = station.get<HomeStation>();
      if (station.isValid() && home && home->home_player_name == *name) {
        fieldsOf(p).home_station = station;
        break;
      }
    }
    for (const NemesisRecord& nemesis : nemesis_stations) {
      const auto* mark = nemesis.station.get<NemesisStation>();
      if (nemesis.station.isValid() && mark && mark->victim_name == *name) {
        fieldsOf(p).nemesis_station = nemesis.station;
        break;
      }
    }
    return;
  }
  std::optional<std::string> name;
  if (paused && predefined_player_ships && pidx <= static_cast<int>(predefined_player_ships->size())) {
    name = std::string((*predefined_player_ships)[static_cast<std::size_t>(pidx - 1)].name);
  } else {
    name = drawnName(paused ? trainee_player_ship_names : trainer_player_ship_names,
                     paused ? traineePlayerShipNames() : trainerPlayerShipNames());
  }
  p.setCallSign(*name);
  playerRestartAdd(pidx, {.name = name});
}

void TraineeExercise::codeShip(Entity p, int pidx) {
  std::optional<std::string> code = player_restart[pidx].control_code;
  if (!code) {
    const bool predefined = predefined_player_ships && pidx <= static_cast<int>(predefined_player_ships->size()) &&
                            (*predefined_player_ships)[static_cast<std::size_t>(pidx - 1)].control_code;
    code = predefined ? std::string(*(*predefined_player_ships)[static_cast<std::size_t>(pidx - 1)].control_code)
                      : drawnControlCode();
    playerRestartAdd(pidx, {.control_code = code});
  }
  p.setControlCode(*code);
  fieldsOf(p).control_code = code;
}

std::string TraineeExercise::drawnName(std::vector<std::string>& names, std::span<const std::string_view> refill) {
  if (names.empty()) names.assign(refill.begin(), refill.end());
  return tableRemoveRandom(*this, names).value_or("");
}

std::string TraineeExercise::drawnControlCode() {
  const std::string stem = drawnName(control_code_stem, controlCodeStems());
  const int number = scriptIrandom(100, 999);
  return stem + std::to_string(number);
}

// ---- placement --------------------------------------------------------------------------------

void TraineeExercise::placeTraineePlayerShipsAndStations() {
  double angle = random(0, 360);
  const double increment = 360.0 / traineeCount();
  allied_stations.clear();
  for (int slot = 1; slot <= traineeCount(); ++slot) {
    const auto found = getPlayerShip(slot);
    if (!found || !found->isValid()) continue;
    const Entity ship = *found;
    const Vec2 start = terrainCenter() + vectorFromAngle(angle, trainee_placement_radius);
    putAtStart(ship, {angle, start});
    playerRestartAdd(slot, {.start_x = start.x, .start_y = start.y, .angle = angle});

    const double heading = wrapOnce(angle + 270.0);
    const Vec2 home_at = terrainCenter() + vectorFromAngle(angle, trainee_base_placement_radius);
    if (const auto home = placement_.placeStation(home_at.x, home_at.y, "RandomHumanNeutral", "Diver Uvud",
                                                  "Medium Station")) {
      fieldsOf(ship).home_station = *home;
      HomeStation& record = *home->getOrCreate<HomeStation>();
      record.home_player_name = ship.getCallSign();
      record.heading_angle = std::fmod(heading + 180.0, 360.0);
      home->setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(true);
      stationList.push_back(*home);
      allied_stations.push_back(*home);
      const Vec2 nebula_at = home_at + vectorFromAngleNorth(record.heading_angle, 25000);
      Nebula().setPosition(nebula_at.x, nebula_at.y);
      if (auto* placed = home->get<HomeStation>()) {
        placed->neb_x = nebula_at.x;
        placed->neb_y = nebula_at.y;
      }
    }
    const double r = random(8000, 25000);
    const Vec2 independent_at = terrainCenter() + vectorFromAngle(angle + increment / 2, 50000 + r);
    if (const auto independent = placement_.placeStation(independent_at.x, independent_at.y, "RandomHumanNeutral",
                                                         "Independent", "Small Station")) {
      *independent->getOrCreate<CommsData>() = independentStationTerms();
      stationList.push_back(*independent);
    }
    angle = wrapOnce(angle + increment);
  }
}

TraineeExercise::Start TraineeExercise::startOf(int pidx, double radius) {
  const RestartRecord& record = player_restart[pidx];
  if (record.start_x && record.start_y && record.angle) {
    return {*record.angle, {*record.start_x, *record.start_y}, false};
  }
  const double angle = random(0, 360);
  const Vec2 at = terrainCenter() + vectorFromAngle(angle, radius);
  playerRestartAdd(pidx, {.start_x = at.x, .start_y = at.y, .angle = angle});
  return {angle, at, true};
}

void TraineeExercise::putAtStart(Entity p, const Start& start) {
  fieldsOf(p).start_x = start.at.x;
  fieldsOf(p).start_y = start.at.y;
  fieldsOf(p).angle = start.angle;
  faceTerrainCentre(p, start.angle);
  p.setPosition(start.at.x, start.at.y);
}

void TraineeExercise::placeTrainer(Entity p, int pidx) {
  const Start start = startOf(pidx, 100000);
  if (start.drawn && !pirate_reputation) {
    p.addReputationPoints(50);
    pirate_reputation = true;
  }
  putAtStart(p, start);
}

void TraineeExercise::replaceTrainee(Entity p, int pidx) {
  // A trainee that missed the placement of all trainees starts on their circle, without stations.
  putAtStart(p, startOf(pidx, trainee_placement_radius));
}

// ---- restart records, probes, deaths ------------------------------------------------------------

void TraineeExercise::playerRestartAdd(int pidx, RestartRecord values) {
  if (const auto stored = player_restart.find(pidx); stored != player_restart.end()) {
    const RestartRecord& old = stored->second;
    keepUnset(values.name, old.name);
    keepUnset(values.control_code, old.control_code);
    keepUnset(values.start_x, old.start_x);
    keepUnset(values.start_y, old.start_y);
    keepUnset(values.angle, old.angle);
    keepUnset(values.template_name, old.template_name);
    keepUnset(values.faction, old.faction);
    keepUnset(values.counters, old.counters);
  }
  player_restart[pidx] = std::move(values);
}

void TraineeExercise::probeTracker(Entity launcher, Entity probe) {
  probe_list.push_back({launcher, probe, getScenarioTime(), false});
  ProbeArrival& arrival = *probe.getOrCreate<ProbeArrival>();
  arrival.arrived = false;
  if (const auto target = probe.getTarget(); target && std::holds_alternative<Vec2>(*target)) {
    arrival.target = std::get<Vec2>(*target);
  }
  probe.onArrival([](Entity arrived, double, double) {
    if (auto* record = arrived.get<ProbeArrival>()) record->arrived = true;
  });
}

void TraineeExercise::playerDestroyed(Entity ship, Entity instigator) {
  const std::optional<int> pidx = fieldsOf(ship).pidx;
  const std::string faction = ship.getFaction().value_or("");
  const std::optional<std::string> culprit_faction = instigator.isValid() ? instigator.getFaction() : std::nullopt;
  const int culprit_pidx = playerSlotOf(instigator);

  if (pidx) ++countersOf(*pidx).deaths;
  if (culprit_faction) {
    if (culprit_pidx > 0 && player_restart.contains(culprit_pidx)) {
      DeathsAndKills& kills = countersOf(culprit_pidx);
      ++kills.kills;
      if (faction == "Dizede") ++kills.dizede_kills;
      if (faction == "Radadir") ++kills.radadir_kills;
      if (faction == "Diver Uvud") ++kills.human_kills;
    }
    if (pidx) {
      DeathsAndKills& deaths = countersOf(*pidx);
      if (*culprit_faction == "Dizede") ++deaths.dizede_deaths;
      if (*culprit_faction == "Radadir") ++deaths.radadir_deaths;
      if (*culprit_faction == "Diver Uvud") ++deaths.human_deaths;
    }
  }
  const std::string culprit = culprit_faction ? " by " + *culprit_faction : "";
  const std::string name = ship.getCallSign();
  print(format("!WHACK!  %s has been destroyed%s! Will respawn automatically", name, culprit));
  globalMessage(format(_("msgMainscreen", "%s has been destroyed%s! Respawning"), name, culprit));
  const std::string lost = format(_("shipLog", "%s has been destroyed%s! All crew lost. Rest in peace"), name, culprit);
  for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
    const auto other = getPlayerShip(slot);
    if (other && other->isValid() && *other != ship && other->getFaction() == faction) other->addToShipLog(lost, "Red");
  }
}

int TraineeExercise::playerSlotOf(Entity entity) {
  const auto* fields = entity.get<TraineeShip>();
  return fields ? fields->pidx.value_or(0) : 0;
}

DeathsAndKills& TraineeExercise::countersOf(int pidx) {
  auto& counters = player_restart[pidx].counters;
  if (!counters) counters.emplace();
  return *counters;
}

}  // namespace tarnholm
