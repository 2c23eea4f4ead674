// Every player ship that enters the mission: the defaults, its template's row, a name, and the
// readings the crew health check and the stores compare against.
#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

std::string_view tubeLetter(std::string_view size) {
  if (size == "small") return "S";
  if (size == "large") return "L";
  return "M";
}

}  // namespace

devour::PlayerFields& RizuriRorurido::fieldsOf(Entity p) {
  if (auto* fields = p.getOrCreate<devour::PlayerFields>()) return *fields;
  throw ScriptError("the player ship no longer exists");
}

void RizuriRorurido::setPlayers(Entity p) {
  if (!p.isValid()) return;
  devour::PlayerFields& fields = fieldsOf(p);
  fields.shipScore = 24;
  fields.maxCargo = 5;
  fields.cargo = 5;
  fields.goods.clear();
  p.setFaction(player_faction);
  updatePlayerSoftTemplate(p);
  if (p.getReputationPoints() == 0.0) p.setReputationPoints(reputation_start_amount);
}

void RizuriRorurido::updatePlayerSoftTemplate(Entity p) {
  devour::PlayerFields& fields = fieldsOf(p);
  if (const std::optional<std::string> type = p.getTypeName()) {
    if (const PlayerShipStats* row = findRow(devour::playerShipStats(), *type)) {
      fields.shipScore = row->strength;
      fields.maxCargo = row->cargo;
      fields.cargo = row->cargo;
      p.setLongRangeRadarRange(row->long_range_radar);
      p.setShortRangeRadarRange(row->short_range_radar);
      p.setMaxScanProbeCount(row->probes);
      p.setScanProbeCount(p.getMaxScanProbeCount());
      if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, *type)) {
        p.setCallSign(*name);
      }
    } else {
      addGMMessage(format(_("stationReport-msgGM",
                            "Player ship %s's template type (%s) could not be found in table PlayerShipStats"),
                          p.getCallSign(), *type));
    }
  }
  fields.maxRepairCrew = p.getRepairCrewCount();
  if (p.getWeaponTubeCount() > 0) {
    std::string sizes;
    for (int tube = 0; tube < p.getWeaponTubeCount(); ++tube) {
      sizes += _("tubeSize-tabWeapons", tubeLetter(p.getTubeSize(tube)));
    }
    fields.tube_size = sizes;
  }
  crew_health_.startTracking(p);
}

}  // namespace tarnholm
