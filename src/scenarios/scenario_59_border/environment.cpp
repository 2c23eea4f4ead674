// The world of the border war, built over and over until it passes its checks: the border
// zones, the station regions, then once the fleets, the station defences and the decoy names.
#include "host/script_error.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

// A layout passes with few tries; a world that fails this often has something else wrong.
constexpr int kMaxAttempts = 200;
constexpr std::size_t kMinStationsASide = 5;

}  // namespace

void BorderWar::constructEnvironment() {
  for (int attempt = 1;; ++attempt) {
    setGossipSnippets();
    placement_.populateStationPool();
    setBorderZones();
    buildStationsPlus();
    if (initDiagnostic) print("weird zone adjustment count: ", wzac);
    const bool spawn_inside = isInsideZone(0, 0, innerZone);
    if (wzac == 0 && radadirStationList.size() >= kMinStationsASide && humanStationList.size() >= kMinStationsASide &&
        spawn_inside) {
      break;
    }
    print("resetting stations, counter:", attempt);
    if (attempt == kMaxAttempts) {
      throw ScriptError("The border world could not be built: every one of " + std::to_string(kMaxAttempts) +
                        " layouts failed its checks");
    }
    resetStationsPlus();
  }
  if (!diagnostic) {
    for (const Entity zone : innerZoneList) zone.destroy();
    for (const Entity zone : outerZoneList) zone.destroy();
    innerZoneList.clear();
    outerZoneList.clear();
  }
  setFleets();
  setEnemyStationDefenses();
  setCharacterNames();
}

void BorderWar::setGossipSnippets() {
  const auto lines = border::gossipSnippets();
  gossipSnippets.assign(lines.begin(), lines.end());
}

void BorderWar::setCharacterNames() {
  for (const Entity station : humanStationList) {
    StationFields& fields = *station.getOrCreate<StationFields>();
    if (fields.character) continue;
    if (std::optional<std::string> name = tableRemoveRandom(*this, characterNames)) fields.character = std::move(name);
  }
}

void BorderWar::resetStationsPlus() {
  // A discarded layout is thrown away whole: its stations never count as destroyed.
  for (const Entity station : stationList) station.onDestroyed({}).destroy();
  const std::vector<Entity> players = getActivePlayerShips();
  for (const Entity object : getAllObjects()) {
    if (std::ranges::find(players, object) == players.end()) object.destroy();
  }
}

}  // namespace tarnholm
