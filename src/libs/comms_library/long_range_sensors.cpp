// A player ship's long-range radar worked out on every tick: its normal range, a docked station's
// loan, the powered sensor boost that engineering drives, sensor jammers and boost probes.
#include <algorithm>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct BoostConsole {
  std::string_view console;
  std::string_view context;
  /// The key of each state's buttons; the configure key takes the level.
  std::string_view standby_key;
  std::string_view config_key;
  std::string_view enabled_key;
};

constexpr BoostConsole kBoostConsoles[] = {
    {"Engineering", "buttonEngineer", "power_sensor_button_standby_eng", "power_sensor_button_config_eng%i",
     "power_sensor_button_enabled_eng"},
    {"Engineering+", "buttonEngineer+", "power_sensor_button_standby_plus", "power_sensor_button_config_plus%i",
     "power_sensor_button_enabled_plus"},
};

constexpr int kButtonOrder = 30;
constexpr int kLevels = 3;
/// The boost works while the energy is above this share of its maximum.
constexpr double kMinimumEnergyShare = 0.05;
/// Energy per second per boost level.
constexpr double kDrainPerLevel = 2;

/// The largest shortening of the range `range` by a jammer near the ship; jammers that are gone
/// leave the list.
double jamming(Entity p, double range, CommsLibrary::Map<Entity>& jammers) {
  double strongest = 0;
  for (auto it = jammers.begin(); it != jammers.end();) {
    const Entity jammer = it->second;
    if (!jammer.isValid()) {
      it = jammers.erase(it);
      continue;
    }
    ++it;
    const SensorJammerFields* fields = jammer.get<SensorJammerFields>();
    if (!fields || fields->jam_range <= 0) continue;
    const double d = distance(p, jammer);
    if (d >= fields->jam_range) continue;
    const double fade = 1 - d / fields->jam_range;
    const double impact =
        fields->jam_impact_units ? fields->jam_impact * fade : range * fields->jam_impact / 100000 * fade;
    strongest = std::max(strongest, impact);
  }
  return strongest;
}

/// The largest lengthening by a boost probe near the ship. A probe that is gone leaves the list,
/// the last taking its place, and ends the walk for this tick.
double probeBoost(Entity p, std::vector<Entity>& probes) {
  double strongest = 0;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const Entity probe = probes[i];
    if (!probe.isValid()) {
      probes[i] = probes.back();
      probes.pop_back();
      break;
    }
    const BoostProbeFields* fields = probe.get<BoostProbeFields>();
    if (!fields || fields->range <= 0) continue;
    const double reach = fields->range * 1000;
    const double boost = fields->boost * 1000;
    const double d = distance(p, probe);
    double value = 0;
    if (d < reach / 2) {
      value = boost;
    } else if (d < reach) {
      value = boost * (2 - d / (reach / 2));
    }
    strongest = std::max(strongest, value);
  }
  return strongest;
}

}  // namespace

void CommsLibrary::updatePlayerLongRangeSensorsUtility(double delta, Entity p) {
  updateLongRangeSensors(delta, p, {.jammers = config_.sensor_jammer_list});
}

void CommsLibrary::updateLongRangeSensors(double delta, Entity p, const SensorRangeRule& rule) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  const double short_range = p.getShortRangeRadarRange();
  const std::optional<Entity> docked = p.getDockedWith();
  if (!fields->station_sensor_boost && docked && docked->isValid() && (!rule.lends || rule.lends(*docked))) {
    const CommsData* data = docked->get<CommsData>();
    if (data && data->sensor_boost && data->sensor_boost->cost < 1) fields->station_sensor_boost = data->sensor_boost->value;
  }
  if (!fields->normal_long_range_radar) fields->normal_long_range_radar = p.getLongRangeRadarRange();
  double base = *fields->normal_long_range_radar;
  if (docked && docked->isValid()) {
    base += fields->station_sensor_boost.value_or(0);
  } else {
    fields->station_sensor_boost.reset();
  }

  const double interval = fields->power_sensor_interval.value_or(0);
  if (interval > 0 && p.getEnergyLevel() > p.getEnergyLevelMax() * kMinimumEnergyShare) {
    const std::string state = fields->power_sensor_state.value_or("");
    if (state.empty() || state == "disabled") {
      fields->power_sensor_state = "standby";
      updatePowerSensorButtons(p);
    } else if (state == "enabled") {
      const int level = fields->power_sensor_level.value_or(1);
      base += 1000 * interval * level;
      p.setEnergyLevel(p.getEnergyLevel() - delta * level * kDrainPerLevel);
    }
  } else if (fields->power_sensor_state) {
    fields->power_sensor_state = "disabled";
    updatePowerSensorButtons(p);
  }

  double range = std::max(base * rule.sensor_impact, short_range);
  range = std::max(short_range, range - jamming(p, range, rule.jammers));
  range = std::max(short_range, range + probeBoost(p, config_.boost_probe_list));
  p.setLongRangeRadarRange(range);
}

void CommsLibrary::updatePowerSensorButtons(Entity p) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  if (fields->power_sensor_button) {
    for (const auto& [console, key] : *fields->power_sensor_button) p.removeCustom(key);
    fields->power_sensor_button.reset();
  }
  const std::string state = fields->power_sensor_state.value_or("");
  if (state != "standby" && state != "configure" && state != "enabled") return;
  PlayerShipFields::Map<std::string> shown;
  for (const BoostConsole& c : kBoostConsoles) {
    if (state == "standby") {
      p.addCustomButton(c.console, c.standby_key, env_._(c.context, "Boost Sensors"),
                        [this, p] { powerSensorConfigButtons(p); }, kButtonOrder);
      shown.emplace(c.console, c.standby_key);
    } else if (state == "enabled") {
      p.addCustomButton(c.console, c.enabled_key, env_._(c.context, "Stop Sensor Boost"),
                        [this, p] { powerSensorStandbyButtons(p); }, kButtonOrder);
      shown.emplace(c.console, c.enabled_key);
    } else {
      for (int level = 1; level <= kLevels; ++level) {
        const std::string key = format(c.config_key, level);
        p.addCustomButton(c.console, key, formatArgs(env_._(c.context, "Sensor Boost %i"), {level}),
                          [this, p, level] {
                            if (PlayerShipFields* f = p.getOrCreate<PlayerShipFields>()) f->power_sensor_level = level;
                            powerSensorEnabledButtons(p);
                          },
                          kButtonOrder + level);
        shown.emplace(format("%s%i", c.console, level), key);
      }
    }
  }
  // The rebuild may have run from a press whose ship has gone since.
  if (PlayerShipFields* f = p.getOrCreate<PlayerShipFields>()) f->power_sensor_button = std::move(shown);
}

void CommsLibrary::setPowerSensorState(Entity p, std::string state) {
  PlayerShipFields* fields = p.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  fields->power_sensor_state = std::move(state);
  updatePowerSensorButtons(p);
}

void CommsLibrary::powerSensorEnabledButtons(Entity p) { setPowerSensorState(p, "enabled"); }
void CommsLibrary::powerSensorStandbyButtons(Entity p) { setPowerSensorState(p, "standby"); }
void CommsLibrary::powerSensorConfigButtons(Entity p) { setPowerSensorState(p, "configure"); }

}  // namespace tarnholm
