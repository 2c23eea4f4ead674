// The evaluations of the dock and scan tasks, the evaluation pages of the station dialogue, and
// the crews' scan and engine-damage reports at their home station.
#include <algorithm>

#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kEvaluation = "evaluation-comms";
constexpr std::string_view kPreamble =
    "We only have objective evaluation data. Subjective evaluation must come from a different source. The entire "
    "crew contributes to the success of a task. Certain members are measured on part of the task.";
// An event of the scan timeline that never happened.
constexpr double kNoEvent = 9999.0;

std::optional<double> since(const std::optional<double>& clock, const std::optional<double>& start) {
  if (!clock || !start) return std::nullopt;
  return *clock - *start;
}

// A target counts as scanned (deep scanned) while it exists by the ship's side, after its loss
// by the clock it left.
bool countsScanned(const ScanTarget& target, Entity ship, bool deep) {
  if (!target.ship.isValid()) return deep ? target.full_scan_clock.has_value() : target.single_scan_clock.has_value();
  return deep ? target.ship.isFullyScannedBy(ship) : target.ship.isScannedBy(ship);
}

}  // namespace

Report TraineeExercise::report(bool gm) const { return Report(*this, gm || player_insight); }

// ---- dock -------------------------------------------------------------------------------------

std::string TraineeExercise::dockTaskEvaluationOutput(Entity p, bool gm) {
  const TraineeShip& f = fieldsOf(p);
  Report r = report(gm);
  const std::optional<double> protocol = since(f.dock_call_port_authority_clock, f.dock_start_clock);
  // Counted from the crew's protocol request; none without one.
  const auto afterProtocol = [&](const std::optional<double>& clock) -> std::optional<double> {
    const auto from_start = since(clock, f.dock_start_clock);
    if (!from_start || !protocol) return std::nullopt;
    return *from_start - *protocol;
  };
  std::optional<double> missile = afterProtocol(f.dock_engineer_missile_zero_clock);
  if (missile && *missile < 0) missile = since(f.dock_engineer_missile_zero_clock, f.dock_start_clock);

  r.time("Overall time to complete the task: %s", since(f.dock_end_clock, f.dock_start_clock), {40, 60, 120});
  r.time("%s\nRelay time taken to request dock protocol: %s", protocol, {10, 20, 40});
  r.time("%s\nWeapons time taken to calibrate beams: %s", afterProtocol(f.dock_set_beam_clock), {10, 20, 40});
  r.time("%s\nWeapons time taken to calibrate shields: %s", afterProtocol(f.dock_set_shield_clock), {10, 20, 40});
  r.time("%s\nEngineering time taken to power down missile system: %s", missile, {15, 30, 60});
  const double speed = f.dock_max_velocity.value_or(0.0);
  r.add("%s\nHelm/Engineering maximum velocity reached: %.1f units per minute", speed);
  r.mark(amountGrade(speed, {16.199, 10, 5.4}));
  return r.finish("%s\n\nWith a score of %i points out of 18, the system gives a rating of %s", {18, 15, 11, 6});
}

// ---- scan -------------------------------------------------------------------------------------

std::string TraineeExercise::scanTaskEvaluationOutput(Entity p, bool gm) {
  const TraineeShip& f = fieldsOf(p);
  Report r = report(gm);
  const std::optional<double> overall = since(f.scan_end_clock, f.scan_start_clock);
  r.first("Overall time to complete the task: %s", overall ? colonTime(*overall) : "--");
  const Grade overall_grade = overall ? timeGrade(*overall, {200, 300, 450}) : Grade::Needs;
  r.mark(overall_grade, Report::Form::Word, 2 * gradePoints(overall_grade));
  r.add("%s\nReport line per scan ship: faction name: SS = Simple Scan time in seconds, DS = Deep Scan time in "
        "seconds, RT = Reported Type time in seconds (yes/no), RF = Reported Frequency time in seconds (yes/no)");

  std::vector<double> timeline;
  const auto event = [&](const std::optional<double>& clock) {
    const auto seconds = since(clock, f.scan_start_clock);
    timeline.push_back(seconds.value_or(kNoEvent));
    return seconds ? format("%.1f", *seconds) : std::string("--");
  };
  const auto verdict = [&](bool right) {
    if (right) r.addPoints(2);
    return _(kEvaluation, right ? "(yes)" : "(no)");
  };
  for (const ScanTarget& target : f.scan_targets.value_or(std::vector<ScanTarget>{})) {
    const std::string ss = event(target.single_scan_clock);
    const std::string ds = event(target.full_scan_clock);
    const std::string rt = event(target.type_report_clock);
    const std::string type_mark = verdict(target.identified_type == target.typeName);
    const std::string rf = event(target.frequency_report_clock);
    const std::string frequency_mark = verdict(target.identified_frequency == target.shield_frequency);
    r.add("%s\n%s %s: SS:%s, DS:%s, RT:%s %s, RF:%s %s", target.faction, target.name, ss, ds, rt, type_mark, rf,
          frequency_mark);
  }
  std::sort(timeline.begin(), timeline.end());
  for (std::size_t i = 0; i < timeline.size(); ++i) {
    const double position = static_cast<double>(i + 1);
    r.addPoints(gradePoints(timeGrade(timeline[i], {15 * position, 20 * position, 35 * position})));
  }
  return r.finish("%s\n\nWith a score of %i points out of 54, the system gives a rating of %s", {54, 42, 31, 21});
}

