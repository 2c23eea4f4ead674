// The help pop-ups that each console gets when its crew accepts a task.
#include <string>
#include <vector>

#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// One pop-up: the console, its key, and its text as filled in.
struct PopUp {
  std::string_view position;
  std::string_view key;
  std::string text;
};

constexpr std::string_view kDockHelms =
    "The most direct route to dock with station %s is to put the ship in full reverse impulse. The engines start at "
    "minimal power, so you may have to ask engineering to put more power in the impulse engines. You get a better "
    "evaluation score the higher your speed. You won't be able to dock until the docking protocols are satisfied.";
constexpr std::string_view kDockWeapons =
    "Get the docking protocol shield and beam frequency from %s. Calibrate the shields by adjusting the frequency in "
    "the lower right of your console then click the calibrate button. Set the beam weapons frequency by adjusting "
    "the frequency above the shield frequency in the lower right of your console.";
constexpr std::string_view kDockTactical =
    "%s Get the docking protocol beam frequency from %s. Calibrate the beams using the frequency shown along the "
    "bottom edge of your console in the middle of your console.";
constexpr std::string_view kDockEngineering =
    "All systems start at a low power level. You'll want to put power in the impulse engines based on the first "
    "task requirement. Be prepared to run the impulse engines up to 300%% with max coolant at Helm's request until "
    "you reach the station. You'll hear from %s that the docking protocol calls for zero power in the missile "
    "systems, so take the power all the way out of missile systems.";
constexpr std::string_view kDockEngineeringPlus =
    "%s The docking protocol also calls for shield calibration. Listen for the shield frequency. Adjust the shield "
    "frequency with the frequency selector along the left edge of your console in the middle. Click the Calibrate "
    "button after you have set the frequency.";
constexpr std::string_view kDockRelay =
    "To contact station %s for the docking protocol, click %s then click the Open Comms button in the upper left of "
    "your console. Once communications are open, click the Check with docking port authority button to determine "
    "the docking protocol. Report the protocol to your crew.";
constexpr std::string_view kDockOperations =
    "To contact station %s for the docking protocol, click %s then click the Open Comms button along the bottom "
    "edge of your console to the right. Once communications are open, click the Check with docking port authority "
    "button to determine the docking protocol. Report the protocol to your crew.";

constexpr std::string_view kScanHelms =
    "You might be asked to jump into the nearby nebula so that a freighter can be scanned.";
constexpr std::string_view kScanScience =
    "Start scanning the target at bearing %.1f right away. Report the type of ship as soon as you finish the simple "
    "scan. Then start the deep scan. The default keyboard shortcut is S to start the scan. After completing the deep "
    "scan, get the scanned ship's strongest shield deflection frequency by hovering over the lowest, reddest point "
    "on the bar graph. Report that frequency.";
constexpr std::string_view kScanRelay =
    "Send a probe to the middle of the nearest nebula: click the launch probe button, then click the middle of the "
    "nebula. Once it's there, link it to science. Be ready to report the ship type and the frequency as soon as "
    "Science completes each scan.";
constexpr std::string_view kScanOperations =
    "Start scanning the target at bearing %.1f right away. There are likely more targets in the nebula, so you "
    "should request that helm or tactical take you closer to the nebula. Report the type of ship as soon as you "
    "finish the simple scan. Then start the deep scan. The default keyboard shortcut is S to start the scan. After "
    "completing the deep scan, get the scanned ship's strongest shield deflection frequency by hovering over the "
    "lowest, reddest point on the bar graph. Report that frequency. Once you scan the other targets that are likely "
    "in the nebula, you will need to exit the nebula to report their characteristics to %s.";

constexpr std::string_view kDestroyHelms =
    "Jump to the enemy freighter if it's farther than 5 units away. Get the bearing and distance from Science or "
    "Operations, subtract 2 units to place you in optimal firing range. Once you're near, rotate to point the left or "
    "right tube to the enemy. He'll try to run away, so be ready to angle the tube to lead the HVLIs in front of the "
    "enemy freighter.";
constexpr std::string_view kDestroyWeapons =
    "Load up HVLIs on both sides. You may have to ask Engineering for power to missile systems.";
constexpr std::string_view kDestroyEngineering =
    "Raise power to missile systems to 100%. Put even more in along with coolant to make them load faster. Be ready "
    "to add power to impulse and/or maneuvering as requested.";
