// Levels bought at stations: writing a level into the ship, the undocked listing of what a
// station could install, and the explanations of the seven categories.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/upgrade_paths/level_apply.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;
using namespace upgrades;

namespace {

constexpr std::string_view kUpgrade = "upgrade-comms";

struct Category {
  std::string_view key;
  std::string_view paragraph;
};
constexpr Category kCategories[] = {
    {"beam",
     "A beam upgrade may add beam mounts, reach farther, recharge faster between shots, hit harder, sweep a wider "
     "arc, or turn its turrets more quickly."},
    {"missiles",
     "A missile upgrade may add tubes, load them faster, widen them for larger missiles, let them take more kinds of "
     "missile, or make room for more missiles in the magazines."},
    {"shield",
     "A shield upgrade stores more charge in the front arc, the rear arc or both, or adds a second arc to a ship "
     "that has one shield all around."},
    {"hull",
     "A hull upgrade lets the ship take more damage before it breaks apart, through added armour plating or a "
     "bolstered frame."},
    {"impulse",
     "An impulse upgrade raises the top speed or the acceleration, forward, in reverse or both, turns the ship more "
     "quickly, or adds combat maneuver: a forward boost or a sideways strafe."},
    {"ftl",
     "FTL stands for faster than light. An ftl upgrade may add a warp drive or a jump drive, change how far the jump "
     "drive reaches, or raise the top speed of the warp drive."},
    {"sensors",
     "A sensors upgrade extends the long-range or the short-range sensors, adds automatic proximity scanning of "
     "ships nearby, or lets that scanning reach farther."},
};

}  // namespace

void OutpostDefence::upgradePlayerShip(Entity p, std::string_view system) {
  PlayerFields& fields = fieldsOf(p);
  if (!fields.upgrade_path) return;
  std::size_t index = kUpgradeSystemCount;
  for (std::size_t s = 0; s < kUpgradeSystemCount; ++s) {
    if (systemKey(static_cast<UpgradeSystem>(s)) == system) index = s;
  }
  const auto& table = mission.upgrades().upgrade_path;
  if (index == kUpgradeSystemCount || !table) return;
  const auto path = table->find(p.getTypeName().value_or(""));
  if (path == table->end()) return;
  const int level = (*fields.upgrade_path)[index] + 1;
  LevelEffects effects;
  if (!applyUpgradeLevel(p, path->second, system, level, false, effects)) return;
  if (effects.tube_size) fields.tube_size = effects.tube_size;
  if (effects.normal_long_range_radar) fields.normal_long_range_radar = effects.normal_long_range_radar;
  if (effects.prox_scan) fields.prox_scan = effects.prox_scan;
  if (effects.combat_maneuver_capable) fields.combat_maneuver_capable = *effects.combat_maneuver_capable;
  if (effects.max_jump_range) fields.max_jump_range = effects.max_jump_range;
  if (effects.min_jump_range) fields.min_jump_range = effects.min_jump_range;
  (*fields.upgrade_path)[index] = level;
  fields.shipScore += 1;
}

void OutpostDefence::upgradeListing(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const std::string type = comms_source.getTypeName().value_or("");
  const auto offer = record.upgrade_offer.find(type);
  const auto& table = mission.upgrades().upgrade_path;
  const PlayerFields& fields = fieldsOf(comms_source);
  if (record.upgrade_offer.empty()) {
    setCommsMessage(_(kUpgrade, "No ship upgrades available"));
  } else if (offer == record.upgrade_offer.end() || !table || !table->contains(type) || !fields.upgrade_path) {
    setCommsMessage(_(kUpgrade, "No ship upgrades available for your ship"));
  } else {
    std::string text = _(kUpgrade, "We can provide the following upgrades:\n    system: description (reputation cost)");
    bool any = false;
    forEachSystem(table->find(type)->second, [&](UpgradeSystem system, const auto& list) {
      const auto top = offer->second.find(systemKey(system));
      const int level = (*fields.upgrade_path)[static_cast<std::size_t>(system)];
      if (top == offer->second.end() || top->second <= level || !list.level(level + 1)) return;
      const int price = static_cast<int>(
          std::ceil(mission.upgrades().base_upgrade_cost.value_or(5) + (level + 1) * upgrade_price));
      text = format(_(kUpgrade, "%s\n        %s: %s (%s)"), text, systemKey(system),
                    list.level(level + 1)->desc.value_or(""), price);
      any = true;
    });
    setCommsMessage(any ? text : _(kUpgrade, "No more ship upgrades available for your ship"));
  }
  addCommsReply(_(kUpgrade, "Explain ship upgrade categories"),
                [this](Entity source, Entity target) { explainShipUpgrades(source, target); });
  backToStation();
}

void OutpostDefence::explainShipUpgrades(Entity, Entity) {
  setCommsMessage(_(kUpgrade, "Which ship system upgrade category are you wondering about?"));
  for (const Category& category : kCategories) {
    addCommsReply(_(kUpgrade, category.key), [this, &category](Entity, Entity) {
      setCommsMessage(_(kUpgrade, category.paragraph));
      addCommsReply(_(kUpgrade, "Back to ship upgrade category explanation list"),
                    [this](Entity source, Entity target) { explainShipUpgrades(source, target); });
      addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
    });
  }
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

}  // namespace tarnholm
