// The home station's hand-over pages: each task is given on a page that the crew cannot get past
// until it accepts; the acceptance starts the task's clock.
#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early/terrain_data.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kStation = "station-comms";

}  // namespace

/// One task's hand-over: its field and clock, the page, the evaluation of the task before it, and
/// the crew's answer.
struct TraineeExercise::HandOver {
  Hail TraineeShip::*field;
  std::optional<double> TraineeShip::*clock;
  std::string_view page;
  std::optional<std::string_view> evaluation_caption;
  std::string_view evaluation_heading;
  Output evaluation;
  std::string_view ready;
  std::string_view task;
};

namespace {

const TraineeExercise::HandOver kHandOvers[] = {
    {&TraineeShip::start_dock_message, &TraineeShip::dock_start_clock,
     "Greetings captain and crew of %s. You have been assigned to station %s. You will be given several tasks. For "
     "each task, you will be provided an evaluation.\n\nReady for your first task?",
     std::nullopt, {}, nullptr, "We are ready for our first task", "dock"},
    {&TraineeShip::scan_message, &TraineeShip::scan_start_clock,
     "Congratulations on completing your docking task, %s. Are you ready for your next task?",
     "View docking task evalutation", kDockHeading, &TraineeExercise::dockTaskEvaluationOutput,
     "We are ready for our second task", "scan"},
    {&TraineeShip::destroy_freighter_message, &TraineeShip::destroy_freighter_start_clock,
     "Congratulations on completing your scanning task, %s. Are you ready for your next task?",
     "View scanning task evaluation", kScanHeading, &TraineeExercise::scanTaskEvaluationOutput,
     "We are ready for our third task", "destroy freighter"},
    {&TraineeShip::assist_freighter_message, &TraineeShip::assist_freighter_start_clock,
     "Congratulations on completing your task to destroy that Radadir freighter, %s. Are you ready for your next task?",
     "View destroy freighter task evaluation", kDestroyHeading, &TraineeExercise::destroyFreighterTaskEvaluationOutput,
     "We are ready for our fourth task", "assist freighter"},
    {&TraineeShip::research_message, &TraineeShip::research_start_clock,
     "Congratulations on completing your task to assist that Devudored freighter, %s. Are you ready for your next "
     "task?",
     "View assist freighter task evaluation", kAssistHeading, &TraineeExercise::assistFreighterTaskEvaluationOutput,
     "We are ready for our fifth task", "research"},
};

}  // namespace

bool TraineeExercise::handOverPage(Entity ship, Entity station) {
  const TraineeShip& fields = fieldsOf(ship);
  for (const HandOver& hand_over : kHandOvers) {
    // The attack warning comes after the assist page and before the research page.
    if (hand_over.field == &TraineeShip::research_message && fields.assist_freighter_attack_warning == Hail::Start) {
      attackWarningPage(ship);
      return true;
    }
    if (fields.*hand_over.field != Hail::Start) continue;
    setCommsMessage(hand_over.task == "dock"
                        ? format(_(kStation, hand_over.page), ship.getCallSign(), station.getCallSign())
                        : format(_(kStation, hand_over.page), ship.getCallSign()));
    if (hand_over.evaluation_caption) {
      addEvaluationReply(*hand_over.evaluation_caption, hand_over.evaluation_heading, hand_over.evaluation);
    }
    addCommsReply(_(kStation, hand_over.ready),
                  [this, &hand_over](Entity source, Entity target) { acceptTask(source, target, hand_over); });
    return true;
  }
  return false;
}

void TraineeExercise::acceptTask(Entity ship, Entity station, const HandOver& hand_over) {
  TraineeShip& fields = fieldsOf(ship);
  fields.*hand_over.field = Hail::Sent;
  auto& clock = fields.*hand_over.clock;
  if (!clock) clock = getScenarioTime();
  const std::string started = colonTime(*clock);
  if (crutch) sendCrutch(ship, hand_over.task);
  setCommsMessage(instruction(ship, station, hand_over.task, started));
}