constexpr std::string_view kDestroyScience =
    "Select the enemy freighter. Use radar or probe view as applicable. Provide bearing and distance to freighter to "
    "crew. You can find it along the right of your console screen.";
constexpr std::string_view kDestroyOperations =
    "Provide bearing and range to enemy freighter. If nebula obscures your view, estimate based on recent scans, "
    "otherwise click the enemy freighter and read the bearing and distance from your console.";
constexpr std::string_view kDestroyRelay =
    "Hack enemy ships once they are in range either via probe or your ship. Impulse engines for the fighter types is "
    "a good choice since it makes it easier to shoot them down.";

constexpr std::string_view kAssistHelms =
    "You will have to go to the distressed freighter to help defend it against Radadir and to help repair it. You "
    "may have to pick up parts from your home station. Deciding which to do first will be up to your commanding "
    "officer or CO. Be thinking about both options.";
constexpr std::string_view kAssistWeapons =
    "Your beams are fully functional. Your missiles have been returned to you. Load up your tubes in preparation for "
    "combat. Homing missiles are recommended. Even homing missiles can be dodged by the enemy. Try for as straight a "
    "shot as possible.";
constexpr std::string_view kAssistEngineering =
    "Pay careful attention to what systems are used and give them additional power when needed (along with "
    "coolant). Remember the docking/undocking protocol (no missile energy)";
constexpr std::string_view kAssistScience =
    "Scan the distressed Devudored freighter as soon as you can (twice). After the second scan, get the impulse "
    "engine damage percentage by clicking the Tactical widget and selecting Systems. Report it to Relay who will "
    "report it to the home station.";
constexpr std::string_view kAssistRelay =
    "Launch probes to cover the sector where the distressed Devudored freighter is located. Link the probe that "
    "finds the freighter to science. Contact the freighter. Report Science's scan results to your home station.";
constexpr std::string_view kAssistOperations =
    "Contact the distressed Devudored freighter, then scan the freighter as soon as you can (twice). After the "
    "second scan, get the impulse engine damage percentage by clicking the Tactical widget and selecting Systems. "
    "Report it to the home station.";

constexpr std::string_view kResearchHelms =
    "Use warp to approach but not intersect the planets and moons in motion. Intersetion will damage and quickly "
    "destroy your ship. Use guidance from Relay/Science/Operations for good approach vectors. Warn Engineering when "
    "you use warp, especially anything above warp one.";
constexpr std::string_view kResearchWeapons =
    "Watch for enemy targets of opportunity. The planets and moons are far more dangerous, but if you leave the "
    "enemies alone, eventually, they will start attacking your home station.";
constexpr std::string_view kResearchEngineering =
    "Suggested default settings: 50% coolant in warp, 50% coolant in maneuvering, 150% power in maneuvering, "
    "remaining systems: 100%, remainig coolant: 0. Watch energy carefully and let the commanding officer know when "
    "you get below 200 so you can dock and get more. The reactor will help, but charging at a station is more "
    "efficient.";
constexpr std::string_view kResearchScience =
    "Quickly tell Helm/Tactical when planets or moons are coming. They don't see as far as you do. Study the "
    "orbiting bodies. Know that there are orbits of orbits. Tell everyone when you are notified that the data has "
    "been gathered on a moon or planet.";
constexpr std::string_view kResearchRelay =
    "Quickly tell Helm/Tactical when planets or moons are coming. They don't see as far as you do. Study the "
    "orbiting bodies. Know that there are orbits of orbits. Plan approach vectors for Helm and clearly communicate "
    "them. Provide updates on what's scanned and what remains by using the 'Orbit research' button.";
constexpr std::string_view kResearchOperations =
    "Quickly tell Helm/Tactical when planets or moons are coming. They don't see as far as you do. Study the "
    "orbiting bodies. Know that there are orbits of orbits. Plan approach vectors for Helm and clearly communicate "
    "them. Tell everyone when you are notified that the data has been gathered on a moon or planet.";

}  // namespace

