// The evaluations of the destroy-freighter, assist-freighter and research tasks, the bonus report,
// and the posthumous evaluations.
#include <algorithm>
#include <array>

#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kEvaluation = "evaluation-comms";

std::optional<double> since(const std::optional<double>& clock, const std::optional<double>& start) {
  if (!clock || !start) return std::nullopt;
  return *clock - *start;
}

// One step of the assist task, timed from the task start or from the step before it.
struct AssistStep {
  std::optional<double> TraineeShip::*clock;
  bool after_previous;
  /// What the next step counts from when this step never happened; none passes nothing on.
  std::optional<double> value_when_missed;
  Thresholds limits;
  std::string_view line;
  bool names_freighter;
  std::string_view failure;
};
const AssistStep kAssistSteps[] = {
    {&TraineeShip::assist_freighter_contacted_clock, false, 0.0, {70, 100, 140},
     "%s\nRelay time taken to contact %s: %s", true, "%s\nFailed to contact Devudored freighter"},
    {&TraineeShip::assist_freighter_reported_damage_clock, true, 0.0, {50, 100, 200},
     "%s\nRelay time taken to report damage to %s's engines: %s", true,
     "%s\nFailed to report damage to Devudored freighter"},
    {&TraineeShip::assist_freighter_parts_clock, true, 0.0, {80, 160, 300}, "%s\nHelm/Relay time taken to get parts: %s",
     false, "%s\nFailed to get parts for Devudored freighter"},
    {&TraineeShip::assist_freighter_fixed_clock, true, std::nullopt, {180, 250, 320},
     "%s\nHelm/Relay time taken to provide parts for %s: %s", true, "%s\nFailed to provide parts to Devudored freighter"},
    {&TraineeShip::assist_freighter_scanned_clock, false, 9999.0, {90, 100, 120}, "%s\nScience time taken to scan %s: %s",
     true, "%s\nFailed to scan Devudored freighter"},
    {&TraineeShip::assist_freighter_fully_scanned_clock, true, std::nullopt, {15, 30, 50},
     "%s\nScience time taken to fully scan %s: %s", true, "%s\nFailed to deep scan Devudored freighter"},
};

// The research grades by a body's place in the order of observation, from the first.
constexpr std::array<Thresholds, 13> kResearchRows = {{{80, 120, 160},
                                                       {120, 160, 200},
                                                       {150, 190, 230},
                                                       {200, 240, 280},
                                                       {240, 280, 320},
                                                       {280, 320, 360},
                                                       {320, 360, 400},
                                                       {360, 400, 440},
                                                       {400, 440, 480},
                                                       {440, 480, 520},
                                                       {480, 520, 560},
                                                       {520, 560, 600},
                                                       {560, 600, 640}}};
constexpr std::size_t kMedianPosition = 7;

Grade intervalGrade(int points) {
  if (points >= 11) return Grade::Superior;
  if (points >= 8) return Grade::Exceed;
  if (points >= 4) return Grade::Competent;
  return Grade::Needs;
}

}  // namespace

// ---- destroy freighter ------------------------------------------------------------------------

std::string TraineeExercise::destroyFreighterTaskEvaluationOutput(Entity p, bool gm) {
  const TraineeShip& f = fieldsOf(p);
  Report r = report(gm);
  r.time("Overall time to complete the task: %s", since(f.destroy_freighter_end_clock, f.destroy_freighter_start_clock),
         {100, 200, 350}, Report::Form::Word);
  const int remaining = f.destroy_freighter_remaining_HVLI.value_or(0);
  r.add("%s\nHelm/Weapons HVLI in storage: %i", remaining);
  r.mark(amountGrade(remaining, {16, 14, 10}), Report::Form::Word);
  return r.finish("%s\n\nWith a score of %i points out of 6, the system gives a rating of %s", {6, 5, 4, 2});
}

// ---- assist freighter -------------------------------------------------------------------------