// ---- evaluation pages -------------------------------------------------------------------------

void TraineeExercise::evaluationPage(std::string_view heading, const std::string& report_text) {
  setCommsMessage(format(_(kEvaluation, std::string(kPreamble) + "\n" + std::string(heading) + "\n%s"), report_text));
  addBackReply();
}

void TraineeExercise::addEvaluationReply(std::string_view caption, std::string_view heading, Output output) {
  addCommsReply(_(kStation, caption), [this, heading, output](Entity ship, Entity) {
    evaluationPage(heading, (this->*output)(ship, false));
  });
}

void TraineeExercise::addEvaluationMenu(Entity ship, bool with_posthumous) {
  const TraineeShip& f = fieldsOf(ship);
  if (!f.dock_task) return;
  if (!f.scan_task) {
    addEvaluationReply("View docking task evalutation", kDockHeading, &TraineeExercise::dockTaskEvaluationOutput);
    return;
  }
  addCommsReply(_(kStation, "View evaluations"), [this, with_posthumous](Entity hailing, Entity) {
    const TraineeShip& done = fieldsOf(hailing);
    setCommsMessage(_(kStation, "Which task evaluation would you like to view?"));
    addEvaluationReply("View docking task evalutation", kDockHeading, &TraineeExercise::dockTaskEvaluationOutput);
    addEvaluationReply("View scanning task evalutation", kScanHeading, &TraineeExercise::scanTaskEvaluationOutput);
    if (done.destroy_freighter_task) {
      addEvaluationReply("View destroy freighter task evalutation", kDestroyHeading,
                         &TraineeExercise::destroyFreighterTaskEvaluationOutput);
    }
    if (done.assist_freighter_task) {
      addEvaluationReply("View assist freighter task evalutation", kAssistHeading,
                         &TraineeExercise::assistFreighterTaskEvaluationOutput);
    }
    if (done.research_task) {
      addEvaluationReply("View research task evalutation", kResearchHeading,
                         &TraineeExercise::researchTaskEvaluationOutput);
      addEvaluationReply("View bonus task evalutation", kBonusHeading, &TraineeExercise::bonusTaskEvaluationOutput);
      if (with_posthumous) {
        addCommsReply(_(kStation, "Posthumous evaluations"),
                      [this](Entity source, Entity target) { playerPosthumousEvaluations(source, target); });
      }
    }
    addBackReply();
  });
}

// ---- the scan reports -------------------------------------------------------------------------

void TraineeExercise::reportOnScannedShips(Entity ship, Entity station) {
  const TraineeShip& f = fieldsOf(ship);
  if (station != f.home_station || !f.scan_targets) return;
  const auto any = [&](bool deep) {
    return std::any_of(f.scan_targets->begin(), f.scan_targets->end(),
                       [&](const ScanTarget& target) { return countsScanned(target, ship, deep); });
  };
  const bool scanned = any(false);
  const bool deep = any(true);
  if (scanned) {
    addCommsReply(_(kStation, "Report ship type on scanned ships"),
                  [this](Entity source, Entity) { scanReport(source, false); });
  }
  if (deep) {
    addCommsReply(_(kStation, "Report shield frequency on deep scanned ships"),
                  [this](Entity source, Entity) { scanReport(source, true); });
  }
}

