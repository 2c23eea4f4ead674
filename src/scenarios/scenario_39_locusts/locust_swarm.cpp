#include "scenarios/scenario_39_locusts/locust_swarm.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_39_locusts/tables.h"

namespace tarnholm {

namespace {

constexpr std::string_view kVersion = "0.0.4";
constexpr std::string_view kTestedWith = "2024.12.08";

constexpr std::size_t kDefaultSwarm = 2;
constexpr std::size_t kDefaultBasis = 0;

// The station sizes: platforms (count range, distance, chance) and the clearance that a station
// with a chance of platforms needs.
struct StationSize {
  std::string_view name;
  int fewest_platforms;
  int most_platforms;
  double platform_distance;
  double platform_chance;
  double defend_distance;
};
constexpr StationSize kStationSizes[] = {
    {"Small Station", 3, 4, 2500, 15, 2800},
    {"Medium Station", 3, 5, 3300, 25, 4200},
    {"Large Station", 4, 6, 4000, 40, 4800},
    {"Huge Station", 4, 7, 4500, 65, 5200},
};

constexpr double kGatherAfter = 600.0;
constexpr double kDefaultAIAfter = 1800.0;

/// The row of `rows` for the value chosen for `key`; the row at `fallback` when none names it.
template <class Row, std::size_t N>
const Row& rowFor(const Scenario& scenario, std::string_view key, const Row (&rows)[N], std::size_t fallback) {
  const Row* row = scenario.findSettingRow(key, rows, &Row::value);
  return row ? *row : rows[fallback];
}

}  // namespace

const LocustSwarm::SwarmSize LocustSwarm::kSwarmSizes[5] = {
    {"Tiny", 3, 36, "thirty"},
    {"Small", 4, 58, "fifty"},
    {"Normal", 5, 88, "eighty"},
    {"Large", 6, 124, "one hundred"},
    {"Huge", 7, 166, "one hundred and fifty"},
};

const LocustSwarm::LocustBasis LocustSwarm::kLocustBases[3] = {
    {"Fighter", "Fighter", "fighter", 60, 1000, 4, -1, 1, 28},
    {"Hornet", "MT52 Hornet", "hornet", 30, 700, 3, -2, 3, 28},
    {"Drone", "Vedodoza Drone", "drone", 40, 600, 6, -1, 1, 15},
};

// ---- set-up -------------------------------------------------------------------------------------

void LocustSwarm::init() {
  print(format("    ----    Scenario: Zevove Rered    ----    Version %s    ----    Tested with TH version %s    ----",
               kVersion, kTestedWith));
  setVariations();
  setConstants();
  constructEnvironment();
  onNewPlayerShip([this](Entity p) { setPlayers(p); });
}

void LocustSwarm::setVariations() {
  const SwarmSize& size = rowFor(*this, "Swarm", kSwarmSizes, kDefaultSwarm);
  swarm_rings = size.rings;
  swarm_slots = size.slots;
  swarm_estimate = _("orders-comms", size.estimate);
  basis_ = &rowFor(*this, "Basis", kLocustBases, kDefaultBasis);
  locust_template = basis_->template_name;
  locust_template_desc = _("orders-comms", basis_->word);
}

void LocustSwarm::setConstants() {
  defense_platforms.clear();
  station_defend_dist.clear();
  for (const StationSize& size : kStationSizes) {
    const int count = irandom(size.fewest_platforms, size.most_platforms);
    defense_platforms[std::string(size.name)] = {count, size.platform_distance, size.platform_chance};
    station_defend_dist[std::string(size.name)] = size.defend_distance;
  }
  planet_list.clear();
  for (PlanetEntry entry : locust_tables::planetCatalogue()) {
    if (!entry.atmosphere.empty()) {
      const double r = random(0, 0.2);
      const double g = random(0, 0.2);
      const double b = random(0.8, 1);
      entry.atmosphere_colour = ColorF{r, g, b};
    }
    planet_list.push_back(entry);
  }
  const auto moons = locust_tables::moonCatalogue();
  moon_list.assign(moons.begin(), moons.end());
  player_ship_names_for = shipNamePool(locust_tables::playerShipNames());
  center_x = random(400000, 1200000);
  center_y = random(60000, 260000);
  station_list.clear();
  deployed_factions.clear();
}

// ---- play ---------------------------------------------------------------------------------------

void LocustSwarm::update(double delta) {
  if (game_over_) return;
  const std::vector<Entity> players = getActivePlayerShips();
  const auto registerPlayer = [this](Entity p, std::size_t index) {
    PlayerFields& fields = *p.getOrCreate<PlayerFields>();
    if (fields.pidx) return;
    fields.pidx = static_cast<int>(index + 1);
    setPlayers(p);
  };
  if (delta == 0) {
    for (std::size_t i = 0; i < players.size(); ++i) registerPlayer(players[i], i);
    return;
  }

  if (!isPerSystemDamageUsed()) {
    const std::string text = _("msgMainscreen", "Scenario needs the 'Per-system damage' option under 'Extra settings'");
    globalMessage(text);
    setBanner(text);
    endGame("Dizede");
  }
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Entity p = players[i];
    registerPlayer(p, i);
    briefingStep(p);
    if (swarm_ships.empty()) {
      declareWin();
    } else {
      rouseLocustsNear(p);
    }
  }
  lossTest();
  const double now = getScenarioTime();
  if (now > kGatherAfter) gatherSwarm();
  if (now > kDefaultAIAfter) modifyLocustBehavior();
}

void LocustSwarm::endGame(std::string_view winner) {
  victory(winner);
  game_over_ = true;
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(LocustSwarm)
