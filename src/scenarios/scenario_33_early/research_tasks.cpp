// The fifth task, research of the orbital bodies, and the bonus attack on the nemesis stations.
#include <algorithm>
#include <array>

#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kStatusContext = "msgRelay&Operations";
// The research fleet grows by one ship a minute up to this size.
constexpr std::size_t kResearchFleetSize = 5;
constexpr std::array<std::string_view, 5> kResearchFleetTemplates = {"MT52 Hornet", "MU52 Hornet", "Vedodoza Fighter",
                                                                     "Vedodoza Scout", "Fighter"};

// Takes the first entry that no longer exists out of the list, the last entry taking its place.
void dropFirstGone(std::vector<Entity>& ships) {
  const auto gone = std::find_if(ships.begin(), ships.end(), [](const Entity& ship) { return !ship.isValid(); });
  if (gone == ships.end()) return;
  *gone = ships.back();
  ships.pop_back();
}

}  // namespace

void TraineeExercise::tellTrainee(Entity p, const std::string& hail_text, const std::string& log_text) {
  const Entity home = fieldsOf(p).home_station;
  if (home.isValid()) {
    home.sendCommsMessage(p, hail_text);
  } else {
    p.addToShipLog(log_text, "Magenta");
  }
}

// ---- research ---------------------------------------------------------------------------------

void TraineeExercise::taskResearch(Entity p) {
  instructionalHail(p, &TraineeShip::research_message);
  if (fieldsOf(p).research_message == Hail::Sent) equipForResearch(p);
  TraineeShip& fields = fieldsOf(p);
  const auto& research = fields.orbital_body_research;
  if (!fields.research_start_clock) {
    const bool observed = research && std::any_of(research->begin(), research->end(), [](const ResearchRecord& r) {
                            return r.start_scan_clock.has_value();
                          });
    if (observed) fields.research_start_clock = getScenarioTime();
    return;
  }
  growResearchFleet(p);
  TraineeShip& after = fieldsOf(p);
  const auto& records = after.orbital_body_research;
  const auto researched = records ? std::count_if(records->begin(), records->end(),
                                                  [](const ResearchRecord& r) { return r.researched; })
                                  : 0;
  if (records && static_cast<std::size_t>(researched) * 2 > records->size()) {
    after.research_end_clock = getScenarioTime();
    after.task = Task::CompletedResearch;
    after.research_task = true;
  }
}

void TraineeExercise::equipForResearch(Entity p) {
  TraineeShip& fields = fieldsOf(p);
  if (!fields.orbit_research_button_rel) {
    const auto callback = [this, p] { orbitResearch(p); };
    fields.orbit_research_button_rel = "orbit_research_button_rel";
    p.addCustomButton("Relay", *fields.orbit_research_button_rel, "Orbit research", callback, 20);
    fields.orbit_research_button_ops = "orbit_research_button_ops";
    p.addCustomButton("Operations", *fields.orbit_research_button_ops, "Orbit research", callback, 20);
  }
  p.setWarpDrive(true);
  p.setWarpSpeed(1250);
  fieldsOf(p).research_message = Hail::NoMoreMessages;
}

void TraineeExercise::growResearchFleet(Entity p) {
  const double now = getScenarioTime();
  if (!fieldsOf(p).research_fleet) {
    fieldsOf(p).research_fleet.emplace();
    fieldsOf(p).research_fleet_clock = now;
    return;
  }
  if (now - fieldsOf(p).research_fleet_clock.value_or(now) > 60) {
    fieldsOf(p).research_fleet_clock = now;
    const Entity home = fieldsOf(p).home_station;
    const auto* record = home.get<HomeStation>();
    const auto home_at = home.getPosition();
    if (fieldsOf(p).research_fleet->size() < kResearchFleetSize && record && home_at) {
      const int pick = scriptIrandom(1, static_cast<int>(kResearchFleetTemplates.size()));
      const Vec2 exit = terrainCenter() + vectorFromAngleNorth(record->heading_angle + 180, 13000);
      const Entity ship = CpuShip().setTemplate(kResearchFleetTemplates[static_cast<std::size_t>(pick - 1)]);
      ship.setPosition(exit.x, exit.y).setFaction("Radadir").orderFlyTowards(home_at->x, home_at->y);
      fieldsOf(p).research_fleet->push_back(ship);
    }
  }
  dropFirstGone(*fieldsOf(p).research_fleet);
}

void TraineeExercise::taskCompletedResearch(Entity p) {
  recordPosthumous(p, "research", &TraineeExercise::researchTaskEvaluationOutput);
  if (fieldsOf(p).completed_research_message || !availableForComms(p)) return;
  fieldsOf(p).completed_research_message = true;
  const Entity home = fieldsOf(p).home_station;
  tellTrainee(p, format(_("human-incCall", "You completed the research task. Destroy any Radadir headed for %s"),
                        home.getCallSign()),
              _("goal-shipLog", "You completed the research task. Destroy any Radadir that were headed for your home base"));
  const auto* record = home.get<HomeStation>();
  const auto nemesis_at = fieldsOf(p).nemesis_station.getPosition();
  if (home.isValid() && record && nemesis_at) {
    const double heading = record->heading_angle;
    for (const double k : {0.0, 120.0, 240.0}) {
      const Vec2 at = *nemesis_at + vectorFromAngleNorth(heading + k, 3000);
      CpuShip().setTemplate("Defense platform").setFaction("Radadir").setPosition(at.x, at.y).orderStandGround();
    }
  }
  fieldsOf(p).task = Task::ResearchCleanup;
}

