// The GM's mission menus, whose selectors start a chosen mission in place of the random pick, and
// the start of each mission, shared by the selectors and the picks.
#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// A mission of a menu: its button, its state, and its selector.
struct MissionButton {
  std::string_view caption;
  std::optional<std::string> Shoreline::*state;
  void (Shoreline::*selector)();
};
constexpr MissionButton kRequired[] = {
    {"Req Undercut", &Shoreline::undercutMission, &Shoreline::undercutGM},
    {"Req Stettor", &Shoreline::stettorMission, &Shoreline::stettorGM},
    {"Req Horizon", &Shoreline::horizonMission, &Shoreline::horizonGM},
    {"Req Sporisky", &Shoreline::sporiskyMission, &Shoreline::sporiskyGM},
};
constexpr MissionButton kOptional[] = {
    {"Opt Beam Range", &Shoreline::beamRangePlot, &Shoreline::beamRangeGM},
    {"Opt Impulse", &Shoreline::impulseSpeedPlot, &Shoreline::impulseGM},
    {"Opt Spin", &Shoreline::spinPlot, &Shoreline::spinGM},
    {"Opt Shield", &Shoreline::quantumArtPlot, &Shoreline::shieldGM},
    {"Opt Beam Damage", &Shoreline::beamDamagePlot, &Shoreline::beamDamageGM},
};

}  // namespace

void Shoreline::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(format(_("buttonGM", "Version %s"), scenario_version), [this] {
    const std::string text = format(_("msgGM", "Scenario version %s"), scenario_version) + "\n" +
                             format("Host version: %s", getTHVersion());
    addGMMessage(text);
    print(text);
  });
  addGMFunction(_("buttonGM", "+Required Missions"), [this] { requiredMissions(); });
  addGMFunction(_("buttonGM", "+Optional Missions"), [this] { optionalMissions(); });
}

void Shoreline::requiredMissions() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Required Miss"), [this] { mission.mainGMButtons(); });
  for (const MissionButton& button : kRequired) {
    if (this->*button.state == "done") continue;
    addGMFunction(_("buttonGM", button.caption), [this, &button] { (this->*button.selector)(); });
  }
}

void Shoreline::optionalMissions() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Optional Miss"), [this] { mission.mainGMButtons(); });
  for (const MissionButton& button : kOptional) {
    if (this->*button.state == "done") continue;
    addGMFunction(_("buttonGM", button.caption), [this, &button] { (this->*button.selector)(); });
  }
}

bool Shoreline::startRequiredMission(int which) {
  switch (which) {
    case 1:
      if (undercutMission == "done" || undercutLocation == "free") return false;
      plotR = &Shoreline::undercutOrderMessage;
      chooseUndercutBase();
      return true;
    case 2:
      if (stettorMission == "done") return false;
      chooseSensorBase();
      chooseSensorParts();
      plotR = &Shoreline::stettorOrderMessage;
      return true;
    case 3:
      if (horizonMission == "done") return false;
      chooseHorizonParts();
      plotR = &Shoreline::horizonOrderMessage;
      return true;
    case 4:
      if (sporiskyMission == "done") return false;
      chooseTraitorBase();
      plotR = &Shoreline::traitorOrderMessage;
      return true;
    default: return false;
  }
}

bool Shoreline::startOptionalMission(int which) {
  switch (which) {
    case 1:
      if (beamRangePlot == "done") return false;
      chooseBeamRangeParts();
      plotO = &Shoreline::beamRangeMessage;
      return true;
    case 2:
      if (impulseSpeedPlot == "done") return false;
      impulseSpeedParts();
      plotO = &Shoreline::impulseSpeedMessage;
      return true;
    case 3:
      if (spinPlot == "done") return false;
      chooseSpinBaseParts();
      plotO = &Shoreline::spinMessage;
      return true;
    case 4:
      if (quantumArtPlot == "done") return false;
      plotO = &Shoreline::quantumArtMessage;
      return true;
    case 5:
      if (beamDamagePlot == "done") return false;
      chooseBeamDamageParts();
      plotO = &Shoreline::beamDamageMessage;
      return true;
    default: return false;
  }
}

void Shoreline::undercutGM() {
  startRequiredMission(1);
  removeMissionButton(kRequired[0].caption);
}
void Shoreline::stettorGM() {
  startRequiredMission(2);
  removeMissionButton(kRequired[1].caption);
}
void Shoreline::horizonGM() {
  startRequiredMission(3);
  removeMissionButton(kRequired[2].caption);
}
void Shoreline::sporiskyGM() {
  startRequiredMission(4);
  removeMissionButton(kRequired[3].caption);
}
void Shoreline::beamRangeGM() {
  startOptionalMission(1);
  removeMissionButton(kOptional[0].caption);
}
void Shoreline::impulseGM() {
  startOptionalMission(2);
  removeMissionButton(kOptional[1].caption);
}
void Shoreline::spinGM() {
  startOptionalMission(3);
  removeMissionButton(kOptional[2].caption);
}
void Shoreline::shieldGM() {
  startOptionalMission(4);
  removeMissionButton(kOptional[3].caption);
}
void Shoreline::beamDamageGM() {
  startOptionalMission(5);
  removeMissionButton(kOptional[4].caption);
}

}  // namespace tarnholm