std::string TraineeExercise::assistFreighterTaskEvaluationOutput(Entity p, bool gm) {
  const TraineeShip& f = fieldsOf(p);
  const double start = f.assist_freighter_start_clock.value_or(0.0);
  Report r = report(gm);
  r.time("Overall time to complete the task: %s", since(f.assist_freighter_end_clock, f.assist_freighter_start_clock),
         {500, 700, 900});
  const std::string freighter =
      f.assist_freighter.isValid() ? f.assist_freighter.getCallSign() : _(kEvaluation, "Devudored freighter");

  std::optional<double> previous;
  for (const AssistStep& step : kAssistSteps) {
    const std::optional<double> clock = f.*step.clock;
    if (!clock) {
      r.add(step.failure);
      r.mark(Grade::Needs);
      previous = step.value_when_missed;
      continue;
    }
    const double value = *clock - start - (step.after_previous ? previous.value_or(0.0) : 0.0);
    if (step.names_freighter) {
      r.add(step.line, freighter, colonTime(value));
    } else {
      r.add(step.line, colonTime(value));
    }
    r.mark(timeGrade(value, step.limits));
    previous = value;
  }

  // A marauder gone without its destruction being reported has no kill time and is left out.
  r.add("%s\nWeapons/Helm/Engineering time to destroy each marauder in seconds:\n");
  std::vector<double> kills;
  for (const Marauder& marauder : f.assist_freighter_marauders) {
    if (!marauder.destroyed_clock) continue;
    kills.push_back(*marauder.destroyed_clock - start);
    r.addUntranslated("%s%s    ", colonTime(kills.back()));
  }
  std::sort(kills.begin(), kills.end());
  int interval_points = 0;
  for (std::size_t i = 1; i < kills.size(); ++i) {
    interval_points += gradePoints(timeGrade(kills[i] - kills[i - 1], {30, 50, 90}));
  }
  r.mark(intervalGrade(interval_points), Report::Form::Letter, interval_points);

  const bool alive = f.assist_freighter.isValid();
  const bool fixed = f.assist_freighter_fixed_clock.has_value();
  if (alive && fixed) {
    r.add("%s\nTask status: complete");
    r.addPoints(10);
  } else if (fixed) {
    r.add("%s\nTask status: failed (partial success in providing repair parts)");
    r.addPoints(5);
  } else if (!alive) {
    r.add("%s\nTask status: failed");
  }
  return r.finish("%s\n\nWith a score of %i points out of 43, the system gives a rating of %s", {43, 38, 31, 17});
}

// ---- research ---------------------------------------------------------------------------------

std::string TraineeExercise::researchTaskEvaluationOutput(Entity p, bool gm) {
  const TraineeShip& f = fieldsOf(p);
  Report r = report(gm);
  r.time("Overall time to complete the task: %s", since(f.research_end_clock, f.research_start_clock),
         {500, 600, 700});
  std::vector<ResearchRecord> order = f.orbital_body_research.value_or(std::vector<ResearchRecord>{});
  std::stable_sort(order.begin(), order.end(), [](const ResearchRecord& a, const ResearchRecord& b) {
    const double a_start = a.start_scan_clock.value_or(0.0);
    const double b_start = b.start_scan_clock.value_or(0.0);
    if (a_start != b_start) return a_start < b_start;
    return a.body.getCallSign() < b.body.getCallSign();
  });
  const double task_start = f.research_start_clock.value_or(0.0);
  const auto finished = [&](const ResearchRecord& record) {
    return record.start_scan_clock.value_or(0.0) + research_task_length - task_start;
  };
  double sum = 0.0;
  int count = 0;
  for (std::size_t i = 0; i < order.size() && i < kResearchRows.size(); ++i) {
    if (!order[i].researched) continue;
    const double value = finished(order[i]);
    r.addUntranslated("%s\n%s %s", colonTime(value), order[i].body.getCallSign());
    r.mark(timeGrade(value, kResearchRows[i]));
    sum += value;
    ++count;
  }
  const double average = count > 0 ? sum / count : 0.0;
  const double median = order.size() >= kMedianPosition ? finished(order[kMedianPosition - 1]) : 0.0;
  if (r.graded()) {
    const Grade average_grade = timeGrade(average, {250, 280, 350});
    const Grade median_grade = timeGrade(median, {250, 280, 350});
    r.addUntranslated("%s\nAverage: %s %s    Median: %s %s", colonTime(average),
                      r.gradeText(average_grade, Report::Form::Letter), colonTime(median),
                      r.gradeText(median_grade, Report::Form::Letter));
    r.addPoints(gradePoints(average_grade) + gradePoints(median_grade));
  } else {
    r.addUntranslated("%s\nAverage: %s     Median: %s", colonTime(average), colonTime(median));
  }
  return r.finish("%s\n\nWith a score of %i points out of 48, the system gives a rating of %s", {48, 40, 31, 19});
}

// ---- bonus ------------------------------------------------------------------------------------