void TraineeExercise::taskResearchCleanup(Entity p) {
  auto& fleet = fieldsOf(p).research_fleet;
  if (fleet && !fleet->empty()) {
    dropFirstGone(*fleet);
    return;
  }
  TraineeShip& fields = fieldsOf(p);
  if (fields.orbit_research_button_rel) p.removeCustom(*fields.orbit_research_button_rel);
  if (fields.orbit_research_button_ops) p.removeCustom(*fields.orbit_research_button_ops);
  if (fields.completed_research_cleanup_message || !availableForComms(p)) return;
  tellTrainee(p,
              format("The Radadir gunning for %s have been eliminated. Take the fight to the Radadir by finding and "
                     "destroying the station that sent fighters after that defenseless Devudored freighter. Be "
                     "careful though. I'm sure the Radadir will not give up their station easily.",
                     fields.home_station.getCallSign()),
              "The Radadir gunning for your home station have been eliminated. Take the fight to the Radadir by "
              "finding and destroying the station that sent fighters after that defenseless Devudored freighter. Be "
              "careful though. I'm sure the Radadir will not give up their station easily.");
  fieldsOf(p).task = Task::Bonus;
  fieldsOf(p).completed_research_cleanup_message = true;
}

// ---- bonus ------------------------------------------------------------------------------------

void TraineeExercise::taskBonus(Entity p) {
  const bool all_destroyed = std::none_of(nemesis_stations.begin(), nemesis_stations.end(),
                                          [](const NemesisRecord& record) { return record.station.isValid(); });
  bool others_at_work = false;
  for (const auto& [slot, record] : player_restart) {
    const auto ship = getPlayerShip(slot);
    if (!ship || !ship->isValid() || ship->getFaction() != "Diver Uvud") continue;
    if (!fieldsOf(*ship).research_task) others_at_work = true;
  }
  if (fieldsOf(p).nemesis_station.isValid() || !availableForComms(p)) return;
  if (all_destroyed && others_at_work) {
    if (fieldsOf(p).player_waiting_message) return;
    fieldsOf(p).player_waiting_message = true;
    const std::string text =
        "All the Radadir stations have been destroyed. There are other Diver Uvud ships working on tasks. Feel free "
        "to examine the evaluations on all of your tasks including the bonus task.";
    tellTrainee(p, text, text);
  } else if (all_destroyed) {
    globalMessage("All tasks complete. All Radadir stations destroyed.");
    victory("Diver Uvud");
  } else if (!fieldsOf(p).bonus_partially_completed_message) {
    fieldsOf(p).bonus_partially_completed_message = true;
    const Entity own = fieldsOf(p).nemesis_station;
    const auto record = std::find_if(nemesis_stations.begin(), nemesis_stations.end(),
                                     [&](const NemesisRecord& r) { return r.station == own; });
    const std::string text = format(
        "%s, the station that was after the Devudored freighter has been destroyed. There may be other Radadir "
        "stations outside the nebula ring that you could hunt down and destroy.",
        record == nemesis_stations.end() ? std::string() : record->name);
    tellTrainee(p, text, text);
  }
}

// ---- the research status on Relay and Operations ------------------------------------------------

void TraineeExercise::orbitResearch(Entity p) {
  if (!p.isValid()) return;
  TraineeShip& fields = fieldsOf(p);
  auto& research = fields.orbital_body_research;
  if (!research) return;
  std::stable_sort(research->begin(), research->end(), [](const ResearchRecord& a, const ResearchRecord& b) {
    if (a.researched != b.researched) return !a.researched;
    return a.body.getCallSign() < b.body.getCallSign();
  });
  std::string lines;
  int completed = 0;
  for (const ResearchRecord& record : *research) {
    completed += record.researched ? 1 : 0;
    lines += std::string("\n") + (record.researched ? "Y" : "N") + " " + record.body.getCallSign();
    if (record.start_scan_clock) lines = format(_(kStatusContext, "%s   Scan started at %.1f"), lines, *record.start_scan_clock);
  }
  std::string text = format(_(kStatusContext, "Orbital body researched status:\nCompleted: %s     Remaining: %s\n%s"),
                            completed, static_cast<int>(research->size()) - completed, lines);
  if (fields.task == Task::ResearchCleanup && fields.research_fleet && !fields.research_fleet->empty()) {
    std::string block = _(kStatusContext, "Enemy ships hunting");
    block = fields.home_station.isValid()
                ? format(_(kStatusContext, "%s for %s:"), block, fields.home_station.getCallSign())
                : format("%s:", block);
    for (const Entity ship : *fields.research_fleet) {
      if (ship.isValid()) block = format(_(kStatusContext, "%s\n   %s in %s"), block, ship.getCallSign(), ship.getSectorName());
    }
    text = block + "\n" + text;
  }
  fields.orbit_research_status_message_rel = "orbit_research_status_message_rel";
  fields.orbit_research_status_message_ops = "orbit_research_status_message_ops";
  p.addCustomMessage("Relay", "orbit_research_status_message_rel", text);
  p.addCustomMessage("Operations", "orbit_research_status_message_ops", text);
}

}  // namespace tarnholm
