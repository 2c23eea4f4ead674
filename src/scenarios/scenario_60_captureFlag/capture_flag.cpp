// The frame: start-up order, the phase clock and the per-tick order of the game's steps.
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

#include <string>

#include "host/console_widgets.h"
#include "host/format.h"
#include "libs/mission_kit/player_ships.h"

namespace tarnholm {

CaptureFlag::CaptureFlag(Host& host) : Scenario(host) {}

void CaptureFlag::init() {
  print(format("     -----     Scenario: Capture the Flag     -----     Version %s     -----", scenario_version));
  setConstants();
  setGlobals();
  setVariations();
  diagnostic = false;
  initializeDroneButtonFunctionTables();
  setGMButtons();
  setupTailoredShipAttributes();
  setupBarteringGoods();
  (this->*terrainType)();
  plotTeamDemarcationLine();
  plotFlagPlacementBoundaries();
  wfv = "end of init";

  print("  Initial Configuration:");
  print("    Flag hiding time limit:  " + numberText(hideFlagTime / 60) + " minutes");
  print("    Game Time Limit:  " + numberText(gameTimeLimit / 60) + " minutes");
  print("    Scan probes allocated per ship:  " + numberText(static_cast<long long>(revisedPlayerShipProbeCount)));
  print(std::string("    Are drones allowed? ") + (dronesAreAllowed ? "true" : "false"));
  print("    (Uniform) Drone carrying capacity for player ships: " + numberText(uniform_drone_carrying_capacity));
  print("    Drone scanning range for flags/decoys:  " + numberText(drone_scan_range_for_flags));
  print("  ");
  print("-----     All of the above initial configuration settings may be adjusted by GM button. ");
  print("-----     So don't count on these values to remain accurate as shown here in the console.");
}

void CaptureFlag::update(double delta) {
  if (markerIs("buoys")) buoyBeams(delta);
  if (delta == 0) {
    manageAddingNewPlayerShips();
    return;
  }
  if (mainGMButtons == &CaptureFlag::mainGMButtonsDuringPause) {
    mainGMButtons = &CaptureFlag::mainGMButtonsAfterPause;
    showMainGMButtons();
  }
  gameTimeLimit -= delta;
  const bool timed_out = gameTimeLimit < 0;
  if (timed_out) {
    timeDivision = "victory-dizede";
    victory("Dizede");
  }
  if (gameTimeLimit < hideEnd() - 1) {
    manageHuntPhaseMechanics();
    if (dronesAreAllowed) droneDetectFlagCheck(delta);
  } else if (gameTimeLimit < hideEnd()) {
    transitionFromPreparationToHunt();
  } else {
    placeFlagsPhase();
  }
  // The stage tells who won: the hunt step would put its own back.
  if (timed_out) timeDivision = "victory-dizede";
  if (dynamicTerrain) (this->*dynamicTerrain)(delta);
  healthCheck(delta);
  nameTags();
  marauderWaves(delta);
}

void CaptureFlag::nameTags() {
  struct NameTag {
    std::string_view position;
    std::string_view key;
    std::optional<std::string> ShipRecord::*field;
  };
  static constexpr NameTag kTags[] = {
      {"Helms", "name_tag_helm", &ShipRecord::name_tag_helm},
      {"Tactical", "name_tag_helm_tac", &ShipRecord::name_tag_helm_tac},
      {"SinglePilot", "name_tag_helm_single", &ShipRecord::name_tag_helm_single},
  };
  for (const Entity ship : PlayerSlots(*this, kSlots)) {
    std::optional<std::string> text;
    for (const NameTag& tag : kTags) {
      if (!ship.hasPlayerAtPosition(tag.position)) continue;
      if (!text) text = format(_("-tabHelms&Tactical&Singlepilot", "%s in %s"), ship.getCallSign(), ship.getSectorName());
      // The line is the same on most ticks: put it anew only when it changed.
      const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>();
      const ConsoleWidget* shown = widgets ? widgets->find(tag.key) : nullptr;
      if (shown && shown->caption == *text) continue;
      ship.addCustomInfo(tag.position, tag.key, *text);
      recordOf(ship)->*tag.field = std::string(tag.key);
    }
  }
}

void CaptureFlag::emptyTerrain() { dynamicTerrain = nullptr; }

}  // namespace tarnholm

TARNHOLM_SCENARIO(CaptureFlag)