std::string TraineeExercise::instruction(Entity ship, Entity station, std::string_view task, const std::string& clock) {
  const std::string name = station.getCallSign();
  if (task == "dock") {
    return format(_(kStation,
                    "Your first task is to dock with %s. Check with the docking port authority on %s for any docking "
                    "protocols. Your evaluation has begun. Clock: %s"),
                  name, name, clock);
  }
  if (task == "scan") {
    const auto* home = station.get<HomeStation>();
    return format(_(kStation,
                    "Identify the targets at bearing %.1f from %s. A probe might help. Report those details to us "
                    "once you've completed your scans. Your evaluation has begun. Clock: %s"),
                  home ? home->heading_angle : 0.0, name, clock);
  }
  if (task == "destroy freighter") {
    return format(_(kStation,
                    "Destroy the Radadir freighter you identified during your scanning task. Use HVLI. Your beams will "
                    "take too long to cycle. Your evaluation has begun. Clock: %s"),
                  clock);
  }
  if (task == "assist freighter") {
    const Entity freighter = fieldsOf(ship).assist_freighter;
    const std::string freighter_name = freighter.getCallSign();
    return format(_(kStation,
                    "We received a distress call from Devudored freighter %s. They report experiencing engine trouble, "
                    "but the report lacked technical details. They're worried about possible Radadir nearby. Your "
                    "task: talk to them, find out about their needs, help them and protect them if necessary. Most "
                    "likely, %s has the repair parts for their engines, but will need details on the problem before "
                    "providing any parts. You can find %s in sector %s. Your combat systems are fully operational. "
                    "Your evaluation has begun. Clock: %s"),
                  freighter_name, name, freighter_name, freighter.getSectorName(), clock);
  }
  const std::string black_hole = _("callsign-blackhole", kBlackHoleName);
  return format(_(kStation,
                  "We've observed several Radadir appearing near the planetary bodies orbiting the black hole, %s. The "
                  "energy signatures when they appear match the exit point from a wormhole. This implies a degree of "
                  "control over wormhole physics by the Radadir previously unsuspected. We think it relates to the "
                  "planetary bodies orbiting %s. Get detailed readings on over half of the planetary bodies using "
                  "probes or your ship. You or the probe must get within 1.8 units and remain there for %s seconds to "
                  "gather the required data. To facilitate your research, we've added a warp drive to your ship. "
                  "It's fast, but it still takes time to switch from impulse to warp and back. Use caution when you "
                  "approach those planetary bodies. Your evaluation has begun. Clock %s"),
                black_hole, black_hole, research_task_length, clock);
}

void TraineeExercise::attackWarningPage(Entity ship) {
  const Entity freighter = fieldsOf(ship).assist_freighter;
  setCommsMessage(format(_(kStation,
                           "We just received a panicky call from Devudored freighter %s. Their sensors have picked up "
                           "Radadir fighters 20 units away headed for them at 4.8 units per minute. They urgently "
                           "request you come protect them."),
                         freighter.getCallSign()));
  addCommsReply("Remind us where they are located", [this, freighter] {
    setCommsMessage(
        format("Devudored freighter %s is located in sector %s", freighter.getCallSign(), freighter.getSectorName()));
    addBackReply();
  });
  const auto answer = [this](std::string_view caption, std::string_view reply) {
    addCommsReply(_(kStation, caption), [this, reply](Entity source, Entity) {
      fieldsOf(source).assist_freighter_attack_warning = Hail::Sent;
      setCommsMessage(_(kStation, reply));
    });
  };
  answer("We'll protect them as soon as we can", "I'm sure they'll appreciate any protection you can provide.");
  if (fieldsOf(ship).assist_freighter_parts) {
    answer("We've got their parts and are en route",
           "We will pass along that information. Good luck and keep a sharp eye out for those Radadir");
  } else {
    answer("What about their repair parts?",
           "You must prioritize and choose your next destination. If they get destroyed, there won't be any engine "
           "to repair. Also, their destruction could adversely impact our ongoing diplomatic negotiations with the "
           "Devudored");
  }
}

}  // namespace tarnholm
