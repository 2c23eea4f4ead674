// The second after the hiding time: the marked flags and decoys become artifacts in their zones,
// the hide buttons and the zone outline go.
#include <algorithm>
#include <cstddef>

#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr std::string_view kTeamFaction[] = {"Diver Uvud", "Radadir"};
constexpr std::string_view kFlagText[] = {"Diver Uvud Flag", "Radadir Flag"};
constexpr std::string_view kDecoyText[] = {"Diver Uvud Decoy Flag", "Radadir Decoy Flag"};

}  // namespace

std::string_view CaptureFlag::teamFaction(int team) { return kTeamFaction[static_cast<std::size_t>(team)]; }

Entity CaptureFlag::placeFlag(int team, double x, double y, bool decoy) {
  const std::size_t t = static_cast<std::size_t>(team);
  const bool looks_like_flag = !decoy || difficulty > 1;
  return Artifact()
      .setPosition(x, y)
      .setModel("artifact5")
      .allowPickup(false)
      .setDescriptions(_("scienceDescription-flag", "Flag"),
                       _("scienceDescription-flag", decoy ? kDecoyText[t] : kFlagText[t]))
      .setRadarSignatureInfo(looks_like_flag ? 15 : 20, looks_like_flag ? 10 : 15, looks_like_flag ? 5 : 10)
      .setScanningParameters(flagScanComplexity, flagScanDepth);
}

std::vector<Entity>& CaptureFlag::flagsOf(int team) { return team == 0 ? human_flags : radadir_flags; }

void CaptureFlag::transitionFromPreparationToHunt() {
  timeDivision = "transition";
  if (stationZebra.isValid()) stationZebra.setCallSign(_("callsign-station", "Transition"));
  removeFlagButton(0);
  removeFlagButton(1);
  placeTeamFlag(0);
  placeTeamFlag(1);
  for (std::size_t slot = 1; slot <= 8; ++slot) removeDecoyButton(p[slot]);
  placeDecoys();
  for (const Entity& hole : worm_hole_list) {
    if (const WormHoleRecord* record = hole.get<WormHoleRecord>()) {
      hole.setTargetPosition(record->final_target.x, record->final_target.y);
    }
  }
  if (flag_area_boundary_items) {
    for (const Entity& marker : *flag_area_boundary_items) marker.destroy();
  }
  showMainGMButtons();
}

void CaptureFlag::placeTeamFlag(int team) {
  const std::size_t t = static_cast<std::size_t>(team);
  if (pFlag[t]) return;
  const std::size_t slot = t + 1;
  const std::optional<Entity>& ship = p[slot];
  Vec2 at{playerStartX[slot], playerStartY[slot]};
  if (pFlagDrop[t] && pFlagPos[t]) {
    at = *pFlagPos[t];
  } else if (ship && ship->isValid()) {
    at = ship->getPosition().value_or(at);
  } else if (const ShipRecord* wreck = ship ? recordOrWreck(*ship) : nullptr; wreck && wreck->point_of_destruction) {
    at = *wreck->point_of_destruction;
  }
  if (team == 0) {
    if (at.x > 0) at.x = -1;
    at.x = std::max(at.x, -boundary);
  } else {
    if (at.x < 0) at.x = 1;
    at.x = std::min(at.x, boundary);
  }
  at.y = std::clamp(at.y, -boundary / 2, boundary / 2);
  pFlagPos[t] = at;
  const Entity flag = placeFlag(team, at.x, at.y, false);
  pFlag[t] = flag;
  flagsOf(team).push_back(flag);
  if (difficulty < 1) flag.setScannedByFaction(teamFaction(1 - team), true);
}

void CaptureFlag::placeDecoys() {
  for (std::size_t number = 1; number <= kDecoysPerTeam; ++number) {
    for (int team = 0; team < 2; ++team) {
      const std::size_t t = static_cast<std::size_t>(team);
      const std::optional<Vec2>& at = decoyPos[t][number];
      if (decoyFlag[t][number] || !at || !insideFlagZone(team, *at)) continue;
      const Entity decoy = placeFlag(team, at->x, at->y, true);
      decoyFlag[t][number] = decoy;
      flagsOf(team).push_back(decoy);
    }
  }
}

}  // namespace tarnholm