void TraineeExercise::sendCrutch(Entity p, std::string_view task) {
  const Entity home = fieldsOf(p).home_station;
  const std::string station = home.getCallSign();
  const double heading = home.get<HomeStation>() ? home.get<HomeStation>()->heading_angle : 0.0;
  std::vector<PopUp> pop_ups;
  if (task == "dock") {
    if (fieldsOf(p).protocol_source) return;
    std::string source = "station " + station;
    if (p.hasPlayerAtPosition("Relay")) {
      source = "Relay";
    } else if (p.hasPlayerAtPosition("Operations")) {
      source = "Operations";
    }
    fieldsOf(p).protocol_source = source;
    const std::string helms = format(_("msgHelms", kDockHelms), station);
    const std::string engineering = format(_("msgEngineer", kDockEngineering), source);
    pop_ups = {{"Helms", "crutch_dock_hlm", helms},
               {"Weapons", "crutch_dock_wea", format(_("msgWeapons", kDockWeapons), source)},
               {"Tactical", "crutch_dock_tac", format(_("msgTactical", kDockTactical), helms, source)},
               {"Engineering", "crutch_dock_eng", engineering},
               {"Engineering+", "crutch_dock_epl", format(_("msgEngineer+", kDockEngineeringPlus), engineering)},
               {"Relay", "crutch_dock_rel", format(_("msgRelay", kDockRelay), station, station)},
               {"Operations", "crutch_dock_ops", format(_("msgOperations", kDockOperations), station, station)}};
  } else if (task == "scan") {
    if (!p.hasPlayerAtPosition("Relay")) {
      const std::string helms = _("msgHelms", kScanHelms);
      pop_ups = {{"Helms", "crutch_scan_hlm", helms}, {"Tactical", "crutch_scan_tac", helms}};
    }
    pop_ups.push_back({"Science", "crutch_scan_sci", format(_("msgScience", kScanScience), heading)});
    pop_ups.push_back({"Relay", "crutch_scan_rel", _("msgRelay", kScanRelay)});
    pop_ups.push_back(
        {"Operations", "crutch_scan_ops", format(_("msgOperations", kScanOperations), heading, station)});
  } else if (task == "destroy freighter") {
    const std::string helms = _("msgHelms", kDestroyHelms);
    const std::string weapons = _("msgWeapons", kDestroyWeapons);
    const std::string engineering = _("msgEngineer", kDestroyEngineering);
    pop_ups = {{"Helms", "crutch_destroy_hlm", helms},
               {"Weapons", "crutch_destroy_wea", weapons},
               {"Tactical", "crutch_destroy_tac", weapons + " " + helms},
               {"Engineering", "crutch_destroy_eng", engineering},
               {"Engineering+", "crutch_destroy_epl", engineering},
               {"Science", "crutch_destroy_sci", _("msgScience", kDestroyScience)},
               {"Operations", "crutch_destroy_ops", _("msgOperations", kDestroyOperations)},
               {"Relay", "crutch_destroy_rel", _("msgRelay", kDestroyRelay)}};
  } else if (task == "assist freighter") {
    const std::string helms = _("msgHelms", kAssistHelms);
    const std::string weapons = _("msgWeapons", kAssistWeapons);
    const std::string engineering = _("msgEngineer", kAssistEngineering);
    pop_ups = {{"Helms", "crutch_assist_hlm", helms},
               {"Weapons", "crutch_assist_wea", weapons},
               {"Tactical", "crutch_assist_tac", helms + " " + weapons},
               {"Engineering", "crutch_assist_eng", engineering},
               {"Engineering+", "crutch_assist_epl", engineering},
               {"Science", "crutch_assist_sci", _("msgScience", kAssistScience)},
               {"Relay", "crutch_assist_rel", _("msgRelay", kAssistRelay)},
               {"Operations", "crutch_assist_ops", _("msgOperations", kAssistOperations)}};
  } else if (task == "research") {
    const std::string helms = _("msgHelms", kResearchHelms);
    const std::string weapons = _("msgWeapons", kResearchWeapons);
    const std::string engineering = _("msgEngineer", kResearchEngineering);
    pop_ups = {{"Helms", "crutch_research_hlm", helms},
               {"Weapons", "crutch_research_wea", weapons},
               {"Tactical", "crutch_research_tac", helms + " " + weapons},
               {"Engineering", "crutch_research_eng", engineering},
               {"Engineering+", "crutch_research_epl", engineering},
               {"Science", "crutch_research_sci", std::string(kResearchScience)},
               {"Relay", "crutch_research_rel", std::string(kResearchRelay)},
               {"Operations", "crutch_research_ops", std::string(kResearchOperations)}};
  }
  for (const PopUp& pop_up : pop_ups) {
    p.addCustomMessage(pop_up.position, pop_up.key, pop_up.text);
    fieldsOf(p).crutch_messages[std::string(pop_up.key)] = pop_up.text;
  }
}

}  // namespace tarnholm