// One form for every audience: the report has no grades.
std::string TraineeExercise::bonusTaskEvaluationOutput(Entity p, bool) {
  const TraineeShip& f = fieldsOf(p);
  const double research_end = f.research_end_clock.value_or(0.0);
  const auto own = std::find_if(nemesis_stations.begin(), nemesis_stations.end(),
                                [&](const NemesisRecord& record) { return record.station == f.nemesis_station; });
  const bool complete = std::none_of(nemesis_stations.begin(), nemesis_stations.end(),
                                     [](const NemesisRecord& record) { return record.station.isValid(); });
  double length = getScenarioTime() - research_end;
  std::string status = "incomplete";
  std::string mark;
  if (!f.nemesis_station.isValid()) {
    mark = "(destroyed)";
    if (complete) {
      status = "complete";
      // Without the time of the last station's destruction the length runs on.
      if (bonus_task_end_clock) length = *bonus_task_end_clock - research_end;
    } else {
      status = "partially complete";
      if (f.complete_my_nemesis_clock) {
        mark = format(_(kEvaluation, "%s time: %s"), "(destroyed)", colonTime(*f.complete_my_nemesis_clock - research_end));
      }
    }
  }
  std::string text = format(_(kEvaluation, "Bonus task length: %s     Status: %s"), colonTime(length),
                            _(kEvaluation, status));
  const auto stationLines = [&](const NemesisRecord& record, const std::string& station_mark) {
    text = format(_(kEvaluation, "%s\nStation %s %s"), text, record.name, station_mark);
    text = format(_(kEvaluation, "%s\n     Ships spawned: count: %i, strength: %.1f"), text,
                  record.defense_ship_spawn_count, record.defense_spawn_strength);
    text = format(_(kEvaluation, "%s\n     Ships destroyed: count: %i, strength: %.1f"), text,
                  record.defense_ship_destroyed_count, record.defense_ship_destroyed_strength);
  };
  if (own != nemesis_stations.end()) stationLines(*own, mark);
  if (status == "incomplete") return text;
  for (auto it = nemesis_stations.begin(); it != nemesis_stations.end(); ++it) {
    if (it != own) stationLines(*it, it->station.isValid() ? "" : _(kEvaluation, "(destroyed)"));
  }
  return text;
}

// ---- posthumous evaluations -------------------------------------------------------------------

std::string TraineeExercise::posthumousExplanation() const {
  const std::string text = _(kEvaluation,
                             "Posthumous evaluations are intended for those times when you want the evaluation "
                             "information, but the player ship has been destroyed. A copy is made in the posthumous "
                             "list at the time the task is completed. So, just because they are on the posthumous "
                             "list does not mean the player ship has been destroyed. Only the first instance of a "
                             "task is recorded. If the player ship does a task again, the posthumous table only "
                             "keeps their first attempt. If they are destroyed a second time, no new record is made "
                             "of any tasks they had already completed the first time. Of course if they live, their "
                             "current evaluation information is attached to their ship and thus is available.\n\n"
                             "Single letter evaluation decode:\nN = Needs improvement\nC = Competent\nE = Exceeds "
                             "expectations\nS = Superior");
  if (!posthumous.empty()) return text;
  return format(_(kEvaluation, "%s\n\nNo tasks completed, so no tasks recorded in the posthumous table"), text);
}

std::string TraineeExercise::posthumousPage(const PosthumousRecord& record) const {
  return format("%s     %s     Clock: %.1f\n%s", record.name, record.task, record.clock, record.desc);
}

void TraineeExercise::playerPosthumousEvaluations(Entity, Entity) {
  setCommsMessage(posthumousExplanation());
  for (std::size_t i = 0; i < posthumous.size(); ++i) {
    addCommsReply(format("%s %s", posthumous[i].name, posthumous[i].task), [this, i] {
      setCommsMessage(posthumousPage(posthumous[i]));
      addBackReply();
    });
  }
  addCommsReply(_(kEvaluation, "Current Evaluations"), [this](Entity ship, Entity) {
    setCommsMessage(_("station-comms", "Which task evaluation would you like to view?"));
    static constexpr std::pair<std::string_view, Output> kCurrent[] = {
        {"View docking task evalutation", &TraineeExercise::dockTaskEvaluationOutput},
        {"View scanning task evalutation", &TraineeExercise::scanTaskEvaluationOutput},
        {"View destroy freighter task evalutation", &TraineeExercise::destroyFreighterTaskEvaluationOutput},
        {"View assist freighter task evalutation", &TraineeExercise::assistFreighterTaskEvaluationOutput},
        {"View research task evalutation", &TraineeExercise::researchTaskEvaluationOutput},
    };
    for (const auto& current : kCurrent) {
      const Output output = current.second;
      addCommsReply(_("station-comms", current.first), [this, ship, output] {
        setCommsMessage((this->*output)(ship, true));
        addBackReply();
      });
    }
    addBackReply();
  });
  addBackReply();
}

}  // namespace tarnholm
