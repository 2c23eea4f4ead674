// Every player ship that joins: moved to the spawn point, given the crews' faction, a score, its
// template's sensors and probes, and a name from its template's pool.
#include "host/format.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kDefaultShipScore = 24;

}  // namespace

nova::PlayerFields& ZezezoviraRud::fieldsOf(Entity p) {
  if (auto* fields = p.getOrCreate<nova::PlayerFields>()) return *fields;
  throw ScriptError("the player ship no longer exists");
}

void ZezezoviraRud::setPlayers() {
  for (const Entity& p : getActivePlayerShips()) {
    const nova::PlayerFields* fields = p.get<nova::PlayerFields>();
    if (!fields || !fields->shipScore) updatePlayerSoftTemplate(p);
  }
}

void ZezezoviraRud::updatePlayerSoftTemplate(Entity p) {
  p.setPosition(player_spawn_x, player_spawn_y);
  fieldsOf(p).shipScore = kDefaultShipScore;
  p.setFaction(player_faction);
  if (p.getReputationPoints() == 0.0) p.setReputationPoints(reputation_start_amount);
  const std::string type = p.getTypeName().value_or("");
  const PlayerShipStats* row = findRow(nova::playerShipStats(), type);
  if (!row) {
    addGMMessage(format(_("msgGM", "Player ship %s's template type (%s) could not be found in table player_ship_stats"),
                        p.getCallSign(), type));
    return;
  }
  fieldsOf(p).shipScore = row->strength;
  p.setMaxScanProbeCount(row->probes);
  p.setScanProbeCount(p.getMaxScanProbeCount());
  p.setLongRangeRadarRange(row->long_range_radar);
  // The base range of the sensor rule, which the comms library keeps on the ship.
  if (auto* sensors = p.getOrCreate<PlayerShipFields>()) sensors->normal_long_range_radar = row->long_range_radar;
  p.setShortRangeRadarRange(row->short_range_radar);
  if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, type)) p.setCallSign(*name);
}

}  // namespace tarnholm