void TraineeExercise::scanReport(Entity ship, bool frequency) {
  const auto& targets = fieldsOf(ship).scan_targets;
  std::string review;
  bool reportable = false;
  for (std::size_t i = 0; targets && i < targets->size(); ++i) {
    const ScanTarget& target = (*targets)[i];
    const bool scanned = countsScanned(target, ship, frequency);
    const bool reported = frequency ? target.frequency_report_clock.has_value() : target.type_report_clock.has_value();
    if (target.ship.isValid() && scanned && !reported) {
      addCommsReply(format(_(kStation, "Report on %s"), target.name),
                    [this, i, frequency](Entity source, Entity) { scanChoices(source, i, frequency); });
      reportable = true;
    } else if (reported && (scanned || !target.ship.isValid())) {
      if (review.empty()) review = _(kStation, "Review of ships already reported:");
      review = frequency ? format(_(kStation, "%s\nThe shield frequency of %s was reported the strongest at %s THz"),
                                  review, target.name, target.identified_frequency.value_or(0) * 20 + 400)
                         : format(_(kStation, "%s\n%s reported as type %s"), review, target.name,
                                  target.identified_type.value_or(""));
    }
  }
  if (reportable) {
    setCommsMessage(review.empty() ? _(kStation, "What ship do you want to report on?")
                                   : format(_(kStation, "%s\n\nWhat ship do you want to report on?"), review));
  } else {
    setCommsMessage(review.empty() ? _(kStation, "Nothing to report") : review);
  }
  addBackReply();
}

void TraineeExercise::scanChoices(Entity ship, std::size_t index, bool frequency) {
  const auto& targets = fieldsOf(ship).scan_targets;
  if (!targets || index >= targets->size()) return;
  const std::string name = (*targets)[index].name;
  const auto noted = [this] {
    setCommsMessage(_(kStation, "Your report has been noted"));
    addBackReply();
  };
  if (frequency) {
    setCommsMessage(format(_(kStation, "At what shield frequency does ship %s block the most beam damage?"), name));
    for (int j = 0; j <= 20; ++j) {
      addCommsReply(format(_(kStation, "%s THz"), j * 20 + 400), [this, index, j, noted](Entity source, Entity) {
        ScanTarget& target = fieldsOf(source).scan_targets->at(index);
        target.identified_frequency = j;
        target.frequency_report_clock = getScenarioTime();
        noted();
      });
    }
  } else {
    setCommsMessage(format(_(kStation, "What type of ship is %s?"), name));
    for (const std::string_view type_name : scanTemplates()) {
      const std::string caption = _(kStation, type_name);
      addCommsReply(caption, [this, index, caption, noted](Entity source, Entity) {
        ScanTarget& target = fieldsOf(source).scan_targets->at(index);
        target.identified_type = caption;
        target.type_report_clock = getScenarioTime();
        noted();
      });
    }
  }
  addBackReply();
}

// ---- the engine-damage report -----------------------------------------------------------------

void TraineeExercise::reportFreighterEngineProblems(Entity ship, Entity station) {
  if (station != fieldsOf(ship).home_station) return;
  const std::string freighter = fieldsOf(ship).assist_freighter.getCallSign();
  addCommsReply(format(_(kStation, "Provide %s engine damage details"), freighter), [this, freighter] {
    setCommsMessage(format(
        _(kStation, "What is the damage level of the impulse engines on %s? Select the value that is the closest."),
        freighter));
    for (int damage = -25; damage >= -75; damage -= 5) {
      addCommsReply(format("%i%%", damage), [this, damage, freighter](Entity source, Entity) {
        fieldsOf(source).assist_freighter_reported_damage = damage;
        fieldsOf(source).assist_freighter_reported_damage_clock = getScenarioTime();
        setCommsMessage(format(_(kStation,
                                 "We've got repair parts for that kind of engine damage. Dock with us to pick up the "
                                 "parts. Then you can take the parts to %s. Travel to within 5 units of %s to "
                                 "deliver the parts"),
                               freighter, freighter));
      });
    }
    addBackReply();
  });
  addCommsReply(_(kStation, "How do we get engine damage details?"), [this, freighter] {
    setCommsMessage(format(
        _(kStation, "To get engine damage details on %s, you need to deep scan it. After completing the second scan, "
                    "click on 'Tactical' and select 'Systems' to see all the ship's systems and the degree of "
                    "functioning or damage. Anything less than 100%% is functional but damaged. Negative numbers "
                    "indicate a non-functioning system."),
        freighter));
    addBackReply();
  });
}

}  // namespace tarnholm
